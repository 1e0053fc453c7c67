// Doors, switches, signs, flags and treasure; castle, forest, pipe and desert
// tiles of the block sheet.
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

// Draws one half of a two-tile door. The stone frame is painted first, and the door then covers it
// except for a 4 px border on each side.
void DoorPart(Canvas& t, bool top, bool locked) {
    Mask frame(kT, kT);
    // The top half is an arch (a rectangle from y 10 plus an ellipse). The bottom half fills the
    // full height, so the halves meet when stacked.
    if (top) frame.Rect(2, 10, 28, 22).Ellipse(16, 12, 14, 11);
    else frame.Rect(2, 0, 28, kT);
    PaintShaded(t, frame, 0, 0, HueOf(kStone), 4, {2.0, 2.5});
    Mask door(kT, kT);
    if (top) door.Rect(6, 12, 20, 20).Ellipse(16, 13, 10, 8);
    else door.Rect(6, 0, 20, kT);
    // Locked doors use kCrimson in place of kWood for the door and its plank lines.
    Ramp wood = locked ? kCrimson : kWood;
    PaintShaded(t, door, 0, 0, HueOf(wood), 4, {1.0, 1.5});
    // Plank seams are drawn at x = 11, 16 and 21, only where the door mask is set.
    for (int x = 11; x < 26; x += 5)
        for (int y = 0; y < kT; ++y)
            if (door.At(x, y)) t.Set(x, y, Shade(wood, 2));
    // A metal band with a lighter top row sits at y 20 in the top half and y 14 in the bottom
    // half.
    if (top) {
        t.FillRect(6, 20, 20, 2, Grey(5));
        t.FillRect(6, 20, 20, 1, Grey(10));
    } else {
        t.FillRect(6, 14, 20, 2, Grey(5));
        t.FillRect(6, 14, 20, 1, Grey(10));
        Mask knob(kT, kT);
        knob.Circle(22, 8, 2);
        PaintShaded(t, knob, 0, 0, HueOf(kGold), 5, {1.5, 2.5});
        if (locked) {
            Mask lock(kT, kT);
            // The lock body sits below a shackle centred at x 16.5. The two pixels set below it
            // form the keyhole.
            lock.RoundRect(12, 4, 9, 8, 1.5).Ellipse(16.5, 4, 3, 3.5).Ellipse(16.5, 4, 1.5, 2, false);
            PaintShaded(t, lock, 0, 0, HueOf(kGold), 5, {1.5, 2.5});
            t.Set(16, 7, Shade(kInkRamp, 1));
            t.Set(16, 8, Shade(kInkRamp, 1));
        }
    }
    // The outline comes last so it rings the frame and every part added on top.
    Outline(t, Shade(kStone, 0));
}
// These wrappers give each variant the void(Canvas&) form that BlockDef needs.
void DoorTop(Canvas& t) { DoorPart(t, true, false); }
void DoorBottom(Canvas& t) { DoorPart(t, false, false); }
void LockedTop(Canvas& t) { DoorPart(t, true, true); }
void LockedBottom(Canvas& t) { DoorPart(t, false, true); }

void Lever(Canvas& t, bool on) {
    Mask base(kT, kT);
    base.RoundRect(6, 22, 20, 10, 3);
    PaintShaded(t, base, 0, 0, GreyHue(), 7, {2.0, 4.0});
    // The arm leans right to x 24 when on and left to x 8 when off. The knob sits at its tip.
    double tipX = on ? 24 : 8;
    Mask arm(kT, kT);
    arm.Capsule(16, 24, tipX, 8, 1.3);
    PaintShaded(t, arm, 0, 0, GreyHue(), 10, {1.0, 3.0});
    Mask knob(kT, kT);
    knob.Circle(tipX, 8, 3.5);
    PaintShaded(t, knob, 0, 0, HueOf(on ? kGrass : kRed), 5, {2.0, 3.0});
    // The strip on the base is green when on and red when off.
    t.FillRect(10, 26, 12, 2, on ? Shade(kGrass, 6) : Shade(kRed, 6));
    Outline(t, Grey(1));
}
void LeverOff(Canvas& t) { Lever(t, false); }
void LeverOn(Canvas& t) { Lever(t, true); }
void OnBlock(Canvas& t) {
    GradientV(t, 0, 0, kT, kT, HueOf(kRed), 5.0, 3.5);
    tile::Bevel(t, 0, 0, kT, kT, Shade(kRed, 7), Shade(kRed, 1), 2);
    FrameRect(t, 0, 0, kT, kT, Shade(kRed, 0));
    // The "!" is painted twice: a dark copy one pixel right and down, then white at (9, 5) as a
    // drop shadow.
    Mask m = TextMask("!", 3, 1, 0);
    PaintFlat(t, m, 10, 6, Shade(kRed, 1));
    PaintFlat(t, m, 9, 5, kTextWhite);
}
void OffBlock(Canvas& t) {
    // (i / 2) % 2 turns on pixels in pairs (0-1 on, 2-3 off, and so on), giving a dashed border on
    // all four edges.
    for (int i = 0; i < kT; ++i) {
        if ((i / 2) % 2 == 0) {
            t.Set(i, 0, Shade(kRed, 5));
            t.Set(i, kT - 1, Shade(kRed, 5));
            t.Set(0, i, Shade(kRed, 5));
            t.Set(kT - 1, i, Shade(kRed, 5));
        }
    }
    Mask m = TextMask("!", 3, 1, 0);
    // Only pixels where (x + y) is odd are drawn, so the "!" shows as a checker pattern at the
    // same (9, 5) offset as OnBlock's.
    for (int y = 0; y < m.Height(); ++y)
        for (int x = 0; x < m.Width(); ++x)
            if (m.At(x, y) && ((x + y) & 1)) t.Set(9 + x, 5 + y, Shade(kRed, 4));
}
void SignPost(Canvas& t) {
    Mask post(kT, kT);
    // The post is drawn before the board, so the board covers its top.
    post.Rect(14, 16, 4, 16);
    PaintShaded(t, post, 0, 0, HueOf(kWood), 3, {1.5, 2.0});
    Mask board(kT, kT);
    board.RoundRect(3, 4, 26, 15, 2);
    PaintShaded(t, board, 0, 0, HueOf(kWood), 5, {2.0, 2.0});
    for (int y = 8; y < 17; y += 3) t.FillRect(7, y, 18, 1, Shade(kWood, 2));
    Outline(t, Shade(kWood, 0));
}
void ArrowSign(Canvas& t) {
    Mask post(kT, kT);
    post.Rect(8, 16, 4, 16);
    PaintShaded(t, post, 0, 0, HueOf(kWood), 3, {1.5, 2.0});
    Mask arrow(kT, kT);
    // The arrow points right: the shaft runs x 2 to 20, and the head's tip is at (30, 11).
    arrow.Polygon({{2, 6}, {20, 6}, {20, 2}, {30, 11}, {20, 20}, {20, 16}, {2, 16}});
    PaintShaded(t, arrow, 0, 0, HueOf(kWood), 5, {2.0, 2.0});
    Line(t, 6, 11, 22, 11, Shade(kWood, 2));
    Outline(t, Shade(kWood, 0));
}
void Flag(Canvas& t, Ramp cloth, bool star) {
    // The pole is 3 px wide at x 5 to 7, with a darker right column. GoalPole and GoalBase repeat
    // these columns so the tiles line up.
    t.FillRect(5, 2, 3, 30, Grey(11));
    t.FillRect(7, 2, 1, 30, Grey(6));
    Mask knob(kT, kT);
    knob.Circle(6.5, 2.5, 2.5);
    PaintShaded(t, knob, 0, 0, HueOf(kGold), 5, {1.5, 2.5});
    Mask f(kT, kT);
    // The cloth has a notch cut in at (24, 11).
    f.Polygon({{8, 4}, {28, 7}, {24, 11}, {29, 16}, {8, 17}});
    PaintShaded(t, f, 0, 0, HueOf(cloth), 4, {2.0, 2.0});
    if (star) {
        Mask s(kT, kT);
        const double pi = 3.14159265358979;
        std::vector<Point> pts;
        for (int i = 0; i < 10; ++i) {
            // Ten points step 36° from the top (-pi/2), alternating radius 4.2 and 1.8, to form a
            // five-pointed star centred at (16, 10.5).
            double a = -pi / 2 + i * pi / 5, r = (i % 2) ? 1.8 : 4.2;
            pts.push_back({16 + std::cos(a) * r, 10.5 + std::sin(a) * r});
        }
        s.Polygon(pts);
        PaintFlat(t, s, 0, 0, Shade(kGold, 7));
    }
    Outline(t, Shade(kInkRamp, 1));
}
void Checkpoint(Canvas& t) { Flag(t, kRoyal, false); }
void GoalTop(Canvas& t) {
    Flag(t, kRed, true);
}
// Draws the same pole as Flag over the full height, so it fits between tiles 86 and 88.
void GoalPole(Canvas& t) {
    t.FillRect(5, 0, 3, kT, Grey(11));
    t.FillRect(7, 0, 1, kT, Grey(6));
    Outline(t, Shade(kInkRamp, 1));
}
void GoalBase(Canvas& t) {
    t.FillRect(5, 0, 3, 24, Grey(11));
    t.FillRect(7, 0, 1, 24, Grey(6));
    Mask b(kT, kT);
    // The stone foot is 13 px wide and sits at the bottom left, under the pole.
    b.RoundRect(0, 22, 13, 10, 2);
    PaintShaded(t, b, 0, 0, HueOf(kStone), 4, {2.0, 2.5});
    Outline(t, Shade(kInkRamp, 1));
}
void Chest(Canvas& t) {
    Mask body(kT, kT);
    body.RoundRect(3, 14, 26, 16, 2);
    PaintShaded(t, body, 0, 0, HueOf(kWood), 4, {2.0, 2.5});
    Mask lid(kT, kT);
    lid.Ellipse(16, 15, 13, 9).Rect(0, 15, kT, kT, false);
    PaintShaded(t, lid, 0, 0, HueOf(kWood), 5, {3.0, 2.5});
    // Gold straps run at x = 5 and 25 from y 8 to 30, with a band and a highlight row at y 15.
    for (int x : {5, 25}) t.FillRect(x, 8, 2, 22, Shade(kGold, 4));
    t.FillRect(3, 15, 26, 2, Shade(kGold, 4));
    t.FillRect(3, 15, 26, 1, Shade(kGold, 6));
    Mask lock(kT, kT);
    lock.RoundRect(13, 14, 6, 7, 1);
    PaintShaded(t, lock, 0, 0, HueOf(kGold), 5, {1.5, 2.5});
    // A single keyhole pixel is placed in the lock.
    t.Set(16, 17, Shade(kInkRamp, 1));
    Outline(t, Shade(kWood, 0));
}

void CastleFloor(Canvas& t) {
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            // The 16 x 16 checker is dark when (x / 16 + y / 16) is odd. The top-left quadrant is
            // stone level 5 and the top-right is violet level 2.
            bool dark = ((x / 16) + (y / 16)) % 2;
            t.Set(x, y, dark ? Shade(kViolet, 2) : Shade(kStone, 5));
        }
    for (int k = 0; k < 2; ++k) {
        // Each quadrant's bevel colours come from a pixel 2 px inside it. The pixel is read before
        // that quadrant's own bevel is drawn.
        tile::Bevel(t, 0, k * 16, 16, 16, Lighter(t.Get(2, k * 16 + 2), 1), Darker(t.Get(2, k * 16 + 2), 1));
        tile::Bevel(t, 16, k * 16, 16, 16, Lighter(t.Get(18, k * 16 + 2), 1), Darker(t.Get(18, k * 16 + 2), 1));
    }
}
void Carpet(Canvas& t) {
    t.Fill(Shade(kCrimson, 3));
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (((x + y) % 8 == 0) || ((x - y + 64) % 8 == 0)) t.Set(x, y, Shade(kCrimson, 4));
    t.FillRect(0, 0, kT, 3, Shade(kGold, 5));
    t.FillRect(0, 3, kT, 1, Shade(kGold, 2));
    // Gold studs sit every 4 px on row 1 of the 3-row gold border.
    for (int x = 1; x < kT; x += 4) t.Set(x, 1, Shade(kGold, 7));
}
void Torch(Canvas& t) {
    Mask bracket(kT, kT);
    bracket.Polygon({{12, 18}, {20, 18}, {18, 26}, {14, 26}}).Rect(15, 26, 2, 5);
    PaintShaded(t, bracket, 0, 0, GreyHue(), 6, {1.5, 3.0});
    Mask flame(kT, kT);
    // An ellipse plus a triangle up to (16, 1) form the pointed flame. The bright core is drawn
    // over it.
    flame.Ellipse(16, 13, 5, 6).Polygon({{11, 13}, {16, 1}, {21, 13}});
    PaintShaded(t, flame, 0, 0, HueOf(kFire), 5, {2.0, 2.0});
    Mask core(kT, kT);
    core.Ellipse(16, 14, 2.5, 3.5);
    PaintFlat(t, core, 0, 0, Shade(kFire, 7));
    Outline(t, Shade(kInkRamp, 1));
}
void Banner(Canvas& t) {
    t.FillRect(4, 1, 24, 2, Shade(kWood, 3));
    Mask cloth(kT, kT);
    // The cloth hangs from the rod with a V notch whose point is at (16, 24).
    cloth.Polygon({{7, 3}, {25, 3}, {25, 30}, {16, 24}, {7, 30}});
    PaintShaded(t, cloth, 0, 0, HueOf(kRoyal), 4, {2.0, 2.0});
    Mask emblem(kT, kT);
    emblem.Circle(16, 12, 4.5);
    PaintShaded(t, emblem, 0, 0, HueOf(kGold), 5, {2.0, 2.5});
    t.Set(16, 12, Shade(kGold, 1));
    Outline(t, Shade(kInkRamp, 1));
}
void StainedWindow(Canvas& t) {
    CastleFloor(t);
    tile::Bricks(t, 0, 0, kT, kT, HueOf(kViolet), 16, 10, Shade(kViolet, 0), 95, 3);
    Mask win(kT, kT);
    win.Rect(8, 10, 16, 20).Circle(16, 10, 8);
    const Ramp glass[4] = {kRed, kRoyal, kGold, kGrass};
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (win.At(x, y)) t.Set(x, y, Shade(glass[((x - 8) / 4 + (y - 2) / 5) % 4], 5));
    // Lead lines cross the whole bounding box. The rim painted after them covers the parts outside
    // the round top.
    for (int x = 8; x < 24; x += 4) t.FillRect(x, 2, 1, 28, Shade(kInkRamp, 1));
    for (int y = 7; y < 30; y += 5) t.FillRect(8, y, 16, 1, Shade(kInkRamp, 1));
    Mask rim(kT, kT);
    // A larger arch minus the window leaves a 2 px stone border around the glass.
    rim.Rect(6, 10, 20, 22).Circle(16, 10, 10);
    rim.Subtract(win);
    PaintShaded(t, rim, 0, 0, HueOf(kStone), 5, {1.5, 2.0});
}
void Throne(Canvas& t) {
    Mask back(kT, kT);
    back.Rect(7, 2, 18, 20).Circle(16, 3, 9);
    PaintShaded(t, back, 0, 0, HueOf(kGold), 4, {2.0, 2.5});
    Mask cushion(kT, kT);
    cushion.Rect(10, 6, 12, 14);
    PaintShaded(t, cushion, 0, 0, HueOf(kCrimson), 4, {2.0, 2.0});
    Mask seat(kT, kT);
    // The seat and two legs, at x 5 and 23, are painted over the lower part of the back.
    seat.Rect(4, 20, 24, 5).Rect(5, 25, 4, 7).Rect(23, 25, 4, 7);
    PaintShaded(t, seat, 0, 0, HueOf(kGold), 4, {2.0, 2.5});
    Outline(t, Shade(kOrange, 0));
}
void BridgePlank(Canvas& t) {
    for (int x = 0; x < kT; x += 8) {
        Mask p(kT, kT);
        // Planks are 7 px wide every 8 px, which leaves a 1 px gap between them.
        p.Rect(x, 3, 7, 7);
        // Hash(x, 0, 97) % 2 picks level 4 or 5 per plank, so neighbours differ but stay the same
        // each run.
        PaintShaded(t, p, 0, 0, HueOf(kWood), 4 + static_cast<int>(Hash(x, 0, 97) % 2), {1.5, 2.0});
    }
    t.FillRect(0, 2, kT, 1, Shade(kDirt, 2));
    t.FillRect(0, 11, kT, 1, Shade(kDirt, 2));
    Outline(t, Shade(kWood, 0));
}
void BridgePost(Canvas& t) {
    Mask p(kT, kT);
    p.RoundRect(12, 0, 8, kT, 2);
    PaintShaded(t, p, 0, 0, HueOf(kWood), 4, {2.0, 2.5});
    // Rope lines at y 4 run to either side of the post.
    t.FillRect(0, 4, 12, 1, Shade(kSand, 4));
    t.FillRect(20, 4, 12, 1, Shade(kSand, 4));
    for (int y = 6; y < kT; y += 6) t.FillRect(12, y, 8, 1, Shade(kWood, 2));
    Outline(t, Shade(kWood, 0));
}
void TreeTrunk(Canvas& t) {
    for (int x = 7; x < 25; ++x) {
        // u runs from about -0.94 to 0.94 across x 7 to 24.
        double u = (x - 16 + 0.5) / 9.0;
        for (int y = 0; y < kT; ++y) {
            double bark = ValueNoise(x * 3, y, 6, 101, 0) * 1.5;
            // Without bark noise the level is floor(3.52) = 3 at the left edge, 2 in the middle
            // and 0 at the right edge.
            t.Set(x, y, Shade(kWood, static_cast<int>(std::floor(3.6 - u * 1.6 - u * u + bark - 0.7))));
        }
    }
    t.FillRect(7, 0, 1, kT, Shade(kWood, 0));
    t.FillRect(24, 0, 1, kT, Shade(kWood, 0));
}
void Leaves(Canvas& t, bool top) {
    Mask m(kT, kT);
    // The top tile is three leaf circles over a band from y 22 down, so it joins a fill tile
    // placed below.
    if (top) m.Circle(8, 20, 9).Circle(22, 18, 10).Circle(15, 10, 9).Rect(0, 22, kT, 10);
    else m.Rect(0, 0, kT, kT);
    // Leaves are built on a separate canvas so the speckles and OutlineSelective affect only the
    // leaves. The canvas is then blitted onto t.
    Canvas tmp(kT, kT);
    PaintShaded(tmp, m, 0, 0, HueOf(kForest), 4, {5.0, 2.5});
    for (int i = 0; i < 40; ++i) {
        // Seeds 102 and 103 give the top and fill tiles different speckle positions. Each position
        // is taken modulo 32.
        int x = static_cast<int>(Hash(i, 0, top ? 102 : 103) % 32), y = static_cast<int>(Hash(i, 1, top ? 102 : 103) % 32);
        if (!m.At(x, y)) continue;
        uint8_t c = tmp.Get(x, y);
        tmp.Set(x, y, Lighter(c, 2));
        // The darker pixel one step down and right is set only inside the mask. Outside it, the
        // pixel is set to kClear.
        tmp.Set(x + 1, y + 1, m.At(x + 1, y + 1) ? Darker(c, 1) : kClear);
    }
    if (top) OutlineSelective(tmp, 2);
    t.Blit(tmp, 0, 0);
}
void LeavesFill(Canvas& t) { Leaves(t, false); }
void LeavesTop(Canvas& t) { Leaves(t, true); }
void PipeV(Canvas& t, bool top) {
    for (int x = 4; x < 28; ++x) {
        double u = (x - 16 + 0.5) / 12.0;
        // The level is round(4.5 - 2.5u - 1.5u²). That gives 6 at x 4, 4 at x 16 and 1 at x 27.
        int level = static_cast<int>(std::lround(4.5 - u * 2.5 - u * u * 1.5));
        for (int y = top ? 10 : 0; y < kT; ++y) t.Set(x, y, Shade(kPine, level));
    }
    if (top) {
        // The wider lip covers columns 1 to 30, rows 1 to 10. Row 1 is one level brighter, and the
        // lip overwrites the body's row 10.
        for (int x = 1; x < 31; ++x) {
            double u = (x - 16 + 0.5) / 15.0;
            int level = static_cast<int>(std::lround(5.0 - u * 2.5 - u * u * 1.5));
            for (int y = 1; y < 11; ++y) t.Set(x, y, Shade(kPine, level + (y == 1 ? 1 : 0)));
        }
    }
    Outline(t, Shade(kPine, 0));
}
void PipeTop(Canvas& t) { PipeV(t, true); }
void Pipe(Canvas& t) { PipeV(t, false); }
void PipeH(Canvas& t) {
    // This uses the same profile as PipeV but along rows 4 to 27 and full width, so horizontal
    // tiles join end to end.
    for (int y = 4; y < 28; ++y) {
        double u = (y - 16 + 0.5) / 12.0;
        int level = static_cast<int>(std::lround(4.5 - u * 2.5 - u * u * 1.5));
        for (int x = 0; x < kT; ++x) t.Set(x, y, Shade(kPine, level));
    }
    Outline(t, Shade(kPine, 0));
}

void SandTop(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kSand), 4.2, 1.6, 8, 111, kT);
    for (int x = 0; x < kT; ++x) {
        // The surface row top is 1, 2 or 3. Everything above it is set to kClear, and two bright
        // rows follow below it.
        int top = 2 + static_cast<int>(std::lround(std::sin(x * 0.4) * 1.0));
        for (int y = 0; y < top; ++y) t.Set(x, y, kClear);
        t.Set(x, top, Shade(kSand, 7));
        t.Set(x, top + 1, Shade(kSand, 6));
    }
}
void Sand(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kSand), 4.0, 1.6, 8, 112, kT);
    // Ripple dashes go on rows 6, 15 and 24 wherever sin(0.4x + y) > 0.3.
    for (int y = 6; y < kT; y += 9)
        for (int x = 0; x < kT; ++x)
            if (std::sin(x * 0.4 + y) > 0.3) t.Set(x, y, Shade(kSand, 3));
}
void Sandstone(Canvas& t) { tile::Bricks(t, 0, 0, kT, kT, HueOf(kSand), 32, 16, Shade(kSand, 2), 113, 4); }
void Cactus(Canvas& t) {
    Mask m(kT, kT);
    // The trunk and two arms are each a rounded rectangle, plus a small rectangle joining each arm
    // to the trunk.
    m.RoundRect(12, 4, 8, 28, 4).RoundRect(4, 10, 6, 12, 3).Rect(6, 18, 8, 4).RoundRect(22, 7, 6, 11, 3).Rect(18, 14, 6, 4);
    PaintShaded(t, m, 0, 0, HueOf(kPine), 4, {2.5, 2.5});
    for (int y = 7; y < 30; y += 4) {
        t.Set(11, y, Shade(kSand, 7));
        t.Set(20, y + 2, Shade(kSand, 7));
    }
    Outline(t, Shade(kPine, 0));
    // The flower pixel is set after Outline so it stays on top.
    t.Set(16, 3, Shade(kPink, 6));
}
void PalmTrunk(Canvas& t) {
    for (int y = 0; y < kT; y += 4) {
        Mask seg(kT, kT);
        // Eight segments, each 4 px tall, narrow from 12 px at their top to 10 px at their bottom.
        // A dark line runs along each one's last row.
        seg.Polygon({{10, y + 0.0}, {22, y + 0.0}, {21, y + 4.0}, {11, y + 4.0}});
        PaintShaded(t, seg, 0, 0, HueOf(kWood), 5, {2.0, 2.5});
        t.FillRect(11, y + 3, 10, 1, Shade(kWood, 2));
    }
    Outline(t, Shade(kWood, 0));
}
void Vine(Canvas& t) {
    for (int y = 0; y < kT; ++y) {
        // The two-pixel stem sways ±3 px around x 16.
        int x = 16 + static_cast<int>(std::lround(std::sin(y * 0.3) * 3));
        t.Set(x, y, Shade(kForest, 3));
        t.Set(x + 1, y, Shade(kForest, 2));
        if (y % 7 == 3) {
            Mask leaf(kT, kT);
            // Leaves grow on rows 3, 10, 17, 24 and 31 and alternate sides: y 3 is on the left and
            // y 10 on the right.
            int side = (y / 7) % 2 ? 1 : -1;
            leaf.Ellipse(x + side * 4, y, 3.5, 2);
            PaintShaded(t, leaf, 0, 0, HueOf(kGrass), 4, {1.5, 2.0});
        }
    }
}
void LogEnd(Canvas& t) {
    Mask m(kT, kT);
    m.Circle(16, 16, 14);
    PaintShaded(t, m, 0, 0, HueOf(kWood), 5, {3.0, 2.0});
    // Rings at radius 3, 6, 9 and 12 are each plotted at 64 angles, spaced pi/32 apart.
    for (int r = 3; r < 13; r += 3)
        for (int a = 0; a < 64; ++a) {
            double an = a * 3.14159265358979 / 32;
            t.Set(16 + static_cast<int>(std::lround(std::cos(an) * r)), 16 + static_cast<int>(std::lround(std::sin(an) * r)), Shade(kWood, 3));
        }
    Outline(t, Shade(kWood, 0));
}
void Haystack(Canvas& t) {
    Mask m(kT, kT);
    m.RoundRect(1, 6, 30, 26, 6);
    PaintShaded(t, m, 0, 0, HueOf(kGold), 4, {4.0, 2.0});
    for (int i = 0; i < 30; ++i) {
        // The 30 specks fall within x 3 to 28 and y 9 to 28. Each is a bright pixel with a dark
        // one diagonally below it.
        int x = 3 + static_cast<int>(Hash(i, 0, 114) % 26), y = 9 + static_cast<int>(Hash(i, 1, 114) % 20);
        t.Set(x, y, Shade(kGold, 6));
        t.Set(x + 1, y + 1, Shade(kGold, 2));
    }
    t.FillRect(1, 16, 30, 2, Shade(kWood, 2));
    Outline(t, Shade(kOrange, 0));
}
void GoldBrick(Canvas& t) { tile::Bricks(t, 0, 0, kT, kT, HueOf(kGold), 16, 8, Shade(kOrange, 1), 115, 5); }
void GemBlock(Canvas& t) {
    t.Fill(Shade(kViolet, 1));
    tile::Bevel(t, 0, 0, kT, kT, Shade(kViolet, 4), Shade(kViolet, 0), 2);
    Mask gem(kT, kT);
    gem.Polygon({{16, 5}, {27, 14}, {16, 27}, {5, 14}});
    PaintShaded(t, gem, 0, 0, HueOf(kWater), 5, {1.0, 3.0});
    // The facet lines cross at the diamond's widest row and run from its top point down to the
    // left.
    Line(t, 5, 14, 27, 14, Shade(kWater, 7));
    Line(t, 16, 5, 11, 14, Shade(kWater, 7));
    tile::Glint(t, 12, 10, kTextWhite, Shade(kWater, 7));
}
void StarBlock(Canvas& t) {
    GradientV(t, 0, 0, kT, kT, HueOf(kRoyal), 4.5, 2.5);
    tile::Bevel(t, 0, 0, kT, kT, Shade(kRoyal, 6), Shade(kRoyal, 0), 2);
    Mask s(kT, kT);
    const double pi = 3.14159265358979;
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        // This is the same star as in Flag, with radii 11 and 4.5, centred at (16, 17).
        double a = -pi / 2 + i * pi / 5, r = (i % 2) ? 4.5 : 11.0;
        pts.push_back({16 + std::cos(a) * r, 17 + std::sin(a) * r});
    }
    s.Polygon(pts);
    PaintShaded(t, s, 0, 0, HueOf(kGold), 5, {2.5, 2.5});
}
void SolidCloud(Canvas& t) {
    Mask m(kT, kT);
    m.Circle(8, 16, 9).Circle(22, 14, 10).Circle(15, 8, 8).RoundRect(0, 14, kT, 18, 2);
    PaintShaded(t, m, 0, 0, HueOf(kSky), 6, {5.0, 2.0, 1.5});
}
void HintBlock(Canvas& t) {
    // Every other pixel of each edge is lit, making a dotted border.
    for (int i = 0; i < kT; i += 2) {
        t.Set(i, 0, Shade(kSky, 6));
        t.Set(i, kT - 1, Shade(kSky, 6));
        t.Set(0, i, Shade(kSky, 6));
        t.Set(kT - 1, i, Shade(kSky, 6));
    }
    Mask q = TextMask("?", 3, 1, 0);
    // The "?" is drawn on odd (x + y) pixels only, in the same way as OffBlock's "!".
    for (int y = 0; y < q.Height(); ++y)
        for (int x = 0; x < q.Width(); ++x)
            if (q.At(x, y) && ((x + y) & 1)) t.Set(9 + x, 5 + y, Shade(kSky, 6));
}
void GridBlock(Canvas& t) {
    t.Fill(Shade(kSlate, 3));
    // Grid lines fall every 8 px along both axes before the 1 px bevel.
    for (int i = 0; i < kT; i += 8) {
        t.FillRect(i, 0, 1, kT, Shade(kSlate, 5));
        t.FillRect(0, i, kT, 1, Shade(kSlate, 5));
    }
    tile::Bevel(t, 0, 0, kT, kT, Shade(kSlate, 6), Shade(kSlate, 1), 1);
}

}  // namespace

// Block numbers run from 75 to 117 with no gaps, each paired with its drawing function and its use
// in a stage.
std::vector<BlockDef> GadgetBlocks() {
    return {
        {75, "door, upper half", DoorTop, "back-layer; a flow warps the hero"},
        {76, "door, lower half", DoorBottom, "back-layer"},
        {77, "locked door, upper half", LockedTop, "solid until a key condition holds"},
        {78, "locked door, lower half", LockedBottom, "solid until a key condition holds"},
        {79, "lever, off", LeverOff, "decoration; swapped by a block summon"},
        {80, "lever, on", LeverOn, "decoration"},
        {81, "switch block, solid", OnBlock, "solid while a flag holds"},
        {82, "switch block, outline", OffBlock, "no hit (the other state)"},
        {83, "sign post", SignPost, "decoration; a message when touched"},
        {84, "arrow sign", ArrowSign, "decoration"},
        {85, "checkpoint flag", Checkpoint, "decoration"},
        {86, "goal flag", GoalTop, "goal (carries a stage-clear item)"},
        {87, "goal pole", GoalPole, "goal pole"},
        {88, "goal pole base", GoalBase, "goal pole base"},
        {89, "treasure chest", Chest, "solid; carries an item"},
        {90, "castle floor tiles", CastleFloor, "solid"},
        {91, "royal carpet", Carpet, "solid floor top"},
        {92, "wall torch", Torch, "back-layer decoration"},
        {93, "castle banner", Banner, "back-layer decoration"},
        {94, "stained-glass window", StainedWindow, "back-layer wall"},
        {95, "throne", Throne, "decoration"},
        {96, "rope bridge planks", BridgePlank, "one-way platform"},
        {97, "bridge post", BridgePost, "decoration"},
        {98, "tree trunk", TreeTrunk, "back-layer decoration"},
        {99, "leaves", LeavesFill, "back or front decoration"},
        {100, "leaf canopy top", LeavesTop, "one-way platform or decoration"},
        {101, "pipe", Pipe, "solid"},
        {102, "pipe opening", PipeTop, "solid"},
        {103, "pipe, horizontal", PipeH, "solid"},
        {104, "sand top", SandTop, "solid"},
        {105, "sand", Sand, "solid"},
        {106, "sandstone", Sandstone, "solid"},
        {107, "cactus", Cactus, "lethal or decoration"},
        {108, "palm trunk", PalmTrunk, "decoration"},
        {109, "hanging vine", Vine, "climbable decoration"},
        {110, "log end", LogEnd, "solid"},
        {111, "hay bale", Haystack, "solid"},
        {112, "gold bricks", GoldBrick, "solid"},
        {113, "gem block", GemBlock, "solid; carries an item"},
        {114, "star block", StarBlock, "solid; carries an item"},
        {115, "cloud block", SolidCloud, "solid"},
        {116, "hidden-block hint", HintBlock, "no hit; marks a secret"},
        {117, "grid panel", GridBlock, "solid"},
    };
}

}  // namespace demo
