// Hazard and platform tiles: spikes, lava and traps; ladders, one-way
// platforms, conveyors, springs and moving-platform pieces.
#include <cmath>

#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "sheets/blocks.h"
#include "sheets/tile_kit.h"

namespace demo {
namespace {
using tile::kT;

// Four steel spikes pointing up, then rotated into the wanted direction:
// each spike a lit left face and a shaded right face.
Canvas SpikesUp() {
    // Base plate on rows 25–31, with a light top row and two dark bottom rows. The spikes stand on
    // row 25.
    Canvas t(kT, kT);
    t.FillRect(0, 25, kT, 7, Grey(6));
    t.FillRect(0, 25, kT, 1, Grey(11));
    t.FillRect(0, 30, kT, 2, Grey(3));
    for (int i = 0; i < 4; ++i) {
        // Spike centres at 4, 12, 20 and 28, each 8 wide at the base with its tip on row 7. The
        // left half is filled with the lighter grey and the right half with the darker one.
        double cx = 4 + i * 8;
        Mask left(kT, kT), right(kT, kT);
        left.Polygon({{cx - 4, 25}, {cx, 7}, {cx, 25}});
        right.Polygon({{cx, 25}, {cx, 7}, {cx + 4, 25}});
        PaintFlat(t, left, 0, 0, Grey(12));
        PaintFlat(t, right, 0, 0, Grey(7));
        t.Set(static_cast<int>(cx) - 1, 10, Grey(14));
    }
    Outline(t, Grey(1));
    return t;
}
// Builds a new tile by reading each output pixel from a turned source position. Quarter values 1,
// 2 and 3 are successive quarter turns, and any other value copies the tile unchanged. Trace for
// quarter 1: the up-spike tip at source (4, 7) lands at output (kT - 8, 4), on the right side.
Canvas Rotate(const Canvas& src, int quarter) {
    Canvas out(kT, kT);
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            int sx = x, sy = y;
            if (quarter == 1) { sx = y; sy = kT - 1 - x; }      // points right
            if (quarter == 2) { sx = kT - 1 - x; sy = kT - 1 - y; }  // points down
            if (quarter == 3) { sx = kT - 1 - y; sy = x; }      // points left
            out.Set(x, y, src.Get(sx, sy));
        }
    return out;
}
// Each direction builds a fresh up-pointing tile, rotates it if needed and blits it onto t.
void SpikeUp(Canvas& t) { t.Blit(SpikesUp(), 0, 0); }
void SpikeDown(Canvas& t) { t.Blit(Rotate(SpikesUp(), 2), 0, 0); }
void SpikeLeft(Canvas& t) { t.Blit(Rotate(SpikesUp(), 3), 0, 0); }
void SpikeRight(Canvas& t) { t.Blit(Rotate(SpikesUp(), 1), 0, 0); }

void LavaBody(Canvas& t, int top, uint32_t seed) {
    for (int y = top; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            // Level = 3.2 + 4·(n - 0.5) - 0.04·(y - top), rounded with floor(level + 0.5). The
            // depth term is small: 31 rows below top lowers the level by only 1.24. Rows above top
            // are left untouched.
            double n = Fractal(x, y, 10, 2, seed, 3);
            double level = 3.2 + (n - 0.5) * 4.0 - (y - top) * 0.04;
            t.Set(x, y, Shade(kFire, static_cast<int>(std::floor(level + 0.5))));
        }
}
void LavaSurface(Canvas& t) {
    LavaBody(t, 0, 81);
    for (int x = 0; x < kT; ++x) {
        // The crest row is 5 + round(1.2·sin(πx/8)), repeating every 16 columns and staying
        // between rows 4 and 6. Above it is cleared; the crest and the row below get the two
        // brightest shades.
        int crest = 5 + static_cast<int>(std::lround(std::sin(x * 3.14159265 / 8) * 1.2));
        for (int y = 0; y < crest; ++y) t.Set(x, y, kClear);
        t.Set(x, crest, Shade(kFire, 7));
        t.Set(x, crest + 1, Shade(kFire, 6));
    }
    // bubbles
    Mask b(kT, kT);
    // Two bubbles near the crest, shaded on top of the surface.
    b.Circle(9, 4, 2.5).Circle(24, 5, 1.6);
    PaintShaded(t, b, 0, 0, HueOf(kFire), 6, {1.5, 2.0});
}
void Lava(Canvas& t) { LavaBody(t, 0, 82); }
void FireJet(Canvas& t) {
    // Base plate on rows 20–31 and a rounded nozzle on rows 14–21. A dark fire band sits at the
    // nozzle mouth, and a flame pentagon reaches up to row 2 with a bright core on columns 15–16.
    t.FillRect(0, 20, kT, 12, Grey(4));
    tile::Bevel(t, 0, 20, kT, 12, Grey(9), Grey(2), 1);
    Mask nozzle(kT, kT);
    nozzle.RoundRect(9, 14, 14, 8, 2);
    PaintShaded(t, nozzle, 0, 0, GreyHue(), 7, {2.0, 4.0});
    t.FillRect(12, 14, 8, 2, Shade(kFire, 2));
    Mask flame(kT, kT);
    flame.Polygon({{11, 14}, {13, 8}, {16, 2}, {19, 7}, {21, 14}});
    PaintShaded(t, flame, 0, 0, HueOf(kFire), 5, {2.0, 2.5});
    t.FillRect(15, 8, 2, 6, Shade(kFire, 7));
    Outline(t, Grey(1));
}
void Brambles(Canvas& t) {
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < kT; ++x) {
            // Three vines, each 4 rows lower than the last and shifted 2.1 radians in phase,
            // swinging ±5 rows around rows 20, 24 and 28. The int cast truncates y. Every fifth
            // column, offset 3 columns per vine, gets a two-pixel sand thorn above the vine.
            double y = 20 + k * 4 + std::sin(x * 0.45 + k * 2.1) * 5;
            t.Set(x, static_cast<int>(y), Shade(kForest, 2 + k));
            t.Set(x, static_cast<int>(y) + 1, Shade(kForest, 1 + k));
            if ((x + k * 3) % 5 == 0) {
                t.Set(x, static_cast<int>(y) - 1, Shade(kSand, 6));
                t.Set(x, static_cast<int>(y) - 2, Shade(kSand, 7));
            }
        }
    t.FillRect(0, 30, kT, 2, Shade(kForest, 1));
    t.Set(8, 17, Shade(kRed, 5));
    t.Set(23, 19, Shade(kRed, 5));
}
void Swamp(Canvas& t) {
    // The swamp body fills rows 6 and below, leaving the rows above transparent. Row 6 is then
    // redrawn as a surface line and three bubbles are placed on it.
    for (int y = 6; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            double n = Fractal(x, y, 8, 2, 83, 4);
            t.Set(x, y, Shade(kLime, static_cast<int>(std::floor(1.6 + (n - 0.5) * 2.5 + 0.5))));
        }
    for (int x = 0; x < kT; ++x) t.Set(x, 6, Shade(kLime, 4));
    Mask b(kT, kT);
    b.Circle(8, 6, 2.5).Circle(21, 7, 3).Circle(27, 6, 1.5);
    PaintShaded(t, b, 0, 0, HueOf(kLime), 4, {1.5, 2.5});
    t.Set(20, 5, Shade(kLime, 7));
}
void Electric(Canvas& t) {
    t.Fill(Grey(3));
    tile::Bevel(t, 0, 0, kT, kT, Grey(8), Grey(1), 2);
    // Raised bars at columns 4, 10, 16 and 22, each 2 wide over rows 4–27.
    for (int x = 4; x < 28; x += 6) {
        t.FillRect(x, 4, 2, 24, Grey(6));
    }
    const int bolt[7][2] = {{6, 3}, {14, 12}, {10, 15}, {20, 22}, {16, 24}, {26, 30}, {26, 30}};
    // Each bolt segment is drawn twice: once in the box colour and again one pixel to the right in
    // a pale ice shade.
    for (int i = 0; i + 1 < 6; ++i) {
        Line(t, bolt[i][0], bolt[i][1], bolt[i + 1][0], bolt[i + 1][1], BoxColour(4, 0));
        Line(t, bolt[i][0] + 1, bolt[i][1], bolt[i + 1][0] + 1, bolt[i + 1][1], Shade(kIce, 7));
    }
    FrameRect(t, 0, 0, kT, kT, Shade(kGold, 5));
}
void Saw(Canvas& t) {
    Mask m(kT, kT);
    const double pi = 3.14159265358979;
    std::vector<Point> pts;
    for (int i = 0; i < 24; ++i) {
        // 24 vertices alternate between radius 15 (even i) and radius 11 (odd i) around (16, 16),
        // making 12 teeth.
        double a = i * 2 * pi / 24, r = (i % 2) ? 11.0 : 15.0;
        pts.push_back({16 + std::cos(a) * r, 16 + std::sin(a) * r});
    }
    m.Polygon(pts);
    PaintShaded(t, m, 0, 0, GreyHue(), 9, {3.0, 5.0});
    Mask hub(kT, kT);
    hub.Circle(16, 16, 4);
    PaintShaded(t, hub, 0, 0, HueOf(kRed), 4, {2.0, 3.0});
    Outline(t, Grey(1));
}
void SkullBlock(Canvas& t) {
    tile::Bricks(t, 0, 0, kT, kT, HueOf(kStone), 16, 8, Shade(kStone, 1), 84, 3);
    Mask skull(kT, kT);
    // The skull is a round cranium joined to a jaw block. Eye sockets and a nose are painted flat
    // in dark ink, and tooth gaps go on row 23 at columns 12–20, every second column.
    skull.Ellipse(16, 14, 8, 7.5).RoundRect(11, 17, 10, 8, 2);
    PaintShaded(t, skull, 0, 0, HueOf(kSand), 6, {3.0, 2.5});
    Mask holes(kT, kT);
    holes.Ellipse(12.5, 14, 2.2, 2.5).Ellipse(19.5, 14, 2.2, 2.5).Rect(15, 18, 2, 2);
    PaintFlat(t, holes, 0, 0, Shade(kInkRamp, 1));
    for (int x = 12; x < 21; x += 2) t.Set(x, 23, Shade(kSand, 2));
}
void MagmaRock(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kStone), 1.8, 1.6, 8, 85, kT);
    // Veins follow where fractal noise passes near 0.5. Within 0.035 gets a bright fire shade and
    // within 0.06 a dim one, so each vein is a bright line with a darker fringe.
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            double n = Fractal(x, y, 9, 2, 86, 3);
            if (std::fabs(n - 0.5) < 0.035) t.Set(x, y, Shade(kFire, 5));
            else if (std::fabs(n - 0.5) < 0.06) t.Set(x, y, Shade(kFire, 2));
        }
}
void CooledCrust(Canvas& t) {
    // Lava fills rows 12 and below. Crust then covers rows 0–10 completely, and rows 11–13 only
    // where n > 0.5, leaving a ragged edge over the lava. The top two rows use shade 3; the rest
    // use shade 2 where n > 0.6 and shade 1 otherwise.
    LavaBody(t, 12, 87);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < kT; ++x) {
            double n = Fractal(x, y, 6, 2, 88, 5);
            if (y < 11 || n > 0.5) t.Set(x, y, Shade(kStone, y < 2 ? 3 : n > 0.6 ? 2 : 1));
        }
}
void Bones(Canvas& t) {
    Mask m(kT, kT);
    // A bone capsule with round knobs at both ends, plus a skull ellipse at the right. Two dark
    // pixels at (21, 25) and (24, 25) mark its eyes.
    m.Capsule(5, 28, 20, 24, 1.5).Circle(4, 28, 2).Circle(5, 30, 1.8).Circle(20, 23, 2).Circle(21, 25.5, 1.8);
    m.Ellipse(23, 25, 5, 4.5);
    PaintShaded(t, m, 0, 0, HueOf(kSand), 6, {2.0, 2.5});
    t.Set(21, 25, Shade(kInkRamp, 1));
    t.Set(24, 25, Shade(kInkRamp, 1));
    OutlineSelective(t, 4);
}

void Ladder(Canvas& t) {
    Mask m(kT, kT);
    m.Rect(6, 0, 4, kT).Rect(22, 0, 4, kT);
    // Rails at columns 6–9 and 22–25. Rungs are 3 rows tall and start on rows 3, 11, 19 and 27.
    for (int y = 3; y < kT; y += 8) m.Rect(10, y, 12, 3);
    PaintShaded(t, m, 0, 0, HueOf(kWood), 4, {1.5, 2.5});
    Outline(t, Shade(kWood, 0));
}
void LadderTop(Canvas& t) {
    Mask m(kT, kT);
    // Rails start at row 4 and are capped by round knobs. The rungs on rows 11, 19 and 27 line up
    // with the plain ladder's.
    m.Rect(6, 4, 4, 28).Rect(22, 4, 4, 28).Circle(8, 4, 2).Circle(24, 4, 2);
    for (int y = 11; y < kT; y += 8) m.Rect(10, y, 12, 3);
    PaintShaded(t, m, 0, 0, HueOf(kWood), 4, {1.5, 2.5});
    Outline(t, Shade(kWood, 0));
}
void Plank(Canvas& t, bool left, bool right) {
    Mask m(kT, kT);
    // The board covers rows 2–10. On an end piece it is inset 2 pixels on that side, and a circle
    // of radius 4.5 centred on row 6.5 rounds the end.
    m.Rect(left ? 2 : 0, 2, kT - (left ? 2 : 0) - (right ? 2 : 0), 9);
    if (left) m.Circle(3, 6.5, 4.5);
    if (right) m.Circle(28, 6.5, 4.5);
    PaintShaded(t, m, 0, 0, HueOf(kWood), 4, {2.0, 2.5});
    for (int x = 0; x < kT; ++x)
        if (m.At(x, 7) && Hash(x / 5, 0, 91) % 3 == 0) t.Set(x, 7, Shade(kWood, 2));
    // Nail heads on row 5 at columns 6 and 25, set only where the mask contains the board.
    for (int x : {6, 25})
        if (m.At(x, 5)) t.Set(x, 5, Grey(11));
    // under-struts so it reads as a one-way ledge
    if (left) {
        // Each end piece gets a diagonal strut from under the board down to row 20, leaning toward
        // the tile's middle.
        Mask s(kT, kT);
        s.Capsule(5, 11, 10, 20, 1.2);
        PaintShaded(t, s, 0, 0, HueOf(kWood), 3, {1.0, 1.5});
    }
    if (right) {
        Mask s(kT, kT);
        s.Capsule(26, 11, 21, 20, 1.2);
        PaintShaded(t, s, 0, 0, HueOf(kWood), 3, {1.0, 1.5});
    }
    Outline(t, Shade(kWood, 0));
}
void PlankLeft(Canvas& t) { Plank(t, true, false); }
void PlankMid(Canvas& t) { Plank(t, false, false); }
void PlankRight(Canvas& t) { Plank(t, false, true); }
void CloudPlatform(Canvas& t) {
    Mask m(kT, kT);
    m.Circle(8, 9, 7).Circle(17, 6, 7.5).Circle(25, 9, 6.5).RoundRect(2, 8, 28, 8, 4);
    PaintShaded(t, m, 0, 0, HueOf(kSky), 6, {4.0, 2.0, 1.5});
    Outline(t, Shade(kSky, 2));
}
// dir is +1 or -1 and sets the arrow direction. cap is 0 for a middle piece, -1 for the left end
// and 1 for the right end.
void Conveyor(Canvas& t, int dir, int cap) {
    Mask belt(kT, kT);
    belt.RoundRect(cap == -1 ? 1 : 0, 3, kT - (cap != 0 ? 1 : 0), 20, cap != 0 ? 9.5 : 0);
    // End pieces replace the belt with a 43-wide rounded rect, so only one rounded end falls
    // inside the tile. It starts at x = -12 for the right end and at x = 1 for the left end.
    if (cap == 1) {
        belt = Mask(kT, kT);
        belt.RoundRect(-12, 3, 43, 20, 9.5);
    }
    if (cap == -1) {
        belt = Mask(kT, kT);
        belt.RoundRect(1, 3, 43, 20, 9.5);
    }
    PaintFlat(t, belt, 0, 0, Grey(2));
    // rollers
    for (int x = (cap == -1 ? 11 : 3); x < (cap == 1 ? 22 : 32); x += 8) {
        Mask r(kT, kT);
        r.Circle(x, 13, 5);
        PaintShaded(t, r, 0, 0, GreyHue(), 7, {2.5, 4.0});
        t.Set(x, 13, Grey(2));
    }
    if (cap != 0) {
        Mask r(kT, kT);
        r.Circle(cap == 1 ? 22 : 10, 13, 8);
        PaintShaded(t, r, 0, 0, HueOf(kGold), 4, {3.0, 3.5});
        t.Set(cap == 1 ? 22 : 10, 13, Shade(kGold, 1));
    }
    // belt surface with arrows showing the direction of travel
    int x0 = cap == -1 ? 8 : 0, x1 = cap == 1 ? 24 : kT;
    t.FillRect(x0, 3, x1 - x0, 3, Grey(5));
    t.FillRect(x0, 3, x1 - x0, 1, Grey(9));
    for (int x = x0; x < x1; ++x) {
        // The second modulo keeps phase in 0–7 even when x·dir is negative. Worked: dir = -1, x =
        // 7 gives -7 % 8 = -7, then +8 → 1, so that dot is lit. With dir = 1 the lit columns are
        // those where x % 8 is 0 or 1.
        int phase = ((x * dir) % 8 + 8) % 8;
        if (phase < 2) t.Set(x, 4, Shade(kGold, 6));
    }
    t.FillRect(x0, 20, x1 - x0, 3, Grey(3));
    // Middle pieces only: two chevrons at columns 8 and 24. Each chevron has two 4-pixel arms that
    // meet toward ax + 3·dir, so its point faces the direction of travel.
    if (cap == 0) {
        for (int k = 0; k < 2; ++k) {
            int ax = 8 + k * 16;
            for (int i = 0; i < 4; ++i) {
                t.Set(ax + dir * i, 9 + i, Shade(kGold, 6));
                t.Set(ax + dir * i, 17 - i, Shade(kGold, 6));
            }
        }
    }
    Outline(t, Grey(1));
}
void ConveyorLeft(Canvas& t) { Conveyor(t, -1, 0); }
void ConveyorRight(Canvas& t) { Conveyor(t, 1, 0); }
// Both end pieces pass dir = 1. Chevrons are skipped for caps, so there dir only affects the phase
// of the belt dots.
void ConveyorCapLeft(Canvas& t) { Conveyor(t, 1, -1); }
void ConveyorCapRight(Canvas& t) { Conveyor(t, 1, 1); }
void Spring(Canvas& t) {
    t.FillRect(4, 27, 24, 5, Grey(4));
    t.FillRect(4, 27, 24, 1, Grey(10));
    for (int i = 0; i < 4; ++i) {
        Mask coil(kT, kT);
        // Four slanted coils stacked 4 rows apart, each running from (8, 24 - 4i) to (24, 22 -
        // 4i). They sit between the base plate on rows 27–31 and the red pad on rows 5–10.
        coil.Capsule(8, 24 - i * 4, 24, 22 - i * 4, 1.4);
        PaintShaded(t, coil, 0, 0, GreyHue(), 9, {1.2, 3.0});
    }
    Mask pad(kT, kT);
    pad.RoundRect(3, 5, 26, 6, 2.5);
    PaintShaded(t, pad, 0, 0, HueOf(kRed), 4, {2.0, 3.0});
    t.FillRect(7, 6, 6, 1, Shade(kRed, 7));
    Outline(t, Shade(kInkRamp, 1));
}
void MovingPiece(Canvas& t, bool left, bool right) {
    Mask m(kT, kT);
    // The platform band covers rows 4–17. The middle piece is a plain rectangle. An end piece
    // unions a rounded rect with a square rect over its inner side, so only the outer end keeps
    // rounded corners.
    m.RoundRect(left ? 1 : 0, 4, kT - (left ? 1 : 0) - (right ? 1 : 0), 14, (left || right) ? 4 : 0);
    if (!left && !right) m.Rect(0, 4, kT, 14);
    if (left) m.Rect(6, 4, kT - 6, 14);
    if (right) m.Rect(0, 4, kT - 6, 14);
    PaintShaded(t, m, 0, 0, HueOf(kRoyal), 4, {2.5, 3.0});
    // Gold studs every 8 columns, starting at column 6 on the left end and stopping before 26 on
    // the right end. Each has a lit top-left pixel and a dark bottom-right pixel.
    for (int x = left ? 6 : 0; x < (right ? 26 : kT); x += 8) {
        t.FillRect(x + 2, 9, 4, 4, Shade(kGold, 5));
        t.Set(x + 2, 9, Shade(kGold, 7));
        t.Set(x + 5, 12, Shade(kGold, 3));
    }
    // Highlight line on row 5, inset 3 pixels at each rounded end.
    t.FillRect(left ? 3 : 0, 5, kT - (left ? 3 : 0) - (right ? 3 : 0), 1, Shade(kRoyal, 7));
    Outline(t, Shade(kRoyal, 0));
}
void MovingLeft(Canvas& t) { MovingPiece(t, true, false); }
void MovingMid(Canvas& t) { MovingPiece(t, false, false); }
void MovingRight(Canvas& t) { MovingPiece(t, false, true); }
void Chain(Canvas& t) {
    // Link centres fall on rows 0, 8, 16, 24 and 32, so the first and last links are half outside
    // and each edge shows half a link. A short bar on rows y + 7 to y + 10 joins each link to the
    // next.
    for (int y = -4; y < kT; y += 8) {
        Mask link(kT, kT);
        link.Ellipse(16, y + 4, 3.5, 5).Ellipse(16, y + 4, 1.5, 3, false);
        PaintShaded(t, link, 0, 0, GreyHue(), 8, {1.5, 3.0});
        Mask side(kT, kT);
        side.Rect(15, y + 7, 2, 4);
        PaintShaded(t, side, 0, 0, GreyHue(), 6, {1.0, 2.0});
    }
    Outline(t, Grey(1));
}

}  // namespace

// Second half of the block table: numbers 45–74, continuing straight on from GroundBlocks' 1–44.
std::vector<BlockDef> HazardBlocks() {
    return {
        {45, "spikes pointing up", SpikeUp, "lethal to the hero (hit type 2)"},
        {46, "spikes pointing down", SpikeDown, "lethal"},
        {47, "spikes pointing left", SpikeLeft, "lethal"},
        {48, "spikes pointing right", SpikeRight, "lethal"},
        {49, "lava surface", LavaSurface, "lethal"},
        {50, "lava", Lava, "lethal"},
        {51, "fire jet", FireJet, "lethal"},
        {52, "thorny brambles", Brambles, "lethal or slowing"},
        {53, "poison swamp", Swamp, "lethal or slowing"},
        {54, "electrified block", Electric, "lethal"},
        {55, "saw blade", Saw, "lethal"},
        {56, "skull bricks", SkullBlock, "solid"},
        {57, "magma rock", MagmaRock, "solid"},
        {58, "cooling lava crust", CooledCrust, "solid"},
        {59, "bones", Bones, "decoration"},
        {60, "ladder", Ladder, "climbable (no hit)"},
        {61, "ladder top", LadderTop, "climbable"},
        {62, "wooden ledge, left end", PlankLeft, "one-way platform"},
        {63, "wooden ledge", PlankMid, "one-way platform"},
        {64, "wooden ledge, right end", PlankRight, "one-way platform"},
        {65, "cloud", CloudPlatform, "one-way platform"},
        {66, "conveyor moving left", ConveyorLeft, "solid; under-foot effect 4 (move left)"},
        {67, "conveyor moving right", ConveyorRight, "solid; under-foot effect 5 (move right)"},
        {68, "conveyor, left end", ConveyorCapLeft, "solid; conveyor end"},
        {69, "conveyor, right end", ConveyorCapRight, "solid; conveyor end"},
        {70, "spring pad", Spring, "solid; under-foot effect 1 (jump)"},
        {71, "moving platform, left end", MovingLeft, "platform piece (also on Character2)"},
        {72, "moving platform", MovingMid, "platform piece"},
        {73, "moving platform, right end", MovingRight, "platform piece"},
        {74, "chain", Chain, "decoration"},
    };
}


}  // namespace demo
