// Mosaic ("モザイク") of the screen and of a character's image.
#include <algorithm>

#include "gfx/effects/effect_pixels.h"

namespace {

struct cBlockSum {
    uint64_t r = 0, g = 0, b = 0, n = 0;
    void Add(uint32_t p) {
        r += (p >> 16) & 0xFF;
        g += (p >> 8) & 0xFF;
        b += p & 0xFF;
        ++n;
    }
    uint32_t Mean() const { return static_cast<uint32_t>(((r / n) << 16) | ((g / n) << 8) | (b / n)); }
};

}  // namespace

bool MosaicCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
                const cEffectRect& area, int block, bool keyed) {
    if (src.IsIndexed() || dst.IsIndexed()) return false;
    // Blocks are laid from the area's own corner, so they are placed before
    // the area is cut to the surfaces.
    cEffectRect clipped = area;
    int cdx = dx, cdy = dy;
    if (!SameForm(dst, src) || !ClipAligned(dst, cdx, cdy, src, clipped)) return true;
    cKeyRule key = KeyRuleFor(g, src, keyed);
    int64_t n = std::max(block, 1);
    // The first block that reaches into the clipped part, in area coordinates.
    int64_t offX = clipped.x - area.x, offY = clipped.y - area.y;
    int64_t bx0 = offX / n * n, by0 = offY / n * n;
    for (int64_t by = by0; by < offY + clipped.h; by += n) {
        int y0 = static_cast<int>(std::max(by, offY) - offY);
        int y1 = static_cast<int>(std::min(by + n, offY + clipped.h) - offY);
        for (int64_t bx = bx0; bx < offX + clipped.w; bx += n) {
            int x0 = static_cast<int>(std::max(bx, offX) - offX);
            int x1 = static_cast<int>(std::min(bx + n, offX + clipped.w) - offX);
            cBlockSum sum;
            for (int y = y0; y < y1; ++y) {
                const uint32_t* s = src.Row(clipped.y + y) + clipped.x;
                for (int x = x0; x < x1; ++x)
                    if (!key.Skip(s[x])) sum.Add(s[x]);
            }
            if (sum.n == 0) continue;
            uint32_t mean = 0xFF000000u | g.Quantize(sum.Mean());
            for (int y = y0; y < y1; ++y) {
                const uint32_t* s = src.Row(clipped.y + y) + clipped.x;
                uint32_t* d = dst.Row(cdy + y) + cdx;
                for (int x = x0; x < x1; ++x)
                    if (!key.Skip(s[x])) d[x] = mean;
            }
        }
    }
    dst.Touch();
    return true;
}
