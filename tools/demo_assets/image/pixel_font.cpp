/*
 * Turns a hand-drawn 5 x 7 glyph table into packed bit rows and renders text from them in three
 * ways. The string designs are packed once, on first use, into a 128-entry lookup of row bitmasks.
 * GlyphRows maps a character onto that lookup, and Lit tests one font pixel, treating anything
 * outside the grid as unlit. DrawText paints each lit pixel as a square on a Canvas. TextMask and
 * TextMaskScaled build a Mask by placing a shape on every lit pixel and joining lit neighbours
 * with capsules, so the letters read as continuous strokes.
 */
#include "image/pixel_font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace demo {
namespace {

// Source form of one character: one string per row, top row first, read column by column by the
// Table constructor below.
struct Glyph {
    char c;
    const char* rows[kGlyphH];
};

// Designed on a 5 x 7 grid; '#' is ink.
const Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
    {',', {".....", ".....", ".....", ".....", ".....", "..#..", ".#..."}},
    {':', {".....", "..#..", ".....", ".....", ".....", "..#..", "....."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'%', {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"}},
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {'*', {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
};

// Packed lookup indexed by the character's unsigned code. Every code without a design keeps
// all-zero rows, and that is what makes unknown characters draw blank.
struct Table {
    uint8_t rows[128][kGlyphH] = {};
    Table() {
        for (const Glyph& g : kGlyphs)
            for (int r = 0; r < kGlyphH; ++r) {
                // Column c sets bit kGlyphW - 1 - c, so the leftmost column is bit 4: row 0 of
                // 'A', ".###.", packs to 0b01110 = 14.
                uint8_t bits = 0;
                for (int c = 0; c < kGlyphW; ++c)
                    if (g.rows[r][c] == '#') bits |= static_cast<uint8_t>(1 << (kGlyphW - 1 - c));
                rows[static_cast<unsigned char>(g.c)][r] = bits;
            }
    }
};

// Built on the first call as a function-local static and shared by every later lookup.
const Table& Glyphs() {
    static const Table table;
    return table;
}

// Positions off the grid count as unlit, so the neighbour probes in the mask builders can step one
// past any edge without their own bounds checks.
bool Lit(char c, int col, int row) {
    if (col < 0 || row < 0 || col >= kGlyphW || row >= kGlyphH) return false;
    return (GlyphRows(c)[row] >> (kGlyphW - 1 - col)) & 1;
}

}  // namespace

// Lower case is folded to capitals, because only capitals are designed. Codes 128 and above go to
// the space entry, which has no design and is therefore blank. The pointer addresses seven rows in
// the static table.
const uint8_t* GlyphRows(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 'a' + 'A');
    if (u >= 128) u = ' ';
    return Glyphs().rows[u];
}

// Each letter advances (kGlyphW + spacing) * scale, and the trailing gap after the last letter is
// dropped: "AB" at scale 2 and spacing 1 gives 2 * 6 * 2 - 2 = 22, that is 10 + 2 + 10.
int TextWidth(const std::string& text, int scale, int spacing) {
    if (text.empty()) return 0;
    return static_cast<int>(text.size()) * (kGlyphW + spacing) * scale - spacing * scale;
}

void DrawText(Canvas& canvas, int x, int y, const std::string& text, uint8_t colour, int scale, int spacing) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Uses the same per-letter advance as TextWidth, so drawn text spans exactly the width
        // that function reports.
        int gx = x + static_cast<int>(i) * (kGlyphW + spacing) * scale;
        for (int r = 0; r < kGlyphH; ++r)
            for (int c = 0; c < kGlyphW; ++c)
                if (Lit(text[i], c, r)) canvas.FillRect(gx + c * scale, y + r * scale, scale, scale, colour);
    }
}

// Sizes the mask to the letters plus margin on every side. Each lit font pixel then gets an
// ellipse centred on it (0.62 sx by 0.62 sy) and an integer rectangle over the middle 70% of its
// cell. With sx = 4, sy = 6, gap = 2 and two letters, the advance is 22 and the mask is ceil(44 -
// 2) + 2 * margin wide and 42 + 2 * margin tall.
Mask TextMaskScaled(const std::string& text, double sx, double sy, double gap, int margin) {
    const double advance = kGlyphW * sx + gap;
    const int width = static_cast<int>(std::ceil(text.size() * advance - gap)) + 2 * margin;
    Mask m(width, static_cast<int>(std::ceil(kGlyphH * sy)) + 2 * margin);
    // Join thickness follows the smaller of the two scales.
    const double r = std::min(sx, sy) * 0.62;
    for (size_t i = 0; i < text.size(); ++i) {
        double ox = margin + i * advance;
        char ch = text[i];
        for (int row = 0; row < kGlyphH; ++row)
            for (int col = 0; col < kGlyphW; ++col) {
                if (!Lit(ch, col, row)) continue;
                double cx = ox + (col + 0.5) * sx, cy = margin + (row + 0.5) * sy;
                m.Ellipse(cx, cy, sx * 0.62, sy * 0.62);
                m.Rect(static_cast<int>(std::lround(ox + col * sx + sx * 0.15)), static_cast<int>(std::lround(margin + row * sy + sy * 0.15)),
                       static_cast<int>(std::lround(sx * 0.7)), static_cast<int>(std::lround(sy * 0.7)));
                // Only right, down, down-right and down-left are probed, so each pair of lit
                // neighbours is joined once, from whichever member lies above or to the left.
                const int nc[4] = {1, 0, 1, -1}, nr[4] = {0, 1, 1, 1};
                for (int k = 0; k < 4; ++k) {
                    if (!Lit(ch, col + nc[k], row + nr[k])) continue;
                    // A diagonal is stroked only when neither orthogonal cell between the two
                    // pixels is lit; otherwise the right and down strokes already connect them.
                    if (k >= 2 && (Lit(ch, col + nc[k], row) || Lit(ch, col, row + nr[k]))) continue;
                    m.Capsule(cx, cy, cx + nc[k] * sx, cy + nr[k] * sy, r);
                }
            }
    }
    return m;
}

// Integer counterpart of TextMaskScaled with square cells. Each lit pixel becomes a RoundRect over
// its scale x scale cell with 0.3 * scale as rounding argument. Joins use capsules with r = 0.62 *
// scale.
Mask TextMask(const std::string& text, int scale, int spacing, int margin) {
    Mask m(TextWidth(text, scale, spacing) + 2 * margin, kGlyphH * scale + 2 * margin);
    const double r = scale * 0.62;
    for (size_t i = 0; i < text.size(); ++i) {
        double ox = margin + static_cast<double>(i) * (kGlyphW + spacing) * scale;
        char ch = text[i];
        for (int row = 0; row < kGlyphH; ++row)
            for (int col = 0; col < kGlyphW; ++col) {
                if (!Lit(ch, col, row)) continue;
                double cx = ox + (col + 0.5) * scale, cy = margin + (row + 0.5) * scale;
                m.RoundRect(static_cast<int>(ox + col * scale), margin + row * scale, scale, scale, scale * 0.3);
                // Strokes toward lit neighbours (right, down and both diagonals).
                const int nc[4] = {1, 0, 1, -1}, nr[4] = {0, 1, 1, 1};
                for (int k = 0; k < 4; ++k) {
                    if (!Lit(ch, col + nc[k], row + nr[k])) continue;
                    if (k >= 2 && (Lit(ch, col + nc[k], row) || Lit(ch, col, row + nr[k]))) continue;
                    m.Capsule(cx, cy, cx + nc[k] * scale, cy + nr[k] * scale, r);
                }
            }
    }
    return m;
}

}  // namespace demo
