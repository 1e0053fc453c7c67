// World-map features on grass or their own ground: forests, hills, mountains,
// bridges, snow, desert, swamp, lava, and the places that mark the map.
#include <cmath>

#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "sheets/scenery.h"
#include "sheets/star_shape.h"
#include "sheets/tile_kit.h"
#include "sheets/worldmap_tiles.h"

namespace demo {
namespace {

// Every tile, layer and mask in this file is 32 x 32, the cell size AddWorldMapSheets uses when it
// places tile n at column n % 5, row n / 5.
constexpr int kT = 32;

// Wraps PaintShaded at offset (0, 0). Here the default radius is 3.0; the Shaded in
// worldmap_sheets uses 2.5. `base` is the shade index within the hue's ramp.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 3.0, double gain = 2.6) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// Draws small things onto a transparent layer, inks them, then lays them on the ground.
template <typename F>
void Over(Canvas& t, F draw, uint8_t ink = kInk) {
    // The drawing goes into its own kT x kT layer and is outlined before it is blitted. The
    // outline therefore traces only the drawn shapes, never the ground under them. Hills, Bridge,
    // Swamp and Signpost pass a shade of their own ramp in place of kInk.
    Canvas layer(kT, kT);
    draw(layer);
    Outline(layer, ink);
    t.Blit(layer, 0, 0);
}

// The trunk is a 3-pixel-wide rect from (x - 1, y), r * 0.8 tall, painted first so the crown
// covers its top. The crown is one circle lifted 0.2 r plus two 0.7 r lobes at ±0.5 r. Example:
// Tree(16, 14, 9) gives a trunk from x 15, y 14, 7 rows tall (7.2 truncated), and a main crown
// circle at (16, 12.2).
void Tree(Canvas& c, double x, double y, double r, Ramp leaves) {
    Mask trunk(kT, kT);
    trunk.Rect(static_cast<int>(x - 1), static_cast<int>(y), 3, static_cast<int>(r * 0.8));
    Shaded(c, trunk, HueOf(kWood), 3, 1.0);
    Mask crown(kT, kT);
    crown.Circle(x, y - r * 0.2, r).Circle(x - r * 0.5, y + r * 0.2, r * 0.7).Circle(x + r * 0.5, y + r * 0.2, r * 0.7);
    Shaded(c, crown, HueOf(leaves), 4, r * 0.6);
}
// y is the foot and h the full height. Tier k = 0 is the top, narrowest one (apex y - h,
// half-width 0.28 h); k = 2 is the lowest and widest (apex y - 0.5 h, half-width 0.44 h). The
// trunk rect sits in the same mask, so it takes the leaf hue.
void Pine(Canvas& c, double x, double y, double h, Ramp leaves) {
    Mask m(kT, kT);
    for (int k = 0; k < 3; ++k) m.Polygon({{x - h * (0.28 + k * 0.08), y - h * (0.55 - k * 0.25)}, {x, y - h * (1.0 - k * 0.25)}, {x + h * (0.28 + k * 0.08), y - h * (0.55 - k * 0.25)}});
    m.Rect(static_cast<int>(x - 1), static_cast<int>(y - h * 0.3), 2, static_cast<int>(h * 0.3));
    Shaded(c, m, HueOf(leaves), 4, 2.0);
}

// The seed only moves the grass tufts. The third tree, lower at y 22, is drawn last so it overlaps
// the back pair.
void Forest(Canvas& t) {
    MapGrass(t, 341);
    Over(t, [](Canvas& c) {
        Tree(c, 9, 10, 6, kForest);
        Tree(c, 23, 12, 6.5, kForest);
        Tree(c, 15, 22, 7, kGrass);
    });
}
// Two staggered rows of pines with feet at rows 16 and 30, offset 5 pixels. The back row is drawn
// first, so the front row covers its lower tiers.
void DenseForest(Canvas& t) {
    MapGrass(t, 342);
    Over(t, [](Canvas& c) {
        for (int k = 0; k < 3; ++k) Pine(c, 6 + k * 10, 16, 15, kForest);
        for (int k = 0; k < 3; ++k) Pine(c, 11 + k * 10, 30, 16, kPine);
    });
}
void SingleTree(Canvas& t) {
    MapGrass(t, 343);
    Over(t, [](Canvas& c) { Tree(c, 16, 14, 9, kGrass); });
}
// Each hill is an ellipse with every row below its centre line cut away, giving a flat base. The
// smaller hill, lower and to the right, is painted second and sits in front.
void Hills(Canvas& t) {
    MapGrass(t, 344);
    Over(t, [](Canvas& c) {
        Mask m(kT, kT);
        m.Ellipse(11, 18, 10, 8).Rect(0, 19, kT, kT, false);
        Shaded(c, m, HueOf(kGrass), 4, 5.0);
        Mask m2(kT, kT);
        m2.Ellipse(23, 27, 9, 7).Rect(0, 28, kT, kT, false);
        Shaded(c, m2, HueOf(kGrass), 4, 5.0);
    }, Shade(kForest, 1));
}
// Both halves share the ridge at x 15. The left face is shade 5 and the right face shade 3, a flat
// two-tone light from the left.
void Mountain(Canvas& t, bool snow) {
    MapGrass(t, 345);
    Over(t, [snow](Canvas& c) {
        Mask left(kT, kT), right(kT, kT);
        left.Polygon({{1, 29}, {15, 3}, {15, 29}});
        right.Polygon({{15, 29}, {15, 3}, {30, 29}});
        PaintFlat(c, left, 0, 0, Shade(kStone, 5));
        PaintFlat(c, right, 0, 0, Shade(kStone, 3));
        if (snow) {
            Mask cap(kT, kT);
            cap.Polygon({{8, 16}, {15, 3}, {22, 16}, {19, 14}, {16, 17}, {13, 13}});
            // The cap is walked pixel by pixel instead of painted flat so each pixel can take the
            // lighter ice on the left of the ridge (x < 15) and the darker ice on the right.
            for (int y = 0; y < kT; ++y)
                for (int x = 0; x < kT; ++x)
                    if (cap.At(x, y)) c.Set(x, y, x < 15 ? Shade(kIce, 7) : Shade(kIce, 5));
        }
        // The ridge lines are drawn after the cap so they cross the snow as well.
        Line(c, 15, 4, 11, 20, Shade(kStone, 4));
        Line(c, 20, 14, 24, 27, Shade(kStone, 2));
    });
}
void PlainMountain(Canvas& t) { Mountain(t, false); }
void SnowMountain(Canvas& t) { Mountain(t, true); }
// Shallow water is the base. Planks are 3 pixels wide on a 4-pixel pitch, alternating base shade 4
// and 5. Each plank spans 14 pixels (9..22), and the rails at 8 and 23 sit just outside it.
void Bridge(Canvas& t, bool horizontal) {
    MapWater(t, false);
    Over(t, [horizontal](Canvas& c) {
        for (int k = 0; k < 8; ++k) {
            Mask p(kT, kT);
            if (horizontal) p.Rect(k * 4, 9, 3, 14);
            else p.Rect(9, k * 4, 14, 3);
            Shaded(c, p, HueOf(kWood), 4 + (k % 2), 1.0);
        }
        if (horizontal) {
            c.FillRect(0, 8, kT, 1, Shade(kWood, 2));
            c.FillRect(0, 23, kT, 1, Shade(kWood, 2));
        } else {
            c.FillRect(8, 0, 1, kT, Shade(kWood, 2));
            c.FillRect(23, 0, 1, kT, Shade(kWood, 2));
        }
    }, Shade(kWood, 0));
}
void BridgeH(Canvas& t) { Bridge(t, true); }
void BridgeV(Canvas& t) { Bridge(t, false); }
// Three shade bands come from the fractal: above 0.6 gives 7, below 0.35 gives 5, otherwise 6. Six
// white sparkles follow from the fixed seed 351.
void Snow(Canvas& t) {
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            double n = Fractal(x, y, 16, 2, 350, 2);
            t.Set(x, y, Shade(kIce, n > 0.6 ? 7 : n < 0.35 ? 5 : 6));
        }
    Dice d(351);
    for (int i = 0; i < 6; ++i) t.Set(d.Range(0, 31), d.Range(0, 31), kTextWhite);
}
// Pixels with (x + 2y) % 11 == 0 are one shade lighter, for example (0, 0) and (9, 1), making
// faint diagonal streaks. Two light cracks and one dark crack go over them.
void Ice(Canvas& t) {
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) t.Set(x, y, Shade(kIce, 5 + ((x + 2 * y) % 11 == 0 ? 1 : 0)));
    Line(t, 4, 20, 12, 12, Shade(kIce, 7));
    Line(t, 18, 28, 28, 18, Shade(kIce, 7));
    Line(t, 20, 6, 25, 9, Shade(kIce, 3));
}
// Diagonal bands along x + 2y, bent by the inner sine of y. At (0, 0) dune is 0, giving shade 5;
// above 0.6 it is 6, and below -0.5 it is 4.
void Desert(Canvas& t) {
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            double dune = std::sin((x + 2 * y) * 0.25 + std::sin(y * 0.3) * 1.5);
            t.Set(x, y, Shade(kSand, dune > 0.6 ? 6 : dune < -0.5 ? 4 : 5));
        }
}
// Lime patches go where the fractal exceeds 0.52, with every pixel on (x + y) % 7 == 0 one shade
// lighter. The reeds are three stalks at x 6, 15 and 24, stepping down 6 rows each. A 2-pixel
// brown tip overwrites each stalk's top row.
void Swamp(Canvas& t) {
    MapGrass(t, 352);
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (Fractal(x, y, 10, 2, 353, 3) > 0.52) t.Set(x, y, Shade(kLime, 2 + ((x + y) % 7 == 0 ? 1 : 0)));
    Over(t, [](Canvas& c) {
        for (int k = 0; k < 3; ++k) {
            int x = 6 + k * 9;
            c.FillRect(x, 8 + k * 6, 1, 6, Shade(kLime, 4));
            c.FillRect(x, 7 + k * 6, 1, 2, Shade(kWood, 3));
        }
    }, Shade(kForest, 0));
}
// Veins sit where the fractal is near 0.5. Within 0.04 of it the pixel is bright fire 6; within
// 0.07 it is dim fire 3; otherwise the stone noise stays. So n = 0.53 gives 6, n = 0.55 gives 3,
// and n = 0.6 gives stone.
void LavaField(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kStone), 1.5, 1.2, 8, 354, kT);
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            double n = Fractal(x, y, 11, 2, 355, 3);
            if (std::fabs(n - 0.5) < 0.04) t.Set(x, y, Shade(kFire, 6));
            else if (std::fabs(n - 0.5) < 0.07) t.Set(x, y, Shade(kFire, 3));
        }
}
// LavaField is the ground. The cone has a flat top from x 12 to 20 at row 7, lit on the left half.
// The crater rim, two lava streaks and two grey smoke puffs are drawn over it in that order.
void Volcano(Canvas& t) {
    LavaField(t);
    Over(t, [](Canvas& c) {
        Mask left(kT, kT), right(kT, kT);
        left.Polygon({{2, 30}, {12, 7}, {16, 7}, {16, 30}});
        right.Polygon({{16, 30}, {16, 7}, {20, 7}, {30, 30}});
        PaintFlat(c, left, 0, 0, Shade(kStone, 3));
        PaintFlat(c, right, 0, 0, Shade(kStone, 1));
        c.FillRect(12, 6, 9, 2, Shade(kFire, 6));
        Line(c, 14, 8, 10, 20, Shade(kFire, 5));
        Line(c, 18, 8, 21, 18, Shade(kFire, 4));
        Mask smoke(kT, kT);
        smoke.Circle(17, 3, 2.5).Circle(21, 1, 2);
        Shaded(c, smoke, GreyHue(), 8, 1.5);
    });
}
// The dome and the mouth are both cut at row 27, so the black mouth opens on the dome's base line.
void CaveEntrance(Canvas& t) {
    MapGrass(t, 356);
    Over(t, [](Canvas& c) {
        Mask rock(kT, kT);
        rock.Ellipse(16, 20, 14, 11).Rect(0, 27, kT, kT, false);
        Shaded(c, rock, HueOf(kStone), 4, 5.0);
        Mask mouth(kT, kT);
        mouth.Ellipse(16, 25, 6, 6).Rect(0, 27, kT, kT, false);
        PaintFlat(c, mouth, 0, 0, Shade(kInkRamp, 0));
    });
}
void CastleTile(Canvas& t) {
    MapGrass(t, 357);
    Over(t, [](Canvas& c) {
        Mask m(kT, kT);
        m.Rect(6, 14, 20, 14).Rect(3, 8, 6, 20).Rect(23, 8, 6, 20).Rect(13, 5, 6, 10);
        for (int x = 6; x < 26; x += 4) m.Rect(x, 12, 2, 2);
        Shaded(c, m, HueOf(kStone), 5, 2.0);
        Mask roofs(kT, kT);
        roofs.Polygon({{2, 8}, {6, 1}, {10, 8}}).Polygon({{22, 8}, {26, 1}, {30, 8}}).Polygon({{12, 5}, {16, 0}, {20, 5}});
        Shaded(c, roofs, HueOf(kRoyal), 4, 1.5);
        c.FillRect(14, 21, 4, 7, Shade(kInkRamp, 1));
        c.Set(5, 14, Shade(kGold, 7));
        c.Set(25, 14, Shade(kGold, 7));
    });
}
// Two houses at (3, 8) and (17, 18). The second is drawn later and overlaps the first. The roof
// base at y + 7 covers the wall's top row, and the door ends at y + 14, the wall's bottom.
void Village(Canvas& t) {
    MapGrass(t, 358);
    Over(t, [](Canvas& c) {
        for (int k = 0; k < 2; ++k) {
            int x = 3 + k * 14, y = 8 + k * 10;
            Mask wall(kT, kT);
            wall.Rect(x, y + 6, 12, 8);
            Shaded(c, wall, HueOf(kSand), 6, 1.5);
            Mask roof(kT, kT);
            roof.Polygon({{x - 1.0, y + 7.0}, {x + 6.0, y + 0.0}, {x + 13.0, y + 7.0}});
            Shaded(c, roof, HueOf(kRed), 4, 1.5);
            c.FillRect(x + 5, y + 10, 3, 4, Shade(kWood, 2));
        }
    });
}
// Merlons at x 10, 13, 16 and 19 overlap the body's top row. The dark door runs to row 29, the
// body's last row.
void Tower(Canvas& t) {
    MapGrass(t, 359);
    Over(t, [](Canvas& c) {
        Mask m(kT, kT);
        m.Rect(11, 8, 10, 22);
        for (int x = 10; x < 22; x += 3) m.Rect(x, 6, 2, 3);
        Shaded(c, m, HueOf(kSlate), 5, 3.0);
        c.FillRect(15, 13, 2, 4, Shade(kGold, 7));
        c.FillRect(14, 24, 4, 6, Shade(kInkRamp, 1));
    });
}
// Three pillars of heights 16, 10 and 19 stand on row 27. A 14-wide slab at row 10 rests across
// the first pillar. Two grass pixels stand for moss.
void Ruins(Canvas& t) {
    MapGrass(t, 360);
    Over(t, [](Canvas& c) {
        Mask m(kT, kT);
        m.Rect(4, 12, 5, 16).Rect(14, 18, 5, 10).Rect(23, 9, 5, 19).Rect(4, 10, 14, 3);
        Shaded(c, m, HueOf(kStone), 5, 1.5);
        c.Set(6, 20, Shade(kGrass, 4));
        c.Set(25, 15, Shade(kGrass, 4));
    });
}
// The arch is a rect joined to an ellipse. The black doorway repeats that shape smaller. Grey bars
// at x 11, 14, 17 and 20 run over the doorway, and two red pixels at row 7 sit above the arch.
void DungeonGate(Canvas& t) {
    MapGrass(t, 361);
    Over(t, [](Canvas& c) {
        Mask m(kT, kT);
        m.Rect(4, 10, 24, 20).Ellipse(16, 10, 12, 6);
        Shaded(c, m, HueOf(kViolet), 4, 2.5);
        Mask door(kT, kT);
        door.Rect(10, 14, 12, 16).Ellipse(16, 14, 6, 4);
        PaintFlat(c, door, 0, 0, Shade(kInkRamp, 0));
        for (int x = 11; x < 22; x += 3) c.FillRect(x, 12, 1, 18, Grey(6));
        c.Set(12, 7, Shade(kRed, 6));
        c.Set(20, 7, Shade(kRed, 6));
    });
}
// A post plus a board whose five-point outline ends in a tip at (26, 11), pointing east.
void Signpost(Canvas& t) {
    MapGrass(t, 362);
    Over(t, [](Canvas& c) {
        Mask m(kT, kT);
        m.Rect(15, 12, 3, 16).Polygon({{7, 8}, {22, 8}, {26, 11}, {22, 14}, {7, 14}});
        Shaded(c, m, HueOf(kWood), 5, 1.5);
    }, Shade(kWood, 0));
}
// There are 22 flowers, cycling the four colours by i % 4. Each gets a dark grass stem pixel
// directly below it.
void FlowerField(Canvas& t) {
    MapGrass(t, 363);
    Dice d(364);
    const Ramp col[4] = {kPink, kGold, kGreyLight, kRed};
    for (int i = 0; i < 22; ++i) {
        int x = d.Range(1, 30), y = d.Range(1, 30);
        t.Set(x, y, Shade(col[i % 4], 6));
        t.Set(x, y + 1, Shade(kGrass, 2));
    }
}
// Each row holds centre x, centre y and radius. The ellipse is one pixel wider than it is tall.
void Rocks(Canvas& t) {
    MapGrass(t, 365);
    Over(t, [](Canvas& c) {
        const double r[4][3] = {{9, 12, 5}, {21, 10, 4}, {14, 23, 6}, {25, 24, 3.5}};
        for (const auto& k : r) {
            Mask m(kT, kT);
            m.Ellipse(k[0], k[1], k[2] + 1, k[2]);
            Shaded(c, m, HueOf(kStone), 4, 2.5);
        }
    });
}
// A tapered body with a roof. Four capsule sails reach from the hub at (16, 11) to the four ends,
// and they are painted last so they cross body and roof.
void Windmill(Canvas& t) {
    MapGrass(t, 366);
    Over(t, [](Canvas& c) {
        Mask body(kT, kT);
        body.Polygon({{11, 30}, {13, 12}, {19, 12}, {21, 30}});
        Shaded(c, body, HueOf(kSand), 5, 2.0);
        Mask roof(kT, kT);
        roof.Polygon({{11, 13}, {16, 7}, {21, 13}});
        Shaded(c, roof, HueOf(kBrick), 4, 1.5);
        Mask sails(kT, kT);
        sails.Capsule(16, 11, 5, 2, 1.3).Capsule(16, 11, 27, 20, 1.3).Capsule(16, 11, 25, 1, 1.3).Capsule(16, 11, 7, 21, 1.3);
        Shaded(c, sails, HueOf(kWood), 5, 1.0);
    });
}
// The whole grass ground is darkened two steps before the trees. The rows match DenseForest
// shifted down one pixel, with the two ramps swapped.
void DarkForest(Canvas& t) {
    MapGrass(t, 367);
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) t.Set(x, y, Darker(t.Get(x, y), 2));
    Over(t, [](Canvas& c) {
        for (int k = 0; k < 3; ++k) Pine(c, 6 + k * 10, 17, 16, kPine);
        for (int k = 0; k < 3; ++k) Pine(c, 11 + k * 10, 31, 16, kForest);
    });
}
// Each row is centre x, foot y and size. For {9, 16, 7}, the stem starts at x 7, y 14, 6 rows
// tall. The cap ellipse is centred at (9, 14) with radii 7 x 4.9, and everything from row 15 down
// is cut, leaving a dome that covers the stem top.
void MushroomForest(Canvas& t) {
    MapGrass(t, 368);
    Over(t, [](Canvas& c) {
        const double m[3][3] = {{9, 16, 7}, {23, 14, 6}, {16, 28, 6}};
        for (const auto& k : m) {
            Mask stem(kT, kT);
            stem.Rect(static_cast<int>(k[0] - 1.5), static_cast<int>(k[1] - 2), 3, static_cast<int>(k[2] * 0.9));
            Shaded(c, stem, HueOf(kSand), 6, 1.0);
            Mask cap(kT, kT);
            cap.Ellipse(k[0], k[1] - 2, k[2], k[2] * 0.7).Rect(0, static_cast<int>(k[1] - 1), kT, kT, false);
            Shaded(c, cap, HueOf(kPine), 5, 2.0);
        }
    });
}
// Snow is the ground. Each crystal is a triangle 6 pixels wide at row k[1] with its apex k[2] rows
// above. For example, {19, 27, 18} spans x 16..22 at row 27 and peaks at (19, 9).
void CrystalField(Canvas& t) {
    Snow(t);
    Over(t, [](Canvas& c) {
        const double cr[3][3] = {{9, 24, 14}, {19, 27, 18}, {26, 20, 10}};
        for (const auto& k : cr) {
            Mask m(kT, kT);
            m.Polygon({{k[0] - 3, k[1]}, {k[0], k[1] - k[2]}, {k[0] + 3, k[1]}});
            Shaded(c, m, HueOf(kPurple), 5, 1.5);
        }
    });
}
// Rows 16..31 become rock. Rows 16, 21, 26 and 31 are dark strata (shade 2); rows 17-23 get 4 - 0
// = 4, and rows 24-30 get 4 - 1 = 3. Row 16 is then overwritten with dark grass as the edge.
void Cliff(Canvas& t) {
    MapGrass(t, 369);
    for (int y = 16; y < kT; ++y)
        for (int x = 0; x < kT; ++x) t.Set(x, y, Shade(kStone, (y - 16) % 5 == 0 ? 2 : 4 - (y - 16) / 8));
    for (int x = 0; x < kT; ++x) t.Set(x, 16, Shade(kGrass, 2));
}
// Sand pixels whose Random01 value exceeds 0.9 are a shade lighter. The trunk leans from its foot
// at (17, 29) up to (13, 12), where the four leaf ellipses gather.
void PalmBeach(Canvas& t) {
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) t.Set(x, y, Shade(kSand, 5 + (Random01(x, y, 370) > 0.9 ? 1 : 0)));
    Over(t, [](Canvas& c) {
        Mask trunk(kT, kT);
        trunk.Capsule(17, 29, 13, 12, 1.5);
        Shaded(c, trunk, HueOf(kWood), 4, 1.0);
        Mask leaves(kT, kT);
        leaves.Ellipse(7, 12, 7, 2.5).Ellipse(20, 11, 7, 2.5).Ellipse(12, 7, 3, 6).Ellipse(15, 15, 6, 2);
        Shaded(c, leaves, HueOf(kGrass), 4, 1.5);
    });
}

// Dirt noise with three stone pebbles over it.
void Dirt(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kDirt), 4.2, 1.4, 16, 371, kT);
    tile::Pebbles(t, 0, 0, kT, kT, HueOf(kStone), 3, 372);
}

}  // namespace

// Numbers 30..59 follow TerrainTiles' 0..29, and together the two lists fill all 60 sheet slots.
// AddWorldMapSheets throws on any repeat or on a number outside 0..59. The last field adds
// "(blocks movement)" to the cell note. Tile 37 lands at column 2, row 7.
std::vector<MapTileDef> FeatureTiles() {
    return {
        {30, "forest", Forest, false},        {31, "dense pine forest", DenseForest, true},
        {32, "single tree", SingleTree, false}, {33, "hills", Hills, false},
        {34, "mountain", PlainMountain, true}, {35, "snowy mountain", SnowMountain, true},
        {36, "bridge east-west", BridgeH, false}, {37, "bridge north-south", BridgeV, false},
        {38, "snow field", Snow, false},       {39, "ice", Ice, false},
        {40, "desert dunes", Desert, false},   {41, "swamp", Swamp, false},
        {42, "lava field", LavaField, true},   {43, "volcano", Volcano, true},
        {44, "cave entrance", CaveEntrance, false}, {45, "castle", CastleTile, false},
        {46, "village", Village, false},       {47, "tower", Tower, false},
        {48, "ruins", Ruins, false},           {49, "dungeon gate", DungeonGate, false},
        {50, "signpost", Signpost, false},     {51, "flower field", FlowerField, false},
        {52, "rocks", Rocks, true},            {53, "windmill", Windmill, false},
        {54, "dark forest", DarkForest, true}, {55, "mushroom grove", MushroomForest, false},
        {56, "crystal field", CrystalField, false}, {57, "cliff edge", Cliff, true},
        {58, "palm beach", PalmBeach, false}, {59, "bare earth", Dirt, false},
    };
}

}  // namespace demo
