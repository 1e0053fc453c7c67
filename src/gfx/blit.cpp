// DDBlt, DDBltStretch and DDBltEx: clip, then move pixels by the rule set.
#include <pixman.h>

#include <cstring>
#include <vector>

#include "gfx/blit_clip.h"
#include "gfx/dd.h"
#include "gfx/pixel_rows.h"

namespace {

enum class eCopy { Plain, PlainOpaqueAlpha, Keyed };

// Under the Direct3D rules every copy is alpha-blended, so only a source
// without transparent pixels, or an opaque copy of a keyed surface (which
// the device does as "clear to the transparent colour, then blend"), is a
// plain copy. Under the DirectDraw rules only a keyed copy of a keyed
// surface compares against the transparent colour.
eCopy ChooseCopy(const cGraphics& g, const DDSURFACEDATA* dst, const DDSURFACEDATA* src, int nFlags) {
    bool keyedCall = (nFlags & 1) != 0;
    if (src->IsIndexed()) return keyedCall && src->bKeyed && !src->bOpaque ? eCopy::Keyed : eCopy::Plain;
    if (g.m_bDirect3D) {
        if (src->bNoAlpha) return dst->bNoAlpha ? eCopy::Plain : eCopy::PlainOpaqueAlpha;
        if (src->bOpaque || (!keyedCall && src->bKeyed)) return eCopy::Plain;
        return eCopy::Keyed;
    }
    return keyedCall && src->bKeyed && !src->bOpaque ? eCopy::Keyed : eCopy::Plain;
}

// Scratch rows of the scaled paths, kept between calls: every mirrored
// sprite takes a scaled path, many times a frame. One set per thread, since
// dialogs draw on the main thread while the game draws on its own.
template <class T, int kSlot>
T* Scratch(size_t n) {
    thread_local std::vector<T> rows;
    if (rows.size() < n) rows.resize(n);
    return rows.data();
}

template <class T, class RowFn>
void RunCopy(T* dst, int dstPitch, const T* src, int srcPitch, const cBltClip& c, RowFn row) {
    if (!c.scaled) {
        for (int y = 0; y < c.vh; ++y)
            row(dst + static_cast<size_t>(c.dy + y) * dstPitch + c.dx, src + static_cast<size_t>(c.sy + y) * srcPitch + c.sx,
                c.vw);
        return;
    }
    int* cols = Scratch<int, 0>(static_cast<size_t>(c.vw));
    for (int i = 0; i < c.vw; ++i) cols[i] = SampleIndex(i, c.sx, c.sw, c.dw, c.mirrorX);
    T* line = Scratch<T, 1>(static_cast<size_t>(c.vw));
    int lastRow = -1;
    for (int y = 0; y < c.vh; ++y) {
        int sr = SampleIndex(y, c.sy, c.sh, c.dh, c.mirrorY);
        if (sr != lastRow) {
            const T* s = src + static_cast<size_t>(sr) * srcPitch;
            for (int i = 0; i < c.vw; ++i) line[i] = s[cols[i]];
            lastRow = sr;
        }
        row(dst + static_cast<size_t>(c.dy + y) * dstPitch + c.dx, line, c.vw);
    }
}

// A source that is also the destination is read from a copy of its rectangle.
struct cSourceView {
    const uint32_t* pixels = nullptr;
    const uint8_t* indices = nullptr;
    int pitch = 0;
    std::vector<uint32_t> ownPixels;
    std::vector<uint8_t> ownIndices;
};

void MakeSourceView(DDSURFACEDATA* dst, DDSURFACEDATA* src, cBltClip& c, cSourceView& v) {
    v.pitch = src->nWidth;
    v.pixels = src->pixels.data();
    v.indices = src->indices.data();
    if (dst != src) return;
    v.pitch = c.sw;
    if (src->IsIndexed()) {
        v.ownIndices.resize(static_cast<size_t>(c.sw) * c.sh);
        for (int y = 0; y < c.sh; ++y) std::memcpy(&v.ownIndices[static_cast<size_t>(y) * c.sw], src->IndexRow(c.sy + y) + c.sx, c.sw);
        v.indices = v.ownIndices.data();
    } else {
        v.ownPixels.resize(static_cast<size_t>(c.sw) * c.sh);
        for (int y = 0; y < c.sh; ++y)
            std::memcpy(&v.ownPixels[static_cast<size_t>(y) * c.sw], src->Row(c.sy + y) + c.sx, c.sw * 4);
        v.pixels = v.ownPixels.data();
    }
    c.sx = 0;
    c.sy = 0;
}

void CopyClipped(cGraphics& g, DDSURFACEDATA* dst, DDSURFACEDATA* src, cBltClip c, int nFlags) {
    if (dst->IsIndexed() != src->IsIndexed()) return;
    eCopy mode = ChooseCopy(g, dst, src, nFlags);
    // The plain unscaled copy is the hot path: pixman's blitter (memcpy speed).
    if (!c.scaled && mode == eCopy::Plain && !src->IsIndexed() && dst != src) {
        if (pixman_blt(src->pixels.data(), dst->pixels.data(), src->nWidth, dst->nWidth, 32, 32, c.sx, c.sy, c.dx, c.dy,
                       c.vw, c.vh)) {
            dst->Touch();
            return;
        }
    }
    cSourceView v;
    MakeSourceView(dst, src, c, v);
    if (src->IsIndexed()) {
        uint8_t key = g.m_nKeyIndex;
        if (mode == eCopy::Keyed)
            RunCopy(dst->indices.data(), dst->nWidth, v.indices, v.pitch, c,
                    [key](uint8_t* d, const uint8_t* s, int n) { KeyedRow8(d, s, n, key); });
        else
            RunCopy(dst->indices.data(), dst->nWidth, v.indices, v.pitch, c,
                    [](uint8_t* d, const uint8_t* s, int n) { std::memcpy(d, s, n); });
    } else if (mode == eCopy::Keyed) {
        uint32_t mask = g.KeyMask(), value = g.KeyValue();
        RunCopy(dst->pixels.data(), dst->nWidth, v.pixels, v.pitch, c,
                [mask, value](uint32_t* d, const uint32_t* s, int n) { KeyedRow32(d, s, n, mask, value); });
    } else if (mode == eCopy::PlainOpaqueAlpha) {
        RunCopy(dst->pixels.data(), dst->nWidth, v.pixels, v.pitch, c,
                [](uint32_t* d, const uint32_t* s, int n) { CopyRowOpaqueAlpha(d, s, n); });
    } else {
        RunCopy(dst->pixels.data(), dst->nWidth, v.pixels, v.pitch, c,
                [](uint32_t* d, const uint32_t* s, int n) { std::memcpy(d, s, static_cast<size_t>(n) * 4); });
    }
    dst->Touch();
}

bool Prepare(DDSURFACEDATA*& dst, DDSURFACEDATA* src, cGraphics*& g) {
    g = GfxReady();
    if (!g || !dst || !src) return false;
    dst = g->Target(dst);
    return !dst->IsEmpty() && !src->IsEmpty();
}

inline uint32_t Div255(uint32_t v) { return (v + 127) / 255; }

uint32_t ColourOp(int op, uint32_t t, uint32_t v) {
    switch (op) {
        case DDCOLOROP_SELECTARG1: return t;
        case DDCOLOROP_SELECTARG2: return v;
        case DDCOLOROP_ADD: return t + v > 255 ? 255 : t + v;
        case DDCOLOROP_SUBTRACT: return t > v ? t - v : 0;
        default: return Div255(t * v);
    }
}

// The textured quad of the Direct3D rules with a vertex colour: colour by
// the colour operation, alpha = texture alpha x vertex alpha, blended over.
void BlendClipped(cGraphics& g, DDSURFACEDATA* dst, DDSURFACEDATA* src, cBltClip c, int nFlags,
                  const DDBLTEXPARAM& p) {
    cSourceView v;
    MakeSourceView(dst, src, c, v);
    bool clearFirst = (nFlags & 1) == 0 && src->bKeyed;
    uint32_t va = p.dwColor >> 24, vr = (p.dwColor >> 16) & 0xFF, vg = (p.dwColor >> 8) & 0xFF, vb = p.dwColor & 0xFF;
    int* cols = Scratch<int, 0>(static_cast<size_t>(c.vw));
    for (int i = 0; i < c.vw; ++i)
        cols[i] = c.scaled ? SampleIndex(i, c.sx, c.sw, c.dw, c.mirrorX) : c.sx + i;
    for (int y = 0; y < c.vh; ++y) {
        int sr = c.scaled ? SampleIndex(y, c.sy, c.sh, c.dh, c.mirrorY) : c.sy + y;
        const uint32_t* s = v.pixels + static_cast<size_t>(sr) * v.pitch;
        uint32_t* d = dst->Row(c.dy + y) + c.dx;
        for (int i = 0; i < c.vw; ++i) {
            uint32_t t = s[cols[i]];
            uint32_t ta = src->bNoAlpha ? 255u : t >> 24;
            uint32_t dp = clearFirst ? g.m_dwKeyRGB : d[i];
            uint32_t a = Div255(ta * va);
            if (a == 0) {
                d[i] = dp;
                continue;
            }
            uint32_t cr = ColourOp(p.nColorOp, (t >> 16) & 0xFF, vr);
            uint32_t cg = ColourOp(p.nColorOp, (t >> 8) & 0xFF, vg);
            uint32_t cb = ColourOp(p.nColorOp, t & 0xFF, vb);
            uint32_t ia = 255 - a;
            uint32_t r = Div255(cr * a + ((dp >> 16) & 0xFF) * ia);
            uint32_t gg = Div255(cg * a + ((dp >> 8) & 0xFF) * ia);
            uint32_t b = Div255(cb * a + (dp & 0xFF) * ia);
            uint32_t oa = Div255(a * a + (dp >> 24) * ia);
            d[i] = (oa << 24) | (g.Quantize((r << 16) | (gg << 8) | b));
        }
    }
    dst->Touch();
}

}  // namespace

void DDBlt(DDSURFACEDATA* dst, int dx, int dy, int w, int h, DDSURFACEDATA* src, int sx, int sy, int nFlags) {
    cGraphics* g = nullptr;
    if (!Prepare(dst, src, g)) return;
    cBltClip c;
    if (!ClipBlt(dst->nWidth, dst->nHeight, src->nWidth, src->nHeight, dx, dy, w, h, sx, sy, w, h, c)) return;
    CopyClipped(*g, dst, src, c, nFlags);
}

void DDBltStretch(DDSURFACEDATA* dst, int dx, int dy, int dw, int dh, DDSURFACEDATA* src, int sx, int sy, int sw,
                  int sh, int nFlags) {
    cGraphics* g = nullptr;
    if (!Prepare(dst, src, g)) return;
    cBltClip c;
    if (!ClipBlt(dst->nWidth, dst->nHeight, src->nWidth, src->nHeight, dx, dy, dw, dh, sx, sy, sw, sh, c)) return;
    CopyClipped(*g, dst, src, c, nFlags);
}

void DDBltEx(DDSURFACEDATA* dst, int dx, int dy, int dw, int dh, DDSURFACEDATA* src, int sx, int sy, int sw, int sh,
             int nFlags, const DDBLTEXPARAM& param) {
    cGraphics* g = nullptr;
    if (!Prepare(dst, src, g)) return;
    cBltClip c;
    if (!ClipBlt(dst->nWidth, dst->nHeight, src->nWidth, src->nHeight, dx, dy, dw, dh, sx, sy, sw, sh, c)) return;
    bool plain = param.dwColor == 0xFFFFFFFFu &&
                 (param.nColorOp == DDCOLOROP_MODULATE || param.nColorOp == DDCOLOROP_SELECTARG1);
    // The DirectDraw rules have no vertex colour: a plain scaled copy.
    if (!g->m_bDirect3D || plain || src->IsIndexed() || dst->IsIndexed()) {
        CopyClipped(*g, dst, src, c, nFlags);
        return;
    }
    BlendClipped(*g, dst, src, c, nFlags, param);
}
