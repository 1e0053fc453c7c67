// The world-map pictures:
//  "bmp/WorldMapChip.bmp": tiles, picture number n at column n % 5, row n / 5.
//  "bmp/WorldEvent.bmp": point icons, icon row r at y = 32 r, column 0 (x 0)
//      before the stage is cleared and column 1 (x 32) after.
//  "bmp/WorldBack.bmp": the picture behind the tiles (40 x 30 cells of sea),
//      scrolled 32 pixels per cell with the view.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "generators.h"
#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/star_shape.h"
#include "sheets/worldmap_tiles.h"

namespace demo {
namespace {

// Same wrapper as in the feature tiles, but here the default radius is 2.5.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 2.5, double gain = 2.6) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// Every icon starts from this stone. A cleared icon uses the gold ramp at base 4; an uncleared one
// uses stone at base 5.
Canvas Plinth(bool cleared) {
    // Every point stands on a small round stone; cleared points glow gold.
    Canvas c(32, 32);
    Mask m(32, 32);
    m.Ellipse(16, 25, 12, 5.5);
    Shaded(c, m, cleared ? HueOf(kGold) : HueOf(kStone), cleared ? 4 : 5, 3.0);
    return c;
}

// Takes the canvas by value and returns the changed copy, so callers must assign the result (c =
// Flag(c, ...)). The grey pole is at x 15-16, rows 5..24, with a triangular pennant to its right.
Canvas Flag(Canvas c, Ramp cloth) {
    c.FillRect(15, 5, 2, 20, Grey(11));
    Mask f(32, 32);
    f.Polygon({{17, 5}, {27, 8}, {17, 12}});
    Shaded(c, f, HueOf(cloth), 4, 1.5);
    return c;
}

// `row` picks the subject and `cleared` its variant. A row with no case, above 10, yields only the
// plinth. The one Outline at the end traces the whole composed icon, plinth included.
Canvas Icon(int row, bool cleared) {
    Canvas c = Plinth(cleared);
    switch (row) {
        case 0:  // stage
            // A cleared stage flies a blue flag in place of a red one and gets a gold star at (22,
            // 8.5) over it.
            c = Flag(c, cleared ? kRoyal : kRed);
            if (cleared) {
                Mask s(32, 32);
                s.Polygon(StarPoints(22, 8.5, 3.2, 1.4, 5));
                PaintFlat(c, s, 0, 0, Shade(kGold, 7));
            }
            break;
        case 1: {  // castle
            Mask m(32, 32);
            m.Rect(8, 12, 16, 13).Rect(6, 8, 5, 17).Rect(21, 8, 5, 17);
            Shaded(c, m, HueOf(kStone), 5, 2.0);
            Mask roofs(32, 32);
            roofs.Polygon({{5, 8}, {8.5, 2}, {12, 8}}).Polygon({{20, 8}, {23.5, 2}, {27, 8}});
            Shaded(c, roofs, HueOf(cleared ? kGold : kCrimson), 4, 1.5);
            c.FillRect(14, 18, 4, 7, Shade(kInkRamp, 1));
            break;
        }
        case 2: {  // cave
            Mask rock(32, 32);
            rock.Ellipse(16, 20, 12, 11).Rect(0, 26, 32, 32, false);
            Shaded(c, rock, HueOf(kViolet), 4, 4.0);
            Mask mouth(32, 32);
            mouth.Ellipse(16, 24, 5, 6).Rect(0, 26, 32, 32, false);
            PaintFlat(c, mouth, 0, 0, Shade(kInkRamp, 0));
            if (cleared) c.FillRect(10, 15, 2, 3, Shade(kFire, 6));
            break;
        }
        case 3: {  // tower
            Mask m(32, 32);
            m.Rect(11, 6, 10, 20);
            for (int x = 10; x < 22; x += 3) m.Rect(x, 4, 2, 3);
            Shaded(c, m, HueOf(kSlate), 5, 3.0);
            c.FillRect(15, 10, 2, 4, cleared ? Shade(kGold, 7) : Shade(kInkRamp, 1));
            // The flag is drawn after the tower body, so its pole and pennant cover the body.
            if (cleared) c = Flag(c, kRoyal);
            break;
        }
        case 4: {  // the boss's lair: a skull gate
            Mask m(32, 32);
            m.Ellipse(16, 14, 11, 10).Rect(6, 14, 20, 12);
            // Cleared, the gate turns from crimson to stone, and a dark slash is drawn corner to
            // corner over the skull.
            Shaded(c, m, HueOf(cleared ? kStone : kCrimson), 3, 3.0);
            Mask skull(32, 32);
            skull.Circle(16, 13, 6).RoundRect(12, 16, 8, 5, 1.5);
            Shaded(c, skull, HueOf(kSand), 6, 2.0);
            c.FillRect(13, 12, 2, 3, Shade(kInkRamp, 1));
            c.FillRect(17, 12, 2, 3, Shade(kInkRamp, 1));
            if (cleared) Line(c, 8, 6, 24, 24, Shade(kInkRamp, 2));
            break;
        }
        case 5: {  // village
            Mask wall(32, 32);
            wall.Rect(8, 14, 16, 11);
            Shaded(c, wall, HueOf(kSand), 6, 1.5);
            Mask roof(32, 32);
            roof.Polygon({{6, 15}, {16, 5}, {26, 15}});
            Shaded(c, roof, HueOf(kRed), 4, 2.0);
            c.FillRect(14, 18, 4, 7, Shade(kWood, 2));
            c.FillRect(10, 17, 3, 3, cleared ? Shade(kGold, 7) : Shade(kInkRamp, 2));
            break;
        }
        case 6: {  // bonus star
            Mask s(32, 32);
            s.Polygon(StarPoints(16, 14, 11, 4.6, 5));
            Shaded(c, s, HueOf(cleared ? kSand : kGold), 5, 2.0);
            break;
        }
        case 7: {  // gate that bars the road (a point of kind 2 blocks movement)
            Mask posts(32, 32);
            posts.Rect(5, 6, 5, 20).Rect(22, 6, 5, 20);
            Shaded(c, posts, HueOf(kStone), 4, 1.5);
            // The cleared variant keeps only the two posts, leaving the way drawn open.
            if (!cleared) {
                Mask bars(32, 32);
                for (int x = 11; x < 22; x += 3) bars.Rect(x, 8, 2, 17);
                bars.Rect(10, 10, 12, 2).Rect(10, 19, 12, 2);
                Shaded(c, bars, GreyHue(), 7, 1.0);
            }
            break;
        }
        case 8: {  // harbour
            Mask hull(32, 32);
            hull.Polygon({{4, 19}, {28, 19}, {24, 26}, {8, 26}});
            Shaded(c, hull, HueOf(kWood), 4, 2.0);
            // The mast colour is read straight from the wood ramp's entry 2.
            c.FillRect(15, 4, 2, 15, HueOf(kWood).At(2));
            Mask sail(32, 32);
            sail.Polygon({{17, 5}, {26, 16}, {17, 16}});
            Shaded(c, sail, GreyHue(), 13, 1.5);
            if (cleared) c.FillRect(17, 3, 5, 2, Shade(kRoyal, 5));
            break;
        }
        case 9: {  // ice palace
            Mask m(32, 32);
            m.Polygon({{7, 25}, {7, 12}, {11, 6}, {14, 12}, {16, 3}, {18, 12}, {21, 6}, {25, 12}, {25, 25}});
            Shaded(c, m, HueOf(kIce), 5, 2.0);
            c.FillRect(14, 18, 4, 7, Shade(kIce, 2));
            if (cleared) c.Set(16, 5, kTextWhite);
            break;
        }
        case 10: {  // volcano
            Mask m(32, 32);
            m.Polygon({{4, 25}, {13, 8}, {19, 8}, {28, 25}});
            Shaded(c, m, HueOf(kStone), 3, 3.0);
            // Lava is drawn only while the point is not cleared.
            if (!cleared) {
                c.FillRect(13, 7, 7, 2, Shade(kFire, 6));
                Line(c, 14, 9, 11, 18, Shade(kFire, 5));
            }
            break;
        }
        default:
            break;
    }
    Outline(c, kInk);
    return c;
}

// The array length sets how many icon rows AddWorldMapSheets draws, and entry r names Icon's case
// r. A new case needs a name here at the same index, or it is never drawn.
const char* const kIconNames[] = {"stage", "castle", "cave", "tower", "boss lair (skull gate)", "village",
                                  "bonus star", "barred gate (blocks the way)", "harbour", "ice palace", "volcano"};

// 1280 x 960 is 40 x 30 cells of 32 pixels.
Canvas Sea() {
    const int w = 1280, h = 960;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double n = Fractal(x, y, 64, 3, 401, w / 64);
            // The level is centred on 2.2 and moves ±0.8 with the fractal: n = 0.5 gives 2.2, n =
            // 1 gives 3.0, n = 0 gives 1.4. DitherLevel turns the level into a whole shade per
            // pixel position.
            double level = 2.2 + (n - 0.5) * 1.6;
            c.Set(x, y, Shade(kWater, DitherLevel(level, x, y)));
        }
    Dice d(402);
    for (int i = 0; i < 420; ++i) {
        // x is at most w - 8 and a stroke is at most 6 wide, so the strokes never pass the right
        // edge.
        int x = d.Range(0, w - 8), y = d.Range(0, h - 2);
        c.FillRect(x, y, d.Range(3, 6), 1, Shade(kWater, 4));
        c.FillRect(x + 1, y - 1, 2, 1, Shade(kWater, 5));
    }
    return c;
}

}  // namespace

void AddWorldMapSheets(AssetSet& out) {
    // Five columns by 12 rows give exactly the 60 slots for tile numbers 0..59.
    Canvas chips(5 * 32, 12 * 32, kClear);
    std::vector<bool> used(60, false);
    for (auto group : {TerrainTiles, FeatureTiles})
        for (const MapTileDef& def : group()) {
            // A number outside 0..59 or a number already used throws. For example, a feature tile
            // reusing 29 stops the build with "map tile clash 29".
            if (def.number < 0 || def.number >= 60 || used[def.number]) throw std::runtime_error("map tile clash " + std::to_string(def.number));
            used[def.number] = true;
            Canvas t(32, 32);
            def.draw(t);
            // Tile 37 gives x = 2 * 32 = 64 and y = 7 * 32 = 224.
            int x = (def.number % 5) * 32, y = (def.number / 5) * 32;
            chips.Blit(t, x, y, false);
            out.Cells().Note("bmp/WorldMapChip.bmp", x, y, 32, 32,
                             "tile " + std::to_string(def.number) + ": " + def.name + (def.blocks ? " (blocks movement)" : ""),
                             "world-map tile type picture number");
        }
    out.AddPicture("bmp/WorldMapChip.bmp", chips);

    // Eleven names give 11 rows, so the sheet is 64 x 352.
    const int rows = static_cast<int>(sizeof(kIconNames) / sizeof(kIconNames[0]));
    Canvas events(64, rows * 32, kClear);
    for (int r = 0; r < rows; ++r)
        for (int cleared = 0; cleared < 2; ++cleared) {
            // `cleared` (0 or 1) picks both the icon variant and the column x = 0 or 32.
            events.Blit(Icon(r, cleared), cleared * 32, r * 32, false);
            out.Cells().Note("bmp/WorldEvent.bmp", cleared * 32, r * 32, 32, 32,
                             "icon row " + std::to_string(r) + ": " + kIconNames[r] + (cleared ? ", cleared" : ", not cleared"),
                             "world-map point entry icon row");
        }
    out.AddPicture("bmp/WorldEvent.bmp", events);

    out.AddPicture("bmp/WorldBack.bmp", Sea());
    out.Cells().Note("bmp/WorldBack.bmp", 0, 0, 1280, 960, "open sea for a map of 40 x 30 cells", "world map background picture");
}

}  // namespace demo
