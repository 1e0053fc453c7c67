/*
 * Implements the Canvas drawing operations. Every write is clipped to the picture, so shapes may
 * hang off its edges. Crop, MirroredX and Scaled each build a new canvas and leave the source
 * unchanged.
 */
#include "image/canvas.h"

#include <algorithm>

namespace demo {

Canvas::Canvas(int width, int height, uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Fill(uint8_t c) { std::fill(pixels_.begin(), pixels_.end(), c); }

// The rectangle is clipped first, so a partly outside rectangle fills only its visible part and an
// empty one fills nothing.
void Canvas::FillRect(int x, int y, int w, int h, uint8_t c) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) pixels_[Index(xx, yy)] = c;
}

void Canvas::Blit(const Canvas& src, int dx, int dy, bool keyed) {
    BlitPart(src, 0, 0, src.Width(), src.Height(), dx, dy, keyed);
}

void Canvas::BlitPart(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Source pixels outside src are skipped rather than copied as transparent, and Set
            // drops writes that fall off this canvas.
            if (!src.Inside(sx + x, sy + y)) continue;
            uint8_t c = src.Get(sx + x, sy + y);
            if (keyed && c == kClear) continue;
            Set(dx + x, dy + y, c);
        }
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    // The copy is unkeyed so transparent pixels are kept; any part of the crop lying outside the
    // source stays kClear from the constructor.
    out.BlitPart(*this, x, y, w, h, 0, 0, false);
    return out;
}

Canvas Canvas::MirroredX() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, Get(x, y));
    return out;
}

Canvas Canvas::Scaled(int factor) const {
    // Each output pixel reads source pixel (x / factor, y / factor); with factor 3, output columns
    // 0 to 2 all come from column 0. The factor must be at least 1.
    Canvas out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) out.Set(x, y, Get(x / factor, y / factor));
    return out;
}

}  // namespace demo
