// "bmp/Item.bmp": 32 x 32 item graphics, two frames side by side (the runtime
// alternates them every 15 frames): item g at x = (g / 15) 64 + frame 32,
// y = (g % 15) 32. Graphic 0 means "no item" and stays blank.
// "bmp/Item_Mini.bmp" holds the same items at half size in the same layout
// (x = (g / 15) 32 + frame 16, y = (g % 15) 16).
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "generators.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/items.h"
#include "sheets/star_shape.h"
#include "sheets/tile_kit.h"

namespace demo {
namespace {

// Shades one mask at the cell origin as a rounded body. Radius 3 and gain 2.8 apply to every item
// that does not pass its own.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 3.0, double gain = 2.8) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// number is the graphic index that fixes the item's place on both sheets, name goes into the cell
// note, and draw paints frame 0 or 1 into an empty 32 x 32 cell.
struct ItemDef {
    int number;
    const char* name;
    std::function<void(Canvas&, int frame)> draw;
};

// Only frame 1 gets the glint; frame 0 is left without it.
void Sparkle(Canvas& c, int f, int x, int y) {
    if (f) tile::Glint(c, x, y, kTextWhite, Shade(kGold, 7));
}

// Builds the whole list on every call. Numbers run 1 to 29, each used once, and no entry draws
// graphic 0. Most items change a size, place or colour between frames.
std::vector<ItemDef> Items() {
    return {
        {1, "gold coin", [](Canvas& c, int f) {
             Mask m(32, 32);
             // Frame 1 narrows the half width from 9 to 5.5 while the height stays 10, and the
             // inner rim narrows the same way.
             m.Ellipse(16, 16, f ? 5.5 : 9.0, 10.0);
             Shaded(c, m, HueOf(kGold), 5);
             Mask inner(32, 32);
             inner.Ellipse(16, 16, f ? 3.0 : 6.0, 7.0);
             Shaded(c, inner, HueOf(kGold), 4, 1.5);
             c.FillRect(15, 12, 2, 8, Shade(kGold, 7));
             Outline(c, Shade(kOrange, 1));
             Sparkle(c, f, 22, 8);
         }},
        {2, "blue gem", [](Canvas& c, int f) {
             Mask m(32, 32);
             // A five-sided gem with a light girdle line on row 12 and two facet lines down to the
             // point at (16, 25), darker on the left and lighter on the right.
             m.Polygon({{9, 12}, {13, 7}, {19, 7}, {23, 12}, {16, 25}});
             Shaded(c, m, HueOf(kRoyal), 5, 1.5, 3.5);
             Line(c, 9, 12, 23, 12, Shade(kRoyal, 7));
             Line(c, 13, 7, 16, 25, Shade(kRoyal, 3));
             Line(c, 19, 7, 16, 25, Shade(kRoyal, 6));
             Outline(c, Shade(kRoyal, 0));
             Sparkle(c, f, 11, 9);
         }},
        {3, "heart", [](Canvas& c, int f) {
             Mask m(32, 32);
             // Frame 1 draws the heart half a pixel larger.
             m.Polygon(HeartPoints(16, 16.5, f ? 10.5 : 10.0));
             Shaded(c, m, HueOf(kRed), 5, 3.5);
             Mask shine(32, 32);
             shine.Ellipse(11.5, 12, 2.2, 1.5);
             PaintFlat(c, shine, 0, 0, Shade(kRed, 7));
             Outline(c, Shade(kCrimson, 0));
         }},
        {4, "extra life", [](Canvas& c, int f) {
             Mask head(32, 32);
             head.Circle(16, 14, 8.5);
             Shaded(c, head, HueOf(kSkin), 5);
             Mask hair(32, 32);
             // The false rectangles remove the hair below row 13 left of x 16, and below row 11
             // left of x 12, which leaves the face bare.
             hair.Circle(16.6, 12.5, 9).Rect(0, 13, 16, 32, false).Rect(0, 11, 12, 32, false);
             Shaded(c, hair, HueOf(kWood), 4);
             c.FillRect(11, 14, 1, 3, Shade(kInkRamp, 1));
             c.FillRect(15, 14, 1, 3, Shade(kInkRamp, 1));
             c.Set(11, 14, kTextWhite);
             c.Set(15, 14, kTextWhite);
             Mask scarf(32, 32);
             // The scarf tail's end moves between y 25 and y 21 across the two frames.
             scarf.RoundRect(9, 21, 15, 4, 2).Capsule(22, 23, 27, f ? 21 : 25, 1.6);
             Shaded(c, scarf, HueOf(kRed), 4, 1.5);
             Outline(c, kInk);
             // The label is first drawn in kClear one pixel right and down from the green one. The
             // green text goes on its own canvas so that its outline rings only the letters before
             // it is laid over the face.
             DrawText(c, 9, 26, "1UP", kClear, 1);
             Canvas tag(32, 32);
             DrawText(tag, 8, 25, "1UP", Shade(kGrass, 7), 1, 1);
             Outline(tag, Shade(kForest, 0));
             c.Blit(tag, 0, 0);
         }},
        {5, "key", [](Canvas& c, int f) {
             Mask m(32, 32);
             // A ring with a hole, a 3-wide shaft, and two teeth sticking out to the right.
             m.Circle(11, 11, 6).Circle(11, 11, 3, false).Rect(14, 14, 3, 13).Rect(16, 19, 5, 3).Rect(16, 24, 4, 3);
             Shaded(c, m, HueOf(kGold), 5, 2.0);
             Outline(c, Shade(kOrange, 0));
             Sparkle(c, f, 7, 6);
         }},
        {6, "blue potion", [](Canvas& c, int f) {
             Mask bottle(32, 32);
             bottle.Circle(16, 19, 8).Rect(13, 6, 6, 8);
             Shaded(c, bottle, HueOf(kIce), 6, 3.0);
             Mask liquid(32, 32);
             // The liquid is a smaller disc with the rows above 15 (16 in frame 1) taken away, so
             // its surface shifts one row between frames.
             liquid.Circle(16, 19, 6.5).Rect(0, 0, 32, f ? 16 : 15, false);
             Shaded(c, liquid, HueOf(kRoyal), 5, 2.5);
             Mask cork(32, 32);
             cork.RoundRect(12, 4, 8, 4, 1);
             Shaded(c, cork, HueOf(kWood), 5, 1.5);
             c.Set(12, 16, kTextWhite);
             c.Set(12, 17, kTextWhite);
             Outline(c, Shade(kRoyal, 0));
         }},
        {7, "star", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Polygon(StarPoints(16, 17, f ? 13.0 : 12.0, 5.5, 5));
             Shaded(c, m, HueOf(kGold), 5, 3.0);
             c.FillRect(13, 13, 1, 4, Shade(kInkRamp, 1));
             c.FillRect(18, 13, 1, 4, Shade(kInkRamp, 1));
             Outline(c, Shade(kOrange, 0));
             Sparkle(c, f, 26, 6);
         }},
        {8, "ember charm", [](Canvas& c, int f) {
             Mask m(32, 32);
             // A disc with a five-point flame crown on top. The bright core is 0.5 px taller in
             // frame 1.
             m.Circle(16, 19, 7.5).Polygon({{9, 17}, {13, 5}, {16, 11}, {20, 3}, {23, 17}});
             Shaded(c, m, HueOf(kFire), 5, 3.0);
             Mask core(32, 32);
             core.Ellipse(16, 20, 3.5, f ? 4.5 : 4.0);
             PaintFlat(c, core, 0, 0, Shade(kFire, 7));
             Outline(c, Shade(kCrimson, 0));
         }},
        {9, "frost charm", [](Canvas& c, int f) {
             Mask m(32, 32);
             // Frame 1 passes 0.26 instead of 0 as the last StarPoints argument; the other
             // arguments stay the same.
             m.Polygon(StarPoints(16, 16, 12, 4, 6, f ? 0.26 : 0));
             Shaded(c, m, HueOf(kIce), 5, 2.0, 3.0);
             Mask core(32, 32);
             core.Circle(16, 16, 3.5);
             Shaded(c, core, HueOf(kRoyal), 5, 2.0);
             Outline(c, Shade(kIce, 0));
         }},
        {10, "hourglass", [](Canvas& c, int f) {
             Mask glass(32, 32);
             glass.Polygon({{9, 6}, {23, 6}, {17, 16}, {23, 26}, {9, 26}, {15, 16}});
             Shaded(c, glass, HueOf(kIce), 6, 2.0, 2.0);
             Mask sand(32, 32);
             // The top sand starts at row 8 and the bottom pile peaks at row 21. In frame 1 the
             // top starts at row 9 and the pile peaks at 19 with its base at 24.
             sand.Polygon({{11, f ? 9.0 : 8.0}, {21, f ? 9.0 : 8.0}, {16, 15}});
             sand.Polygon({{12, f ? 24.0 : 25.0}, {16, f ? 19.0 : 21.0}, {20, f ? 24.0 : 25.0}});
             Shaded(c, sand, HueOf(kSand), 5, 1.5);
             c.FillRect(7, 4, 18, 3, Shade(kWood, 4));
             c.FillRect(7, 26, 18, 3, Shade(kWood, 3));
             Outline(c, Shade(kWood, 0));
         }},
        {11, "shield", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Polygon({{7, 6}, {25, 6}, {25, 16}, {16, 27}, {7, 16}});
             m.Ellipse(16, 6, 9, 2.5);
             Shaded(c, m, HueOf(kRoyal), 4, 3.0);
             Mask rim(32, 32);
             // Taking the inner shield shape from the outer one leaves a band about 2 px wide as
             // the rim.
             rim.Polygon({{7, 6}, {25, 6}, {25, 16}, {16, 27}, {7, 16}}).Polygon({{9, 8}, {23, 8}, {23, 15}, {16, 24}, {9, 15}}, false);
             Shaded(c, rim, HueOf(kGold), 5, 1.5);
             Mask emblem(32, 32);
             emblem.Polygon(StarPoints(16, 14, 5, 2.2, 5));
             PaintFlat(c, emblem, 0, 0, Shade(kGold, 6));
             Outline(c, Shade(kRoyal, 0));
             Sparkle(c, f, 10, 9);
         }},
        {12, "swift boots", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.RoundRect(13, 6, 9, 16, 2).RoundRect(7, 18, 16, 8, 3);
             Shaded(c, m, HueOf(kRed), 4, 2.5);
             Mask wing(32, 32);
             // In frame 1 both wing tips are 2 px higher.
             wing.Polygon({{21, 10}, {29, f ? 4.0 : 6.0}, {28, 10}, {30, f ? 9.0 : 11.0}, {22, 15}});
             Shaded(c, wing, GreyHue(), 12, 1.5);
             c.FillRect(7, 24, 16, 2, Shade(kWood, 2));
             Outline(c, Shade(kCrimson, 0));
         }},
        {13, "apple", [](Canvas& c, int f) {
             Mask m(32, 32);
             // Two overlapping discs 6 px apart make the apple's two lobes.
             m.Circle(13, 18, 8).Circle(19, 18, 8);
             Shaded(c, m, HueOf(kRed), 5, 3.5);
             c.FillRect(16, 6, 2, 6, Shade(kWood, 3));
             Mask leaf(32, 32);
             leaf.Ellipse(21, 8, 4, 2);
             Shaded(c, leaf, HueOf(kGrass), 5, 1.5);
             c.Set(11, 13, kTextWhite);
             Outline(c, Shade(kCrimson, 0));
             Sparkle(c, f, 8, 12);
         }},
        {14, "ruby", [](Canvas& c, int f) {
             Mask m(32, 32);
             // The same cut as the blue gem, made wider and taller.
             m.Polygon({{6, 13}, {11, 6}, {21, 6}, {26, 13}, {16, 27}});
             Shaded(c, m, HueOf(kRed), 5, 1.5, 3.5);
             Line(c, 6, 13, 26, 13, Shade(kRed, 7));
             Line(c, 11, 6, 16, 27, Shade(kRed, 3));
             Line(c, 21, 6, 16, 27, Shade(kRed, 6));
             Outline(c, Shade(kCrimson, 0));
             Sparkle(c, f, 9, 9);
         }},
        {15, "bag of gold", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Circle(16, 20, 9).Polygon({{12, 12}, {10, 6}, {16, 9}, {22, 6}, {20, 12}});
             Shaded(c, m, HueOf(kSand), 5, 3.0);
             c.FillRect(12, 11, 8, 2, Shade(kWood, 3));
             DrawText(c, 14, 16, "$", Shade(kGold, 3), 1);
             Mask coin(32, 32);
             coin.Ellipse(25, 26, 3, 2);
             Shaded(c, coin, HueOf(kGold), 5, 1.0);
             Outline(c, Shade(kWood, 0));
             Sparkle(c, f, 25, 22);
         }},
        {16, "scroll", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.RoundRect(8, 8, 16, 16, 1);
             Shaded(c, m, HueOf(kSand), 6, 2.0);
             Mask rolls(32, 32);
             rolls.Capsule(7, 8, 25, 8, 2.2).Capsule(7, 24, 25, 24, 2.2);
             Shaded(c, rolls, HueOf(kSand), 5, 1.5);
             for (int y = 12; y < 22; y += 3) c.FillRect(11, y, 10, 1, Shade(kDirt, 3));
             // The seal moves down one pixel in frame 1.
             c.FillRect(14, 20 + f, 4, 4, Shade(kRed, 4));
             Outline(c, Shade(kWood, 0));
         }},
        {17, "crown", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Polygon({{6, 24}, {6, 11}, {11, 17}, {16, 7}, {21, 17}, {26, 11}, {26, 24}});
             Shaded(c, m, HueOf(kGold), 5, 2.0);
             for (int k = 0; k < 3; ++k) {
                 Mask jewel(32, 32);
                 jewel.Circle(10 + k * 6, 21, 1.8);
                 // The middle jewel is red and the two outer ones are royal.
                 Shaded(c, jewel, HueOf(k == 1 ? kRed : kRoyal), 5, 1.0);
             }
             Outline(c, Shade(kOrange, 0));
             Sparkle(c, f, 16, 5);
         }},
        {18, "bomb", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Circle(15, 19, 9);
             Shaded(c, m, HueOf(kInkRamp), 4, 3.5, 3.0);
             c.FillRect(13, 8, 5, 3, Grey(6));
             Line(c, 17, 8, 21, 4, Shade(kWood, 5));
             // The two fuse-tip pixels swap fire and gold between frames.
             c.Set(22, 3, f ? Shade(kFire, 7) : Shade(kGold, 7));
             c.Set(23, 2, f ? Shade(kGold, 6) : Shade(kFire, 5));
             c.Set(11, 14, Grey(12));
             Outline(c, Shade(kInkRamp, 0));
         }},
        {19, "feather", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Polygon({{8, 26}, {10, 17}, {17, 8}, {25, 5}, {23, 13}, {15, 22}});
             Shaded(c, m, HueOf(kSky), 6, 2.0);
             Line(c, 7, 27, 23, 7, Shade(kSky, 3));
             if (f) Line(c, 12, 20, 14, 18, Shade(kSky, 7));
             Outline(c, Shade(kSky, 1));
         }},
        {20, "lantern", [](Canvas& c, int f) {
             Mask frame(32, 32);
             frame.RoundRect(10, 9, 12, 16, 2);
             Shaded(c, frame, HueOf(kGold), 6, 2.0, 2.0);
             Mask flame(32, 32);
             // The flame is half a pixel taller in frame 1.
             flame.Ellipse(16, 18, 3, f ? 4.5 : 4.0);
             PaintFlat(c, flame, 0, 0, Shade(kFire, 6));
             c.Set(16, 18, kTextWhite);
             c.FillRect(9, 7, 14, 3, Grey(5));
             c.FillRect(9, 24, 14, 3, Grey(5));
             Line(c, 12, 7, 16, 3, Grey(8));
             Line(c, 20, 7, 16, 3, Grey(8));
             Outline(c, Grey(1));
         }},
        {21, "map piece", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Polygon({{6, 8}, {24, 6}, {26, 24}, {18, 22}, {8, 26}});
             Shaded(c, m, HueOf(kSand), 6, 2.0);
             // A red route of two lines ending under a four-pixel diamond around (20, 13).
             Line(c, 10, 20, 14, 14, Shade(kRed, 4));
             Line(c, 14, 14, 20, 15, Shade(kRed, 4));
             c.Set(20, 12, Shade(kRed, 3));
             c.Set(21, 13, Shade(kRed, 3));
             c.Set(19, 13, Shade(kRed, 3));
             c.Set(20, 14, Shade(kRed, 3));
             Outline(c, Shade(kWood, 0));
             Sparkle(c, f, 23, 9);
         }},
        {22, "silver coin", [](Canvas& c, int f) {
             Mask m(32, 32);
             // Frame 1 narrows the coin from 8 to 5 px half width, as the gold coin does.
             m.Ellipse(16, 16, f ? 5.0 : 8.0, 9.0);
             Shaded(c, m, GreyHue(), 10);
             c.FillRect(15, 12, 2, 8, Grey(13));
             Outline(c, Grey(2));
         }},
        {23, "giant mushroom", [](Canvas& c, int f) {
             Mask stem(32, 32);
             stem.RoundRect(12, 15, 8, 12, 3);
             Shaded(c, stem, HueOf(kSand), 6);
             Mask cap(32, 32);
             // The cap ellipse is cut off below row 16, so the stem shows beneath it.
             cap.Ellipse(16, 15, 12, 10).Rect(0, 16, 32, 32, false);
             Shaded(c, cap, HueOf(kPurple), 5);
             for (int k = 0; k < 3; ++k) {
                 Mask spot(32, 32);
                 spot.Circle(10 + k * 6, 10 - (k == 1 ? 2 : 0), 1.8);
                 Shaded(c, spot, GreyHue(), 13, 1.0);
             }
             c.FillRect(14, 19, 1, 2, Shade(kInkRamp, 1));
             c.FillRect(17, 19, 1, 2, Shade(kInkRamp, 1));
             Outline(c, Shade(kPurple, 0));
             Sparkle(c, f, 25, 5);
         }},
        {24, "magic orb", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Circle(16, 15, 9);
             Shaded(c, m, HueOf(kPurple), 5, 4.0);
             Mask swirl(32, 32);
             // The swirl is wide and flat in frame 0 and tall and narrow in frame 1.
             swirl.Ellipse(15, 14, f ? 4.0 : 5.0, f ? 5.0 : 3.5);
             PaintFlat(c, swirl, 0, 0, Shade(kPink, 6));
             c.FillRect(10, 25, 12, 3, Shade(kWood, 3));
             c.Set(12, 10, kTextWhite);
             Outline(c, Shade(kPurple, 0));
         }},
        {25, "bell", [](Canvas& c, int f) {
             Mask m(32, 32);
             // The body shifts one pixel left or right, and the clapper shifts the other way.
             int sway = f ? 1 : -1;
             m.Polygon({{9.0 + sway, 23}, {11.0 + sway, 12}, {16.0 + sway, 7}, {21.0 + sway, 12}, {23.0 + sway, 23}});
             m.Ellipse(16 + sway, 23, 8, 2.5);
             Shaded(c, m, HueOf(kGold), 5, 3.0);
             Mask clapper(32, 32);
             clapper.Circle(16 - sway, 26, 2);
             Shaded(c, clapper, HueOf(kOrange), 4, 1.0);
             Outline(c, Shade(kOrange, 0));
         }},
        {26, "ring", [](Canvas& c, int f) {
             Mask m(32, 32);
             // The inner ellipse is removed, leaving a band with a water-coloured stone on top.
             m.Ellipse(16, 19, 8, 7).Ellipse(16, 19, 5, 4.5, false);
             Shaded(c, m, HueOf(kGold), 5, 1.5);
             Mask stone(32, 32);
             stone.Polygon({{12, 11}, {16, 6}, {20, 11}, {16, 14}});
             Shaded(c, stone, HueOf(kWater), 6, 1.0);
             Outline(c, Shade(kOrange, 0));
             Sparkle(c, f, 16, 5);
         }},
        {27, "sweet bun", [](Canvas& c, int f) {
             Mask m(32, 32);
             m.Ellipse(16, 18, 11, 8);
             Shaded(c, m, HueOf(kSand), 5, 3.5);
             Mask icing(32, 32);
             icing.Ellipse(16, 15, 9, 4.5);
             Shaded(c, icing, HueOf(kPink), 6, 2.0);
             c.Set(13, 14, Shade(kRed, 5));
             c.Set(18, 13, Shade(kGold, 6));
             c.Set(16, 16, Shade(kRoyal, 5));
             Outline(c, Shade(kWood, 0));
             Sparkle(c, f, 24, 9);
         }},
        {28, "thunder flask", [](Canvas& c, int f) {
             Mask bottle(32, 32);
             bottle.RoundRect(9, 11, 14, 16, 4).Rect(13, 5, 6, 7);
             Shaded(c, bottle, HueOf(kIce), 6, 2.5);
             Mask liquid(32, 32);
             liquid.RoundRect(10, 15, 12, 11, 3);
             Shaded(c, liquid, HueOf(kGold), 6, 2.0);
             // The three bolt lines are white in frame 1 and dark gold in frame 0.
             Line(c, 17, 14, 13, 20, f ? kTextWhite : Shade(kGold, 3));
             Line(c, 13, 20, 18, 21, f ? kTextWhite : Shade(kGold, 3));
             Line(c, 18, 21, 14, 26, f ? kTextWhite : Shade(kGold, 3));
             c.FillRect(12, 3, 8, 3, Shade(kWood, 4));
             Outline(c, Shade(kRoyal, 0));
         }},
        {29, "castle key", [](Canvas& c, int f) {
             Mask m(32, 32);
             // A four-point star bow with a hole, a shaft, and two teeth.
             m.Polygon(StarPoints(10, 11, 7, 4, 4, 0.4)).Circle(10, 11, 2.2, false).Rect(13, 14, 4, 14).Rect(16, 19, 6, 3).Rect(16, 25, 5, 3);
             Shaded(c, m, HueOf(kCrimson), 5, 2.0);
             Outline(c, Shade(kCrimson, 0));
             Sparkle(c, f, 6, 5);
         }},
    };
}

}  // namespace

// Each output pixel comes from a 2 x 2 block: fewer than two opaque pixels leave it empty,
// otherwise the most common colour wins. The map walks colours in ascending order and only a
// larger count replaces best, so ties go to the lowest colour value. For example, {A, A, B, clear}
// gives A, {A, B, clear, clear} gives the lower of A and B, and a lone pixel vanishes. Odd sizes
// drop the last row or column.
Canvas HalfSize(const Canvas& big) {
    Canvas out(big.Width() / 2, big.Height() / 2);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            std::map<uint8_t, int> count;
            int opaque = 0;
            for (int k = 0; k < 4; ++k) {
                uint8_t c = big.Get(2 * x + (k & 1), 2 * y + (k >> 1));
                if (c != kClear) {
                    ++opaque;
                    ++count[c];
                }
            }
            if (opaque < 2) continue;
            uint8_t best = kClear;
            int bestCount = 0;
            for (const auto& [c, n] : count)
                if (n > bestCount || (n == bestCount && c < best)) {
                    best = c;
                    bestCount = n;
                }
            out.Set(x, y, best);
        }
    return out;
}

// Scans the list for number. An unknown number, 0 included, returns the blank cell, and the list
// is rebuilt on each call.
Canvas ItemPicture(int number, int frame) {
    Canvas cell(32, 32);
    for (const ItemDef& def : Items())
        if (def.number == number) def.draw(cell, frame);
    return cell;
}

void AddItemSheets(AssetSet& out) {
    // The sheet holds two 64-px columns of 15 rows each. The mini sheet has the same layout at
    // half size.
    Canvas sheet(128, 480, kClear), mini(64, 240, kClear);
    // Graphic 0 has no ItemDef, so only this note marks its blank strip.
    out.Cells().Note("bmp/Item.bmp", 0, 0, 64, 32, "item 0: no item (blank)", "runtime: graphic 0 = nothing");
    for (const ItemDef& def : Items()) {
        // Column is number / 15 and row is number % 15. Item 14 goes to (0, 448), item 15 to (64,
        // 0), and item 29 to (64, 448); the two frames sit at x and x + 32.
        int x = (def.number / 15) * 64, y = (def.number % 15) * 32;
        for (int f = 0; f < 2; ++f) {
            Canvas cell(32, 32);
            def.draw(cell, f);
            sheet.Blit(cell, x + f * 32, y, false);
            // The mini cell is reduced from the same drawn cell, so both sheets show identical
            // frames. x / 2 + 16 f and y / 2 give the half-size layout.
            mini.Blit(HalfSize(cell), x / 2 + f * 16, y / 2, false);
        }
        out.Cells().Note("bmp/Item.bmp", x, y, 64, 32, "item " + std::to_string(def.number) + ": " + def.name,
                         "item graphic kind 2 (two frames)");
    }
    out.Cells().Note("bmp/Item_Mini.bmp", 0, 0, 64, 240, "the items at half size, same order (16 x 16 cells, two frames)",
                     "item pick-up sign (half-size item graphic)");
    out.AddPicture("bmp/Item.bmp", sheet);
    out.AddPicture("bmp/Item_Mini.bmp", mini);
}

}  // namespace demo
