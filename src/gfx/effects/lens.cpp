// Lens mapping: the screen's "レンズ" and the character's "レンズ".
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <emmintrin.h>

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

// Source offsets (a, b) of the pixels (adx, ady) for adx in [from, from + n):
// rounded half away from zero, and the offset itself where z is 0. Two
// lanes at a time; square root and division are exactly rounded in every
// lane, so the result is the same as one at a time.
void LensOffsets(int64_t k, double distance, int64_t from, int n, int64_t ady, int32_t* a, int32_t* b) {
    const __m128d d = _mm_set1_pd(distance);
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        int64_t x0 = from + i, x1 = from + i + 1;
        int64_t q0 = k - x0 * x0 - ady * ady, q1 = k - x1 * x1 - ady * ady;
        if (q0 <= 0 || q1 <= 0) break;
        __m128d f = _mm_div_pd(d, _mm_sqrt_pd(_mm_set_pd(static_cast<double>(q1), static_cast<double>(q0))));
        __m128d fa = _mm_add_pd(_mm_mul_pd(_mm_set_pd(static_cast<double>(x1), static_cast<double>(x0)), f), _mm_set1_pd(0.5));
        __m128d fb = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(static_cast<double>(ady)), f), _mm_set1_pd(0.5));
        __m128i ia = _mm_cvttpd_epi32(fa), ib = _mm_cvttpd_epi32(fb);
        a[i] = _mm_cvtsi128_si32(ia);
        a[i + 1] = _mm_cvtsi128_si32(_mm_srli_si128(ia, 4));
        b[i] = _mm_cvtsi128_si32(ib);
        b[i + 1] = _mm_cvtsi128_si32(_mm_srli_si128(ib, 4));
    }
    for (; i < n; ++i) {
        int64_t x = from + i;
        int64_t q = k - x * x - ady * ady;
        if (q <= 0) {
            a[i] = static_cast<int32_t>(x);
            b[i] = static_cast<int32_t>(ady);
            continue;
        }
        double f = distance / std::sqrt(static_cast<double>(q));
        a[i] = static_cast<int32_t>(static_cast<double>(x) * f + 0.5);
        b[i] = static_cast<int32_t>(static_cast<double>(ady) * f + 0.5);
    }
}

template <class T>
void LensRows(DDSURFACEDATA& dst, int64_t cx, int64_t cy, const DDSURFACEDATA& src, int64_t scx, int64_t scy,
              const cEffectRect& readable, int64_t radius, int64_t distance, const cKeyRule keyRule) {
    const cKeyRule key = keyRule;
    int64_t k = IntegerSqrt(radius * radius + distance * distance);
    k *= k;
    double d = static_cast<double>(distance);
    int64_t minDy = 0, maxDy = 0, minDx = 0, maxDx = 0;
    ReachInside(cy, dst.nHeight, minDy, maxDy);
    ReachInside(cx, dst.nWidth, minDx, maxDx);
    maxDy = std::min(maxDy, radius);
    maxDx = std::min(maxDx, radius);
    // The mapping of (dx, dy) is that of (|dx|, |dy|) with the signs put
    // back, so each square root serves up to four pixels. Offsets are worked
    // out for a run of columns at a time, then each of the four quarters is
    // written along its row.
    constexpr int kRun = 128;
    int32_t a[kRun], b[kRun];
    // Kept in locals: stores of pixels could otherwise stand for any of these.
    const int64_t dstW = dst.nWidth, pitch = src.nWidth;
    const uint64_t readW = static_cast<uint64_t>(readable.w), readH = static_cast<uint64_t>(readable.h);
    const int64_t baseX = scx - readable.x, baseY = scy - readable.y;
    const T* srcPixels = RowOf<T>(src, readable.y) + readable.x;
    const bool keyOn = key.bOn;
    for (int64_t ady = minDy; ady <= maxDy; ++ady) {
        int64_t rowW = std::min(IntegerSqrt(radius * radius - ady * ady), maxDx);
        for (int64_t from = minDx; from <= rowW; from += kRun) {
            int n = static_cast<int>(std::min<int64_t>(kRun, rowW - from + 1));
            LensOffsets(k, d, from, n, ady, a, b);
            for (int sy = 1; sy >= -1; sy -= 2) {
                if (sy < 0 && ady == 0) break;
                int64_t ty = cy + sy * ady;
                if (ty < 0 || ty >= dst.nHeight) continue;
                T* dRow = RowOf<T>(dst, static_cast<int>(ty));
                for (int sx = 1; sx >= -1; sx -= 2) {
                    // The part of the run whose pixels land inside the row.
                    int64_t lo = sx > 0 ? -cx : cx - (dstW - 1), hi = sx > 0 ? dstW - 1 - cx : cx;
                    if (sx < 0) lo = std::max<int64_t>(lo, 1);
                    int i0 = static_cast<int>(std::clamp<int64_t>(lo - from, 0, n));
                    int i1 = static_cast<int>(std::clamp<int64_t>(hi - from + 1, 0, n));
                    for (int i = i0; i < i1; ++i) {
                        int64_t fx = baseX + sx * a[i], fy = baseY + sy * b[i];
                        if (static_cast<uint64_t>(fx) >= readW || static_cast<uint64_t>(fy) >= readH) continue;
                        T p = srcPixels[fy * pitch + fx];
                        if (keyOn && key.Skip(p)) continue;
                        dRow[cx + sx * (from + i)] = p;
                    }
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
