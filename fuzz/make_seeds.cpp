// Writes a few well-formed files of every registered kind, as the fuzzers'
// starting corpus: fuzz_seeds DIR gives DIR/<kind>/seed-N.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/file_kinds.h"
#include "data/record_filler.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        // Exit code 2 marks a usage error.
        return 2;
    }
    namespace fs = std::filesystem;
    for (const cFileKind* kind : FileKinds()) {
        fs::path dir = fs::path(argv[1]) / kind->name;
        // Creates DIR too, when it does not exist.
        fs::create_directories(dir);
        // Seed 1 is saved unfilled, giving each kind's default content. Seeds 2 to 8 are filled,
        // with maxList = seed % 4: 2, 3, 0, 1, 2, 3, 0.
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            auto content = kind->create();
            cFillOptions o;
            o.seed = seed;
            o.maxList = seed % 4;
            o.maxText = 8;
            if (seed > 1) FillContent(*content, o);
            cDataWriter w(content->HasVersionHeader());
            SaveDataContent(w, *content);
            std::ofstream out(dir / ("seed-" + std::to_string(seed)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Bytes().size()));
        }
    }
    return 0;
}
