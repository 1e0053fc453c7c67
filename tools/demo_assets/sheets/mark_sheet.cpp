// "bmp/Mark.bmp": 120 marks of 32 x 32 drawn over blocks, characters and
// items; mark n at ((n / 15) 32, (n % 15) 32). Each mark is a small badge in
// the middle of its cell so the thing under it still shows.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "generators.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/items.h"
#include "sheets/star_shape.h"

namespace demo {
namespace {

void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 2.5, double gain = 2.8) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// Draws text as a shaded, outlined glyph in the middle of an otherwise clear cell.
Canvas Glyph(const std::string& text, Ramp fill) {
    Canvas c(32, 32);
    // A single character uses scale 3. Longer text drops to scale 2, which keeps strings such as
    // OFF smaller.
    int scale = text.size() > 1 ? 2 : 3;
    Mask m = TextMask(text, scale, 1, 0);
    Mask placed(32, 32);
    // Integer division puts any odd leftover pixel on the right or the bottom.
    placed.Union(m, (32 - m.Width()) / 2, (32 - m.Height()) / 2);
    Shaded(c, placed, HueOf(fill), 6, 1.5, 2.0);
    Outline(c, kInk);
    return c;
}

Canvas Arrow(double angleDeg, Ramp fill, bool twin = false) {
    Canvas c(32, 32);
    // Converts degrees to radians. dy is negated because canvas y grows downward, so 90 points up.
    // (px, py) is the unit vector perpendicular to the direction.
    double a = angleDeg * 3.14159265358979 / 180.0;
    double dx = std::cos(a), dy = -std::sin(a), px = -dy, py = dx;
    // P maps a point given along and across the arrow to canvas coordinates around the centre (16,
    // 16).
    auto P = [&](double along, double across) { return Point{16 + dx * along + px * across, 16 + dy * along + py * across}; };
    Mask m(32, 32);
    for (int k = 0; k < (twin ? 2 : 1); ++k) {
        // The twin arrow draws two copies shifted by -4 and +5 along the direction. Their tips
        // fall at 6 and 15, so the heads sit 9 pixels apart.
        double shift = twin ? (k ? 5 : -4) : 0;
        // The seven points go from the tip at 10 to the back corners of the head at 1 with
        // half-width 8, then along a shaft of half-width 3.5 back to -9.
        m.Polygon({P(10 + shift, 0), P(1 + shift, 8), P(1 + shift, 3.5), P(-9 + shift, 3.5), P(-9 + shift, -3.5), P(1 + shift, -3.5), P(1 + shift, -8)});
    }
    Shaded(c, m, HueOf(fill), 5, 2.0);
    Outline(c, kInk);
    return c;
}

// The caller's build function fills an empty 32 x 32 mask. The mask is then shaded from shade base
// in fill and outlined in ink.
Canvas Shape(const std::function<void(Mask&)>& build, Ramp fill, int base = 5) {
    Canvas c(32, 32);
    Mask m(32, 32);
    build(m);
    Shaded(c, m, HueOf(fill), base, 2.5);
    Outline(c, kInk);
    return c;
}

// A ring of radius 5.5 with a hole of radius 2.5, a shaft 11 rows long starting at (15, 15), and
// two teeth to its right at rows 19 and 23.
Canvas Key(Ramp r) {
    return Shape([](Mask& m) { m.Circle(12, 12, 5.5).Circle(12, 12, 2.5, false).Rect(15, 15, 3, 11).Rect(17, 19, 4, 2).Rect(17, 23, 3, 2); }, r);
}
Canvas Lock(Ramp r) {
    Canvas c(32, 32);
    Mask shackle(32, 32);
    // The shackle is an elliptical ring with everything from row 14 down cut away. The body
    // painted next starts at that same row. The shackle is always grey, whatever the ramp.
    shackle.Ellipse(16, 12, 6, 6.5).Ellipse(16, 12, 3.5, 4.0, false).Rect(0, 14, 32, 32, false);
    Shaded(c, shackle, GreyHue(), 10, 1.5);
    Mask body(32, 32);
    body.RoundRect(9, 14, 14, 12, 2);
    Shaded(c, body, HueOf(r), 5, 2.5);
    // The keyhole is a 2 x 4 ink slot painted after the shading.
    c.FillRect(15, 18, 2, 4, Shade(kInkRamp, 1));
    Outline(c, kInk);
    return c;
}
// A five-point gem with a flat top between x 13 and 19 and its point at (16, 24).
Canvas Gem(Ramp r) {
    return Shape([](Mask& m) { m.Polygon({{9, 13}, {13, 8}, {19, 8}, {23, 13}, {16, 24}}); }, r);
}
// group selects colours through BoxColour: colour 1 for the disc and colour 0 for a highlight
// offset up and left. One white pixel sits at (13, 13).
Canvas Dot(int group) {
    Canvas c(32, 32);
    Mask m(32, 32);
    m.Circle(16, 16, 7);
    PaintFlat(c, m, 0, 0, BoxColour(group, 1));
    Mask hi(32, 32);
    hi.Circle(14, 14, 3);
    PaintFlat(c, hi, 0, 0, BoxColour(group, 0));
    c.Set(13, 13, kTextWhite);
    Outline(c, kInk);
    return c;
}
// Frame 0 of an item picture. Item numbers outside 1..29 give a blank mark.
Canvas ItemMark(int item) {
    return ItemPicture(item, 0);
}
// A rounded balloon with a tail toward the lower left, shaded grey and outlined. The inner text is
// scale 2, centred on x 16 at row 7, and painted after the outline, so it gets no ink edge of its
// own.
Canvas Bubble(const std::string& inner, Ramp ink) {
    Canvas c(32, 32);
    Mask m(32, 32);
    m.RoundRect(4, 5, 24, 17, 6).Polygon({{9, 20}, {8, 27}, {15, 21}});
    Shaded(c, m, GreyHue(), 13, 3.0, 1.5);
    Outline(c, kInk);
    Mask t = TextMask(inner, 2, 1, 0);
    PaintFlat(c, t, 16 - t.Width() / 2, 7, Shade(ink, 3));
    return c;
}

// Each entry pairs a name with a drawing function, in sheet order. The position in this vector is
// the mark number, so adding or removing an entry renumbers every later mark. AddMarkSheet
// requires exactly 120 entries.
std::vector<std::pair<std::string, std::function<Canvas()>>> Marks() {
    std::vector<std::pair<std::string, std::function<Canvas()>>> v;
    v.push_back({"exclamation", [] { return Glyph("!", kGold); }});
    v.push_back({"question", [] { return Glyph("?", kGold); }});
    v.push_back({"arrow up", [] { return Arrow(90, kGrass); }});
    v.push_back({"arrow down", [] { return Arrow(270, kGrass); }});
    v.push_back({"arrow left", [] { return Arrow(180, kGrass); }});
    v.push_back({"arrow right", [] { return Arrow(0, kGrass); }});
    v.push_back({"heart", [] { return Shape([](Mask& m) { m.Polygon(HeartPoints(16, 16, 9)); }, kRed); }});
    v.push_back({"star", [] { return Shape([](Mask& m) { m.Polygon(StarPoints(16, 17, 10, 4.2, 5)); }, kGold); }});
    v.push_back({"key", [] { return Key(kGold); }});
    v.push_back({"lock", [] { return Lock(kGold); }});
    v.push_back({"skull", [] {
                     // The skull is a disc over a rounded jaw, with eye holes and a nose painted
                     // in ink after the outline.
                     Canvas c = Shape([](Mask& m) { m.Circle(16, 14, 8).RoundRect(11, 18, 10, 7, 2); }, kSand, 6);
                     c.FillRect(11, 12, 4, 4, Shade(kInkRamp, 1));
                     c.FillRect(18, 12, 4, 4, Shade(kInkRamp, 1));
                     c.FillRect(15, 18, 2, 2, Shade(kInkRamp, 1));
                     return c;
                 }});
    v.push_back({"coin", [] { return ItemMark(1); }});
    v.push_back({"circle", [] { return Shape([](Mask& m) { m.Circle(16, 16, 10).Circle(16, 16, 6, false); }, kRed); }});
    v.push_back({"cross", [] { return Shape([](Mask& m) { m.Capsule(8, 8, 24, 24, 3).Capsule(24, 8, 8, 24, 3); }, kRoyal); }});
    v.push_back({"check", [] { return Shape([](Mask& m) { m.Capsule(7, 16, 13, 23, 3).Capsule(13, 23, 25, 8, 3); }, kGrass); }});
    // Digits take marks 15 to 24 and letters marks 25 to 50. Each lambda captures its loop value
    // by copy, so every mark keeps its own character.
    for (int d = 0; d <= 9; ++d) v.push_back({"digit " + std::to_string(d), [d] { return Glyph(std::to_string(d), kIce); }});
    for (char ch = 'A'; ch <= 'Z'; ++ch) v.push_back({std::string("letter ") + ch, [ch] { return Glyph(std::string(1, ch), kSky); }});
    v.push_back({"arrow up-left", [] { return Arrow(135, kGrass); }});
    v.push_back({"arrow up-right", [] { return Arrow(45, kGrass); }});
    v.push_back({"arrow down-left", [] { return Arrow(225, kGrass); }});
    v.push_back({"arrow down-right", [] { return Arrow(315, kGrass); }});
    v.push_back({"double arrow up", [] { return Arrow(90, kOrange, true); }});
    v.push_back({"double arrow down", [] { return Arrow(270, kOrange, true); }});
    v.push_back({"double arrow left", [] { return Arrow(180, kOrange, true); }});
    v.push_back({"double arrow right", [] { return Arrow(0, kOrange, true); }});
    v.push_back({"speech bubble", [] { return Bubble("...", kInkRamp); }});
    v.push_back({"sleeping", [] {
                     Canvas c = Glyph("Z", kSky);
                     Mask small = TextMask("Z", 1, 1, 0);
                     // A scale-1 Z in sky shade 6 is painted at (24, 3) after the big glyph's
                     // outline, so it has no ink edge.
                     PaintFlat(c, small, 24, 3, Shade(kSky, 6));
                     return c;
                 }});
    v.push_back({"music note", [] { return Shape([](Mask& m) { m.Ellipse(12, 22, 4.5, 3.5).Rect(15, 6, 3, 16).Polygon({{16, 6}, {25, 9}, {25, 13}, {16, 10}}); }, kPurple); }});
    v.push_back({"sweat drop", [] { return Shape([](Mask& m) { m.Circle(16, 19, 6).Polygon({{10.5, 17}, {16, 5}, {21.5, 17}}); }, kWater); }});
    v.push_back({"anger", [] {
                     return Shape([](Mask& m) {
                         for (int k = 0; k < 4; ++k) {
                             // Four strokes run at the diagonals (0.78 rad is close to a quarter
                             // of pi). Each goes from radius 3 to 9, leaving a gap at the centre.
                             double a = k * 3.14159265358979 / 2 + 0.78;
                             m.Capsule(16 + std::cos(a) * 3, 16 + std::sin(a) * 3, 16 + std::cos(a) * 9, 16 + std::sin(a) * 9, 2.2);
                         }
                     }, kRed);
                 }});
    v.push_back({"sparkle", [] { return Shape([](Mask& m) { m.Polygon(StarPoints(16, 16, 11, 2.5, 4)); }, kGold, 6); }});
    v.push_back({"alert bubble", [] { return Bubble("!", kRed); }});
    v.push_back({"question bubble", [] { return Bubble("?", kRoyal); }});
    // The names include the ramp's numeric value through std::to_string, so they follow the Ramp
    // values rather than colour words.
    for (Ramp r : {kRed, kRoyal, kGrass, kGold}) v.push_back({"key, colour " + std::to_string(r), [r] { return Key(r); }});
    for (Ramp r : {kRed, kRoyal, kGrass, kGold}) v.push_back({"lock, colour " + std::to_string(r), [r] { return Lock(r); }});
    for (Ramp r : {kRed, kRoyal, kGrass, kGold, kPurple, kWater, kPink, kOrange})
        v.push_back({"gem, colour " + std::to_string(r), [r] { return Gem(r); }});
    v.push_back({"fire", [] { return ItemMark(8); }});
    v.push_back({"ice", [] { return ItemMark(9); }});
    v.push_back({"leaf", [] { return Shape([](Mask& m) { m.Ellipse(16, 16, 10, 5); }, kGrass); }});
    v.push_back({"water drop", [] { return Shape([](Mask& m) { m.Circle(16, 19, 6.5).Polygon({{10, 17}, {16, 5}, {22, 17}}); }, kWater); }});
    v.push_back({"lightning", [] { return Shape([](Mask& m) { m.Polygon({{18, 4}, {9, 18}, {15, 18}, {13, 28}, {23, 13}, {17, 13}}); }, kGold, 6); }});
    v.push_back({"eye", [] {
                     // The eye is a light grey ellipse with a flat royal iris and a 2 x 2 pupil
                     // painted after the outline.
                     Canvas c = Shape([](Mask& m) { m.Ellipse(16, 16, 11, 6.5); }, kGreyLight, 6);
                     Mask iris(32, 32);
                     iris.Circle(16, 16, 4);
                     PaintFlat(c, iris, 0, 0, Shade(kRoyal, 4));
                     c.FillRect(15, 15, 2, 2, Shade(kInkRamp, 0));
                     return c;
                 }});
    v.push_back({"shield", [] { return ItemMark(11); }});
    v.push_back({"sword", [] { return Shape([](Mask& m) { m.Capsule(9, 23, 23, 9, 1.8).Capsule(8, 19, 13, 24, 1.5).Circle(7, 25, 2); }, kGreyLight, 6); }});
    for (int g = 0; g < 8; ++g) v.push_back({"coloured dot " + std::to_string(g), [g] { return Dot(g); }});
    v.push_back({"crown", [] { return ItemMark(17); }});
    v.push_back({"bomb", [] { return ItemMark(18); }});
    v.push_back({"hourglass", [] { return ItemMark(10); }});
    v.push_back({"bell", [] { return ItemMark(25); }});
    v.push_back({"potion", [] { return ItemMark(6); }});
    v.push_back({"map", [] { return ItemMark(21); }});
    v.push_back({"house", [] { return Shape([](Mask& m) { m.Polygon({{6, 15}, {16, 6}, {26, 15}}).Rect(9, 15, 14, 11); }, kWood); }});
    v.push_back({"door", [] { return Shape([](Mask& m) { m.Rect(10, 10, 12, 16).Circle(16, 10, 6); }, kWood, 4); }});
    v.push_back({"target", [] { return Shape([](Mask& m) { m.Circle(16, 16, 10).Circle(16, 16, 7, false).Circle(16, 16, 4); }, kRed); }});
    v.push_back({"pointing hand", [] { return Shape([](Mask& m) { m.RoundRect(12, 14, 12, 10, 3).Capsule(6, 16, 14, 16, 1.8); }, kSkin); }});
    v.push_back({"footprints", [] { return Shape([](Mask& m) { m.Ellipse(11, 20, 3, 5).Ellipse(21, 12, 3, 5); }, kDirt); }});
    v.push_back({"ladder", [] { return Shape([](Mask& m) { m.Rect(10, 5, 3, 22).Rect(19, 5, 3, 22).Rect(13, 9, 6, 2).Rect(13, 15, 6, 2).Rect(13, 21, 6, 2); }, kWood); }});
    v.push_back({"up and down", [] {
                     return Shape([](Mask& m) { m.Polygon({{16, 3}, {23, 11}, {9, 11}}).Polygon({{16, 29}, {23, 21}, {9, 21}}).Rect(14, 10, 4, 12); }, kOrange);
                 }});
    v.push_back({"left and right", [] {
                     return Shape([](Mask& m) { m.Polygon({{3, 16}, {11, 9}, {11, 23}}).Polygon({{29, 16}, {21, 9}, {21, 23}}).Rect(10, 14, 12, 4); }, kOrange);
                 }});
    v.push_back({"flag", [] {
                     Canvas c = Shape([](Mask& m) { m.Polygon({{12, 6}, {25, 10}, {12, 15}}); }, kRed);
                     // The pole is painted after Shape has outlined the cloth, so Outline runs
                     // again to edge the pole too.
                     c.FillRect(10, 5, 2, 21, Grey(11));
                     Outline(c, kInk);
                     return c;
                 }});
    // Cutting an offset disc out of a larger one leaves a crescent.
    v.push_back({"moon", [] { return Shape([](Mask& m) { m.Circle(16, 16, 10).Circle(21, 13, 8, false); }, kGold, 6); }});
    v.push_back({"ON", [] { return Glyph("ON", kGrass); }});
    v.push_back({"OFF", [] { return Glyph("OFF", kRed); }});
    v.push_back({"GO", [] { return Glyph("GO", kGold); }});
    v.push_back({"END", [] { return Glyph("END", kPink); }});
    v.push_back({"boxed question", [] {
                     Canvas c(32, 32);
                     Mask box(32, 32);
                     box.RoundRect(6, 6, 20, 20, 3);
                     Shaded(c, box, HueOf(kRoyal), 4, 2.0);
                     Mask q = TextMask("?", 2, 1, 0);
                     // A white question mark, centred on x 16 at row 9, is painted before the
                     // final outline.
                     PaintFlat(c, q, 16 - q.Width() / 2, 9, kTextWhite);
                     Outline(c, kInk);
                     return c;
                 }});
    return v;
}

}  // namespace

void AddMarkSheet(AssetSet& out) {
    const std::string path = "bmp/Mark.bmp";
    auto marks = Marks();
    // A wrong count would shift marks into the wrong cells or leave cells empty, so the build
    // stops and reports the actual count.
    if (marks.size() != 120) throw std::runtime_error("the mark sheet needs 120 marks, has " + std::to_string(marks.size()));
    // 256 x 480 holds 8 columns by 15 rows of 32-pixel cells, which is exactly 120.
    Canvas sheet(256, 480, kClear);
    for (size_t n = 0; n < marks.size(); ++n) {
        // Marks fill each column from top to bottom first. For example, mark 16 lands in column 1,
        // row 1, at (32, 32).
        int x = static_cast<int>(n / 15) * 32, y = static_cast<int>(n % 15) * 32;
        sheet.Blit(marks[n].second(), x, y, false);
        // Records each cell's rectangle in the asset set's cell notes, with its number and name.
        out.Cells().Note(path, x, y, 32, 32, "mark " + std::to_string(n) + ": " + marks[n].first, "mark number of blocks, characters, items");
    }
    // The sheet is added only after every cell has been drawn and noted.
    out.AddPicture(path, sheet);
}

}  // namespace demo
