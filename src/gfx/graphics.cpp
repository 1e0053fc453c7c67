/*
 * Keeps the drawing layer's one state object and its colour rules. GfxMake creates the object,
 * GfxReady returns it only after m_bInit is set, and GfxDestroy drops it. The colour methods
 * convert between 24-bit colours, the two 16-bit formats (R5G6B5 under DirectDraw, A1R5G5B5 under
 * Direct3D) and palette indices. Surfaces register in m_apSurfaces for restores; each one's
 * lpDT->nIndex tracks its position, and GfxSurfaceMoved repoints an entry when a surface object
 * moves.
 */
#include "gfx/graphics.h"

#include <algorithm>

#include "gfx/dd.h"
#include "gfx/font.h"

namespace {

// Scales a channel of 0..max up to 0..255, rounding down: 31 gives 255, 15 gives 123.
uint32_t Widen(uint32_t v, uint32_t max) { return v * 255u / max; }

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

}  // namespace

cGraphics::cGraphics() = default;
cGraphics::~cGraphics() {
    // Fonts go first, while the surface list is intact; m_bDestroying then makes GfxSurfaceMoved
    // ignore surfaces torn down with this object.
    m_pAppFonts.reset();
    m_bDestroying = true;
    m_apSurfaces.clear();
}

namespace {

// The one state object of the drawing layer (see GfxOrNull).
std::unique_ptr<cGraphics> g_pGraphics;

}  // namespace

cGraphics* GfxOrNull() { return g_pGraphics.get(); }

cGraphics& GfxMake() {
    // Repeated calls return the same object.
    if (!g_pGraphics) g_pGraphics = std::make_unique<cGraphics>();
    return *g_pGraphics;
}

void GfxDestroy() { g_pGraphics.reset(); }

cGraphics* GfxReady() {
    cGraphics* g = GfxOrNull();
    return g && g->m_bInit ? g : nullptr;
}

uint32_t cGraphics::Quantize(uint32_t rgb) const {
    rgb &= 0xFFFFFFu;
    // Only 16 bits changes colours. Under DirectDraw 0x808080 narrows to 16, 32 and 16, which
    // widen to 131, 129 and 131, giving 0x838183.
    if (m_nBpp != 16) return rgb;
    uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Direct3D textures are A1R5G5B5; the DirectDraw display is R5G6B5.
    uint32_t gBits = m_bDirect3D ? 5 : 6;
    uint32_t gMax = (1u << gBits) - 1;
    return Pack(Widen(r >> 3, 31), Widen(g >> (8 - gBits), gMax), Widen(b >> 3, 31));
}

uint32_t cGraphics::EntryColour(unsigned entry) const {
    const PALETTEENTRY& e = m_aPalette[entry & 0xFF];
    if (m_nBpp == 16 && !m_bDirect3D) {
        // DirectDraw at 16 bits keeps the pixel format's channel values.
        return Pack(Widen(e.peRed & 31u, 31), Widen(e.peGreen & 63u, 63), Widen(e.peBlue & 31u, 31));
    }
    return Quantize(Pack(e.peRed, e.peGreen, e.peBlue));
}

uint32_t cGraphics::PalPixel(unsigned entry) const {
    // An entry past 255 is read as entry 0, which under the Direct3D rules is the transparent
    // colour.
    if (entry > 255) entry = 0;
    if (m_bDirect3D && entry == 0) return m_dwKeyRGB;  // alpha 0: the transparent colour
    return 0xFF000000u | EntryColour(entry);
}

uint32_t cGraphics::ToDisplay(uint32_t rgb) const {
    rgb &= 0xFFFFFFu;
    uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    switch (m_nBpp) {
        case 8: return NearestIndex(rgb);
        case 16:
            // White becomes 0x7FFF here (the alpha bit left clear) and 0xFFFF under the R5G6B5
            // rule below.
            if (m_bDirect3D) return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
            return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
        default: return rgb;
    }
}

uint32_t cGraphics::FromDisplay(uint32_t value) const {
    switch (m_nBpp) {
        case 8: {
            const PALETTEENTRY& e = m_aPalette[value & 0xFF];
            return Pack(e.peRed, e.peGreen, e.peBlue);
        }
        case 16:
            // The inverse of ToDisplay, widening each field back to 0..255.
            if (m_bDirect3D)
                return Pack(Widen((value >> 10) & 31, 31), Widen((value >> 5) & 31, 31), Widen(value & 31, 31));
            return Pack(Widen((value >> 11) & 31, 31), Widen((value >> 5) & 63, 63), Widen(value & 31, 31));
        default: return value & 0xFFFFFFu;
    }
}

// Least squared RGB distance; with strict less-than the lowest index wins a tie, and an exact
// match ends the search.
uint8_t cGraphics::NearestIndex(uint32_t rgb) const {
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int best = 0;
    long bestDist = -1;
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = m_aPalette[i];
        long dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
            if (d == 0) break;
        }
    }
    return static_cast<uint8_t>(best);
}

DDSURFACEDATA* cGraphics::Target(DDSURFACEDATA* dst) {
    // Redirects only while the flag is set and the virtual buffer has been allocated.
    if (m_bVirtualBackBuffer && dst == &m_BackBuffer && !m_VirBackBuffer.IsEmpty()) return &m_VirBackBuffer;
    return dst;
}

void cGraphics::RegisterSurface(DDSURFACEDATA* sd) {
    // A surface registered twice keeps its first slot; nIndex records where it sits.
    if (std::find(m_apSurfaces.begin(), m_apSurfaces.end(), sd) != m_apSurfaces.end()) return;
    m_apSurfaces.push_back(sd);
    if (sd->lpDT) sd->lpDT->nIndex = static_cast<int>(m_apSurfaces.size()) - 1;
}

void cGraphics::UnregisterSurface(DDSURFACEDATA* sd) {
    auto it = std::find(m_apSurfaces.begin(), m_apSurfaces.end(), sd);
    if (it == m_apSurfaces.end()) return;
    m_apSurfaces.erase(it);
    // Erasing shifts the later entries down, so every remaining nIndex is renumbered.
    for (size_t i = 0; i < m_apSurfaces.size(); ++i)
        if (m_apSurfaces[i]->lpDT) m_apSurfaces[i]->lpDT->nIndex = static_cast<int>(i);
}

void GfxSurfaceMoved(DDSURFACEDATA* from, DDSURFACEDATA* to) {
    cGraphics* g = GfxOrNull();
    // Ignored during destruction and for surfaces that were never registered; a null destination
    // unregisters the old address.
    if (!g || g->m_bDestroying) return;
    auto it = std::find(g->m_apSurfaces.begin(), g->m_apSurfaces.end(), from);
    if (it == g->m_apSurfaces.end()) return;
    if (to)
        *it = to;
    else
        g->UnregisterSurface(from);
}

void ClearToTransparent(const cGraphics& g, DDSURFACEDATA& surface) {
    // Each form matches IsTransparent: indexed surfaces take the key index, Direct3D stores the
    // key colour with alpha 0, and DirectDraw stores it opaque, since only the low 24 bits are
    // compared.
    if (surface.IsIndexed())
        std::fill(surface.indices.begin(), surface.indices.end(), g.m_nKeyIndex);
    else if (g.m_bDirect3D)
        std::fill(surface.pixels.begin(), surface.pixels.end(), g.m_dwKeyRGB);
    else
        std::fill(surface.pixels.begin(), surface.pixels.end(), 0xFF000000u | g.m_dwKeyRGB);
    surface.Touch();
}
