/*
 * Paints masks onto canvases and edits finished canvases. PaintShaded turns a mask's chamfer depth
 * into a height field, derives a surface normal from its slope, lights it from a fixed upper-left
 * direction and maps the result to levels of one hue. The outline routines work from a copy taken
 * before they start, so pixels they draw never count as opaque later in the same pass. Every other
 * routine is a direct pixel loop, and Set clips each write at the canvas edge.
 */
#include "image/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "image/noise.h"

namespace demo {

// Mask pixel (x, y) lands at canvas (x + dx, y + dy).
void PaintFlat(Canvas& canvas, const Mask& mask, int dx, int dy, uint8_t colour) {
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.At(x, y)) canvas.Set(x + dx, y + dy, colour);
}

void PaintShaded(Canvas& canvas, const Mask& mask, int dx, int dy, Hue hue, int base, ShadeStyle style) {
    const int w = mask.Width(), h = mask.Height();
    std::vector<int> depth = mask.Depth();
    std::vector<double> height(depth.size());
    int minY = h, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            // Depth is in thirds of a pixel, so t climbs from the rim to 1 at style.radius pixels
            // in; past that the surface is flat.
            double t = std::min(depth[i] / 3.0, style.radius) / style.radius;
            // A quarter-circle profile that is 0 outside the mask and 1 where t reaches 1; t = 0.5
            // gives about 0.87.
            height[i] = depth[i] == 0 ? 0.0 : std::sqrt(std::max(0.0, 1.0 - (1.0 - t) * (1.0 - t)));
            // Tracks the vertical extent of the shape for the top-to-bottom fall.
            if (depth[i] > 0) {
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    auto heightAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0.0;
        return height[static_cast<size_t>(y) * w + x];
    };
    const double lx = -0.55, ly = -0.75, lz = 0.62;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!mask.At(x, y)) continue;
            // Central differences, scaled back by radius, give the slope of the height field, and
            // the normal (-gx, -gy, 1) leans away from rising height.
            double gx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5 * style.radius;
            double gy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5 * style.radius;
            double nx = -gx, ny = -gy, nz = 1.0;
            double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
            double light = (nx * lx + ny * ly + nz * lz) / (nn * ln);
            // lz / ln is the brightness of a flat surface facing the viewer, so flat parts get
            // exactly base. Slopes toward the light rise above it and slopes away fall below it,
            // scaled by gain.
            double level = base + (light - lz / ln) * style.gain;
            if (style.fall != 0.0 && maxY > minY) level -= style.fall * (y - minY) / double(maxY - minY);
            // A pixel whose lower-right neighbour is outside and whose upper-left neighbour is
            // inside sits on the lower-right rim and loses three quarters of a level.
            if (style.rimShadow && !mask.At(x + 1, y + 1) && mask.At(x - 1, y - 1)) level -= 0.75;
            // Dithering uses canvas coordinates so neighbouring shapes share one pattern, and
            // hue.At clamps the level to the run.
            int l = style.dither ? DitherLevel(level, x + dx, y + dy) : static_cast<int>(std::lround(level));
            canvas.Set(x + dx, y + dy, hue.At(l));
        }
}

namespace {
void Bounds(const Canvas& c, int& x, int& y, int& w, int& h) {
    // A zero or negative width or height means the whole canvas.
    if (w <= 0 || h <= 0) {
        x = 0;
        y = 0;
        w = c.Width();
        h = c.Height();
    }
}
}  // namespace

void Outline(Canvas& canvas, uint8_t colour, bool corners, int x, int y, int w, int h) {
    Bounds(canvas, x, y, w, h);
    // Reads outside the crop give kClear, so pixels beyond the rectangle never count as touching.
    Canvas before = canvas.Crop(x, y, w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            if (before.Opaque(xx, yy)) continue;
            bool touch = before.Opaque(xx - 1, yy) || before.Opaque(xx + 1, yy) || before.Opaque(xx, yy - 1) ||
                         before.Opaque(xx, yy + 1);
            if (!touch && corners)
                touch = before.Opaque(xx - 1, yy - 1) || before.Opaque(xx + 1, yy - 1) || before.Opaque(xx - 1, yy + 1) ||
                        before.Opaque(xx + 1, yy + 1);
            if (touch) canvas.Set(x + xx, y + yy, colour);
        }
}

void OutlineSelective(Canvas& canvas, int darkenBy, int x, int y, int w, int h) {
    Bounds(canvas, x, y, w, h);
    Canvas before = canvas.Crop(x, y, w, h);
    const int nx[4] = {-1, 1, 0, 0}, ny[4] = {0, 0, -1, 1};
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            if (before.Opaque(xx, yy)) continue;
            int best = -1;
            for (int k = 0; k < 4; ++k) {
                uint8_t c = before.Get(xx + nx[k], yy + ny[k]);
                // Takes the lowest palette index among the opaque 4-neighbours, then Darker moves
                // it darkenBy steps down its run. Within one ramp a lower index is darker; across
                // ramps the lowest index simply wins.
                if (c != kClear && (best < 0 || c < best)) best = c;
            }
            if (best >= 0) canvas.Set(x + xx, y + yy, Darker(static_cast<uint8_t>(best), darkenBy));
        }
}

void Line(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour) {
    // Bresenham's integer line with one combined error term. Both endpoints are drawn, and a
    // zero-length line sets one pixel.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        canvas.Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void FrameRect(Canvas& canvas, int x, int y, int w, int h, uint8_t colour) {
    // Draws the top, bottom, left and right edges; corners are painted twice, and a width or
    // height of 1 gives a single line.
    canvas.FillRect(x, y, w, 1, colour);
    canvas.FillRect(x, y + h - 1, w, 1, colour);
    canvas.FillRect(x, y, 1, h, colour);
    canvas.FillRect(x + w - 1, y, 1, h, colour);
}

void GradientV(Canvas& canvas, int x, int y, int w, int h, Hue hue, double from, double to) {
    for (int yy = 0; yy < h; ++yy) {
        // The level moves linearly from the top row to the bottom row, and a one-row gradient uses
        // from throughout.
        double level = h > 1 ? from + (to - from) * yy / (h - 1) : from;
        for (int xx = 0; xx < w; ++xx) canvas.Set(x + xx, y + yy, hue.At(DitherLevel(level, x + xx, y + yy)));
    }
}

void Recolour(Canvas& canvas, int x, int y, int w, int h, const std::function<uint8_t(int, int, uint8_t)>& f) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            uint8_t c = canvas.Get(xx, yy);
            // Transparent pixels and positions off the canvas are left alone; f receives canvas
            // coordinates and the current colour.
            if (c != kClear && canvas.Inside(xx, yy)) canvas.Set(xx, yy, f(xx, yy, c));
        }
}

void SwapColour(Canvas& canvas, int x, int y, int w, int h, uint8_t from, uint8_t to) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (canvas.Inside(xx, yy) && canvas.Get(xx, yy) == from) canvas.Set(xx, yy, to);
}

}  // namespace demo
