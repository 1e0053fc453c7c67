// Sword pictures in "bmp/sword": for each weapon a picture facing left
// (*_L.bmp) and the same frames mirrored in place facing right (*_R.bmp), so
// that a sword type's frame rectangles are the same in both pictures.
//  Blade: three 48 x 48 frames of a slash at y 0 (x 0, 48, 96): high, level, low.
//  Spear: two 64 x 24 frames of a thrust at y 0 (x 0, 64).
//  Axe:   three 64 x 64 frames of an overhead chop at y 0 (x 0, 64, 128).
#include <cmath>
#include <string>

#include "generators.h"
#include "image/mask.h"
#include "image/paint.h"

namespace demo {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 1.5, double gain = 3.0) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// A swoosh: the part of a ring between two angles (degrees counter-clockwise
// from the right, so 90 is up and 180 is ahead of a left-facing fighter),
// brightest at its leading edge.
void Swoosh(Canvas& c, double cx, double cy, double r, double width, double from, double to, Ramp hue) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
            double d = std::sqrt(dx * dx + dy * dy);
            if (d > r || d < r - width) continue;
            double a = std::atan2(dy, dx) * 180 / kPi;
            if (a < 0) a += 360;
            double along = (a - from) / (to - from);
            if (along < 0 || along > 1) continue;
            double outer = (d - (r - width)) / width;
            int level = along > 0.8 ? 7 : along > 0.45 ? 6 : 4;
            if (outer < 0.3) --level;
            c.Set(x, y, Shade(hue, level));
        }
}

void Blade(Canvas& c, double hx, double hy, double angle, double len) {
    double dx = std::cos(angle * kPi / 180), dy = -std::sin(angle * kPi / 180);
    Mask grip(c.Width(), c.Height());
    grip.Capsule(hx - dx * 3, hy - dy * 3, hx + dx * 1, hy + dy * 1, 1.3);
    Shaded(c, grip, HueOf(kRed), 4);
    Mask b(c.Width(), c.Height());
    b.Capsule(hx + dx * 3, hy + dy * 3, hx + dx * len, hy + dy * len, 1.5);
    Shaded(c, b, GreyHue(), 12);
    Mask g(c.Width(), c.Height());
    g.Capsule(hx + dx * 2 - dy * 3.5, hy + dy * 2 + dx * 3.5, hx + dx * 2 + dy * 3.5, hy + dy * 2 - dx * 3.5, 1.1);
    Shaded(c, g, HueOf(kGold), 5);
}

Canvas BladeFrames() {
    Canvas c(144, 48);
    const double sweep[3][2] = {{70, 115}, {100, 185}, {170, 245}};
    const double blade[3] = {115, 180, 240};
    for (int f = 0; f < 3; ++f) {
        Canvas cell(48, 48);
        Swoosh(cell, 40, 24, 27, 10, sweep[f][0], sweep[f][1], kIce);
        Blade(cell, 40, 24, blade[f], 24);
        Outline(cell, Shade(kRoyal, 2));
        c.Blit(cell, f * 48, 0);
    }
    return c;
}

Canvas SpearFrames() {
    Canvas c(128, 24);
    for (int f = 0; f < 2; ++f) {
        Canvas cell(64, 24);
        double reach = f ? 4 : 18;
        Mask shaft(64, 24);
        shaft.Capsule(reach + 8, 12, 63, 12, 1.2);
        Shaded(cell, shaft, HueOf(kWood), 4);
        Mask tip(64, 24);
        tip.Polygon({{reach, 12}, {reach + 10, 8}, {reach + 9, 12}, {reach + 10, 16}});
        Shaded(cell, tip, GreyHue(), 12);
        if (f) {
            for (int k = 0; k < 3; ++k) cell.FillRect(reach + 14 + k * 10, 6 + k * 5, 8, 1, Shade(kIce, 7));
        }
        Outline(cell, Shade(kInkRamp, 1));
        c.Blit(cell, f * 64, 0);
    }
    return c;
}

Canvas AxeFrames() {
    Canvas c(192, 64);
    const double angles[3] = {120, 60, 0};
    for (int f = 0; f < 3; ++f) {
        Canvas cell(64, 64);
        if (f > 0) Swoosh(cell, 44, 44, 36, 9, angles[f - 1] + 20, angles[f] - 10, kOrange);
        double a = angles[f] * kPi / 180;
        double hx = 44 - std::cos(a) * 30, hy = 44 - std::sin(a) * 30;
        Mask handle(64, 64);
        handle.Capsule(44 + std::cos(a) * 4, 44 + std::sin(a) * 4, hx, hy, 1.6);
        Shaded(cell, handle, HueOf(kWood), 4);
        Mask head(64, 64);
        double px = -std::sin(a), py = std::cos(a);
        head.Polygon({{hx + px * 2, hy + py * 2}, {hx - std::cos(a) * 4 + px * 10, hy - std::sin(a) * 4 + py * 10},
                      {hx - std::cos(a) * 8 + px * 6, hy - std::sin(a) * 8 + py * 6}, {hx - std::cos(a) * 6 - px * 3, hy - std::sin(a) * 6 - py * 3}});
        Shaded(cell, head, GreyHue(), 11);
        Outline(cell, Shade(kInkRamp, 1));
        c.Blit(cell, f * 64, 0);
    }
    return c;
}

Canvas MirrorCells(const Canvas& c, int cellW) {
    Canvas out(c.Width(), c.Height());
    for (int cx = 0; cx < c.Width(); cx += cellW) out.Blit(c.Crop(cx, 0, cellW, c.Height()).MirroredX(), cx, 0);
    return out;
}

}  // namespace

void AddSwordSheets(AssetSet& out) {
    const struct { const char* name; Canvas (*draw)(); int cellW; int frames; int h; const char* what; } swords[] = {
        {"Blade", BladeFrames, 48, 3, 48, "sword slash: high, level, low"},
        {"Spear", SpearFrames, 64, 2, 24, "spear thrust: drawn back, thrust"},
        {"Axe", AxeFrames, 64, 3, 64, "axe chop: raised, falling, down"},
    };
    for (const auto& s : swords) {
        Canvas left = s.draw();
        std::string base = std::string("bmp/sword/") + s.name;
        out.AddPicture(base + "_L.bmp", left);
        out.AddPicture(base + "_R.bmp", MirrorCells(left, s.cellW));
        for (int f = 0; f < s.frames; ++f)
            out.Cells().Note(base + "_L.bmp / _R.bmp", f * s.cellW, 0, s.cellW, s.h, std::string(s.what) + ", frame " + std::to_string(f),
                             "sword type frame (source x, y, width, height)");
    }
}

}  // namespace demo
