// Blur ("ぼかし") of a character's image: a box mean, worked out as running
// sums along the rows and then down the columns, so its cost does not grow
// with the strength.
#include <algorithm>
#include <cstdint>

#include "gfx/effects/effect_pixels.h"

namespace {

// Sums kept per pixel: red, green, blue and the number of pixels counted.
constexpr int kSumWords = 4;
// Far beyond any strength, and small enough that no sum can overflow.
constexpr int kMaxRadius = 1024;

void AddPixel(uint32_t* sum, uint32_t p, int sign) {
    sum[0] += static_cast<uint32_t>(sign * static_cast<int>((p >> 16) & 0xFF));
    sum[1] += static_cast<uint32_t>(sign * static_cast<int>((p >> 8) & 0xFF));
    sum[2] += static_cast<uint32_t>(sign * static_cast<int>(p & 0xFF));
    sum[3] += static_cast<uint32_t>(sign);
}

}  // namespace

bool BlurCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
              const cEffectRect& area, int radius, bool keyed, std::vector<uint32_t>& scratch) {
    if (src.IsIndexed() || dst.IsIndexed()) return false;
    // The box counts only pixels of the image, so the image is cut to the
    // source surface first; where it lands is cut afterwards.
    cEffectRect image = area;
    if (src.IsEmpty() || dst.IsEmpty() || !ClipToSurface(src, image)) return true;
    int64_t landX = static_cast<int64_t>(dx) + (image.x - area.x), landY = static_cast<int64_t>(dy) + (image.y - area.y);
    if (landX >= dst.nWidth || landY >= dst.nHeight || landX + image.w <= 0 || landY + image.h <= 0) return true;
    int outX = static_cast<int>(landX), outY = static_cast<int>(landY);
    cEffectRect drawn = image;
    if (!ClipAligned(dst, outX, outY, src, drawn)) return true;
    int r = std::clamp(radius, 0, kMaxRadius);
    int w = image.w, h = image.h;
    cKeyRule key = KeyRuleFor(g, src, keyed);
    size_t need = static_cast<size_t>(w) * h * kSumWords + static_cast<size_t>(w) * kSumWords;
    if (scratch.size() < need) scratch.resize(need);
    uint32_t* rows = scratch.data();                                   // per pixel: sums along its row
    uint32_t* column = scratch.data() + static_cast<size_t>(w) * h * kSumWords;  // per column: down the box

    auto counted = [&](uint32_t p) { return !key.Skip(p); };
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src.Row(image.y + y) + image.x;
        uint32_t* out = rows + static_cast<size_t>(y) * w * kSumWords;
        uint32_t sum[kSumWords] = {};
        for (int x = 0; x <= std::min(r, w - 1); ++x)
            if (counted(s[x])) AddPixel(sum, s[x], 1);
        for (int x = 0; x < w; ++x) {
            std::copy(sum, sum + kSumWords, out + static_cast<size_t>(x) * kSumWords);
            int enter = x + r + 1, leave = x - r;
            if (enter < w && counted(s[enter])) AddPixel(sum, s[enter], 1);
            if (leave >= 0 && counted(s[leave])) AddPixel(sum, s[leave], -1);
        }
    }
    auto addRow = [&](int y, int sign) {
        const uint32_t* in = rows + static_cast<size_t>(y) * w * kSumWords;
        for (int i = 0; i < w * kSumWords; ++i) column[i] += static_cast<uint32_t>(sign) * in[i];
    };
    std::fill(column, column + static_cast<size_t>(w) * kSumWords, 0u);
    for (int y = 0; y <= std::min(r, h - 1); ++y) addRow(y, 1);
    // Only the rows and columns that land inside the destination are written.
    int firstRow = drawn.y - image.y, lastRow = firstRow + drawn.h;
    int firstCol = drawn.x - image.x, lastCol = firstCol + drawn.w;
    for (int y = 0; y < lastRow; ++y) {
        if (y >= firstRow) {
            const uint32_t* s = src.Row(image.y + y) + image.x;
            uint32_t* d = dst.Row(outY + (y - firstRow)) + outX;
            for (int x = firstCol; x < lastCol; ++x) {
                if (!counted(s[x])) continue;
                const uint32_t* c = column + static_cast<size_t>(x) * kSumWords;
                uint32_t n = c[3];
                d[x - firstCol] = 0xFF000000u | g.Quantize(((c[0] / n) << 16) | ((c[1] / n) << 8) | (c[2] / n));
            }
        }
        int enter = y + r + 1, leave = y - r;
        if (enter < h) addRow(enter, 1);
        if (leave >= 0) addRow(leave, -1);
    }
    dst.Touch();
    return true;
}
