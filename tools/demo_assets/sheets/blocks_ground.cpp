// Ground tiles of the block sheet: meadow, stone and brick, ice, water and cave.
#include <cmath>

#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/blocks.h"
#include "sheets/tile_kit.h"

namespace demo {
namespace {

using tile::kT;

// Shared dirt body for most ground tiles. Only the seed differs between callers, so each tile gets
// its own noise, pebble and root layout in the same palette. Pebbles start at row 10, which leaves
// the top rows free for the grass caps drawn later.
void DirtFill(Canvas& t, uint32_t seed) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kDirt), 3.2, 2.2, 10, seed, kT);
    tile::Pebbles(t, 0, 10, kT, kT - 10, HueOf(kStone), 4, seed + 1);
    // a few darker root strands
    Dice d(seed + 9);
    // Two strands of four pixels each. The y + k/2 step drops one row after the first two pixels,
    // giving a gentle slope, and Range(3, 28) keeps x + 3 inside the tile.
    for (int i = 0; i < 2; ++i) {
        int x = d.Range(3, 28), y = d.Range(14, 26);
        for (int k = 0; k < 4; ++k) t.Set(x + k, y + (k / 2), Shade(kDirt, 1));
    }
}

void GrassTop(Canvas& t) {
    DirtFill(t, 11);
    tile::GrassCap(t, 0, 0, kT, 3, false, false, HueOf(kGrass));
}
// The side edge is drawn before the top-left 3×6 corner is cleared. The grass cap, drawn last with
// its first end flag set, then lays over a notched corner instead of square dirt.
void GrassTopLeft(Canvas& t) {
    DirtFill(t, 12);
    tile::SideEdge(t, 0, 0, kT, true, HueOf(kDirt));
    t.FillRect(0, 0, 3, 6, kClear);
    tile::GrassCap(t, 0, 0, kT, 3, true, false, HueOf(kGrass));
}
// Same order as GrassTopLeft, mirrored. The edge is at column kT - 1, the cleared notch is at the
// top right, and the cap's second end flag is set.
void GrassTopRight(Canvas& t) {
    DirtFill(t, 13);
    tile::SideEdge(t, kT - 1, 0, kT, false, HueOf(kDirt));
    t.FillRect(kT - 3, 0, 3, 6, kClear);
    tile::GrassCap(t, 0, 0, kT, 3, false, true, HueOf(kGrass));
}
void Dirt(Canvas& t) { DirtFill(t, 14); }
void DirtStones(Canvas& t) {
    DirtFill(t, 15);
    // Each entry is centre x, centre y and vertical radius. The horizontal radius is one larger,
    // so the stones are slightly wide ovals.
    const int stones[3][3] = {{8, 9, 5}, {22, 20, 6}, {10, 25, 4}};
    for (const auto& s : stones) {
        Mask m(kT, kT);
        m.Ellipse(s[0], s[1], s[2] + 1, s[2]);
        // Each stone is painted and outlined on its own blank canvas before blitting. That way the
        // outline traces only that stone and not the dirt around it.
        Canvas tmp(kT, kT);
        PaintShaded(tmp, m, 0, 0, HueOf(kStone), 4, {3.0, 3.0});
        Outline(tmp, Shade(kDirt, 0));
        t.Blit(tmp, 0, 0);
    }
}
void DirtBottom(Canvas& t) {
    DirtFill(t, 16);
    for (int x = 0; x < kT; ++x) {
        // Ragged cut near row 24, made from two sines of different frequency. At x = 0 both sines
        // are 0, so edge = 24 and every row from 24 down is cleared in that column.
        int edge = 24 + static_cast<int>(std::lround(std::sin(x * 0.6) * 1.5 + std::sin(x * 1.9) * 0.8));
        for (int y = edge; y < kT; ++y) t.Set(x, y, kClear);
        // The two rows just above the cut are darkened to give the underside a rim.
        t.Set(x, edge - 1, Shade(kDirt, 0));
        t.Set(x, edge - 2, Shade(kDirt, 1));
    }
    // dangling roots
    const int roots[4][2] = {{5, 5}, {13, 3}, {21, 6}, {28, 4}};
    for (const auto& r : roots)
        for (int k = 0; k < r[1]; ++k) t.Set(r[0] + (k > 2 ? 1 : 0), 24 + k, Shade(kWood, k < 2 ? 2 : 3));
}
void GrassFloating(Canvas& t) {
    DirtFill(t, 17);
    for (int x = 0; x < kT; ++x) {
        // u runs from about -0.97 at the left column to +0.97 at the right, so the bottom edge
        // follows a half ellipse. Worked: x = 0 gives sqrt(1 - 0.938) ≈ 0.25, so edge = 10 + 4.5 →
        // 14. At x = 15 the root is ≈ 1.0, so edge = 27. Everything below the edge is cleared,
        // leaving a rounded island.
        double u = (x + 0.5 - 16) / 16.0;
        int edge = static_cast<int>(10 + 18 * std::sqrt(std::max(0.0, 1 - u * u)));
        for (int y = edge; y < kT; ++y) t.Set(x, y, kClear);
    }
    Canvas tmp = t;
    t.Fill(kClear);
    t.Blit(tmp, 0, 0);
    OutlineSelective(t, 3);
    // Both top corners are cleared after outlining. The grass cap, drawn with both end flags and a
    // height of 5, then covers those corners.
    t.FillRect(0, 0, 3, 6, kClear);
    t.FillRect(kT - 3, 0, 3, 6, kClear);
    tile::GrassCap(t, 0, 0, kT, 5, true, true, HueOf(kGrass));
}
void DirtLeft(Canvas& t) {
    DirtFill(t, 18);
    tile::SideEdge(t, 0, 0, kT, true, HueOf(kDirt));
}
void DirtRight(Canvas& t) {
    DirtFill(t, 19);
    tile::SideEdge(t, kT - 1, 0, kT, false, HueOf(kDirt));
}

// Draws five blades around column x, rooted at row base. Height drops by 2 per step from the
// centre, plus 0 or 1 from the hash. For height 7 the centre blade is 7 or 8 tall and the outer
// ones 3 or 4. Above two thirds of their height the side blades bend one pixel outward. The shade
// index climbs from 3 toward 5 up each blade.
void Tuft(Canvas& t, int x, int base, int height, Hue hue, uint32_t seed) {
    for (int k = -2; k <= 2; ++k) {
        int h = height - std::abs(k) * 2 + static_cast<int>(Hash(x, k, seed) % 2);
        for (int y = 0; y < h; ++y) t.Set(x + k + (y > h * 2 / 3 ? (k > 0 ? 1 : k < 0 ? -1 : 0) : 0), base - y, hue.At(3 + y * 3 / h));
    }
}
void Flowers(Canvas& t) {
    Tuft(t, 6, 31, 7, HueOf(kGrass), 1);
    Tuft(t, 17, 31, 6, HueOf(kGrass), 2);
    Tuft(t, 26, 31, 7, HueOf(kGrass), 3);
    // Each flower gets a stem from two rows below its head down to row 30. It has four petals in
    // its own ramp, lightest on top and darkest below, and a gold centre.
    const struct { int x, y; Ramp r; } fl[4] = {{5, 21, kRed}, {13, 24, kGold}, {20, 19, kPink}, {27, 23, kRoyal}};
    for (const auto& f : fl) {
        for (int y = f.y + 2; y < 31; ++y) t.Set(f.x, y, Shade(kGrass, 3));
        t.Set(f.x - 1, f.y, Shade(f.r, 5));
        t.Set(f.x + 1, f.y, Shade(f.r, 5));
        t.Set(f.x, f.y - 1, Shade(f.r, 6));
        t.Set(f.x, f.y + 1, Shade(f.r, 4));
        t.Set(f.x, f.y, Shade(kGold, 7));
    }
}
void Bush(Canvas& t) {
    Mask m(kT, kT);
    // Circle and Rect chain on the same mask. The bush is therefore the union of three round lobes
    // and a flat base strip over rows 24–31.
    m.Circle(10, 22, 8).Circle(21, 20, 9).Circle(16, 15, 7).Rect(3, 24, 26, 8);
    PaintShaded(t, m, 0, 0, HueOf(kGrass), 4, {5.0, 3.2});
    // Fourteen hashed speckles in columns 4–27 and rows 10–27. The mask test keeps them inside the
    // foliage, and a third hash picks a light (6) or dark (2) leaf.
    for (int i = 0; i < 14; ++i) {
        int x = 4 + static_cast<int>(Hash(i, 0, 7) % 24), y = 10 + static_cast<int>(Hash(i, 1, 7) % 18);
        if (m.At(x, y)) t.Set(x, y, Shade(kGrass, static_cast<int>(Hash(i, 2, 7) % 2) ? 6 : 2));
    }
    t.Set(12, 17, Shade(kRed, 6));
    t.Set(22, 22, Shade(kRed, 6));
    t.Set(17, 25, Shade(kRed, 5));
    OutlineSelective(t, 3);
}
void TallGrass(Canvas& t) {
    for (int i = 0; i < 9; ++i) {
        // Nine blades three columns apart, each with a 0–1 jitter. Heights run 10–21, and lean is
        // one of -0.5, -0.25, 0, 0.25 or 0.5.
        int x = 2 + i * 3 + static_cast<int>(Hash(i, 0, 4) % 2);
        int h = 10 + static_cast<int>(Hash(i, 1, 4) % 12);
        double lean = (static_cast<int>(Hash(i, 2, 4) % 5) - 2) * 0.25;
        for (int y = 0; y < h; ++y) {
            // The sideways offset grows with y²/h, so blades curve instead of tilting straight.
            // Worked: lean 0.5 and h = 20 put the top pixel (y = 19) about 0.5·361/20 ≈ 9 columns
            // over.
            int px = x + static_cast<int>(std::lround(lean * y * y / h));
            Ramp r = (i % 3 == 1) ? kLime : kGrass;
            t.Set(px, 31 - y, Shade(r, 2 + y * 5 / h));
            // The lower half of each blade is two pixels wide. Every third blade (i % 3 == 1) uses
            // the lime ramp.
            if (y < h / 2) t.Set(px + 1, 31 - y, Shade(r, 2 + y * 4 / h));
        }
    }
}
void Mushroom(Canvas& t) {
    // Draws one mushroom on row base with size r. The stem is 2·(r/3)+1 wide: r = 7 gives a
    // 5-pixel stem from cx - 2, covering rows 22–30 when base is 31. The cap ellipse is centred on
    // row base - r - 1, and three light spots sit on it at offsets scaled by r.
    auto one = [&](int cx, int base, int r, Ramp cap) {
        Mask stem(kT, kT);
        stem.RoundRect(cx - r / 3, base - r - 2, 2 * (r / 3) + 1, r + 2, 1.5);
        PaintShaded(t, stem, 0, 0, HueOf(kSand), 6, {2.0, 2.0});
        Mask capM(kT, kT);
        capM.Ellipse(cx + 0.5, base - r - 1, r + 1, r * 0.8);
        capM.Rect(0, base - r, kT, kT, false);
        PaintShaded(t, capM, 0, 0, HueOf(cap), 4, {3.0, 3.0});
        t.Set(cx - r / 2, base - r - r / 2, Shade(kGreyLight, 7));
        t.Set(cx + r / 2, base - r - r / 3, Shade(kGreyLight, 7));
        t.Set(cx, base - r - r * 2 / 3, Shade(kGreyLight, 6));
    };
    one(11, 31, 7, kRed);
    // The smaller orange mushroom is drawn second, so where the two caps meet it covers the red
    // one.
    one(22, 31, 4, kOrange);
    OutlineSelective(t, 3);
}
void Fence(Canvas& t) {
    Mask m(kT, kT);
    // Three posts, five pixels wide, at columns 3, 14 and 25. Each is a pentagon whose point
    // reaches row 11. The rails added next span the full width over rows 17–20 and 25–28.
    for (int x : {3, 14, 25}) m.Polygon({{x + 0.0, 14}, {x + 2.5, 11}, {x + 5.0, 14}, {x + 5.0, 31}, {x + 0.0, 31}});
    m.Rect(0, 17, kT, 4).Rect(0, 25, kT, 4);
    PaintShaded(t, m, 0, 0, HueOf(kWood), 4, {2.0, 2.5});
    Outline(t, Shade(kWood, 0));
}

void StoneBlock(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kStone), 4.0, 2.0, 8, 21, kT);
    tile::Bevel(t, 0, 0, kT, kT, Shade(kStone, 7), Shade(kStone, 1), 2);
    // After the bevel, the single pixel at (1, 1) is reset to the light shade. The dark frame goes
    // on last so nothing covers it.
    t.Set(1, 1, Shade(kStone, 7));
    FrameRect(t, 0, 0, kT, kT, Shade(kStone, 0));
}
// The brick tiles differ only in ramp, the two size arguments, mortar shade, seed and the last
// argument. Distinct seeds (22–25 here) keep their layouts apart.
void StoneBricks(Canvas& t) { tile::Bricks(t, 0, 0, kT, kT, HueOf(kSlate), 16, 8, Shade(kSlate, 1), 22, 4); }
void MossyBricks(Canvas& t) {
    tile::Bricks(t, 0, 0, kT, kT, HueOf(kSlate), 16, 8, Shade(kSlate, 1), 23, 4);
    for (int x = 0; x < kT; ++x) {
        // Moss hangs from the top, at least 2 rows deep, with the depth set per column by value
        // noise. The top row is shade 6, the bottom row shade 2 and the rows between shade 4.
        // About one column in five (hash % 5 == 0) gets one extra dark pixel below.
        int depth = 2 + static_cast<int>(ValueNoise(x, 0, 6, 5, 6) * 6);
        for (int y = 0; y < depth; ++y) t.Set(x, y, Shade(kGrass, y == 0 ? 6 : y < depth - 1 ? 4 : 2));
        if (Hash(x, 1, 5) % 5 == 0) t.Set(x, depth, Shade(kGrass, 2));
    }
    // Moss also creeps along rows 7, 15 and 23, one row above y = 8, 16 and 24, wherever a second
    // noise value exceeds 0.62.
    for (int y = 8; y < kT; y += 8)
        for (int x = 0; x < kT; ++x)
            if (ValueNoise(x, y, 5, 9) > 0.62) t.Set(x, y - 1, Shade(kGrass, 3));
}
void CastleBricks(Canvas& t) { tile::Bricks(t, 0, 0, kT, kT, HueOf(kViolet), 16, 10, Shade(kViolet, 0), 24, 3); }
void CastleWindow(Canvas& t) {
    CastleBricks(t);
    Mask win(kT, kT);
    // The opening is a rectangle topped by a circle, forming an arch. The frame is the same shape
    // two pixels larger and is painted first, then the opening overwrites its middle.
    win.Rect(9, 12, 14, 16).Circle(16, 12, 7);
    Mask frame(kT, kT);
    frame.Rect(7, 12, 18, 18).Circle(16, 12, 9);
    PaintShaded(t, frame, 0, 0, HueOf(kStone), 4, {2.0, 2.5});
    // Glass shade is dithered from level 1.0 + (28 - y)·0.12. Row 27 gives 1.12 and row 5 gives
    // 3.76, so the glass gets a higher shade index toward the top of the arch.
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (win.At(x, y)) t.Set(x, y, Shade(kNight, DitherLevel(1.0 + (28 - y) * 0.12, x, y)));
    // Mullions: a vertical bar at columns 15–16 over rows 5–27, and a crossbar on rows 17–18.
    t.FillRect(15, 5, 2, 23, Shade(kStone, 2));
    t.FillRect(9, 17, 14, 2, Shade(kStone, 2));
    t.Set(12, 9, Shade(kGold, 7));
    t.Set(20, 22, Shade(kIce, 7));
}
void RedBrick(Canvas& t) { tile::Bricks(t, 0, 0, kT, kT, HueOf(kBrick), 16, 8, Shade(kStone, 5), 25, 4); }
// Draws one Line per consecutive pair of the n points, each offset by (x, y). It puts the light
// shade one pixel right of every point except the last. With fewer than two points nothing is
// drawn.
void Crack(Canvas& t, int x, int y, const int (*path)[2], int n, uint8_t dark, uint8_t light) {
    for (int i = 0; i + 1 < n; ++i) {
        Line(t, x + path[i][0], y + path[i][1], x + path[i + 1][0], y + path[i + 1][1], dark);
        t.Set(x + path[i][0] + 1, y + path[i][1], light);
    }
}
void CrackedBrick(Canvas& t) {
    RedBrick(t);
    const int a[6][2] = {{16, 0}, {14, 6}, {18, 11}, {13, 17}, {17, 24}, {15, 31}};
    // Branches b and c start at points of a ({14, 6} and {13, 17}), so they join the main crack
    // instead of floating free.
    const int b[4][2] = {{14, 6}, {7, 9}, {3, 15}, {0, 16}};
    const int c[4][2] = {{13, 17}, {22, 19}, {27, 23}, {31, 22}};
    Crack(t, 0, 0, a, 6, Shade(kBrick, 0), Shade(kBrick, 6));
    Crack(t, 0, 0, b, 4, Shade(kBrick, 0), Shade(kBrick, 6));
    Crack(t, 0, 0, c, 4, Shade(kBrick, 0), Shade(kBrick, 6));
}
void CrackedStone(Canvas& t) {
    StoneBlock(t);
    const int a[6][2] = {{4, 2}, {10, 9}, {9, 15}, {16, 19}, {23, 25}, {29, 29}};
    // Branch b starts at {16, 19}, a point on crack a, so it forks from the main line.
    const int b[3][2] = {{16, 19}, {24, 12}, {29, 9}};
    Crack(t, 0, 0, a, 6, Shade(kStone, 0), Shade(kStone, 6));
    Crack(t, 0, 0, b, 3, Shade(kStone, 0), Shade(kStone, 6));
}
void MetalBlock(Canvas& t) {
    GradientV(t, 0, 0, kT, kT, GreyHue(), 10.5, 6.5);
    tile::Bevel(t, 0, 0, kT, kT, Grey(13), Grey(4), 2);
    FrameRect(t, 0, 0, kT, kT, Grey(2));
    // Four 2×2 rivets at columns and rows 5 and 26, each lightest at the top left and darkest at
    // the bottom right.
    for (int x : {5, 26})
        for (int y : {5, 26}) {
            t.Set(x, y, Grey(13));
            t.Set(x + 1, y, Grey(9));
            t.Set(x, y + 1, Grey(8));
            t.Set(x + 1, y + 1, Grey(4));
        }
    // Diagonal scratch: a dark line with a lighter copy one column to its right.
    Line(t, 9, 9, 22, 22, Grey(7));
    Line(t, 10, 9, 23, 22, Grey(12));
}
void Crate(Canvas& t) {
    t.Fill(Shade(kWood, 4));
    // Random01 is sampled with x / 3, so each value covers three neighbouring columns. Where it
    // exceeds 0.7 this makes short horizontal grain streaks.
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (Random01(x / 3, y, 31) > 0.7) t.Set(x, y, Shade(kWood, 3));
    // Plank seams on rows 10 and 21.
    for (int y = 10; y < kT; y += 11) t.FillRect(0, y, kT, 1, Shade(kWood, 2));
    Mask brace(kT, kT);
    // Two crossing capsules form the X brace. The bevel and frame are drawn afterwards, so they
    // sit over the brace ends at the border.
    brace.Capsule(5, 5, 26, 26, 2.2).Capsule(26, 5, 5, 26, 2.2);
    PaintShaded(t, brace, 0, 0, HueOf(kWood), 5, {2.0, 2.0});
    tile::Bevel(t, 0, 0, kT, kT, Shade(kWood, 6), Shade(kWood, 1), 3);
    FrameRect(t, 0, 0, kT, kT, Shade(kWood, 0));
}
void QuestionBlock(Canvas& t) {
    GradientV(t, 0, 0, kT, kT, HueOf(kGold), 5.5, 3.5);
    tile::Bevel(t, 0, 0, kT, kT, Shade(kGold, 7), Shade(kOrange, 1), 2);
    FrameRect(t, 0, 0, kT, kT, Shade(kOrange, 0));
    for (int x : {4, 27})
        for (int y : {4, 27}) t.Set(x, y, Shade(kOrange, 2));
    // The glyph is painted twice on separate canvases. The dark copy is blitted at (1, 1) and the
    // light face at (0, 0), leaving a one-pixel shadow below and to the right of the mark.
    Mask q = TextMask("?", 3, 1, 0);
    Canvas tmp(kT, kT);
    PaintFlat(tmp, q, 9, 5, Shade(kOrange, 1));
    t.Blit(tmp, 1, 1);
    Canvas face(kT, kT);
    PaintFlat(face, q, 9, 5, Shade(kGreyLight, 7));
    t.Blit(face, 0, 0);
}
void UsedBlock(Canvas& t) {
    // Same gradient, bevel, frame and corner dots as QuestionBlock, but in the dirt ramp and
    // without the glyph.
    GradientV(t, 0, 0, kT, kT, HueOf(kDirt), 3.5, 2.5);
    tile::Bevel(t, 0, 0, kT, kT, Shade(kDirt, 5), Shade(kDirt, 1), 2);
    FrameRect(t, 0, 0, kT, kT, Shade(kDirt, 0));
    for (int x : {4, 27})
        for (int y : {4, 27}) t.Set(x, y, Shade(kDirt, 1));
}
void Pillar(Canvas& t) {
    // Only columns 4–27 are filled. Worked: x = 4 gives u ≈ -0.96 and level ≈ 5.5, while x = 27
    // gives u ≈ 0.96 and level ≈ 0.7, so the shaft is lit from the left. Columns where (x - 4) % 6
    // == 5 (9, 15, 21 and 27) drop 1.5 levels to form flutes.
    for (int x = 4; x < 28; ++x) {
        double u = (x - 16 + 0.5) / 12.0;
        double level = 4.5 - u * 2.5 - u * u * 1.5;
        if ((x - 4) % 6 == 5) level -= 1.5;
        for (int y = 0; y < kT; ++y) t.Set(x, y, Shade(kStone, DitherLevel(level, x, y)));
    }
    // The edge columns 4 and 27 are then forced to dark shades.
    t.FillRect(4, 0, 1, kT, Shade(kStone, 1));
    t.FillRect(27, 0, 1, kT, Shade(kStone, 0));
}
void Battlement(Canvas& t) {
    // Wall bricks fill rows 12–31. Two 12×12 merlons stand above them at columns 2 and 18. Row 12
    // is then repainted as a light ledge.
    tile::Bricks(t, 0, 12, kT, 20, HueOf(kViolet), 16, 10, Shade(kViolet, 0), 26, 4);
    tile::Bricks(t, 2, 0, 12, 12, HueOf(kViolet), 12, 12, Shade(kViolet, 0), 27, 4, false);
    tile::Bricks(t, 18, 0, 12, 12, HueOf(kViolet), 12, 12, Shade(kViolet, 0), 28, 4, false);
    t.FillRect(0, 12, kT, 1, Shade(kViolet, 6));
    Outline(t, Shade(kViolet, 0), false, 0, 0, kT, 13);
}
void Cobblestone(Canvas& t) {
    t.Fill(Shade(kStone, 1));
    Dice d(41);
    // Nine stone centres on a rough grid; the one at x = 31 sits on the right edge.
    const int cells[9][2] = {{5, 5}, {16, 4}, {27, 6}, {9, 15}, {21, 15}, {3, 25}, {14, 26}, {25, 25}, {31, 16}};
    for (const auto& c : cells) {
        Mask m(kT, kT);
        // The Dice calls happen in a fixed order, and that order fixes every jitter and shade
        // choice. Adding or reordering calls reshuffles all the stones. The shade passed is 3 or
        // 4.
        m.Ellipse(c[0] + d.Range(-1, 1), c[1] + d.Range(-1, 1), 5.5 + d.Unit(), 4.5 + d.Unit());
        // Each stone is also drawn 32 pixels to the left and 32 pixels up. For example, the cell
        // at x = 31 also paints an ellipse centred at x = -1, on the left edge.
        m.Ellipse(c[0] - 32, c[1], 5.5, 4.5).Ellipse(c[0], c[1] - 32, 5.5, 4.5);
        PaintShaded(t, m, 0, 0, HueOf(kStone), 4 + d.Range(-1, 0), {3.0, 3.0});
    }
}

void IceBlock(Canvas& t) {
    GradientV(t, 0, 0, kT, kT, HueOf(kIce), 6.0, 4.2);
    // Three parallel streaks, 9 columns apart starting at x = 6, each running down-left from row 4
    // to row 12. One more streak sits at the lower right.
    for (int k = 0; k < 3; ++k) Line(t, 6 + k * 9, 4, 2 + k * 9, 12, Shade(kIce, 7));
    Line(t, 20, 20, 27, 13, Shade(kIce, 7));
    tile::Bevel(t, 0, 0, kT, kT, Shade(kIce, 7), Shade(kIce, 2), 2);
    FrameRect(t, 0, 0, kT, kT, Shade(kIce, 1));
    tile::Glint(t, 8, 7, kTextWhite, Shade(kIce, 7));
}
void FrozenFill(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kSlate), 3.6, 2.0, 9, 51, kT);
    // Twelve frost pixels at hashed positions, with both coordinates taken modulo 32.
    for (int i = 0; i < 12; ++i) t.Set(static_cast<int>(Hash(i, 0, 52) % 32), static_cast<int>(Hash(i, 1, 52) % 32), Shade(kIce, 6));
}
void SnowTop(Canvas& t) {
    FrozenFill(t);
    tile::SnowCap(t, 0, 0, kT, 4, false, false);
}
void Icicles(Canvas& t) {
    t.FillRect(0, 0, kT, 3, Shade(kIce, 5));
    t.FillRect(0, 0, kT, 1, Shade(kIce, 7));
    const int ic[5][2] = {{4, 12}, {10, 20}, {16, 9}, {22, 16}, {28, 11}};
    for (const auto& c : ic) {
        Mask m(kT, kT);
        m.Polygon({{c[0] - 2.5, 2}, {c[0] + 2.5, 2}, {c[0] + 0.5, 2.0 + c[1]}});
        PaintShaded(t, m, 0, 0, HueOf(kIce), 5, {1.5, 2.5});
    }
    OutlineSelective(t, 3);
}
void IceBricks(Canvas& t) { tile::Bricks(t, 0, 0, kT, kT, HueOf(kIce), 16, 8, Shade(kIce, 2), 53, 5); }
void WaterFill(Canvas& t, uint32_t seed) {
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            // Sampling at y·3 squeezes the noise vertically, so features are three times shorter
            // than they are wide and read as flat ripples.
            double n = ValueNoise(x, y * 3, 8, seed, 4);
            t.Set(x, y, Shade(kWater, DitherLevel(3.0 + (n - 0.5) * 1.2, x, y)));
        }
}
void WaterSurface(Canvas& t) {
    WaterFill(t, 61);
    for (int x = 0; x < kT; ++x) {
        // The crest row is 6 + round(1.5·sin(2πx/16)), a wave that repeats every 16 columns. At x
        // = 4 the sine is 1 and lround(1.5) = 2, giving row 8; at x = 12 it gives row 4. Rows
        // above the crest are cleared and three light rows follow below it.
        int crest = 6 + static_cast<int>(std::lround(std::sin(x * 2 * 3.14159265 / 16) * 1.5));
        for (int y = 0; y < crest; ++y) t.Set(x, y, kClear);
        t.Set(x, crest, Shade(kWater, 7));
        t.Set(x, crest + 1, Shade(kWater, 6));
        t.Set(x, crest + 2, Shade(kWater, 5));
        // One sparkle per wave period, at x = 5 and x = 21.
        if ((x % 16) == 5) t.Set(x, crest - 1, Shade(kIce, 7));
    }
    // Short ripple dashes on row 15 at columns 3, 14 and 25.
    for (int x = 3; x < kT; x += 11) t.FillRect(x, 15, 4, 1, Shade(kWater, 5));
}
void Water(Canvas& t) {
    WaterFill(t, 62);
    t.Set(8, 20, Shade(kWater, 6));
    t.Set(9, 19, Shade(kWater, 5));
    t.Set(22, 9, Shade(kWater, 6));
}
void Waterfall(Canvas& t) {
    for (int x = 0; x < kT; ++x) {
        // col is one noise value per column, sampled with y fixed at 0. Each column therefore
        // keeps a steady brightness and reads as a vertical stream, with per-pixel noise layered
        // on top.
        double col = ValueNoise(x, 0, 3, 63, 11);
        for (int y = 0; y < kT; ++y) {
            double n = ValueNoise(x, y, 4, 64, 8) * 0.6 + col * 0.8;
            t.Set(x, y, Shade(kWater, DitherLevel(3.6 + n * 2.8, x, y)));
        }
    }
    // Highlight lines at columns 2, 9, 16, 23 and 30.
    for (int x = 2; x < kT; x += 7) t.FillRect(x, 0, 1, kT, Shade(kIce, 7));
}
void CaveRock(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kViolet), 2.4, 2.2, 9, 71, kT);
    const int a[4][2] = {{3, 6}, {9, 12}, {8, 20}, {14, 27}};
    Crack(t, 0, 0, a, 4, Shade(kViolet, 0), Shade(kViolet, 4));
    const int b[3][2] = {{20, 3}, {25, 10}, {31, 12}};
    Crack(t, 0, 0, b, 3, Shade(kViolet, 0), Shade(kViolet, 4));
}
void CaveLedge(Canvas& t) {
    CaveRock(t);
    for (int x = 0; x < kT; ++x) {
        // Lip height is 3 or 4, chosen by hash in runs of four columns. A dark row goes directly
        // under it.
        int lip = 3 + static_cast<int>(Hash(x / 4, 0, 72) % 2);
        for (int y = 0; y < lip; ++y) t.Set(x, y, Shade(kViolet, y == 0 ? 6 : 5));
        t.Set(x, lip, Shade(kViolet, 1));
    }
}
void CrystalRock(Canvas& t) {
    CaveRock(t);
    const struct { double x, y, h, lean; } cr[3] = {{10, 27, 16, 0.25}, {19, 29, 20, -0.1}, {25, 26, 11, -0.35}};
    for (const auto& c : cr) {
        Mask m(kT, kT);
        // tx is the tip, shifted sideways by lean·h. Worked: the first crystal (x 10, y 27, h 16,
        // lean 0.25) has base corners at columns 7 and 13 on row 27 and its tip at (14, 11).
        double tx = c.x + c.lean * c.h;
        m.Polygon({{c.x - 3, c.y}, {c.x - 3 + c.lean * (c.h - 3), c.y - c.h + 3}, {tx, c.y - c.h}, {c.x + 3 + c.lean * (c.h - 3), c.y - c.h + 3}, {c.x + 3, c.y}});
        Canvas tmp(kT, kT);
        PaintShaded(tmp, m, 0, 0, HueOf(kPurple), 5, {1.5, 3.0});
        // A one-pixel highlight runs up the crystal's axis, one column left of its base centre and
        // sloping with the lean. It is only lit where the crystal already has a pixel; elsewhere
        // in that column kClear is written.
        for (int y = 0; y < kT; ++y) tmp.Set(static_cast<int>(c.x - 1 + c.lean * (c.y - y)), y, tmp.Opaque(static_cast<int>(c.x - 1 + c.lean * (c.y - y)), y) ? Shade(kPurple, 7) : kClear);
        Outline(tmp, Shade(kPurple, 0));
        t.Blit(tmp, 0, 0);
    }
    tile::Glint(t, 17, 12, kTextWhite, Shade(kPurple, 7));
}
void CaveWall(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kViolet), 1.2, 1.6, 7, 73, kT);
    for (int i = 0; i < 6; ++i) {
        // Six dark 3×2 pits, each with a lighter top-left pixel. Hashing modulo 28 keeps x + 2 and
        // y + 1 inside the tile.
        int x = static_cast<int>(Hash(i, 0, 74) % 28), y = static_cast<int>(Hash(i, 1, 74) % 28);
        t.FillRect(x, y, 3, 2, Shade(kViolet, 0));
        t.Set(x, y, Shade(kViolet, 3));
    }
}
void Stalactite(Canvas& t) {
    t.FillRect(0, 0, kT, 4, Shade(kViolet, 3));
    Mask m(kT, kT);
    // Two spikes hang from the ceiling band: a long one tipped at (13, 30) and a short one tipped
    // at (25, 18).
    m.Polygon({{5, 3}, {19, 3}, {13, 30}}).Polygon({{18, 3}, {29, 3}, {25, 18}});
    PaintShaded(t, m, 0, 0, HueOf(kViolet), 4, {2.5, 3.0});
    // Highlights on column 12 at rows 6, 11, 16 and 21, along the long spike.
    for (int y = 6; y < 26; y += 5) t.Set(12, y, Shade(kViolet, 6));
    OutlineSelective(t, 3);
}
void SupportBeam(Canvas& t) {
    Mask post(kT, kT);
    // Posts at columns 3–8 and 23–28 are joined by a header across rows 0–5. Two capsules form
    // braces running up from the posts to the header.
    post.Rect(3, 0, 6, kT).Rect(23, 0, 6, kT).Rect(0, 0, kT, 6);
    post.Capsule(9, 8, 14, 5, 1.5).Capsule(23, 8, 18, 5, 1.5);
    PaintShaded(t, post, 0, 0, HueOf(kWood), 4, {2.0, 2.5});
    // Grain marks on column 5. y + (y % 2) gives rows 0, 4, 6, 10, 12, 16 and so on, alternating
    // gaps of 4 and 2.
    for (int y = 0; y < kT; y += 3) t.Set(5, y + (y % 2), Shade(kWood, 2));
    Outline(t, Shade(kWood, 0));
    t.Set(6, 2, Grey(12));
    t.Set(26, 2, Grey(12));
}
void GlowMushrooms(Canvas& t) {
    // Each one gets a two-pixel ice stem and a water-ramp cap centred one column right of cx. A
    // white dot goes on row base - r - 2, inside the cap.
    auto one = [&](int cx, int base, int r) {
        t.FillRect(cx, base - r - 1, 2, r + 1, Shade(kIce, 5));
        Mask cap(kT, kT);
        cap.Ellipse(cx + 1, base - r - 1, r + 0.5, r * 0.7).Rect(0, base - r, kT, kT, false);
        PaintShaded(t, cap, 0, 0, HueOf(kWater), 6, {2.0, 2.0});
        t.Set(cx, base - r - 2, kTextWhite);
    };
    one(6, 31, 5);
    one(15, 31, 8);
    one(25, 31, 4);
    OutlineSelective(t, 4);
}

}  // namespace

// Ground half of the block table: numbers 1–44 in order. Each number is paired with a display
// name, the function that draws it and a note on how the tile behaves.
std::vector<BlockDef> GroundBlocks() {
    return {
        {1, "grass top", GrassTop, "solid ground surface"},
        {2, "grass top, left end", GrassTopLeft, "solid"},
        {3, "grass top, right end", GrassTopRight, "solid"},
        {4, "dirt", Dirt, "solid fill under grass"},
        {5, "dirt with stones", DirtStones, "solid fill"},
        {6, "dirt underside with roots", DirtBottom, "solid; bottom of a floating island"},
        {7, "floating grass island", GrassFloating, "solid single-block platform"},
        {8, "dirt, left side", DirtLeft, "solid"},
        {9, "dirt, right side", DirtRight, "solid"},
        {10, "flowers", Flowers, "decoration (no hit)"},
        {11, "bush", Bush, "decoration"},
        {12, "tall grass", TallGrass, "decoration (front layer)"},
        {13, "mushrooms", Mushroom, "decoration"},
        {14, "wooden fence", Fence, "decoration"},
        {15, "stone block", StoneBlock, "solid"},
        {16, "stone bricks", StoneBricks, "solid"},
        {17, "mossy stone bricks", MossyBricks, "solid"},
        {18, "castle bricks", CastleBricks, "solid"},
        {19, "castle window", CastleWindow, "solid or back-layer wall"},
        {20, "red bricks", RedBrick, "solid"},
        {21, "cracked bricks", CrackedBrick, "breakable (block summon erases it)"},
        {22, "cracked stone", CrackedStone, "breakable"},
        {23, "riveted metal", MetalBlock, "solid"},
        {24, "wooden crate", Crate, "solid"},
        {25, "question block", QuestionBlock, "solid; carries an item"},
        {26, "used question block", UsedBlock, "solid"},
        {27, "stone pillar", Pillar, "back-layer decoration"},
        {28, "castle battlement", Battlement, "solid wall top"},
        {29, "cobblestones", Cobblestone, "solid"},
        {30, "ice block", IceBlock, "solid; slippery (under-foot speed)"},
        {31, "snow top", SnowTop, "solid"},
        {32, "frozen rock", FrozenFill, "solid fill under snow"},
        {33, "icicles", Icicles, "lethal when touched from below, or decoration"},
        {34, "ice bricks", IceBricks, "solid"},
        {35, "water surface", WaterSurface, "front-layer water (no hit)"},
        {36, "water", Water, "front-layer water (no hit)"},
        {37, "waterfall", Waterfall, "back-layer decoration"},
        {38, "cave rock", CaveRock, "solid"},
        {39, "cave ledge", CaveLedge, "solid top"},
        {40, "crystal rock", CrystalRock, "solid"},
        {41, "cave back wall", CaveWall, "back-layer decoration"},
        {42, "stalactite", Stalactite, "lethal or decoration"},
        {43, "mine support beam", SupportBeam, "back-layer decoration"},
        {44, "glowing mushrooms", GlowMushrooms, "decoration"},
    };
}

}  // namespace demo
