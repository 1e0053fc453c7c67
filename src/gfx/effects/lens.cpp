// Lens mapping: the screen's "レンズ" and the character's "レンズ".
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gfx/effects/effect_math.h"
#include "gfx/effects/effect_pixels.h"

namespace {

// Far beyond any lens on a screen, and small enough for exact squares.
constexpr int64_t kMaxLength = 1 << 20;

// The distances t >= 0 from a centre c at which c + t or c - t lies in
// [0, size), as one range [lo, hi] (empty when lo > hi).
void ReachInside(int64_t c, int64_t size, int64_t& lo, int64_t& hi) {
    lo = INT64_MAX;
    hi = -1;
    auto add = [&](int64_t from, int64_t to) {
        from = std::max<int64_t>(from, 0);
        if (from > to) return;
        lo = std::min(lo, from);
        hi = std::max(hi, to);
    };
    add(-c, size - 1 - c);  // c + t inside
    add(c - (size - 1), c); // c - t inside
}

template <class T>
void LensRows(DDSURFACEDATA& dst, int64_t cx, int64_t cy, const DDSURFACEDATA& src, int64_t scx, int64_t scy,
              const cEffectRect& readable, int64_t radius, int64_t distance, const cKeyRule& key) {
    int64_t k = IntegerSqrt(radius * radius + distance * distance);
    k *= k;
    double d = static_cast<double>(distance);
    int64_t minDy = 0, maxDy = 0, minDx = 0, maxDx = 0;
    ReachInside(cy, dst.nHeight, minDy, maxDy);
    ReachInside(cx, dst.nWidth, minDx, maxDx);
    maxDy = std::min(maxDy, radius);
    maxDx = std::min(maxDx, radius);
    // The mapping of (dx, dy) is that of (|dx|, |dy|) with the signs put
    // back, so each square root serves up to four pixels.
    for (int64_t ady = minDy; ady <= maxDy; ++ady) {
        int64_t rowW = std::min(IntegerSqrt(radius * radius - ady * ady), maxDx);
        for (int64_t adx = minDx; adx <= rowW; ++adx) {
            int64_t q = k - adx * adx - ady * ady;
            int64_t a = adx, b = ady;
            if (q > 0) {
                double f = d / std::sqrt(static_cast<double>(q));
                a = static_cast<int64_t>(static_cast<double>(adx) * f + 0.5);
                b = static_cast<int64_t>(static_cast<double>(ady) * f + 0.5);
            }
            for (int sy = 1; sy >= -1; sy -= 2) {
                if (sy < 0 && ady == 0) break;
                int64_t ty = cy + sy * ady, fy = scy + sy * b - readable.y;
                if (ty < 0 || ty >= dst.nHeight || fy < 0 || fy >= readable.h) continue;
                T* dRow = RowOf<T>(dst, static_cast<int>(ty));
                const T* sRow = RowOf<T>(src, static_cast<int>(readable.y + fy));
                for (int sx = 1; sx >= -1; sx -= 2) {
                    if (sx < 0 && adx == 0) break;
                    int64_t tx = cx + sx * adx, fx = scx + sx * a - readable.x;
                    if (tx < 0 || tx >= dst.nWidth || fx < 0 || fx >= readable.w) continue;
                    T p = sRow[readable.x + fx];
                    if (!key.Skip(p)) dRow[tx] = p;
                }
            }
        }
    }
}

}  // namespace

void LensCopy(const cGraphics& g, DDSURFACEDATA& dst, int cx, int cy, const DDSURFACEDATA& src, int scx, int scy,
              const cEffectRect& area, int radius, int distance, bool keyed) {
    if (&dst == &src || !SameForm(dst, src) || radius < 0) return;
    cEffectRect readable = area;
    if (!ClipToSurface(src, readable)) return;
    int64_t r = std::min<int64_t>(radius, kMaxLength);
    int64_t dist = std::clamp<int64_t>(distance, 0, kMaxLength);
    cKeyRule key = KeyRuleFor(g, src, keyed);
    if (dst.IsIndexed())
        LensRows<uint8_t>(dst, cx, cy, src, scx, scy, readable, r, dist, key);
    else
        LensRows<uint32_t>(dst, cx, cy, src, scx, scy, readable, r, dist, key);
    dst.Touch();
}
