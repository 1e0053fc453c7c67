/*
 * Stage files are found, checked for damage and read here. FindStageFile picks the newest "_NNN"
 * revision of a stored name with one folder listing, and CheckStageFile looks at the first and
 * last words of the file. LoadStage then hands a cStageLoadJob to thLoad, and LoadOnThread reads a
 * fresh cStageData into it. Meanwhile the calling thread keeps running its wait callback, which
 * can tell the loader to stop. The stage goes into the caller's target only after a whole,
 * error-free read, so a failed or cancelled load leaves the target as it was.
 */
#include "data/stage/stage_file.h"

#include <dirent.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "core/close_request.h"
#include "core/error_box.h"
#include "core/log.h"
#include "core/thread.h"
#include "data/data_stream.h"
#include "data/stage/stage_data.h"
#include "text/sjis_text.h"

namespace {


// Position just after the last separator of a stored name (Shift-JIS aware:
// 0x5C can be the second byte of a character), 0 when there is none.
size_t NameStart(std::string_view path) {
    // For example, in "a\b/c" the start ends up after the slash, at index 4. A lead byte makes the
    // loop skip the byte after it, so a 0x5C trail byte is never taken for a separator.
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (IsSjisLead(c) && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (c == '\\' || c == '/') start = i + 1;
    }
    return start;
}

std::string FoldAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool ThreeDigits(std::string_view s) {
    if (s.size() != 3) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Stored names may be Shift-JIS, so they are converted before they go into a message.
std::string ForMessage(std::string_view path) { return ToUtf8Lenient(path); }

}  // namespace

std::string WorldMapStageName(std::string_view base, int number) {
    return FormatText("%s-%d.%s", std::string(base).c_str(), number, STAGE_EXTENSION);
}

std::string ChallengeStageName(int number) {
    return FormatText("%s%02d-1.%s", "data\\stg4\\c", number, STAGE_EXTENSION);
}

std::optional<std::string> FindStageFile(std::string_view base, ePathTrust trust) {
    const size_t nameStart = NameStart(base);
    std::string folder(base.substr(0, nameStart));
    std::string name(base.substr(nameStart));
    const size_t dot = name.rfind('.');
    // "w1-3.dat" becomes "w1-3." and a name with no dot gets one; either way STAGE_EXTENSION then
    // follows.
    if (dot != std::string::npos) name.erase(dot + 1);
    else name += '.';
    name += STAGE_EXTENSION;

    // One listing of the folder answers all thousand names "<name>_999" ..
    // "<name>_000" at once; names match as the resolver matches them.
    std::string disk;
    // An empty folder part means the current folder. A stored name that does not resolve counts as
    // not found.
    if (!ResolveGamePath(folder.empty() ? std::string_view(".") : std::string_view(folder), disk, trust))
        return std::nullopt;
    DIR* dir = ::opendir(disk.c_str());
    if (!dir) return std::nullopt;
    // Both the wanted prefix and each entry are ASCII-folded, so "W1-3.STG4_005" matches
    // "w1-3.stg4_".
    const std::string wanted = FoldAscii(ToUtf8Lenient(name)) + "_";
    int best = -1;
    std::string bestDigits;
    while (dirent* e = ::readdir(dir)) {
        std::string entry = FoldAscii(ToUtf8Lenient(e->d_name));
        // The entry must be the prefix plus exactly three characters, and all three must be
        // digits.
        if (entry.size() != wanted.size() + 3 || entry.compare(0, wanted.size(), wanted) != 0) continue;
        std::string_view digits = std::string_view(entry).substr(wanted.size());
        if (!ThreeDigits(digits)) continue;
        int revision = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
        // The highest number wins, whatever order the listing has. For entries "_002" and "_010",
        // best ends at 10 and the name ends "_010".
        if (revision > best) {
            best = revision;
            bestDigits = std::string(digits);
        }
    }
    ::closedir(dir);
    if (best < 0) return std::nullopt;
    // The result keeps the folder as `base` spelled it and the digits as found on disk.
    return folder + name + "_" + bestDigits;
}

bool CheckStageFile(std::string_view path, ePathTrust trust) {
    std::string disk;
    // A name that does not resolve, or a file that will not open, passes here; the load that
    // follows reports it instead.
    if (!ResolveGamePath(path.empty() ? std::string_view("err") : path, disk, trust)) return true;
    std::FILE* f = std::fopen(disk.c_str(), "rb");
    if (!f) return true;
    uint8_t word[4];
    bool damaged = false;
    if (std::fread(word, 1, 4, f) == 4) {
        // The first four bytes are the file version, read little-endian.
        const uint32_t version = word[0] | (word[1] << 8) | (word[2] << 16) | (uint32_t{word[3]} << 24);
        if (version >= STAGE_TRAILER_CHECKED_FROM) {
            uint32_t last = 0;
            // After seeking four bytes back from the end, a position below 4 means the file is
            // under eight bytes. Such a file cannot hold both the version and the closing value,
            // so it counts as damaged.
            damaged = std::fseek(f, -4, SEEK_END) != 0 || std::ftell(f) < 4 || std::fread(word, 1, 4, f) != 4;
            if (!damaged) {
                last = word[0] | (word[1] << 8) | (word[2] << 16) | (uint32_t{word[3]} << 24);
                damaged = last != STAGE_TRAILER;
            }
        }
    }
    std::fclose(f);
    if (!damaged) return true;
    ReportError("ステージファイル %s が破損しています！", ForMessage(path).c_str());
    // Besides returning false, the check posts a close request, so a damaged stage ends the
    // program after the message.
    PostCloseRequest();
    return false;
}

namespace {

// What the loader thread works on. Shared, so that neither side depends on
// the other's stack.
struct cStageLoadJob {
    std::string path;
    ePathTrust trust = ePathTrust::GameData;
    cLoadContext context;
    std::unique_ptr<cStageData> stage;
    bool opened = false;
    bool loaded = false;
    std::string error;
};

// The loader thread asks between its steps whether it should stop.
bool StopRequested() {
    cThread* self = cThread::Current();
    cThreadMessage message;
    // Pending messages are drained one by one. Those other than WM_QUIT are dropped, and with no
    // current cThread nothing is read.
    while (self && self->PeekMessage(message))
        if (message.message == WM_QUIT) return true;
    return false;
}

int LoadOnThread(void* argument) {
    auto& job = *static_cast<cStageLoadJob*>(argument);
    cDataReader file;
    file.SetContext(job.context);
    job.opened = DataFileOpenRead(job.path, file, job.trust);
    if (!job.opened) {
        job.error = file.Error();
        return 0;
    }
    // The first point where a stop request can cut the job short, before any stage is built.
    if (StopRequested()) return 0;
    // The stage is built on the heap and owned by the job. The caller's target is touched only
    // after the whole read succeeds.
    job.stage = std::make_unique<cStageData>();
    try {
        job.stage->Load(file);
    } catch (const std::exception& e) {
        // An exception from Load becomes a reader failure, so both kinds of error reach job.error
        // the same way.
        file.Fail(e.what());
    }
    if (file.Failed()) {
        job.error = file.Error();
        job.stage.reset();
        return 0;
    }
    job.loaded = true;
    return 1;
}

}  // namespace

int LoadStage(std::string_view path, bool find, cStageData& target, const cLoadContext& context,
              const StageLoadWait& whileWaiting, cStageLoadResult* result, ePathTrust trust) {
    cStageLoadResult local;
    cStageLoadResult& r = result ? *result : local;
    // Every field is reset first, so a caller's result never keeps values from an earlier call;
    // without `result` the local copy takes the writes.
    r = cStageLoadResult{};
    r.path = std::string(path);
    if (find) {
        std::optional<std::string> found = FindStageFile(path, trust);
        if (!found) {
            r.status = eStageLoad::NotFound;
            return 0;
        }
        r.path = *found;
    }
    if (!CheckStageFile(r.path, trust)) {
        r.status = eStageLoad::Damaged;
        return 0;
    }

    cStageLoadJob job;
    job.path = r.path;
    job.trust = trust;
    job.context = context;
    // When no thread can be started, the load runs on this thread and `whileWaiting` is never
    // called.
    if (!thLoad.Start(LoadOnThread, &job)) {
        // No thread to be had: read it here rather than not at all.
        LoadOnThread(&job);
    } else {
        bool quitting = false;
        thLoad.Join([&] {
            // Once quitting is set, the callback neither calls `whileWaiting` again nor posts a
            // second WM_QUIT.
            if (quitting || !whileWaiting || whileWaiting()) return;
            // The player closed the program meanwhile: the loader is told to
            // stop at its next step and its result is not used.
            quitting = true;
            TraceLog("msg.message == WM_QUIT");
            thLoad.PostMessage(WM_QUIT);
        });
        // After a quit, whatever the loader read is dropped together with the job.
        if (quitting) {
            r.status = eStageLoad::Quit;
            return 0;
        }
    }
    // A file that would not open is reported as NotFound, with the reader's error attached.
    if (!job.opened) {
        r.status = eStageLoad::NotFound;
        r.error = job.error;
        return 0;
    }
    if (!job.loaded) {
        r.status = eStageLoad::Failed;
        r.error = job.error;
        ReportLog("%s", job.error.c_str());
        return 0;
    }
    target = std::move(*job.stage);
    r.status = eStageLoad::Loaded;
    return 1;
}
