// The folder-level checks: names the runtime loads, sizes its readers rely on,
// the cells it reads, opaque pictures and the shared palette.
#include <string>
#include <vector>

#include "check/checks.h"
#include "image/bmp_reader.h"

namespace check {
namespace {

// One entry of kPictures, used by CheckGameFolder. A step must divide the decoded size exactly.
// For example, Block.bmp at 32 × 496 fails because 496 % 32 = 16.
struct Picture {
    const char* path;
    int minW, minH;   // at least this size
    int stepW, stepH; // the size is a multiple of this (0: any)
    bool opaque;      // drawn without the transparent colour: no key pixel allowed
};

// The pictures of the system surface table and what their readers need.
const Picture kPictures[] = {
    {"bmp/plt/Palette.bmp", 16, 24, 0, 0, false},
    {"bmp/Debug.bmp", 1, 1, 0, 0, false},
    {"bmp/Block.bmp", 32, 480, 32, 32, false},
    {"bmp/Character1.bmp", 640, 480, 32, 32, false},
    {"bmp/Character2.bmp", 640, 480, 32, 32, false},
    {"bmp/Shot.bmp", 32, 480, 32, 16, false},
    {"bmp/Item.bmp", 64, 480, 64, 32, false},
    {"bmp/Item_Mini.bmp", 32, 240, 32, 16, false},
    {"bmp/Mark.bmp", 256, 480, 32, 32, false},
    {"bmp/Window.bmp", 640, 480, 0, 0, true},
    {"bmp/StatusWindow.bmp", 640, 20, 0, 0, true},
    {"bmp/Title.bmp", 640, 480, 0, 0, true},
    {"bmp/GameMode.bmp", 1, 224, 0, 32, false},
    {"bmp/Accessory.bmp", 128, 209, 0, 0, false},
    {"bmp/Symbol.bmp", 416, 16, 0, 0, false},
    {"bmp/Word.bmp", 320, 192, 0, 0, false},
    {"bmp/WorldMapChip.bmp", 160, 32, 160, 32, false},
    {"bmp/WorldEvent.bmp", 64, 32, 64, 32, false},
    {"bmp/WorldBack.bmp", 640, 480, 0, 0, true},
    {"bmp/back/Sky.bmp", 640, 480, 0, 0, true},
    {"bmp/back/NightSky.bmp", 640, 480, 0, 0, true},
    {"bmp/back/Forest.bmp", 640, 480, 0, 0, true},
    {"bmp/back/Cave.bmp", 640, 480, 0, 0, true},
    {"bmp/back/Volcano.bmp", 640, 480, 0, 0, true},
    {"bmp/back/CastleHall.bmp", 640, 480, 0, 0, true},
    {"bmp/chara_sp/Drake.bmp", 512, 192, 64, 64, false},
};

// A rectangle of a picture that must hold drawing. A cell that is not full needs at least a
// sixteenth of its pixels to be non-zero.
struct Cell {
    const char* path;
    int x, y, w, h;
    const char* what;
    bool full;  // every pixel must be drawn (the 2-dot gauge bars)
};

// Builds the list fresh on each call: the fixed entries first, then the rows generated by the
// loops.
std::vector<Cell> RequiredCells() {
    std::vector<Cell> cells = {
        {"bmp/Accessory.bmp", 0, 0, 32, 32, "title-menu cursor", false},
        {"bmp/Accessory.bmp", 64, 0, 16, 16, "popup cursor", false},
        {"bmp/Accessory.bmp", 96, 0, 32, 32, "challenge clear mark", false},
        {"bmp/Accessory.bmp", 0, 48, 16, 16, "extra-life sign", false},
        {"bmp/Accessory.bmp", 0, 128, 50, 16, "HP gauge frame", false},
        {"bmp/Accessory.bmp", 64, 128, 50, 16, "SP gauge frame", false},
        {"bmp/Accessory.bmp", 0, 144, 50, 16, "HP gauge fill", false},
        {"bmp/Accessory.bmp", 64, 144, 50, 16, "SP gauge fill", false},
        {"bmp/Accessory.bmp", 0, 160, 50, 16, "HP gauge fill, low", false},
        {"bmp/Accessory.bmp", 64, 160, 50, 16, "SP gauge fill, low", false},
        {"bmp/Word.bmp", 0, 0, 128, 32, "start banner 1", false},
        {"bmp/Word.bmp", 0, 32, 80, 32, "start banner 2", false},
        {"bmp/Word.bmp", 0, 64, 128, 32, "replay banner", false},
        {"bmp/Word.bmp", 0, 96, 128, 32, "result banner", false},
        {"bmp/Word.bmp", 0, 128, 144, 32, "game-over banner", false},
        {"bmp/StatusWindow.bmp", 0, 0, 640, 20, "HUD bar", true},
        {"bmp/Item.bmp", 64, 0, 64, 32, "item 15", false},
        {"bmp/Item.bmp", 0, 32, 32, 32, "item 1, frame 1", false},
        {"bmp/Item.bmp", 32, 32, 32, 32, "item 1, frame 2", false},
        {"bmp/Character1.bmp", 0, 0, 32, 32, "the hero (the fallback cell of kind-1 graphics)", false},
        {"bmp/WorldEvent.bmp", 0, 0, 32, 32, "stage icon", false},
        {"bmp/WorldEvent.bmp", 32, 0, 32, 32, "cleared stage icon", false},
    };
    // Five 16 × 16 HUD icons on row 32, at x = 0, 16, 32, 48 and 64.
    for (int k = 0; k < 5; ++k) cells.push_back({"bmp/Accessory.bmp", k * 16, 32, 16, 16, "HUD icon", false});
    // Eight world-map hero cells: four columns by two rows.
    for (int x : {0, 32, 64, 96})
        for (int y : {64, 96}) cells.push_back({"bmp/Accessory.bmp", x, y, 32, 32, "world-map hero", false});
    // Ten bars, each 50 × 2, at y = 208, 210, 212, 214 and 216 in two columns, so each column is
    // tiled from row 208 to row 217.
    for (int col : {0, 64})
        for (int row = 208; row <= 216; row += 2) cells.push_back({"bmp/Accessory.bmp", col, row, 50, 2, "character gauge bar", true});
    // Ten digits 32 wide on row 160; the last ends at x 320, Word.bmp's minimum width.
    for (int d = 0; d < 10; ++d) cells.push_back({"bmp/Word.bmp", d * 32, 160, 32, 32, "digit", false});
    // Twenty-six letter icons; the last ends at x 416, Symbol.bmp's minimum width.
    for (int i = 0; i < 26; ++i) cells.push_back({"bmp/Symbol.bmp", i * 16, 0, 16, 16, "letter icon", false});
    // Seven entries stacked in one column, ending at y 224, GameMode.bmp's minimum height.
    for (int i = 0; i < 7; ++i) cells.push_back({"bmp/GameMode.bmp", 0, i * 32, 32, 32, "title menu entry", false});
    return cells;
}

// Sounds and music are checked here only for presence; their contents go through the per-extension
// validators in the folder walk.
const char* const kSounds[] = {"wave/Cursor.wav", "wave/Decide.wav", "wave/Cancel.wav", "wave/Buzzer.wav", "wave/Pause.wav",
                               "wave/Save.wav", "wave/Switch.wav", "wave/Damage.wav", "wave/Miss.wav", "wave/Defeat.wav",
                               "wave/Spring.wav", "wave/MessageOpen.wav", "wave/MessageNext.wav", "wave/TimeWarning.wav",
                               "wave/StageClear.wav", "wave/ExtraLife.wav", "wave/Ranking.wav"};
const char* const kMusic[] = {"bgm/Title.mid", "bgm/Title.ogg", "bgm/World.mid", "bgm/Challenge.mid", "bgm/Options.mid",
                              "bgm/Meadow.mid", "bgm/Forest.mid", "bgm/Cave.mid", "bgm/Ice.mid", "bgm/Volcano.mid",
                              "bgm/Castle.mid", "bgm/Boss.mid"};

// Returns true only when the file opens and decodes. A missing file is reported on every call, so
// a missing picture with several cells is reported once per cell.
bool Load(const std::string& dir, const std::string& path, demo::BmpImage& image, Problems& out) {
    bool ok = false;
    Bytes bytes = ReadFile(dir + "/" + path, ok);
    std::string error;
    if (!ok) {
        out.Add(path, "is missing");
        return false;
    }
    return demo::DecodeBmp(bytes, image, error);  // CheckBmp reports the reason
}

}  // namespace

// The palette is loaded first so that its colour table can be compared with every picture's; each
// later section runs even if an earlier one failed.
void CheckGameFolder(const std::string& dir, Problems& out) {
    demo::BmpImage palette;
    bool havePalette = Load(dir, "bmp/plt/Palette.bmp", palette, out);
    // The size guard keeps the reads below inside the picture: rows 8 to 23 and columns 0 to 15.
    if (havePalette && palette.width >= 16 && palette.height >= 24 && !palette.indices.empty()) {
        if (palette.indices[0] != 0) out.Add("bmp/plt/Palette.bmp", "the top-left corner is not entry 0 (the transparent colour)");
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                if (palette.indices[static_cast<size_t>(8 + r) * palette.width + c] != 16 * r + c) {
                    out.Add("bmp/plt/Palette.bmp", "pixel (" + std::to_string(c) + ", " + std::to_string(8 + r) + ") is not entry " + std::to_string(16 * r + c));
                    // Setting r to 16 together with the break leaves both loops, so only the first
                    // mismatch is reported.
                    r = 16;
                    break;
                }
    }
    for (const Picture& p : kPictures) {
        demo::BmpImage image;
        // A missing or undecodable picture skips all of its further checks.
        if (!Load(dir, p.path, image, out)) continue;
        if (image.width < p.minW || image.height < p.minH)
            out.Add(p.path, "is " + std::to_string(image.width) + " x " + std::to_string(image.height) + ", needs at least " +
                                std::to_string(p.minW) + " x " + std::to_string(p.minH));
        // A step of 0 leaves that axis free. For example, GameMode.bmp may have any width, but its
        // height must be a multiple of 32.
        if ((p.stepW && image.width % p.stepW) || (p.stepH && image.height % p.stepH)) out.Add(p.path, "is not a whole number of cells");
        // The whole colour table must equal Palette.bmp's; this is skipped when the palette did
        // not load.
        if (havePalette && image.colourTable != palette.colourTable) out.Add(p.path, "does not use the game palette");
        // Index 0 is the transparent colour. The first such pixel ends the scan, so each opaque
        // picture is reported at most once.
        if (p.opaque)
            for (uint8_t i : image.indices)
                if (i == 0) {
                    out.Add(p.path, "is drawn opaque but holds transparent pixels");
                    break;
                }
    }
    for (const Cell& c : RequiredCells()) {
        demo::BmpImage image;
        if (!Load(dir, c.path, image, out)) continue;
        // A cell past the edge is reported and not scanned, which also keeps the index reads
        // inside the picture.
        if (c.x + c.w > image.width || c.y + c.h > image.height) {
            out.Add(c.path, std::string(c.what) + " lies outside the picture");
            continue;
        }
        int drawn = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) drawn += image.indices[static_cast<size_t>(y) * image.width + x] != 0;
        // Worked example: a 32 × 32 cell counts as blank below 64 drawn pixels, while a full 50 ×
        // 2 bar needs all 100.
        if (c.full ? drawn != c.w * c.h : drawn < (c.w * c.h) / 16)
            out.Add(c.path, std::string(c.what) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is " +
                                (c.full ? "not fully drawn" : "blank"));
    }
    for (const char* s : kSounds) {
        bool ok = false;
        ReadFile(dir + "/" + s, ok);
        if (!ok) out.Add(s, "is missing");
    }
    for (const char* m : kMusic) {
        bool ok = false;
        ReadFile(dir + "/" + m, ok);
        if (!ok) out.Add(m, "is missing");
    }
    // System.ini is only tested for presence here; its content is checked in the folder walk.
    bool ok = false;
    ReadFile(dir + "/System.ini", ok);
    if (!ok) out.Add("System.ini", "is missing");
}

}  // namespace check
