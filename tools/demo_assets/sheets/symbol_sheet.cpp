// "bmp/Symbol.bmp": the icons that text draws for the lower-case letters a to
// z, one 16 x 16 cell per letter at x = 16 (letter - 'a'), y = 0, for the
// 16-dot font of messages and popups. (The 10-dot and 32-dot fonts read the
// same strip with their own cell size, so texts in those fonts should not use
// lower-case letters.)
#include <functional>
#include <string>

#include "generators.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/items.h"
#include "sheets/star_shape.h"

namespace demo {
namespace {

// Same as the sword sheet's helper but with a softer default gain of 2.5; paints the whole mask at
// the canvas origin.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 1.5, double gain = 2.5) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// Round coin-like button: a shaded disc of radius 7 centred in the 16 x 16 cell, the label's text
// mask painted white at (6, 4), then outlined.
Canvas Button(const std::string& label, Ramp r) {
    Canvas c(16, 16);
    Mask m(16, 16);
    m.Circle(8, 8, 7);
    Shaded(c, m, HueOf(r), 4, 3.0);
    Mask t = TextMask(label, 1, 1, 0);
    PaintFlat(c, t, 6, 4, kTextWhite);
    Outline(c, kInk);
    return c;
}
// Rotates the up-arrow polygon about (8, 8) dir quarter turns; each (x, y) -> (-y, x) is clockwise
// on a y-down canvas, so the tip (0, -7) becomes (7, 0) for dir 1, pointing right.
Canvas Arrow(int dir) {  // 0 up 1 right 2 down 3 left
    Canvas c(16, 16);
    Mask m(16, 16);
    std::vector<Point> up{{8, 1}, {15, 8}, {11, 8}, {11, 15}, {5, 15}, {5, 8}, {1, 8}};
    for (Point& p : up) {
        double x = p.x - 8, y = p.y - 8;
        for (int k = 0; k < dir; ++k) {
            double t = x;
            x = -y;
            y = t;
        }
        p = {8 + x, 8 + y};
    }
    m.Polygon(up);
    Shaded(c, m, HueOf(kGrass), 5);
    Outline(c, kInk);
    return c;
}
// Frame 0 of an item picture shrunk to half size to fit the 16-pixel cell.
Canvas Small(int item) { return HalfSize(ItemPicture(item, 0)); }
// The caller's lambda fills the mask; the result is shaded in the ramp's hue at level base and
// outlined in ink.
Canvas Shape(const std::function<void(Mask&)>& build, Ramp r, int base = 5) {
    Canvas c(16, 16);
    Mask m(16, 16);
    build(m);
    Shaded(c, m, HueOf(r), base);
    Outline(c, kInk);
    return c;
}

// Order is meaningful: entry i becomes the icon for letter 'a' + i, so the 26 entries map a to z
// and inserting or moving one shifts every later letter.
std::vector<std::pair<std::string, Canvas>> Icons() {
    std::vector<std::pair<std::string, Canvas>> v;
    v.push_back({"button 1", Button("1", kGrass)});
    v.push_back({"button 2", Button("2", kRed)});
    v.push_back({"coin", Small(1)});
    v.push_back({"arrow down", Arrow(2)});
    // Eyes and nose are painted after shading and outlining so they sit on top of the skull's
    // fill.
    Canvas skull = Shape([](Mask& m) { m.Circle(8, 7, 6).RoundRect(5, 10, 6, 5, 1); }, kSand, 6);
    skull.FillRect(5, 6, 2, 3, Shade(kInkRamp, 1));
    skull.FillRect(9, 6, 2, 3, Shade(kInkRamp, 1));
    skull.Set(7, 11, Shade(kInkRamp, 1));
    skull.Set(8, 11, Shade(kInkRamp, 1));
    v.push_back({"enemy (skull)", skull});
    v.push_back({"fire", Small(8)});
    v.push_back({"gem", Small(2)});
    v.push_back({"heart", Small(3)});
    v.push_back({"potion", Small(6)});
    v.push_back({"jump (spring)", Shape([](Mask& m) { m.Rect(3, 2, 10, 3).Rect(5, 5, 2, 8).Rect(9, 5, 2, 8).Rect(2, 13, 12, 2); }, kRed)});
    v.push_back({"key", Small(5)});
    v.push_back({"arrow left", Arrow(3)});
    v.push_back({"music note", Shape([](Mask& m) { m.Ellipse(6, 12, 3, 2.2).Rect(8, 2, 2, 10).Rect(8, 2, 6, 2); }, kPurple)});
    v.push_back({"button 3", Button("3", kRoyal)});
    v.push_back({"circle (yes)", Shape([](Mask& m) { m.Circle(8, 8, 6.5).Circle(8, 8, 3.5, false); }, kRed)});
    v.push_back({"the hero", Small(4)});
    v.push_back({"question", Shape([](Mask& m) { m.Union(TextMask("?", 2, 1, 0), 3, 1); }, kGold, 6)});
    v.push_back({"arrow right", Arrow(1)});
    v.push_back({"star", Small(7)});
    v.push_back({"hourglass", Small(10)});
    v.push_back({"arrow up", Arrow(0)});
    v.push_back({"button 4", Button("4", kGold)});
    v.push_back({"warning", Shape([](Mask& m) { m.Polygon({{8, 1}, {15, 14}, {1, 14}}); }, kGold, 5)});
    v.push_back({"cross", Shape([](Mask& m) { m.Capsule(3, 3, 13, 13, 2).Capsule(13, 3, 3, 13, 2); }, kRoyal)});
    v.push_back({"check", Shape([](Mask& m) { m.Capsule(2, 8, 6, 12, 2).Capsule(6, 12, 14, 3, 2); }, kGrass)});
    v.push_back({"sleeping", Shape([](Mask& m) { m.Union(TextMask("Z", 2, 1, 0), 3, 1); }, kSky, 6)});
    // the warning sign gets its exclamation mark
    Canvas& warn = v[22].second;
    warn.FillRect(7, 5, 2, 5, Shade(kInkRamp, 1));
    warn.FillRect(7, 11, 2, 2, Shade(kInkRamp, 1));
    return v;
}

}  // namespace

// Each icon is blitted at x = 16 i into a 416 x 16 strip that starts fully clear, and a cell note
// records its letter and name.
void AddSymbolSheet(AssetSet& out) {
    auto icons = Icons();
    Canvas strip(16 * 26, 16, kClear);
    for (size_t i = 0; i < icons.size(); ++i) {
        strip.Blit(icons[i].second, static_cast<int>(i) * 16, 0, false);
        out.Cells().Note("bmp/Symbol.bmp", static_cast<int>(i) * 16, 0, 16, 16,
                         std::string("letter ") + static_cast<char>('a' + i) + ": " + icons[i].first,
                         "text drawing: lower-case letters become icons (16-dot font)");
    }
    // The picture is added only after every cell has been copied in.
    out.AddPicture("bmp/Symbol.bmp", strip);
}

}  // namespace demo
