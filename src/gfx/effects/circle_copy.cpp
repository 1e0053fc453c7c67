// Circle copy: the screen's "円" and the character's "円".
#include <algorithm>

#include "gfx/effects/effect_math.h"
#include "gfx/effects/effect_pixels.h"

namespace {

template <class T>
void CopySegment(T* d, const T* s, int64_t n, const cKeyRule& key) {
    for (int64_t i = 0; i < n; ++i)
        if (!key.Skip(s[i])) d[i] = s[i];
}

template <class T>
void CircleRows(DDSURFACEDATA& dst, int64_t cx, int64_t cy, const DDSURFACEDATA& src, int64_t scx, int64_t scy,
                const cEffectRect& limit, int64_t r, int64_t band, const cKeyRule& key) {
    // The rows and columns (relative to the centre) that lie inside both the
    // destination and the readable part of the source.
    int64_t yMin = std::max({-r, -cy, limit.y - scy});
    int64_t yMax = std::min({r - 1, dst.nHeight - 1 - cy, limit.y + limit.h - 1 - scy});
    int64_t xMin = std::max<int64_t>(-cx, limit.x - scx);
    int64_t xMax = std::min<int64_t>(dst.nWidth - 1 - cx, limit.x + limit.w - 1 - scx);
    if (yMin > yMax || xMin > xMax) return;
    // Bands are counted from the circle's last row upwards; skip the ones
    // below the visible rows without walking through them.
    int64_t first = (r - 1 - yMax) / band;
    for (int64_t top = r - 1 - first * band; top - band + 1 <= yMax && top >= yMin; top -= band) {
        int64_t mid = std::max(top - band / 2, -r);
        int hw = CircleHalfWidth(static_cast<int>(r), static_cast<int>(mid));
        if (hw < 0) continue;
        int64_t x0 = std::max<int64_t>(-hw, xMin), x1 = std::min<int64_t>(hw, xMax);
        if (x0 > x1) continue;
        int64_t rowFrom = std::max({top - band + 1, -r, yMin}), rowTo = std::min(top, yMax);
        for (int64_t y = rowFrom; y <= rowTo; ++y)
            CopySegment(RowOf<T>(dst, static_cast<int>(cy + y)) + cx + x0,
                        RowOf<T>(src, static_cast<int>(scy + y)) + scx + x0, x1 - x0 + 1, key);
    }
}

}  // namespace

int CircleHalfWidth(int radius, int y) {
    if (radius <= 0 || y < -radius || y > radius - 1) return -1;
    int64_t r = radius, yy = y;
    int64_t hw = IntegerSqrt(r * r - yy * yy);
    if (hw >= r) hw = r - 1;
    return static_cast<int>(hw);
}

void CircleCopy(const cGraphics& g, DDSURFACEDATA& dst, int cx, int cy, const DDSURFACEDATA& src, int scx, int scy,
                const cEffectRect& limit, int radius, int band, bool keyed) {
    if (&dst == &src || !SameForm(dst, src) || radius <= 0) return;
    cEffectRect readable = limit;
    if (!ClipToSurface(src, readable)) return;
    cKeyRule key = KeyRuleFor(g, src, keyed);
    int64_t b = std::max(band, 1);
    if (dst.IsIndexed())
        CircleRows<uint8_t>(dst, cx, cy, src, scx, scy, readable, radius, b, key);
    else
        CircleRows<uint32_t>(dst, cx, cy, src, scx, scy, readable, radius, b, key);
    dst.Touch();
}
