// Effect pictures in "bmp/effect": the frames of one effect side by side, frame
// v at x = v * width, y = 0 (the effect database gives width, height and the
// frame order).
#include <cmath>
#include <functional>
#include <string>

#include "generators.h"
#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "sheets/star_shape.h"

namespace demo {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Unlike the creature Body helper, this turns off the rim shadow.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius, double gain = 2.2) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    s.rimShadow = false;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// size is both the width and the height of a square cell, and a strip holds frames cells laid out
// side by side.
struct EffectDef {
    const char* file;
    int size, frames;
    const char* what;
    std::function<void(Canvas&, int frame, double t)> draw;  // t runs 0..1 over the frames
};

void Burst(Canvas& c, int, double t) {
    double cx = 16, cy = 16;
    // Across the run, the outer radius grows from 7 to 18 and the inner from 2.5 to 6.5.
    double outer = 7 + t * 11, inner = 2.5 + t * 4;
    // Only frame 0 gets t exactly 0, because AddEffectSheets divides f by frames - 1.
    if (t == 0.0) {  // the first frame is a white flash
        Mask flash(32, 32);
        flash.Circle(cx, cy, 7);
        PaintFlat(c, flash, 0, 0, kTextWhite);
        Outline(c, Shade(kGold, 7));
        Outline(c, Shade(kOrange, 4));
        return;
    }
    Mask star(32, 32);
    star.Polygon(StarPoints(cx, cy, outer, inner, 8, t * 0.4));
    // After t = 0.55 a hole opens in the middle. At t = 0.75 its radius is 5.5 + 2.4 = 7.9.
    if (t > 0.55) star.Circle(cx, cy, inner + (t - 0.55) * 12, false);
    PaintFlat(c, star, 0, 0, t < 0.5 ? Shade(kGold, 7) : Shade(kGold, 5));
    Mask core(32, 32);
    // The white core shrinks to nothing at t = 0.75.
    core.Circle(cx, cy, std::max(0.0, 4.5 - t * 6));
    PaintFlat(c, core, 0, 0, kTextWhite);
    Outline(c, t < 0.5 ? Shade(kOrange, 4) : Shade(kOrange, 2));
}

void Explosion(Canvas& c, int, double t, int size) {
    // r grows with the square root of t, so the explosion swells fast at first. For size 48, r
    // runs from about 7.2 to 23.
    double cx = size / 2.0, cy = size / 2.0, r = size * (0.15 + 0.33 * std::sqrt(t));
    // A fixed seed gives every frame the same blob layout, so only the radius changes between
    // frames.
    Dice d(501);
    Mask fire(size, size);
    for (int k = 0; k < 7; ++k) {
        double a = k * 2 * kPi / 7 + d.Unit(), rr = r * (0.5 + d.Unit() * 0.3);
        fire.Circle(cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45, rr);
    }
    fire.Circle(cx, cy, r * 0.7);
    if (t < 0.7) {
        Shaded(c, fire, HueOf(kFire), t < 0.3 ? 6 : 5, size * 0.12);
    } else {  // burnt out into smoke, thinning with holes
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (fire.At(x, y) && Random01(x / 2, y / 2, 502) > (t - 0.7) * 2.2) c.Set(x, y, Grey(static_cast<int>(8 - (t - 0.7) * 10)));
    }
    if (t < 0.35) {
        Mask core(size, size);
        core.Circle(cx, cy, r * 0.45);
        PaintFlat(c, core, 0, 0, Shade(kFire, 7));
    }
    Outline(c, t < 0.7 ? Shade(kFire, 1) : Grey(4));
}

void Puff(Canvas& c, double t, double rise, int grey) {
    Mask m(32, 32);
    double r = 4 + t * 6, y = 24 - t * rise;
    for (int k = -1; k <= 1; ++k) m.Circle(16 + k * r * 0.9, y + std::abs(k) * 2, r * (k ? 0.75 : 1.0));
    for (int yy = 0; yy < 32; ++yy)
        for (int xx = 0; xx < 32; ++xx)
            if (m.At(xx, yy) && Random01(xx / 2, yy / 2, 511) < (t - 0.55) * 2.0) m.Put(xx, yy, false);
    Shaded(c, m, GreyHue(), grey, 3.0);
    Outline(c, Grey(5));
}

void Ring(Canvas& c, double t, Ramp hue, int points) {
    // The points sit on a circle whose radius grows from 3 to 15 while it turns 1.5 rad over the
    // run.
    double r = 3 + t * 12;
    for (int k = 0; k < points; ++k) {
        double a = k * 2 * kPi / points + t * 1.5;
        int x = static_cast<int>(16 + std::cos(a) * r), y = static_cast<int>(16 + std::sin(a) * r);
        Mask s(32, 32);
        s.Polygon(StarPoints(x, y, 5.5 - t * 3, 1.5, 4));
        PaintFlat(c, s, 0, 0, Shade(hue, t < 0.6 ? 7 : 5));
        c.Set(x, y, kTextWhite);
    }
}

std::vector<EffectDef> Effects() {
    return {
        {"bmp/effect/Hit.bmp", 32, 5, "hit spark", Burst},
        {"bmp/effect/Explosion.bmp", 48, 8, "explosion", [](Canvas& c, int f, double t) { Explosion(c, f, t, 48); }},
        {"bmp/effect/BigExplosion.bmp", 96, 8, "large explosion (the boss's end)", [](Canvas& c, int f, double t) { Explosion(c, f, t, 96); }},
        {"bmp/effect/Dust.bmp", 32, 5, "landing dust",
         [](Canvas& c, int, double t) {
             for (int side = -1; side <= 1; side += 2) {
                 Mask m(32, 32);
                 double x = 16 + side * (4 + t * 9), r = 5.5 - t * 2.5;
                 m.Circle(x, 26 - t * 4, r).Circle(x + side * 4, 27 - t * 2, r * 0.75).Circle(x - side * 3, 28, r * 0.6);
                 Shaded(c, m, HueOf(kSand), 6, 2.0);
             }
             Outline(c, Shade(kSand, 3));
         }},
        {"bmp/effect/Smoke.bmp", 32, 6, "rising smoke", [](Canvas& c, int, double t) { Puff(c, t, 14, 9); }},
        {"bmp/effect/Sparkle.bmp", 32, 6, "sparkle (items, warps)", [](Canvas& c, int, double t) { Ring(c, t, kGold, 6); }},
        {"bmp/effect/Splash.bmp", 32, 6, "water splash",
         [](Canvas& c, int, double t) {
             for (int k = 0; k < 5; ++k) {
                 double vx = (k - 2) * 3.0, vy = -9 + std::abs(k - 2) * 2.0;
                 // Drops follow a thrown path: x = 16 + 2 * vx * t and y = 28 + 2 * vy * t + 28 *
                 // t * t. The middle drop (vy = -9) peaks near t = 0.32.
                 double x = 16 + vx * t * 2, y = 28 + vy * t * 2 + 14 * t * t * 2;
                 Mask d(32, 32);
                 d.Circle(x, y, 3.2 - t * 1.5);
                 Shaded(c, d, HueOf(kWater), 6, 1.5);
             }
             c.FillRect(8 - static_cast<int>(t * 4), 29, 16 + static_cast<int>(t * 8), 2, Shade(kWater, 6));
             Outline(c, Shade(kWater, 2));
         }},
        {"bmp/effect/Slash.bmp", 48, 4, "sword impact",
         [](Canvas& c, int, double t) {
             Mask arc(48, 48);
             // The crescent is a circle minus a second circle offset to the right, with the top
             // rows cleared. Colour bands go by x.
             arc.Circle(24, 24, 18 + t * 3).Circle(30 - t * 6, 22, 17 + t * 3, false);
             arc.Rect(0, 0, 48, static_cast<int>(6 + t * 8), false);
             for (int y = 0; y < 48; ++y)
                 for (int x = 0; x < 48; ++x)
                     if (arc.At(x, y)) c.Set(x, y, x < 14 ? kTextWhite : x < 22 ? Shade(kIce, 7) : Shade(kIce, 5));
             Outline(c, Shade(kRoyal, 4));
         }},
        {"bmp/effect/Magic.bmp", 32, 6, "magic rings (warp, spell)",
         [](Canvas& c, int, double t) {
             for (int k = 0; k < 2; ++k) {
                 double y = 26 - t * 18 - k * 8;
                 // A ring that has risen above row 3 is dropped rather than drawn.
                 if (y < 3) continue;
                 Mask m(32, 32);
                 m.Ellipse(16, y, 13 - k * 3, 4).Ellipse(16, y, 9 - k * 3, 2.0, false);
                 PaintFlat(c, m, 0, 0, Shade(kPurple, 6 - k));
             }
             Ring(c, t * 0.7, kPink, 4);
         }},
        {"bmp/effect/Fire.bmp", 32, 4, "burning flames (loop)",
         [](Canvas& c, int f, double) {
             for (int k = 0; k < 3; ++k) {
                 Mask m(32, 32);
                 // Flame heights cycle with (f + k) % 4, so the three flames are out of step, and
                 // each tip leans 1.5 px left or right.
                 double x = 9 + k * 7, h = 14 + ((f + k) % 4) * 3;
                 m.Ellipse(x, 27, 4.5, 4).Polygon({{x - 4.5, 27}, {x + ((f + k) % 2 ? 1.5 : -1.5), 27 - h}, {x + 4.5, 27}});
                 Shaded(c, m, HueOf(kFire), 5, 2.5);
             }
             Outline(c, Shade(kFire, 1));
         }},
        {"bmp/effect/Heal.bmp", 32, 6, "healing crosses rising",
         [](Canvas& c, int, double t) {
             for (int k = 0; k < 3; ++k) {
                 double x = 8 + k * 8, y = 26 - t * 20 - (k % 2) * 5;
                 if (y < 3) continue;
                 Mask m(32, 32);
                 m.Rect(static_cast<int>(x - 1), static_cast<int>(y - 3), 3, 7).Rect(static_cast<int>(x - 3), static_cast<int>(y - 1), 7, 3);
                 PaintFlat(c, m, 0, 0, Shade(kGrass, t < 0.7 ? 7 : 5));
             }
             Outline(c, Shade(kForest, 2));
         }},
        {"bmp/effect/Shock.bmp", 32, 4, "electric shock",
         [](Canvas& c, int f, double) {
             // Seeding with 520 + f makes each frame's jitter different but the same on every run.
             // Four bolts, 90° apart and rotated 0.6 rad per frame, each take three 4.5 px jagged
             // steps.
             Dice d(520 + f);
             for (int k = 0; k < 4; ++k) {
                 double a = k * kPi / 2 + f * 0.6;
                 int x0 = 16, y0 = 16;
                 for (int s = 1; s <= 3; ++s) {
                     int x1 = static_cast<int>(16 + std::cos(a) * s * 4.5 + d.Range(-2, 2)), y1 = static_cast<int>(16 + std::sin(a) * s * 4.5 + d.Range(-2, 2));
                     Line(c, x0, y0, x1, y1, Shade(kGold, 7));
                     x0 = x1;
                     y0 = y1;
                 }
             }
             c.Set(16, 16, kTextWhite);
             Outline(c, BoxColour(4, 1));
         }},
    };
}

}  // namespace

void AddEffectSheets(AssetSet& out) {
    for (const EffectDef& e : Effects()) {
        Canvas strip(e.size * e.frames, e.size, kClear);
        for (int f = 0; f < e.frames; ++f) {
            Canvas cell(e.size, e.size);
            // t = f / (frames - 1) puts the first frame at 0 and the last at 1; for example, 5
            // frames give 0, 0.25, 0.5, 0.75, 1. A single frame gets 0.
            e.draw(cell, f, e.frames > 1 ? f / double(e.frames - 1) : 0.0);
            strip.Blit(cell, f * e.size, 0, false);
        }
        out.AddPicture(e.file, strip);
        out.Cells().Note(e.file, 0, 0, e.size * e.frames, e.size,
                         std::string(e.what) + ": " + std::to_string(e.frames) + " frames of " + std::to_string(e.size) + " x " + std::to_string(e.size),
                         "effect database entry (cell width, height, frames)");
    }
}

}  // namespace demo
