/*
 * Paints texture and detail directly into rectangles of a palette canvas, choosing colours as
 * levels of a hue ramp. Randomness comes from position hashes, seeded fractal noise and a seeded
 * dice, so a given seed and position always yield the same pixels. Several helpers read the
 * absolute canvas x so that neighbouring tiles drawn side by side continue one another. The caps
 * and edges paint over what is already there, so they are meant to run after a fill such as Noise
 * or Bricks.
 */
#include "sheets/tile_kit.h"

#include <cmath>

#include "image/noise.h"

namespace demo::tile {

// Fractal is sampled at tile-local xx, yy while the grain uses absolute coordinates, so two tiles
// with one seed share blotches but not grain.
void Noise(Canvas& c, int x, int y, int w, int h, Hue hue, double base, double amp, double cell, uint32_t seed,
           int period) {
    // Noise period in lattice cells, e.g. period 32 with cell 8 gives 4; zero leaves the noise
    // unwrapped.
    int lattice = period > 0 ? static_cast<int>(period / cell) : 0;
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            // Blotches rather than dither: smooth noise cut into bands, with a
            // little grain so the band edges are not too clean.
            double n = Fractal(xx, yy, cell, 3, seed, lattice);
            // Grain adds up to ±0.35 levels; the +0.5 before floor rounds, so base 4.6 with n =
            // 0.5 and no grain gives level 5.
            double grain = (Random01(x + xx, y + yy, seed + 77) - 0.5) * 0.7;
            c.Set(x + xx, y + yy, hue.At(static_cast<int>(std::floor(base + (n - 0.5) * amp + grain + 0.5))));
        }
}

// Mortar fills the whole area first; each brick then leaves its last column and row unpainted, so
// with bw = 16 a brick covers 15 pixels and mortar shows in the 16th.
void Bricks(Canvas& c, int x, int y, int w, int h, Hue hue, int bw, int bh, uint8_t mortar, uint32_t seed, int base,
            bool stagger) {
    c.FillRect(x, y, w, h, mortar);
    for (int row = 0; row * bh < h; ++row) {
        // Odd rows start half a brick to the left; that brick is clipped at x0 = 0 below.
        int offset = stagger && (row & 1) ? -bw / 2 : 0;
        for (int bx = offset; bx < w; bx += bw) {
            int x0 = bx < 0 ? 0 : bx, x1 = bx + bw - 1 > w ? w : bx + bw - 1;
            int y0 = row * bh, y1 = y0 + bh - 1 > h ? h : y0 + bh - 1;
            if (x1 <= x0 || y1 <= y0) continue;
            // Each brick is shifted one level down, kept, or shifted one up from base, chosen by
            // hashing its row and start.
            int shade = base + static_cast<int>(Hash(row, bx + 100, seed) % 3) - 1;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    double n = Random01(x + xx, y + yy, seed + 7);
                    // Speckle: roughly 14% of pixels one level darker and 6% one lighter.
                    int l = shade + (n > 0.86 ? -1 : n < 0.06 ? 1 : 0);
                    if (yy == y0 || xx == x0) l = shade + 1;
                    // Applied after the top-left highlight, so the top-right and bottom-left
                    // corner pixels end up dark.
                    if (yy == y1 - 1 || xx == x1 - 1) l = shade - 1;
                    c.Set(x + xx, y + yy, hue.At(l));
                }
        }
    }
}

// Draws thick nested rings, each inset by t; dark sides come second and win the shared corners.
void Bevel(Canvas& c, int x, int y, int w, int h, uint8_t light, uint8_t dark, int thick) {
    for (int t = 0; t < thick; ++t) {
        c.FillRect(x + t, y + t, w - 2 * t, 1, light);
        c.FillRect(x + t, y + t, 1, h - 2 * t, light);
        c.FillRect(x + t, y + h - 1 - t, w - 2 * t, 1, dark);
        c.FillRect(x + w - 1 - t, y + t, 1, h - 2 * t, dark);
    }
}

void Pebbles(Canvas& c, int x, int y, int w, int h, Hue hue, int count, uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        // Start positions stay clear of the rectangle's right and bottom edges so the stone, up to
        // three wide and two tall, fits inside.
        int px = x + dice.Range(1, w - 4), py = y + dice.Range(1, h - 3);
        int len = dice.Range(2, 3);
        for (int k = 0; k < len; ++k) {
            c.Set(px + k, py, hue.At(4));
            c.Set(px + k, py + 1, hue.At(2));
        }
        c.Set(px, py, hue.At(6));
    }
}

void GrassCap(Canvas& c, int x, int y, int w, uint32_t seed, bool openLeft, bool openRight, Hue grass) {
    for (int xx = 0; xx < w; ++xx) {
        // Uses absolute x so the wavy lower edge runs on across adjacent tiles; with both terms
        // the wave stays within ±2, giving bottom 6..10.
        double wave = std::sin((x + xx) * 0.55 + seed) * 1.2 + std::sin((x + xx) * 1.7) * 0.8;
        int bottom = 8 + static_cast<int>(std::lround(wave));
        int top = 2;
        int edgeDist = 99;
        if (openLeft) edgeDist = xx;
        if (openRight) edgeDist = std::min(edgeDist, w - 1 - xx);
        // Near an open side the band shrinks: at the edge column top becomes 5 and bottom drops by
        // 2, one column in top 4 and bottom minus 1, two columns in top 3.
        if (edgeDist < 3) top += 3 - edgeDist;
        if (edgeDist < 2) bottom -= 2 - edgeDist;
        // blades: some columns reach one or two pixels higher
        uint32_t h = Hash(x + xx, 0, seed);
        // Per-column hash lifts a blade tip by 0, 1 or 2 pixels above top, clamped to the tile's
        // first row.
        int tip = top - static_cast<int>(h % 3 == 0 ? 2 : h % 3 == 1 ? 1 : 0);
        if (tip < 0) tip = 0;
        for (int yy = tip; yy < bottom; ++yy) {
            // Brightest at the top row, two rows of level 5, level 4 in the body, level 3 in the
            // last two rows; one pixel in sixteen is brightened.
            int level = yy <= top ? 6 : yy < top + 2 ? 5 : yy < bottom - 2 ? 4 : 3;
            if (yy == tip && tip < top) level = 5;
            if ((Hash(x + xx, yy, seed + 3) & 15) == 0) level += 1;
            c.Set(x + xx, y + yy, grass.At(level));
        }
        c.Set(x + xx, y + bottom, grass.At(1));     // dark rim under the grass
    }
}

void SnowCap(Canvas& c, int x, int y, int w, uint32_t seed, bool openLeft, bool openRight) {
    Hue ice = HueOf(kIce);
    for (int xx = 0; xx < w; ++xx) {
        double wave = std::sin((x + xx) * 0.35 + seed) * 1.5;
        // lround(±1.5) reaches ±2, so bottom is 5..9 before the every-ninth-column drip adds 2.
        int bottom = 7 + static_cast<int>(std::lround(wave));
        if (((x + xx) % 9) == 4) bottom += 2;  // drips
        int top = 1;
        int edgeDist = 99;
        if (openLeft) edgeDist = xx;
        if (openRight) edgeDist = std::min(edgeDist, w - 1 - xx);
        // Unlike the grass, only the top lowers at open sides; the lower edge stays as it is.
        if (edgeDist < 3) top += 3 - edgeDist;
        for (int yy = top; yy < bottom; ++yy) c.Set(x + xx, y + yy, ice.At(yy <= top + 1 ? 7 : yy < bottom - 2 ? 6 : 5));
        c.Set(x + xx, y + bottom, ice.At(3));
    }
}

// Follows the painted shape: clear pixels are skipped, each filled pixel in column x gets the
// ramp's darkest level, and its inward neighbour is darkened one step if filled.
void SideEdge(Canvas& c, int x, int y, int h, bool left, Hue hue) {
    for (int yy = 0; yy < h; ++yy) {
        uint8_t cur = c.Get(x, y + yy);
        if (cur == kClear) continue;
        c.Set(x, y + yy, hue.At(0));
        int inner = left ? x + 1 : x - 1;
        if (c.Get(inner, y + yy) != kClear) c.Set(inner, y + yy, Darker(c.Get(inner, y + yy), 1));
    }
}

// Five pixels in a plus: core at (x, y), arm colour on its four neighbours.
void Glint(Canvas& c, int x, int y, uint8_t core, uint8_t arm) {
    c.Set(x, y, core);
    c.Set(x - 1, y, arm);
    c.Set(x + 1, y, arm);
    c.Set(x, y - 1, arm);
    c.Set(x, y + 1, arm);
}

}  // namespace demo::tile
