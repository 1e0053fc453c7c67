// Fixed-point rotation: the screen's "回転" and the character's "回転A"/"回転B".
#include <algorithm>
#include <cstdlib>

#include "gfx/effects/effect_math.h"
#include "gfx/effects/effect_pixels.h"

namespace {

template <class T>
void RotateRows(DDSURFACEDATA& dst, int64_t cx, int64_t cy, const DDSURFACEDATA& src, int64_t scx, int64_t scy,
                const cEffectRect& readable, int64_t c, int64_t s, int64_t halfW, int64_t halfH,
                const cKeyRule& key) {
    int64_t x0 = std::max(-halfW, -cx), x1 = std::min<int64_t>(halfW, dst.nWidth - 1 - cx);
    int64_t y0 = std::max(-halfH, -cy), y1 = std::min<int64_t>(halfH, dst.nHeight - 1 - cy);
    if (x0 > x1 || y0 > y1) return;
    // Source offsets are kept relative to the readable rectangle, so one
    // unsigned comparison per axis tells whether a pixel has a source.
    int64_t baseU = scx - readable.x, baseV = scy - readable.y;
    uint64_t w = static_cast<uint64_t>(readable.w), h = static_cast<uint64_t>(readable.h);
    for (int64_t y = y0; y <= y1; ++y) {
        T* d = RowOf<T>(dst, static_cast<int>(cy + y)) + cx;
        // The offset turned back by the angle: u = x cos + y sin, v = -x sin + y cos.
        int64_t nu = x0 * c + y * s, nv = -x0 * s + y * c;
        for (int64_t x = x0; x <= x1; ++x, nu += c, nv -= s) {
            int64_t u = baseU + (nu >> 10), v = baseV + (nv >> 10);
            if (static_cast<uint64_t>(u) >= w || static_cast<uint64_t>(v) >= h) continue;
            T p = RowOf<T>(src, static_cast<int>(readable.y + v))[readable.x + u];
            if (!key.Skip(p)) d[x] = p;
        }
    }
}

}  // namespace

void RotateCopy(const cGraphics& g, DDSURFACEDATA& dst, int cx, int cy, const DDSURFACEDATA& src,
                const cEffectRect& area, double degrees, bool keyed) {
    if (&dst == &src || !SameForm(dst, src)) return;
    cEffectRect readable = area;
    if (!ClipToSurface(src, readable)) return;
    int64_t scx = area.x + area.w / 2, scy = area.y + area.h / 2;
    int64_t c = FixedCosine1024(degrees), s = FixedSine1024(degrees);
    // Half the turned bounding box, with a pixel to spare for the rounding.
    int64_t ac = std::llabs(c), as = std::llabs(s);
    int64_t halfW = (ac * area.w + as * area.h) / 2048 + 1;
    int64_t halfH = (as * area.w + ac * area.h) / 2048 + 1;
    cKeyRule key = KeyRuleFor(g, src, keyed);
    if (dst.IsIndexed())
        RotateRows<uint8_t>(dst, cx, cy, src, scx, scy, readable, c, s, halfW, halfH, key);
    else
        RotateRows<uint32_t>(dst, cx, cy, src, scx, scy, readable, c, s, halfW, halfH, key);
    dst.Touch();
}
