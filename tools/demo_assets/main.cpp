// Writes the demo game's generated files (pictures, sounds, music, System.ini)
// into a game folder: qv_demo_assets --out DIR [--only PREFIX]; --catalogue
// prints the table of picture cells instead.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "asset_set.h"
#include "generators.h"

namespace {

// Returns true when the file already holds exactly these bytes, or when it was written and flushed
// without error. Sizes are compared first, so the old contents are read only when they could
// match. If the size lookup fails, for example because there is no file yet, ec is set and control
// falls through to writing.
bool WriteIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Unchanged files keep their time stamps, so nothing downstream rebuilds for nothing.
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == bytes.size() && !ec) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> old(bytes.size());
        if (in.read(reinterpret_cast<char*>(old.data()), static_cast<std::streamsize>(old.size())) && old == bytes)
            return true;
    }
    // Creating parent folders throws on failure; the exception reaches main's catch, which ends
    // the run with status 1.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

// Exit status is 2 for bad arguments, 1 for a write failure or any exception, and 0 otherwise.
// --catalogue works without --out.
int main(int argc, char** argv) {
    std::string outDir, only;
    bool catalogue = false;
    // Anything unrecognised stops with usage, including --out or --only given as the last argument
    // with no value.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--catalogue")) catalogue = true;
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) outDir = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else {
            std::fprintf(stderr, "usage: qv_demo_assets --out DIR [--only PATH-PREFIX] | --catalogue\n");
            return 2;
        }
    }
    if (outDir.empty() && !catalogue) {
        std::fprintf(stderr, "usage: qv_demo_assets --out DIR [--only PATH-PREFIX]\n");
        return 2;
    }
    try {
        // Every generator runs even for --catalogue or a narrow --only, so both the catalogue and
        // the filtered output are drawn from the complete set.
        demo::AssetSet set;
        demo::AddPaletteBitmap(set);
        demo::AddSystemIni(set);
        demo::AddBlockSheet(set);
        demo::AddCharacterSheets(set);
        demo::AddBossSheet(set);
        demo::AddShotSheet(set);
        demo::AddItemSheets(set);
        demo::AddMarkSheet(set);
        demo::AddWordSheet(set);
        demo::AddAccessorySheet(set);
        demo::AddWindowSheets(set);
        demo::AddSymbolSheet(set);
        demo::AddGameModeSheet(set);
        demo::AddDebugSheet(set);
        demo::AddOutdoorBackgrounds(set);
        demo::AddIndoorBackgrounds(set);
        demo::AddTitlePicture(set);
        demo::AddWorldMapSheets(set);
        demo::AddEffectSheets(set);
        demo::AddSwordSheets(set);
        demo::AddPictures(set);
        demo::AddSounds(set);
        demo::AddMusic(set);
        if (catalogue) {
            // the cell table of the README: picture, cell, content, reader
            std::printf("| Picture | Cell (x, y, w, h) | Content | Read by |\n|---|---|---|---|\n");
            for (const demo::CellNote& n : set.Cells().All())
                std::printf("| %s | %d, %d, %d, %d | %s | %s |\n", n.picture.c_str(), n.x, n.y, n.w, n.h, n.content.c_str(), n.reader.c_str());
            return 0;
        }
        // Counts every file that passed the filter, whether it was rewritten or left untouched
        // because it was unchanged.
        size_t written = 0;
        for (const demo::Asset& a : set.All()) {
            // rfind(only, 0) == 0 is a prefix test on the asset path: --only bmp/ keeps only the
            // paths that begin with bmp/.
            if (!only.empty() && a.path.rfind(only, 0) != 0) continue;
            if (!WriteIfChanged(std::filesystem::path(outDir) / a.path, a.bytes)) {
                std::fprintf(stderr, "qv_demo_assets: cannot write %s\n", a.path.c_str());
                return 1;
            }
            ++written;
        }
        std::printf("qv_demo_assets: %zu files in %s\n", written, outDir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv_demo_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
