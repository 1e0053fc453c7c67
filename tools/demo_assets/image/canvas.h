// An 8-bit indexed picture: every pixel is an entry of the game palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/palette.h"

namespace demo {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, uint8_t fill = kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Reads outside the picture give the transparent colour; writes there are dropped.
    uint8_t Get(int x, int y) const { return Inside(x, y) ? pixels_[Index(x, y)] : kClear; }
    void Set(int x, int y, uint8_t c) {
        if (Inside(x, y)) pixels_[Index(x, y)] = c;
    }
    bool Opaque(int x, int y) const { return Get(x, y) != kClear; }

    void Fill(uint8_t c);
    void FillRect(int x, int y, int w, int h, uint8_t c);

    // Copies another picture; keyed copies skip its transparent pixels.
    void Blit(const Canvas& src, int dx, int dy, bool keyed = true);
    void BlitPart(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed = true);

    Canvas Crop(int x, int y, int w, int h) const;
    Canvas MirroredX() const;
    // Nearest-neighbour scaling by a whole factor (pixel-art enlargement).
    Canvas Scaled(int factor) const;

    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace demo
