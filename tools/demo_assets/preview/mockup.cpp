// The mock-ups are illustrations for the documentation: laid out by hand from
// the generated sheets (backgrounds, blocks, characters, items, HUD, map tiles).
#include "preview/mockup.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/png_writer.h"
#include "image/bmp_reader.h"
#include "image/canvas.h"
#include "image/palette.h"
#include "image/pixel_font.h"

namespace {

using demo::Canvas;

// Reads the whole file and copies its palette indices into out row by row; on failure it prints
// the path and reason to stderr and returns false before out is assigned.
bool LoadIndexed(const std::string& path, Canvas& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    demo::BmpImage image;
    std::string error;
    // A decode that succeeds but yields no indices is rejected too; "not an 8-bit bitmap" is
    // printed whenever the decoder left no message.
    if (!demo::DecodeBmp(bytes, image, error) || image.indices.empty()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.empty() ? "not an 8-bit bitmap" : error.c_str());
        return false;
    }
    out = Canvas(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) out.Set(x, y, image.indices[static_cast<size_t>(y) * image.width + x]);
    return true;
}

// Maps each palette index through the game palette to packed 0xRRGGBB and writes the PNG,
// returning 0 or 1 so callers can pass it straight back as an exit code.
int WritePng(const Canvas& c, const std::string& path) {
    const demo::Palette& pal = demo::GamePalette();
    std::vector<uint32_t> rgb(static_cast<size_t>(c.Width()) * c.Height());
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            demo::Rgb p = pal[c.Get(x, y)];
            rgb[static_cast<size_t>(y) * c.Width() + x] = (p.r << 16) | (p.g << 8) | p.b;
        }
    std::string error;
    // The stride given is the width in pixels, since rgb holds rows with no padding.
    if (!host::WritePng(path, rgb.data(), c.Width(), c.Height(), c.Width(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

// A tiled background layer scrolled by `offset`.
void Layer(Canvas& screen, const Canvas& layer, int offset, bool keyed) {
    // The start is minus the offset wrapped into 0..width-1, so negative offsets work too; with a
    // 320-wide layer and offset 150 copies land at -150, 170 and 490, covering a 640-wide screen.
    for (int x = -((offset % layer.Width()) + layer.Width()) % layer.Width(); x < screen.Width(); x += layer.Width())
        screen.Blit(layer, x, 0, keyed);
}

// Copies a w x h cell of the sheet to dx, dy with keying on, so the sheet's transparent colour
// lets what is already on screen show through.
void Cell(Canvas& screen, const Canvas& sheet, int sx, int sy, int w, int h, int dx, int dy) { screen.BlitPart(sheet, sx, sy, w, h, dx, dy, true); }

void Block(Canvas& screen, const Canvas& blocks, int n, int col, int row) {
    // The block sheet runs down columns of 15 cells: n / 15 picks the column and n % 15 the row,
    // so n = 20 is read from (32, 160) and n = 86 from (160, 352).
    Cell(screen, blocks, (n / 15) * 32, (n % 15) * 32, 32, 32, col * 32, row * 32);
}

void Text(Canvas& screen, int x, int y, const std::string& text) {
    // The black copy goes one pixel down and right first, so the white text drawn after it sits on
    // a drop shadow.
    demo::DrawText(screen, x + 1, y + 1, text, demo::kBlack);
    demo::DrawText(screen, x, y, text, demo::kTextWhite);
}

}  // namespace

int StageMockup(const std::string& dir, const std::string& outPng) {
    Canvas sky, clouds, hills, trees, blocks, chara1, chara2, items, shots, effects, hud, accessory, word;
    const std::string b = dir + "/bmp/";
    // The || chain stops at the first picture that fails to load, whose message LoadIndexed has
    // already printed, and nothing is drawn or written.
    if (!LoadIndexed(b + "back/Sky.bmp", sky) || !LoadIndexed(b + "back/Clouds.bmp", clouds) || !LoadIndexed(b + "back/Hills.bmp", hills) ||
        !LoadIndexed(b + "back/Trees.bmp", trees) || !LoadIndexed(b + "Block.bmp", blocks) || !LoadIndexed(b + "Character1.bmp", chara1) ||
        !LoadIndexed(b + "Character2.bmp", chara2) || !LoadIndexed(b + "Item.bmp", items) || !LoadIndexed(b + "Shot.bmp", shots) ||
        !LoadIndexed(b + "effect/Hit.bmp", effects) || !LoadIndexed(b + "StatusWindow.bmp", hud) || !LoadIndexed(b + "Accessory.bmp", accessory) ||
        !LoadIndexed(b + "Word.bmp", word))
        return 1;
    // 640 x 480 holds exactly 20 x 15 cells of 32, the size of the map below.
    Canvas screen(640, 480, demo::kBlack);
    // Layers go back to front: the sky is blitted without keying so it replaces the black fill,
    // and the later layers are keyed so the ones behind show through.
    Layer(screen, sky, 0, false);
    Layer(screen, clouds, 150, true);
    Layer(screen, hills, 60, true);
    Layer(screen, trees, 120, true);
    // The stage: one character per cell, see the legend below.
    const char* map[15] = {
        "....................",
        "....................",
        "....................",
        "...........B?B?B....",
        ".................A..",
        "...LGGR..........|..",
        "...UUUU..<==>....|..",
        ".................|..",
        ".h.............bn_t.",
        ".H...f..k..m..LGGGGG",
        "GGGGGGGR...LGGDDDDDD",
        "DDSDDDDr^^^lDDDSDDDD",
        "DDDDDSDrDDDlDDDDDDSD",
        "DDDDDDDrDDDlDDDDDDDD",
        "DSDDDDDrDDDlDDDSDDDD",
    };
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 20; ++col) {
            // Characters missing from the switch, '.' included, leave n at 0 and draw nothing, so
            // the background layers stay visible there.
            int n = 0;
            switch (map[row][col]) {
                case 'G': n = 1; break;
                case 'L': n = 2; break;
                case 'R': n = 3; break;
                case 'D': n = 4; break;
                case 'S': n = 5; break;
                case 'U': n = 6; break;
                case 'l': n = 8; break;
                case 'r': n = 9; break;
                case 'f': n = 10; break;
                case 'b': n = 11; break;
                case 't': n = 12; break;
                case 'm': n = 13; break;
                case 'n': n = 14; break;
                case 'B': n = 20; break;
                case '?': n = 25; break;
                case 'h': n = 61; break;
                case 'H': n = 60; break;
                case '<': n = 62; break;
                case '=': n = 63; break;
                case '>': n = 64; break;
                case '^': n = 45; break;
                case 'k': n = 83; break;
                case 'A': n = 86; break;
                case '|': n = 87; break;
                case '_': n = 88; break;
                default: break;
            }
            if (n) Block(screen, blocks, n, col, row);
        }
    // items: coins over the pit and the ledge, a heart on the island
    for (int col : {8, 9, 10}) Cell(screen, items, 0, 32, 32, 32, col * 32, 8 * 32 - 16);
    // (col % 2) * 32 alternates the source cell: column 10 reads x 0 and column 11 reads x 32.
    for (int col : {10, 11}) Cell(screen, items, (col % 2) * 32, 32, 32, 32, col * 32, 5 * 32);
    Cell(screen, items, 0, 96, 32, 32, 5 * 32, 4 * 32);
    // characters (Character1 rows: 0 hero, 3 slime, 4 capling, 6 bat, 7 hornet; Character2 row 1 villager)
    Cell(screen, chara1, 3 * 32, 0, 32, 32, 4 * 32, 9 * 32);        // the hero, walking (faces left)
    // Cropping the frame at column 9 and mirroring it turns the hero to face right, toward the
    // slime placed after it.
    Canvas hero = chara1.Crop(9 * 32, 0, 32, 32).MirroredX();      // striking, facing right
    screen.Blit(hero, 13 * 32 - 12, 8 * 32);
    // The hit effect sits between the hero and the slime, nudged a few dots off the grid.
    Cell(screen, effects, 2 * 32, 0, 32, 32, 14 * 32 - 6, 8 * 32 - 4);
    Cell(screen, chara1, 12 * 32, 3 * 32, 32, 32, 14 * 32 + 10, 8 * 32 + 2);   // the slime, hurt
    Cell(screen, chara1, 2 * 32, 4 * 32, 32, 32, 4 * 32, 4 * 32);             // capling on the island
    Cell(screen, chara1, 16 * 32, 6 * 32, 32, 32, 8 * 32, 3 * 32);            // bat
    Cell(screen, chara1, 11 * 32, 7 * 32, 32, 32, 16 * 32, 2 * 32);           // hornet shooting
    Cell(screen, shots, 0, 11 * 16, 16, 16, 15 * 32, 2 * 32 + 10);
    Cell(screen, chara2, 0, 32, 32, 32, 6 * 32, 9 * 32);                      // Tilly
    // the HUD: bar, icons, gauges, numbers, time
    screen.Blit(hud, 0, 0, false);
    Cell(screen, accessory, 0, 32, 16, 16, 30, 3);
    Text(screen, 50, 7, "001250");
    Cell(screen, accessory, 32, 32, 16, 16, 200, 3);
    // Each gauge is its frame followed by a narrower fill at the same point; fills of 36 and 44 of
    // the 50 dots show the HP and SP gauges part full, taken from row 144 where the fills for more
    // than 16 dots sit.
    Cell(screen, accessory, 0, 128, 50, 16, 218, 3);
    Cell(screen, accessory, 0, 144, 36, 16, 218, 3);
    Cell(screen, accessory, 48, 32, 16, 16, 300, 3);
    Cell(screen, accessory, 64, 128, 50, 16, 318, 3);
    Cell(screen, accessory, 64, 144, 44, 16, 318, 3);
    Cell(screen, accessory, 64, 32, 16, 16, 560, 3);
    Text(screen, 580, 7, "03");
    // "187"[k] - '0' yields the digits 1, 8 and 7, whose 32-wide cells in row 160 of the word
    // sheet are placed side by side from x 272.
    for (int k = 0; k < 3; ++k) Cell(screen, word, ("187"[k] - '0') * 32, 160, 32, 32, 272 + k * 32, 24);
    return WritePng(screen, outPng);
}

int WorldMapMockup(const std::string& dir, const std::string& outPng) {
    Canvas chips, events, accessory, window;
    const std::string b = dir + "/bmp/";
    if (!LoadIndexed(b + "WorldMapChip.bmp", chips) || !LoadIndexed(b + "WorldEvent.bmp", events) ||
        !LoadIndexed(b + "Accessory.bmp", accessory) || !LoadIndexed(b + "Window.bmp", window))
        return 1;
    Canvas screen(640, 480, demo::kBlack);
    // tile numbers of the sample map, two digits per cell
    const char* map[15] = {
        "0404040404040404040404040404040404040404",
        "0406060606060606060604043535353404040404",
        "0800000130303031000209043435343434040404",
        "0800000030303131000009043434040404040404",
        "0800000000220018181820181818240000000904",
        "0800320000190000003300190000190000000904",
        "0800000000190000003333190045190001000904",
        "0800510000210018181818250018230000000904",
        "0800000000000000003800000000190000000904",
        "0800000000000000384039393800190000000904",
        "0800000000000000383838383800190042430904",
        "0800000000000000000000000000190042420904",
        "0800000000000000000000000000211818185807",
        "1207070707070707070707070707070707070713",
        "0404040404040404040404040404040404040404",
    };
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 20; ++col) {
            // Two characters make one tile number, e.g. "35" gives 35; the chip sheet is five
            // tiles wide, so 35 is read from (0, 224) and 4 from (128, 0).
            int n = (map[row][col * 2] - '0') * 10 + (map[row][col * 2 + 1] - '0');
            Cell(screen, chips, (n % 5) * 32, (n / 5) * 32, 32, 32, col * 32, row * 32);
        }
    // points: (column, row, icon row, cleared)
    const int points[][4] = {{5, 4, 0, 1}, {10, 7, 0, 1}, {14, 4, 2, 0}, {17, 10, 10, 0}, {16, 6, 1, 0}, {3, 7, 5, 1}};
    // The cleared flag picks the source column, x 0 or 32, and the icon row picks y, so each
    // point's state shows by which column it is taken from.
    for (const auto& p : points) Cell(screen, events, p[3] * 32, p[2] * 32, 32, 32, p[0] * 32, p[1] * 32);
    // 288, 224 is the corner of cell (9, 7) on the 32-dot grid.
    Cell(screen, accessory, 0, 96, 32, 32, 288, 224);  // the hero, facing right
    // the remaining-lives box and a stage name
    screen.BlitPart(window, 0, 0, 48, 20, 573, 17, false);
    Cell(screen, accessory, 64, 32, 16, 16, 573, 19);
    Text(screen, 592, 23, "03");
    screen.BlitPart(window, 0, 0, 136, 20, 236, 196, false);
    Text(screen, 250, 203, "MORNING MEADOW");
    return WritePng(screen, outPng);
}
