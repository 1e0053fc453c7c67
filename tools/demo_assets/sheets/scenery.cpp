/*
 * Paints landscape layers onto a shared palette canvas, each call drawing over what is already
 * there, so the order of calls decides what overlaps. Shapes are built as masks and handed to
 * PaintShaded or PaintFlat; ground and sky fills are set pixel by pixel from a level passed
 * through DitherLevel or a Bayer threshold. Seeded dice and noise make each layout repeat from run
 * to run. Where period is non-zero, shapes are also stamped one period to the left and right, and
 * noise lattices are sized from the period, so the strip can tile horizontally.
 */
#include "sheets/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"

namespace demo::scenery {

void Sky(Canvas& c, int y0, int y1, Hue hue, double top, double bottom) {
    // Covers the full width and y1 - y0 rows starting at y0.
    GradientV(c, 0, y0, c.Width(), y1 - y0, hue, top, bottom);
}

void BandedSky(Canvas& c, int y0, int y1, const SkyStop* stops, int count) {
    // Between two stops the rows dither from one colour to the next.
    for (int y = y0; y < y1; ++y) {
        // t runs from 0 at y0 to 1 at row y1 - 1, and k settles on the segment containing t. With
        // stops at 0, 0.5 and 1, t = 0.7 gives k = 1 and u = 0.4, so pixels whose ordered-dither
        // threshold is below 0.4 take the third colour. At least two stops in ascending order are
        // needed, because stops[k + 1] is always read. A zero-length segment gives u = 0 and the
        // earlier colour.
        double t = double(y - y0) / std::max(1, y1 - y0 - 1);
        int k = 0;
        while (k + 2 < count && t > stops[k + 1].at) ++k;
        double span = stops[k + 1].at - stops[k].at;
        double u = span > 0 ? std::clamp((t - stops[k].at) / span, 0.0, 1.0) : 0.0;
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, u > Bayer4(x, y) ? stops[k + 1].colour : stops[k].colour);
    }
}

void Cloud(Canvas& c, double x, double y, double width, Hue hue, int base, uint32_t seed, int period) {
    Mask m(c.Width(), c.Height());
    Dice d(seed);
    // At least 3 puffs, more for wide clouds: width 72 gives 4 puffs at t = 0.125, 0.375, 0.625
    // and 0.875, spread across the width. The sine makes middle puffs larger, and raising each
    // centre by 0.35 r keeps their bottoms near y.
    int puffs = std::max(3, static_cast<int>(width / 18));
    for (int i = 0; i < puffs; ++i) {
        double t = (i + 0.5) / puffs;
        double px = x + (t - 0.5) * width;
        double r = width * (0.16 + 0.14 * std::sin(t * 3.14159265358979)) * (0.8 + 0.4 * d.Unit());
        double py = y - r * 0.35 + d.Range(-2, 2);
        for (int wrap = -1; wrap <= 1; ++wrap) {
            // Without a period only the centre copy is stamped; otherwise each puff is also
            // stamped one period to each side so the cloud wraps.
            if (!period && wrap) continue;
            m.Circle(px + wrap * period, py, r);
        }
    }
    // Clears the mask from y + 6 % of the width downward, for example from y + 4 with width 72.
    for (int yy = static_cast<int>(y + width * 0.06); yy < c.Height(); ++yy)
        for (int xx = 0; xx < c.Width(); ++xx) m.Put(xx, yy, false);  // flat underside
    ShadeStyle s;
    s.radius = width * 0.12;
    s.gain = 2.5;
    s.fall = 1.2;
    s.dither = true;
    s.rimShadow = false;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

void Hills(Canvas& c, int baseY, double amplitude, double cell, Hue hue, int level, uint32_t seed, int period) {
    const int w = c.Width();
    // The crest noise lattice is sized to period / cell, rounded, so the crest repeats with the
    // period. For example, period 320 with cell 40 gives 8.
    int lattice = period > 0 ? static_cast<int>(std::lround(period / cell)) : 0;
    std::vector<double> top(w);
    for (int x = 0; x < w; ++x) top[x] = baseY - Fractal(x, 0, cell, 2, seed, lattice) * amplitude;
    for (int x = 0; x < w; ++x) {
        // The neighbours 3 pixels away wrap modulo the canvas width, not the period.
        double slope = top[(x + 3) % w] - top[(x + w - 3) % w];  // > 0: the ground falls to the right
        for (int y = std::max(0, static_cast<int>(std::ceil(top[x]))); y < c.Height(); ++y) {
            double depth = y - top[x];
            // Level drops by depth / 70, capped at 1.5. Within 10 pixels of the crest, ground
            // rising to the right gains 0.8, ground falling loses 0.4 and flat ground gains 0.3,
            // each fading to 0 at depth 10. The top 1.5 rows gain 1 more, and noise adds up to
            // about 0.45 either way.
            double l = level - std::min(depth / 70.0, 1.5);
            if (depth < 10) l += (slope < -1.0 ? 0.8 : slope > 1.0 ? -0.4 : 0.3) * (1.0 - depth / 10.0);
            if (depth < 1.5) l += 1.0;
            l += (Fractal(x, y, 24, 2, seed + 5, period > 0 ? period / 24 : 0) - 0.5) * 0.9;
            c.Set(x, y, hue.At(DitherLevel(l, x, y)));
        }
    }
}

void Peaks(Canvas& c, int baseY, double height, int count, Hue hue, int level, uint32_t seed, int period, bool snow) {
    Dice d(seed);
    struct PeakDef { double x, h, wl, wr; };
    std::vector<PeakDef> peaks;
    for (int i = 0; i < count; ++i) {
        // Heights range from 55 % to 100 % of height. Peaks are spaced period / count apart (or
        // width / count), each shifted by up to 0.6 of its slot, with left and right half-widths
        // of 0.9 to 1.4 times their own height.
        double h = height * (0.55 + d.Unit() * 0.45);
        peaks.push_back({(i + d.Unit() * 0.6) * (period > 0 ? period : c.Width()) / count, h, h * (0.9 + d.Unit() * 0.5), h * (0.9 + d.Unit() * 0.5)});
    }
    // lower peaks in front: draw the tallest first
    std::sort(peaks.begin(), peaks.end(), [](const PeakDef& a, const PeakDef& b) { return a.h > b.h; });
    for (const PeakDef& p : peaks)
        for (int wrap = -1; wrap <= 1; ++wrap) {
            if (!period && wrap) continue;
            double px = p.x + wrap * period, py = baseY - p.h;
            for (int y = std::max(0, static_cast<int>(py)); y < c.Height(); ++y) {
                // The width grows with t, so the flanks keep spreading below baseY down to the
                // canvas bottom.
                double t = (y - py) / p.h;  // 0 at the summit
                // The jag grows to its full range of about 3 pixels either way by t = 1/3, so the
                // summit stays sharp.
                double jag = (Fractal(y, px, 6, 2, seed + 11) - 0.5) * 6 * std::min(1.0, t * 3);
                int x0 = static_cast<int>(std::floor(px - p.wl * t + jag)), x1 = static_cast<int>(std::ceil(px + p.wr * t - jag));
                double ridgeX = px + (Fractal(y, px, 14, 2, seed + 13) - 0.5) * 8 * t;  // where the two faces meet
                double snowLine = 0.22 + (Fractal(px, y, 8, 2, seed + 17) - 0.5) * 0.12;
                for (int x = x0; x <= x1; ++x) {
                    // With a period, xx wraps x back onto the canvas; without one, out-of-range
                    // columns are skipped instead.
                    int xx = ((x % c.Width()) + c.Width()) % c.Width();
                    if (!period && (x < 0 || x >= c.Width())) continue;
                    bool lit = x < ridgeX;
                    // The lit side is left of a wandering ridge: +0.8 there and -0.8 right of it,
                    // both darkening by 1.2 over the peak's height. Snow above roughly 22 % of the
                    // height (plus or minus about 6 %) forces level 7 or 5.6. The two edge pixels
                    // lose 0.6 to outline the peak.
                    double l = level + (lit ? 0.8 : -0.8) - t * 1.2;
                    if (snow && t < snowLine + (Random01(x / 3, y / 7, seed) - 0.5) * 0.05) l = lit ? 7.0 : 5.6;
                    if (x == x0 || x == x1) l -= 0.6;
                    c.Set(xx, y, hue.At(DitherLevel(l, xx, y)));
                }
            }
        }
    (void)snow;
}

void TreeLine(Canvas& c, int baseY, double spacing, double size, Hue leaves, int level, uint32_t seed, int period) {
    const int w = c.Width();
    // The tree count is the period (or width) divided by spacing, rounded. Each tree is jittered
    // right by up to 0.4 spacing and sized 0.8 to 1.25 times size.
    int count = static_cast<int>(std::lround((period > 0 ? period : w) / spacing));
    // ground under the trees
    for (int y = baseY; y < c.Height(); ++y)
        for (int x = 0; x < w; ++x) c.Set(x, y, leaves.At(DitherLevel(level - 1.2 - (y - baseY) / 60.0, x, y)));
    // Pass 0 draws the even-indexed trees one level darker, and pass 1 draws the odd ones at full
    // level over them.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = pass; i < count; i += 2) {  // every other tree first, the rest overlap them
            double x = i * spacing + Random01(i, 0, seed) * spacing * 0.4;
            double s = size * (0.8 + Random01(i, 1, seed) * 0.45);
            double top = baseY - s * 1.7;
            Mask m(w, c.Height());
            for (int wrap = -1; wrap <= 1; ++wrap) {
                if (!period && wrap) continue;
                double px = x + wrap * period;
                // The lowest circle is centred at top + 1.15 s with radius 0.55 s, so its bottom
                // lands at top + 1.7 s, which is exactly baseY.
                m.Circle(px, top + s * 0.55, s * 0.55);
                m.Circle(px - s * 0.4, top + s * 1.0, s * 0.52);
                m.Circle(px + s * 0.42, top + s * 1.05, s * 0.5);
                m.Circle(px, top + s * 1.15, s * 0.55);
            }
            // Each tree is painted and outlined on its own canvas, so the outline follows that
            // tree alone, before it is blitted onto the scene.
            Canvas tree(w, c.Height());
            ShadeStyle st;
            st.radius = s * 0.35;
            st.gain = 2.4;
            st.fall = 1.0;
            st.rimShadow = false;
            PaintShaded(tree, m, 0, 0, leaves, level - (pass ? 0 : 1), st);
            Outline(tree, leaves.At(level - 3));
            c.Blit(tree, 0, 0);
        }
}

void Stars(Canvas& c, int x, int y, int w, int h, int count, uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        int sx = x + d.Range(0, w - 1), sy = y + d.Range(0, h - 1);
        // One kind in ten (0) is a cross with a white centre, and its arms reach 1 pixel past the
        // rectangle. Kinds 1 to 3 are night 7 dots, 4 to 6 are ice 7 dots, and 7 to 9 are pale
        // yellow dots.
        int kind = d.Range(0, 9);
        if (kind == 0) {
            c.Set(sx, sy, kTextWhite);
            c.Set(sx - 1, sy, Shade(kNight, 7));
            c.Set(sx + 1, sy, Shade(kNight, 7));
            c.Set(sx, sy - 1, Shade(kNight, 7));
            c.Set(sx, sy + 1, Shade(kNight, 7));
        } else {
            c.Set(sx, sy, kind < 4 ? Shade(kNight, 7) : kind < 7 ? Shade(kIce, 7) : kPaleYellow);
        }
    }
}

void Castle(Canvas& c, double x, int baseY, double scale, uint8_t body, uint8_t lit, uint8_t rim) {
    // Every part is given in units of scale pixels, with y measured upward from baseY. With scale
    // 0.28, the central roof's tip at 130 units stands about 36 pixels above baseY.
    Mask m(c.Width(), c.Height());
    auto R = [&](double rx, double ry, double rw, double rh) {
        m.Rect(static_cast<int>(std::lround(x + rx * scale)), static_cast<int>(std::lround(baseY - (ry + rh) * scale)),
               static_cast<int>(std::lround(rw * scale)), static_cast<int>(std::lround(rh * scale)));
    };
    auto Roof = [&](double rx, double ry, double rw, double rh) {
        m.Polygon({{x + rx * scale, baseY - ry * scale}, {x + (rx + rw / 2) * scale, baseY - (ry + rh) * scale},
                   {x + (rx + rw) * scale, baseY - ry * scale}});
    };
    R(-60, 0, 120, 45);   // curtain wall
    R(-40, 45, 80, 25);   // keep
    R(-70, 0, 20, 70);    // towers
    R(50, 0, 20, 70);
    R(-12, 70, 24, 30);   // central tower
    Roof(-73, 70, 26, 22);
    Roof(47, 70, 26, 22);
    Roof(-15, 100, 30, 30);
    // Eleven merlons, 5 units wide, every 10 units from -58 to 42.
    for (double bx = -58; bx < 50; bx += 10) R(bx, 45, 5, 5);  // battlements
    PaintFlat(c, m, 0, 0, body);
    // lit windows and a rim of light on the left edges
    const double windows[][2] = {{-63, 40}, {-63, 55}, {57, 40}, {57, 55}, {-30, 52}, {-15, 52}, {0, 52}, {15, 52}, {-4, 80}};
    // Windows are at least 1 x 2 pixels so they survive small scales.
    for (const auto& w : windows)
        c.FillRect(static_cast<int>(x + w[0] * scale), static_cast<int>(baseY - w[1] * scale), std::max(1, static_cast<int>(3 * scale)),
                   std::max(2, static_cast<int>(5 * scale)), lit);
    // The rim is every mask pixel with no mask pixel directly to its left.
    for (int yy = 0; yy < c.Height(); ++yy)
        for (int xx = 0; xx < c.Width(); ++xx)
            if (m.At(xx, yy) && !m.At(xx - 1, yy)) c.Set(xx, yy, rim);
    R(-8, 0, 16, 18);  // gate
    // The gate is a rectangle with a half-circle on top, painted in the darkest ink over the wall.
    Mask gate(c.Width(), c.Height());
    gate.Rect(static_cast<int>(x - 6 * scale), static_cast<int>(baseY - 16 * scale), static_cast<int>(12 * scale), static_cast<int>(16 * scale));
    gate.Circle(x, baseY - 16 * scale, 6 * scale);
    PaintFlat(c, gate, 0, 0, Shade(kInkRamp, 0));
}

void Orb(Canvas& c, double x, double y, double r, Hue hue, int level, double halo) {
    // Paints the disc at level, with its inner 60 % one level brighter. The halo band lightens
    // existing pixels by one level where t squared beats 1.4 times the Bayer threshold. t is 1 at
    // the disc edge and 0 at the halo's outer edge, so the halo thins outward.
    for (int yy = static_cast<int>(y - r - halo); yy <= static_cast<int>(y + r + halo); ++yy)
        for (int xx = static_cast<int>(x - r - halo); xx <= static_cast<int>(x + r + halo); ++xx) {
            if (!c.Inside(xx, yy)) continue;
            double d = std::sqrt((xx - x) * (xx - x) + (yy - y) * (yy - y));
            if (d <= r) c.Set(xx, yy, hue.At(level + (d < r * 0.6 ? 1 : 0)));
            else if (d <= r + halo) {
                double t = 1.0 - (d - r) / halo;
                uint8_t cur = c.Get(xx, yy);
                if (t * t > Bayer4(xx, yy) * 1.4) c.Set(xx, yy, Lighter(cur, 1));
            }
        }
}

}  // namespace demo::scenery
