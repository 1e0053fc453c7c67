// Well-formed files of the player's kinds for fuzz_user_files, with the
// stand-in embedded records: fuzz_user_seeds DIR gives DIR/seed-<kind>-N.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/file_kinds.h"
#include "data/record_filler.h"
#include "data/user/replay_file.h"
#include "user_stand_ins.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_user_seeds DIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    // Kept alive for the whole loop, so the embedded record classes it holds are in place while
    // files are created and saved.
    cUserStandIns standIns;
    fs::create_directories(argv[1]);
    for (const char* name : {"story", "ranking", "replay", "options", "boot", "keyconfig"}) {
        const cFileKind* kind = FindFileKind(name);
        // An unregistered kind ends the run with exit code 1 and writes no further seeds.
        if (!kind) return 1;
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            auto content = kind->create();
            cFillOptions o;
            o.seed = seed;
            o.maxList = seed % 4;
            o.maxText = 8;
            // Seed 1 stays the kind's default content; seeds 2 to 6 are filled from their seed.
            if (seed > 1) FillContent(*content, o);
            // A recording's values and lengths go in pairs.
            if (auto* replay = dynamic_cast<cReplayFile*>(content.get())) {
                cReplayData& r = replay->m_Recording;
                // Each length list is resized to its value list's count: extra lengths are
                // dropped, and missing ones are added as 3 for directions and 2 for buttons.
                r.m_vecDirLengths.resize(r.m_vecDirValues.size(), 3);
                r.m_vecButtonLengths.resize(r.m_vecButtonValues.size(), 2);
            }
            cDataWriter w(content->HasVersionHeader());
            SaveDataContent(w, *content);
            // Names look like DIR/seed-replay-4, all kinds in one folder.
            std::ofstream out(fs::path(argv[1]) / ("seed-" + std::string(name) + "-" + std::to_string(seed)),
                              std::ios::binary);
            out.write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Bytes().size()));
        }
    }
    return 0;
}
