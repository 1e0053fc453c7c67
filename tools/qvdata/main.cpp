// qvdata: the game's binary project and user files <-> JSON.
//
//   qvdata dump FILE [--kind K] [--as-runtime]   JSON on standard output
//   qvdata build JSON FILE [--kind K] [--save-version N]
//   qvdata check FILE [--kind K]                 load as the runtime does, report findings
//   qvdata kinds                                 the known file kinds
//
// Exit status: 0 done, 1 the data is refused, 2 wrong use.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/file_kinds.h"
#include "file_probe.h"
#include "json_diff.h"
#include "json_print.h"
#include "record_json.h"

namespace {

using qvdata::Json;

// Holds the words after the command. positional keeps the non-option words in order. saveVersion
// defaults to the current DATA_VERSION.
struct cArgs {
    std::vector<std::string> positional;
    std::string kind;
    bool asRuntime = false;
    long saveVersion = DATA_VERSION;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: qvdata dump FILE [--kind K] [--as-runtime]\n"
                 "       qvdata build JSON FILE [--kind K] [--save-version N]\n"
                 "       qvdata check FILE [--kind K]\n"
                 "       qvdata kinds\n");
    return 2;
}

bool ParseArgs(int argc, char** argv, cArgs& args) {
    // Parsing starts at 2 because argv[1] is the command. An option that needs a value but comes
    // last falls through to the unknown-option branch.
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--kind" && i + 1 < argc) {
            args.kind = argv[++i];
        } else if (a == "--as-runtime") {
            args.asRuntime = true;
        } else if (a == "--save-version" && i + 1 < argc) {
            char* end = nullptr;
            args.saveVersion = std::strtol(argv[++i], &end, 10);
            // end must reach the terminator, so "12x" is refused. An empty value parses as 0 and
            // fails the range check of 1 to DATA_VERSION.
            if (!end || *end || args.saveVersion <= 0 || args.saveVersion > DATA_VERSION) {
                std::fprintf(stderr, "qvdata: --save-version takes a version from 1 to %d\n", DATA_VERSION);
                return false;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "qvdata: unknown option %s\n", a.c_str());
            return false;
        } else {
            args.positional.push_back(a);
        }
    }
    return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::string error;
    if (ReadWholeFile(path, bytes, &error)) return true;
    std::fprintf(stderr, "qvdata: %s\n", error.c_str());
    return false;
}

const cFileKind* Detect(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& forced) {
    std::string error;
    const cFileKind* kind = qvdata::DetectKind(path, bytes, forced, error);
    if (!kind) std::fprintf(stderr, "qvdata: %s\n", error.c_str());
    return kind;
}

// The top-level object holds the kind name, then sourceVersion (only for kinds with a version
// header), then the content's members. Build reserves these two keys.
Json FileToJson(const qvdata::cLoadedFile& loaded) {
    Json root = Json::object();
    root["kind"] = loaded.kind->name;
    if (loaded.hasVersion) root["sourceVersion"] = loaded.version;
    qvdata::ContentToJson(*loaded.content, root);
    return root;
}

int Dump(const cArgs& args) {
    if (args.positional.size() != 1) return Usage();
    const std::string& path = args.positional[0];
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) return 1;
    const cFileKind* kind = Detect(path, bytes, args.kind);
    if (!kind) return 1;
    qvdata::cLoadedFile loaded;
    std::string error;
    // --as-runtime picks whether the dump shows the runtime's view or the file as stored.
    if (!qvdata::LoadAs(*kind, bytes, path, args.asRuntime, loaded, error)) {
        std::fprintf(stderr, "qvdata: %s\n", error.c_str());
        return 1;
    }
    std::cout << qvdata::PrettyJson(FileToJson(loaded));
    return 0;
}

int Build(const cArgs& args) {
    if (args.positional.size() != 2) return Usage();
    const std::string& jsonPath = args.positional[0];
    const std::string& outPath = args.positional[1];
    Json root;
    try {
        // The file is opened and parsed inside the try block, so both a missing file and malformed
        // JSON report the JSON path and exit with 1.
        std::ifstream in(jsonPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "qvdata: cannot read %s\n", jsonPath.c_str());
            return 1;
        }
        root = Json::parse(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvdata: %s: %s\n", jsonPath.c_str(), e.what());
        return 1;
    }
    std::string kindName = args.kind;
    // --kind takes precedence over the document's own "kind" member.
    if (kindName.empty() && root.is_object() && root.contains("kind") && root["kind"].is_string())
        kindName = root["kind"].get<std::string>();
    const cFileKind* kind = nullptr;
    if (kindName.empty()) {
        // Detection gets the output path and no bytes, so the name rules for that path decide. The
        // content step only sees an empty buffer.
        kind = Detect(outPath, {}, "");
    } else if (!(kind = FindFileKind(kindName))) {
        std::fprintf(stderr, "qvdata: unknown kind \"%s\"; `qvdata kinds` lists them\n", kindName.c_str());
    }
    if (!kind) return 1;
    std::unique_ptr<cDataFileContent> content = kind->create();
    try {
        // The reserved keys count as known, so the unknown-member check does not refuse "kind" and
        // "sourceVersion".
        qvdata::ContentFromJson(root, *content, "", {"kind", "sourceVersion"});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvdata: %s: %s\n", jsonPath.c_str(), e.what());
        return 1;
    }
    // The version object lives until the function returns, which covers both the save and the
    // commit.
    cScopedSaveVersion version(static_cast<uint32_t>(args.saveVersion));
    cDataWriter file(content->HasVersionHeader());
    SaveDataContent(file, *content);
    std::string error;
    if (!file.Commit(outPath, &error)) {
        std::fprintf(stderr, "qvdata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Check(const cArgs& args) {
    if (args.positional.size() != 1) return Usage();
    const std::string& path = args.positional[0];
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) return 1;
    const cFileKind* kind = Detect(path, bytes, args.kind);
    if (!kind) return 1;
    // The file is loaded twice: as the runtime loads it, for the findings, and as stored, to
    // compare against the runtime form.
    qvdata::cLoadedFile asRuntime, asStored;
    std::string error;
    // Only a failed runtime load ends the check with 1. A failed stored load just skips the
    // comparison.
    if (!qvdata::LoadAs(*kind, bytes, path, true, asRuntime, error)) {
        std::printf("%s: %s: does not load: %s\n", path.c_str(), kind->name.c_str(), error.c_str());
        return 1;
    }
    std::vector<std::string> findings;
    // A file written by an older version gets one finding and a newer one gets another. Files
    // without a version header get neither.
    if (asRuntime.hasVersion && asRuntime.version < static_cast<uint32_t>(DATA_VERSION))
        findings.push_back("written by data version " + std::to_string(asRuntime.version) +
                           "; loads through the conversions of later versions and saves as " +
                           std::to_string(DATA_VERSION));
    if (asRuntime.hasVersion && asRuntime.version > static_cast<uint32_t>(DATA_VERSION))
        findings.push_back("written by data version " + std::to_string(asRuntime.version) +
                           ", newer than this program's " + std::to_string(DATA_VERSION));
    if (asRuntime.trailingBytes)
        findings.push_back(std::to_string(asRuntime.trailingBytes) + " bytes after the content are ignored");
    if (qvdata::LoadAs(*kind, bytes, path, false, asStored, error)) {
        std::vector<std::string> changes;
        // The comparison runs from the stored form to the runtime form, at most 40 lines plus a
        // count line.
        qvdata::DiffJson(FileToJson(asStored), FileToJson(asRuntime), "", changes, 40);
        for (const std::string& c : changes) findings.push_back("the runtime changes " + c);
    }
    // The per-kind check is optional and adds to the same findings.
    if (kind->check) kind->check(*asRuntime.content, findings);
    // The exit status is 0 even when there are findings.
    std::printf("%s: %s, %s%zu bytes, %zu finding%s\n", path.c_str(), kind->name.c_str(),
                asRuntime.hasVersion ? ("version " + std::to_string(asRuntime.version) + ", ").c_str() : "",
                bytes.size(), findings.size(), findings.size() == 1 ? "" : "s");
    for (const std::string& f : findings) std::printf("  %s\n", f.c_str());
    return 0;
}

int Kinds() {
    for (const cFileKind* k : FileKinds()) std::printf("%-16s %s\n", k->name.c_str(), k->summary.c_str());
    return 0;
}

}  // namespace

// The options are parsed before the command is checked, so bad options give usage (2) for any
// command. An unknown command also ends in usage. An exception from any command gives 1.
int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    cArgs args;
    if (!ParseArgs(argc, argv, args)) return Usage();
    try {
        if (command == "dump") return Dump(args);
        if (command == "build") return Build(args);
        if (command == "check") return Check(args);
        if (command == "kinds") return Kinds();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvdata: %s\n", e.what());
        return 1;
    }
    return Usage();
}
