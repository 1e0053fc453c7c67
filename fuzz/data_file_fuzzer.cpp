// Loads the input as a data file of the target's kinds, both as stored and
// as the runtime reads it. Whatever loads must save, load again to the same
// bytes, and survive the trip through the JSON form unchanged.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "data/file_kinds.h"
#include "record_json.h"

namespace {

// Splits the comma-separated FUZZ_KINDS list on commas and looks each name up; an unregistered
// name aborts at once instead of being skipped, so no kind named in the list goes unfuzzed.
std::vector<const cFileKind*> Kinds() {
    std::vector<const cFileKind*> kinds;
    std::stringstream list(FUZZ_KINDS);
    std::string name;
    while (std::getline(list, name, ',')) {
        const cFileKind* k = FindFileKind(name);
        if (!k) {
            std::fprintf(stderr, "no file kind \"%s\"\n", name.c_str());
            std::abort();
        }
        kinds.push_back(k);
    }
    return kinds;
}

// Reports the kind, what went wrong and any detail on stderr, then aborts so that libFuzzer keeps
// the input as a crash.
[[noreturn]] void Broken(const cFileKind& kind, const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n%s\n", kind.name.c_str(), what, detail.c_str());
    std::abort();
}

// The writer's version-header choice follows the content's own, so saves of two contents of one
// kind compare byte for byte.
std::vector<uint8_t> Saved(cDataFileContent& content) {
    cDataWriter w(content.HasVersionHeader());
    SaveDataContent(w, content);
    return w.Bytes();
}

// `asRuntime` turns on both CR removal and load fix-ups. A failed first load is not a finding;
// only what goes wrong after a successful load aborts.
void Exercise(const cFileKind& kind, const std::vector<uint8_t>& bytes, bool asRuntime) {
    auto content = kind.create();
    cDataReader r;
    cLoadContext context;
    context.bRemoveCR = asRuntime;
    r.SetContext(context);
    r.SetFixUps(asRuntime);
    if (!r.OpenMemory(bytes, "input", content->HasVersionHeader()) || !LoadDataContent(r, *content)) return;

    // The first save, not the input, is the reference, since loading may normalise bytes that the
    // input held differently.
    std::vector<uint8_t> first = Saved(*content);
    auto again = kind.create();
    cDataReader r2;
    r2.SetContext(context);
    r2.SetFixUps(asRuntime);
    // The reload uses the same context and fix-up setting, so it reads under the rules the first
    // load used.
    if (!r2.OpenMemory(first, "saved", again->HasVersionHeader()) || !LoadDataContent(r2, *again))
        Broken(kind, "what it saved does not load", r2.Error());
    // Every byte the save wrote must be consumed by the load.
    if (r2.Remaining() != 0) Broken(kind, "what it saved has bytes left over", "");
    if (Saved(*again) != first) Broken(kind, "saving again changes the bytes", "");

    // The JSON form is taken from the reloaded copy and must rebuild content that saves to exactly
    // `first`.
    qvdata::Json json = qvdata::Json::object();
    qvdata::ContentToJson(*again, json);
    auto fromJson = kind.create();
    try {
        qvdata::ContentFromJson(json, *fromJson, "", {});
    } catch (const std::exception& e) {
        Broken(kind, "its JSON form is refused", e.what());
    }
    if (Saved(*fromJson) != first) Broken(kind, "the JSON form changes the bytes", json.dump());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once on the first input and kept for the whole run; each input is then tried as every
    // listed kind, read both as stored and as the runtime reads it.
    static const std::vector<const cFileKind*> kinds = Kinds();
    std::vector<uint8_t> bytes(data, data + size);
    for (const cFileKind* kind : kinds) {
        Exercise(*kind, bytes, false);
        Exercise(*kind, bytes, true);
    }
    return 0;
}
