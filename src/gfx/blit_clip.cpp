#include "gfx/blit_clip.h"

#include <algorithm>
#include <cmath>

namespace {

// One axis of an unscaled copy. The source is first cut to its surface
// without moving the destination (a negative source position shifts the
// picture, and the game's drawing relies on that), then the destination
// overhang is taken off the source.
bool ClipPlainAxis(int dstSize, int srcSize, int& d, int len, int& s, int& outLen) {
    long long lo = s, hi = static_cast<long long>(s) + len, dd = d;
    if (lo < 0) lo = 0;
    if (hi > srcSize) hi = srcSize;
    if (dd < 0) {
        lo += -dd;
        dd = 0;
    } else if (dd + (hi - lo) > dstSize) {
        hi = lo + (dstSize - dd);
    }
    long long n = hi - lo;
    // The device's viewport keeps a copy inside the target in every case.
    if (dd + n > dstSize) n = dstSize - dd;
    if (n <= 0 || dd >= dstSize) return false;
    d = static_cast<int>(dd);
    s = static_cast<int>(lo);
    outLen = static_cast<int>(n);
    return true;
}

// One axis of a scaled copy: the same rules in source units of the ratio.
bool ClipScaledAxis(int dstSize, int srcSize, int& d, int dl, int& s, int sl, int& outSrcLen, int& outDstLen,
                    int& visible, bool& mirror) {
    float k = static_cast<float>(sl) / static_cast<float>(dl);
    if (k == 0.0f) return false;
    mirror = sl < 0;
    float ka = std::fabs(k);
    long long lo = mirror ? static_cast<long long>(s) + sl : s;
    long long hi = mirror ? s : static_cast<long long>(s) + sl;
    if (lo < 0) lo = 0;
    if (hi > srcSize) hi = srcSize;
    long long d0 = d;
    if (d0 < 0) {
        long long cut = static_cast<long long>(ka * static_cast<float>(-d0));
        if (mirror) hi -= cut; else lo += cut;
        d = 0;
    }
    long long overhang = d0 + dl - dstSize;
    if (overhang > 0) {
        long long cut = static_cast<long long>(static_cast<float>(overhang) * ka);
        if (mirror) lo += cut; else hi -= cut;
    }
    long long srcLen = hi - lo;
    if (srcLen <= 0 || d >= dstSize) return false;
    long long dstLen = static_cast<long long>(static_cast<float>(srcLen) / ka);
    if (dstLen <= 0) return false;
    s = static_cast<int>(lo);
    outSrcLen = static_cast<int>(srcLen);
    outDstLen = static_cast<int>(std::min<long long>(dstLen, 1LL << 30));
    visible = static_cast<int>(d + dstLen > dstSize ? dstSize - d : dstLen);
    return visible > 0;
}

}  // namespace

bool ClipBlt(int dstW, int dstH, int srcW, int srcH, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
             cBltClip& out) {
    out = cBltClip{};
    if (dw <= 0 || dh <= 0) return false;
    if (sw == dw && sh == dh) {
        int w = 0, h = 0;
        if (!ClipPlainAxis(dstW, srcW, dx, dw, sx, w)) return false;
        if (!ClipPlainAxis(dstH, srcH, dy, dh, sy, h)) return false;
        out.dx = dx; out.dy = dy;
        out.dw = out.vw = out.sw = w;
        out.dh = out.vh = out.sh = h;
        out.sx = sx; out.sy = sy;
        return true;
    }
    out.scaled = true;
    if (!ClipScaledAxis(dstW, srcW, dx, dw, sx, sw, out.sw, out.dw, out.vw, out.mirrorX)) return false;
    if (!ClipScaledAxis(dstH, srcH, dy, dh, sy, sh, out.sh, out.dh, out.vh, out.mirrorY)) return false;
    out.dx = dx; out.dy = dy;
    out.sx = sx; out.sy = sy;
    return true;
}

bool ClipRect(int surfaceW, int surfaceH, int& x, int& y, int& w, int& h) {
    if (w <= 0 || h <= 0) return false;
    long long x0 = x, y0 = y, x1 = static_cast<long long>(x) + w, y1 = static_cast<long long>(y) + h;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > surfaceW) x1 = surfaceW;
    if (y1 > surfaceH) y1 = surfaceH;
    if (x1 <= x0 || y1 <= y0) return false;
    x = static_cast<int>(x0); y = static_cast<int>(y0);
    w = static_cast<int>(x1 - x0); h = static_cast<int>(y1 - y0);
    return true;
}
