// Helpers that the effect pixel operations share: which source pixels a
// keyed operation skips, clipping with the source and destination kept
// aligned, and colours of pixels at every depth.
#pragma once

#include <cstdint>

#include "gfx/effects/pixel_ops.h"
#include "gfx/graphics.h"

// Which source pixels an operation leaves out, by the rules of blits: under
// the Direct3D rules a keyed call skips alpha 0 unless the source has no
// alpha (the frame); under the DirectDraw rules and at 8 bits only a keyed
// surface is compared with the transparent colour.
struct cKeyRule {
    bool bOn = false;
    uint32_t nMask = 0;
    uint32_t nValue = 0;
    uint8_t nIndex = 0;

    bool Skip(uint32_t pixel) const { return bOn && (pixel & nMask) == nValue; }
    bool Skip(uint8_t index) const { return bOn && index == nIndex; }
};

inline cKeyRule KeyRuleFor(const cGraphics& g, const DDSURFACEDATA& src, bool keyed) {
    cKeyRule k;
    if (!keyed || src.bOpaque) return k;
    if (src.IsIndexed()) {
        k.bOn = src.bKeyed;
        k.nIndex = g.m_nKeyIndex;
        return k;
    }
    k.bOn = g.m_bDirect3D ? !src.bNoAlpha : src.bKeyed;
    k.nMask = g.KeyMask();
    k.nValue = g.KeyValue();
    return k;
}

// Both surfaces hold pixels of the same form (colours or palette indices).
inline bool SameForm(const DDSURFACEDATA& a, const DDSURFACEDATA& b) {
    return !a.IsEmpty() && !b.IsEmpty() && a.IsIndexed() == b.IsIndexed();
}

// Cuts a copy of `area` of `src` to (dx, dy) of `dst` down to the part that
// lies inside both surfaces, each destination pixel keeping its source
// pixel. False when nothing is left.
inline bool ClipAligned(const DDSURFACEDATA& dst, int& dx, int& dy, const DDSURFACEDATA& src, cEffectRect& area) {
    if (area.w <= 0 || area.h <= 0) return false;
    auto axis = [](int64_t d, int64_t s, int64_t n, int64_t dstSize, int64_t srcSize, int& outD, int& outS,
                   int& outN) {
        int64_t cut = 0;
        if (s < 0) cut = -s;
        if (d + cut < 0) cut = -d;
        d += cut;
        s += cut;
        n -= cut;
        if (s + n > srcSize) n = srcSize - s;
        if (d + n > dstSize) n = dstSize - d;
        if (n <= 0 || s >= srcSize || d >= dstSize) return false;
        outD = static_cast<int>(d);
        outS = static_cast<int>(s);
        outN = static_cast<int>(n);
        return true;
    };
    return axis(dx, area.x, area.w, dst.nWidth, src.nWidth, dx, area.x, area.w) &&
           axis(dy, area.y, area.h, dst.nHeight, src.nHeight, dy, area.y, area.h);
}

// Cuts `area` to the surface.
inline bool ClipToSurface(const DDSURFACEDATA& sd, cEffectRect& area) {
    int dx = area.x, dy = area.y;
    return ClipAligned(sd, dx, dy, sd, area);
}

// A source pixel as 0x00RRGGBB at 8 bits a channel.
inline uint32_t ColourOf(const cGraphics& g, uint32_t pixel) { return pixel & 0xFFFFFFu; }
inline uint32_t ColourOf(const cGraphics& g, uint8_t index) {
    const PALETTEENTRY& e = g.m_aPalette[index];
    return (static_cast<uint32_t>(e.peRed) << 16) | (static_cast<uint32_t>(e.peGreen) << 8) | e.peBlue;
}
// A worked-out colour as the destination stores it: opaque and narrowed at
// 16 bits, or the nearest palette entry at 8 bits.
inline void StoreColour(const cGraphics& g, uint32_t& out, uint32_t rgb) { out = 0xFF000000u | g.Quantize(rgb); }
inline void StoreColour(const cGraphics& g, uint8_t& out, uint32_t rgb) { out = g.NearestIndex(rgb); }

// The pixel rows of a surface by pixel form.
template <class T>
T* RowOf(DDSURFACEDATA& sd, int y);
template <>
inline uint32_t* RowOf<uint32_t>(DDSURFACEDATA& sd, int y) {
    return sd.Row(y);
}
template <>
inline uint8_t* RowOf<uint8_t>(DDSURFACEDATA& sd, int y) {
    return sd.IndexRow(y);
}
template <class T>
const T* RowOf(const DDSURFACEDATA& sd, int y) {
    return RowOf<T>(const_cast<DDSURFACEDATA&>(sd), y);
}
