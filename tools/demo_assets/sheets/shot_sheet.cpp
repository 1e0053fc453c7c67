// "bmp/Shot.bmp": 16 x 16 shot graphics, two animation frames side by side;
// graphic g at x = (2 (g / 30) + frame) 16, y = (g % 30) 16. The plain sheet
// faces left (flying left); the runtime mirrors each 16-pixel cell. Graphics
// 30..59 repeat 0..29 in the colours of the enemies' shots.
#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "image/paint.h"
#include "sheets/star_shape.h"

namespace demo {
namespace {

// Used to rotate star shapes between frames.
constexpr double kPi = 3.14159265358979323846;

// Same wrapper idea as in the portraits, with a smaller default radius suited to 16-pixel cells.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 2.5, double gain = 2.5) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// name appears only in the cell notes. draw paints frame 0 or 1 into a fresh 16 x 16 cell.
struct ShotDef {
    const char* name;
    std::function<void(Canvas&, int frame)> draw;
};

// A dim glow with a brighter core half a pixel up and to the left. Frame 1 shrinks both by 0.5 for
// a pulse. Graphics 0, 25 and 29 use it with different ramps.
void Orb(Canvas& c, int f, Ramp r) {
    Mask glow(16, 16);
    glow.Circle(8, 8, f ? 6.5 : 7.0);
    Shaded(c, glow, HueOf(r), 3, 3.0, 1.5);
    Mask core(16, 16);
    core.Circle(7.5, 7.5, f ? 3.5 : 4.0);
    Shaded(c, core, HueOf(r), 6, 2.0, 2.0);
    c.Set(6, 6, kTextWhite);
}

// The index in this list is the graphic number. There are 30 entries, exactly filling the
// 480-pixel sheet in 16-pixel rows, and the pointed or leading ends are drawn at small x to face
// left.
std::vector<ShotDef> Shots() {
    return {
        {"energy orb", [](Canvas& c, int f) { Orb(c, f, kRoyal); }},
        {"fireball", [](Canvas& c, int f) {
             Mask tail(16, 16);
             // The two tail tips at x = 15 spread apart in frame 1 and pinch together in frame 0,
             // which flickers the flame.
             tail.Polygon({{6, 4}, {15, f ? 5.0 : 7.0}, {11, 8}, {15, f ? 11.0 : 9.0}, {6, 12}});
             Shaded(c, tail, HueOf(kFire), 4, 2.0);
             Mask head(16, 16);
             head.Circle(6, 8, 4.5);
             Shaded(c, head, HueOf(kFire), 6, 2.5);
             c.Set(4, 7, kTextWhite);
             Outline(c, Shade(kFire, 0));
         }},
        {"ice shard", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Polygon({{1, 8}, {8, 5}, {15, 7}, {15, 9}, {8, 11}});
             Shaded(c, m, HueOf(kIce), 5, 2.0, 3.0);
             Line(c, 3, 8, 13, 7, Shade(kIce, 7));
             if (f) c.Set(10, 4, kTextWhite);
             Outline(c, Shade(kIce, 1));
         }},
        {"arrow", [](Canvas& c, int f) {
             Line(c, 3, 8, 14, 8, Shade(kWood, 5));
             Line(c, 4, 9, 14, 9, Shade(kWood, 3));
             Mask head(16, 16);
             // The arrowhead point is at x = 0. The red fletching pixels shift one pixel left in
             // frame 1.
             head.Polygon({{0, 8.5}, {5, 5.5}, {4, 8.5}, {5, 11.5}});
             Shaded(c, head, GreyHue(), 10, 1.0);
             for (int k = 0; k < 3; ++k) {
                 c.Set(12 + k - f, 6 + k, Shade(kRed, 5));
                 c.Set(12 + k - f, 11 - k, Shade(kRed, 4));
             }
             Outline(c, Shade(kInkRamp, 1));
         }},
        {"star", [](Canvas& c, int f) {
             Mask m(16, 16);
             // Frame 1 turns the five-point star by pi / 5 (half the angle between points), so
             // alternating frames look like spinning.
             m.Polygon(StarPoints(8, 8.5, 7.5, 3.2, 5, f ? kPi / 5 : 0));
             Shaded(c, m, HueOf(kGold), 5, 2.0);
             Outline(c, Shade(kOrange, 1));
         }},
        {"bullet", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Capsule(5, 8, 11, 8, 3.0);
             Shaded(c, m, GreyHue(), 8, 2.0, 4.0);
             // The streaks behind the bullet swap lengths (3 and 2, then 2 and 3) between frames.
             c.FillRect(12, 6, 3 - f, 1, Grey(12));
             c.FillRect(12, 10, 2 + f, 1, Grey(12));
             Outline(c, Grey(1));
         }},
        {"laser beam", [](Canvas& c, int f) {
             // A banded beam with no mask. Only the outer band's colour changes with the frame.
             c.FillRect(0, 6, 16, 4, BoxColour(4, f));
             c.FillRect(0, 7, 16, 2, kTextWhite);
             c.FillRect(0, 5, 16, 1, Shade(kWater, 4));
             c.FillRect(0, 10, 16, 1, Shade(kWater, 4));
         }},
        {"boomerang", [](Canvas& c, int f) {
             Mask m(16, 16);
             // Frame 1 is a V opening upward; frame 0 is a chevron with its tips at the left.
             // Alternating them reads as a spin.
             if (f) m.Capsule(3, 3, 8, 8, 1.8).Capsule(8, 8, 13, 3, 1.8);
             else m.Capsule(3, 3, 8, 8, 1.8).Capsule(8, 8, 3, 13, 1.8);
             Shaded(c, m, HueOf(kWood), 5, 1.5);
             Outline(c, Shade(kWood, 0));
         }},
        {"rock", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Polygon({{3, 6}, {7, 2.5}, {12, 4}, {14, 9}, {10, 13.5}, {4, 12}});
             Shaded(c, m, HueOf(kStone), 4, 2.5, 3.0);
             c.Set(f ? 9 : 6, f ? 8 : 9, Shade(kStone, 2));
             Outline(c, Shade(kStone, 0));
         }},
        {"bubble", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Circle(8, 8, f ? 6.0 : 6.5);
             // The false circle removes the middle, leaving a ring about 1.4 pixels thick that
             // shrinks in frame 1.
             m.Circle(8, 8, f ? 4.6 : 5.1, false);
             PaintFlat(c, m, 0, 0, Shade(kWater, 6));
             c.Set(5, 5, kTextWhite);
             c.Set(6, 4, kTextWhite);
             c.Set(10, 11, Shade(kWater, 7));
         }},
        {"leaf", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Ellipse(8, 8, 6.5, 3.0);
             Shaded(c, m, HueOf(kGrass), 5, 2.0);
             Line(c, 2, 8 + f, 14, 8 - f, Shade(kGrass, 2));
             Outline(c, Shade(kForest, 0));
         }},
        {"stinger", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Polygon({{1, 8}, {12, 6}, {12, 10}});
             Shaded(c, m, GreyHue(), 11, 1.0);
             c.FillRect(12, 7, 3, 2, Shade(kGold, f ? 6 : 5));
             Outline(c, Grey(2));
         }},
        {"spirit flame", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Circle(6, 9, 4.5).Polygon({{6, 4.5}, {15, f ? 3.0 : 6.0}, {10, 9}, {15, f ? 13.0 : 11.0}, {6, 13.5}});
             Shaded(c, m, HueOf(kPurple), 5, 2.5);
             c.Set(5, 8, kTextWhite);
             Outline(c, Shade(kPurple, 0));
         }},
        {"spark", [](Canvas& c, int f) {
             // Two fixed zigzags, one per frame. Each segment is doubled one pixel lower in a
             // second colour.
             const int pts[2][6][2] = {{{1, 9}, {6, 5}, {7, 9}, {11, 4}, {12, 9}, {15, 6}},
                                       {{1, 6}, {5, 10}, {7, 6}, {10, 11}, {12, 7}, {15, 10}}};
             for (int i = 0; i + 1 < 6; ++i) {
                 Line(c, pts[f][i][0], pts[f][i][1], pts[f][i + 1][0], pts[f][i + 1][1], Shade(kGold, 7));
                 Line(c, pts[f][i][0], pts[f][i][1] + 1, pts[f][i + 1][0], pts[f][i + 1][1] + 1, BoxColour(3, 1));
             }
             Outline(c, Shade(kOrange, 2));
         }},
        {"bomb", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Circle(7, 9, 5.5);
             Shaded(c, m, HueOf(kInkRamp), 4, 3.0, 3.0);
             c.Set(9, 3, Shade(kWood, 4));
             c.Set(10, 2, Shade(kWood, 4));
             c.Set(11, 1, f ? Shade(kFire, 7) : Shade(kGold, 6));
             c.Set(5, 7, Grey(12));
             Outline(c, Shade(kInkRamp, 0));
         }},
        {"snowball", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Circle(8, 8, 5.5);
             Shaded(c, m, HueOf(kIce), 6, 3.0, 2.5);
             c.Set(f ? 10 : 6, f ? 6 : 10, Shade(kIce, 4));
             Outline(c, Shade(kIce, 1));
         }},
        {"feather", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Ellipse(8, 8 + f * 0.5, 6.5, 2.6);
             Shaded(c, m, GreyHue(), 12, 1.5);
             Line(c, 1, 9, 14, 7, Shade(kSand, 4));
             Outline(c, Grey(6));
         }},
        {"twinkle", [](Canvas& c, int f) {
             Mask m(16, 16);
             // Grows from radius 5.5 to 7 and turns 45 degrees in frame 1.
             m.Polygon(StarPoints(8, 8, f ? 7.0 : 5.5, 1.5, 4, f ? kPi / 4 : 0));
             PaintFlat(c, m, 0, 0, Shade(kGold, 7));
             c.Set(8, 8, kTextWhite);
         }},
        {"heart", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Polygon(HeartPoints(8, 8, f ? 6.5 : 6.0));
             Shaded(c, m, HueOf(kPink), 5, 2.5);
             c.Set(5, 6, kTextWhite);
             Outline(c, Shade(kCrimson, 1));
         }},
        {"bone", [](Canvas& c, int f) {
             Mask m(16, 16);
             // Frame 1 lays the bone along the diagonal; frame 0 lays it flat.
             if (f) m.Capsule(4, 4, 12, 12, 1.3).Circle(3, 5, 1.8).Circle(5, 3, 1.8).Circle(11, 13, 1.8).Circle(13, 11, 1.8);
             else m.Capsule(3, 8, 13, 8, 1.3).Circle(2.5, 6.5, 1.8).Circle(2.5, 9.5, 1.8).Circle(13.5, 6.5, 1.8).Circle(13.5, 9.5, 1.8);
             Shaded(c, m, HueOf(kSand), 6, 1.5);
             Outline(c, Shade(kSand, 1));
         }},
        {"magic ring", [](Canvas& c, int f) {
             Mask m(16, 16);
             // The ring narrows horizontally in frame 1, as if turning edge-on.
             m.Ellipse(8, 8, f ? 5.0 : 6.5, 6.5).Ellipse(8, 8, f ? 2.5 : 4.0, 4.0, false);
             Shaded(c, m, HueOf(kPink), 5, 1.5);
             Outline(c, Shade(kPink, 1));
         }},
        {"water drop", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Circle(7, 9, 4.5).Polygon({{3.5, 7}, {14, f ? 7.0 : 9.0}, {7, 13}});
             Shaded(c, m, HueOf(kWater), 5, 2.5);
             c.Set(5, 7, kTextWhite);
             Outline(c, Shade(kWater, 0));
         }},
        {"thorn", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Polygon({{1, 8}, {13, 5}, {11, 8}, {13, 11}});
             Shaded(c, m, HueOf(kForest), 4, 1.5);
             c.Set(13, 5 + f, Shade(kLime, 6));
             Outline(c, Shade(kForest, 0));
         }},
        {"throwing star", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Polygon(StarPoints(8, 8, 7.5, 2.5, 4, f ? kPi / 4 : 0));
             m.Circle(8, 8, 1.2, false);
             Shaded(c, m, GreyHue(), 10, 1.5, 4.0);
             Outline(c, Grey(1));
         }},
        {"music note", [](Canvas& c, int f) {
             Mask m(16, 16);
             // Every part of the note moves up one pixel in frame 1.
             m.Ellipse(6, 11 - f, 3.0, 2.2).Rect(8, 2 - f, 2, 10).Polygon({{9, 2.0 - f}, {14, 4.0 - f}, {14, 7.0 - f}, {9, 5.0 - f}});
             Shaded(c, m, HueOf(kPurple), 5, 1.5);
             Outline(c, Shade(kPurple, 0));
         }},
        {"great orb", [](Canvas& c, int f) { Orb(c, f, kPink); }},
        {"crescent wave", [](Canvas& c, int f) {
             Mask m(16, 16);
             // The second ellipse is cut away. Its offset shrinks from 3.5 to 2.5 pixels in frame
             // 1, thinning the crescent.
             m.Ellipse(9, 8, 6.5, 7.5).Ellipse(12.5 - f, 8, 6.0, 7.5, false);
             Shaded(c, m, HueOf(kIce), 6, 1.5);
             Outline(c, Shade(kWater, 2));
         }},
        {"flame pillar", [](Canvas& c, int f) {
             Mask m(16, 16);
             m.Polygon({{3, 15}, {4, 6}, {6, 9}, {8, f ? 1.0 : 3.0}, {10, 8}, {12, 4}, {13, 15}});
             Shaded(c, m, HueOf(kFire), 5, 2.0, 2.0);
             c.FillRect(7, 10, 2, 5, Shade(kFire, 7));
             Outline(c, Shade(kFire, 0));
         }},
        {"coin", [](Canvas& c, int f) {
             Mask m(16, 16);
             // The coin narrows from 5.5 to 3 half-width in frame 1 and its stripe moves one
             // pixel, so it seems to turn.
             m.Ellipse(8, 8, f ? 3.0 : 5.5, 6.0);
             Shaded(c, m, HueOf(kGold), 5, 2.0);
             c.FillRect(f ? 8 : 7, 5, 1, 6, Shade(kGold, 3));
             Outline(c, Shade(kOrange, 1));
         }},
        {"shadow orb", [](Canvas& c, int f) { Orb(c, f, kViolet); }},
    };
}

// The enemy colours of graphics 30..59: blue and ice turn red, gold turns purple.
uint8_t EnemyColour(uint8_t c) {
    // Keeps the level and swaps only the ramp, so a royal level-6 pixel becomes crimson level 6.
    // Grass also turns lime and pink turns royal, so hearts and rings come out blue. Every other
    // ramp is unchanged.
    int ramp = RampOf(c), level = LevelOf(c);
    switch (ramp) {
        case kRoyal: case kSky: case kWater: return Shade(kCrimson, level);
        case kIce: return Shade(kPink, level);
        case kGold: return Shade(kPurple, level);
        case kGrass: return Shade(kLime, level);
        case kPink: return Shade(kRoyal, level);
        default: return c;
    }
}

}  // namespace

void AddShotSheet(AssetSet& out) {
    const std::string path = "bmp/Shot.bmp";
    std::vector<ShotDef> shots = Shots();
    // The sheet is 64 x 480: graphic g takes row 16 g, with its plain frames at x 0 and 16 and its
    // enemy frames at x 32 and 48.
    Canvas sheet(64, 480, kClear);
    for (size_t g = 0; g < shots.size(); ++g) {
        for (int f = 0; f < 2; ++f) {
            Canvas cell(16, 16);
            shots[g].draw(cell, f);
            int y = static_cast<int>(g) * 16;
            sheet.Blit(cell, f * 16, y, false);
            // Recolour runs only after the plain copy is blitted, so the sheet keeps both
            // versions. The next frame starts from a fresh cell.
            Recolour(cell, 0, 0, 16, 16, [](int, int, uint8_t c) { return EnemyColour(c); });
            sheet.Blit(cell, 32 + f * 16, y, false);
        }
        // Each graphic gets two 32 x 16 notes: the plain pair as number g and the recoloured pair
        // as number g + 30.
        out.Cells().Note(path, 0, static_cast<int>(g) * 16, 32, 16, "shot " + std::to_string(g) + ": " + shots[g].name,
                         "shot graphic (two frames)");
        out.Cells().Note(path, 32, static_cast<int>(g) * 16, 32, 16,
                         "shot " + std::to_string(g + 30) + ": " + shots[g].name + ", enemy colours", "shot graphic");
    }
    out.AddPicture(path, sheet);
}

}  // namespace demo
