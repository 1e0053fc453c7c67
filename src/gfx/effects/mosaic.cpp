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
    // Blocks are laid from the area's own corner and take their mean from
    // the whole of the block that the source holds, wherever the picture is
    // cut by the destination.
    cEffectRect image = area;
    if (!SameForm(dst, src) || !ClipToSurface(src, image)) return true;
    int64_t outX = static_cast<int64_t>(dx) + (image.x - area.x), outY = static_cast<int64_t>(dy) + (image.y - area.y);
    // The columns and rows of the image (from its corner) that land inside the destination.
    int64_t drawX0 = std::max<int64_t>(0, -outX), drawX1 = std::min<int64_t>(image.w, dst.nWidth - outX);
    int64_t drawY0 = std::max<int64_t>(0, -outY), drawY1 = std::min<int64_t>(image.h, dst.nHeight - outY);
    if (drawX0 >= drawX1 || drawY0 >= drawY1) return true;
    cKeyRule key = KeyRuleFor(g, src, keyed);
    int64_t n = std::max(block, 1);
    int64_t offX = image.x - area.x, offY = image.y - area.y;  // the image's corner within the area
    // Block edges in image coordinates: from -(offset mod n), every n.
    int64_t firstX = -(offX % n), firstY = -(offY % n);
    // Skip the block rows and columns that lie wholly outside what is drawn.
    int64_t by = firstY + (drawY0 - firstY) / n * n;
    int64_t bxStart = firstX + (drawX0 - firstX) / n * n;
    for (; by < drawY1; by += n) {
        int y0 = static_cast<int>(std::max<int64_t>(by, 0)), y1 = static_cast<int>(std::min<int64_t>(by + n, image.h));
        for (int64_t bx = bxStart; bx < drawX1; bx += n) {
            int x0 = static_cast<int>(std::max<int64_t>(bx, 0)), x1 = static_cast<int>(std::min<int64_t>(bx + n, image.w));
            cBlockSum sum;
            for (int y = y0; y < y1; ++y) {
                const uint32_t* s = src.Row(image.y + y) + image.x;
                for (int x = x0; x < x1; ++x)
                    if (!key.Skip(s[x])) sum.Add(s[x]);
            }
            if (sum.n == 0) continue;
            uint32_t mean = 0xFF000000u | g.Quantize(sum.Mean());
            int wy0 = static_cast<int>(std::max<int64_t>(y0, drawY0)), wy1 = static_cast<int>(std::min<int64_t>(y1, drawY1));
            int wx0 = static_cast<int>(std::max<int64_t>(x0, drawX0)), wx1 = static_cast<int>(std::min<int64_t>(x1, drawX1));
            for (int y = wy0; y < wy1; ++y) {
                const uint32_t* s = src.Row(image.y + y) + image.x;
                uint32_t* d = dst.Row(static_cast<int>(outY + y));
                for (int x = wx0; x < wx1; ++x)
                    if (!key.Skip(s[x])) d[outX + x] = mean;
            }
        }
    }
    dst.Touch();
    return true;
}
