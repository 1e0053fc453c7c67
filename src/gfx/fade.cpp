// Whole-screen fades and the two blends they rest on.
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/log.h"
#include "gfx/blit_clip.h"
#include "gfx/dd.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Mixes a channel with the colour using a weight of level/256. Level 256 gives src, level 0 gives
// colour, and level 64 with src 200 and colour 0 gives 50.
uint32_t BlendChannel(uint32_t level, uint32_t src, uint32_t colour) {
    return (level * src + (256 - level) * colour) / 256;
}

// Sets the snapshot to the back buffer's size and pixels as they are when the fade starts. The
// 32-bit steps then blend from this snapshot, not from their own previous output.
void TakeSnapshot(cGraphics& g) {
    DDSURFACEDATA* bb = g.Target(&g.m_BackBuffer);
    g.m_FadeSnapshot.FreePixels();
    g.m_FadeSnapshot.nWidth = bb->nWidth;
    g.m_FadeSnapshot.nHeight = bb->nHeight;
    g.m_FadeSnapshot.bNoAlpha = true;
    g.m_FadeSnapshot.pixels = bb->pixels;
}

// Draws the frame at `level` (1 = unchanged, 0 = the colour alone) by the rules.
void ApplyLevel(cGraphics& g, double level, const PALETTEENTRY* lpPalette, int nFirst, int nLast, uint8_t r,
                uint8_t gg, uint8_t b) {
    if (g.m_bDirect3D) {
        // Draws black over the back buffer with opacity 1 − level. Level 0.5 gives alpha 127,
        // which is scaled to pixman's 16-bit range as 127·257 = 32639.
        int alpha = static_cast<int>(255.0 * (1.0 - level));
        // At a level of 1 or more there is nothing to draw.
        if (alpha <= 0) return;
        DDSURFACEDATA* bb = g.Target(&g.m_BackBuffer);
        pixman_color_t black = {0, 0, 0, static_cast<uint16_t>(alpha * 257)};
        pixman_image_t* solid = pixman_image_create_solid_fill(&black);
        if (solid && bb->Image())
            pixman_image_composite32(PIXMAN_OP_OVER, solid, nullptr, bb->Image(), 0, 0, 0, 0, 0, 0, bb->nWidth,
                                     bb->nHeight);
        if (solid) pixman_image_unref(solid);
        bb->Touch();
        return;
    }
    int l256 = static_cast<int>(level * 256.0);
    // At 8 bits the palette is faded instead of the pixels. Each entry moves from the colour
    // toward the base entry: colour 0, entry 200 and l256 128 give 100.
    if (g.Is8Bit()) {
        // The base is the given palette or, when none is given, the game's palette.
        const PALETTEENTRY* base = lpPalette ? lpPalette : g.m_aPalette.data();
        // Starting from the displayed palette means entries outside nFirst..nLast keep their shown
        // colours.
        cColourTable faded = g.m_aDisplayPalette;
        nFirst = std::max(nFirst, 0);
        nLast = std::min(nLast, 255);
        auto mix = [l256](int colour, int entry) { return static_cast<uint8_t>(colour + (entry - colour) * l256 / 256); };
        for (int i = nFirst; i <= nLast; ++i)
            faded[i] = PALETTEENTRY{mix(r, base[i].peRed), mix(gg, base[i].peGreen), mix(b, base[i].peBlue),
                                    base[i].peFlags};
        DDSetPaletteEntries(faded.data(), nFirst, nLast);
        return;
    }
    // On the 32-bit path the snapshot is blended into the back buffer.
    DDFade_UnPal(&g.m_BackBuffer, l256, r, gg, b, &g.m_FadeSnapshot);
}

bool FadeStep(int dir, const PALETTEENTRY* lpPalette, int nFirst, int nLast, uint8_t r, uint8_t gg, uint8_t b,
              double dStep, bool bRestart) {
    cGraphics* g = GfxReady();
    // With no graphics layer, the fade reports that it has finished.
    if (!g) return true;
    // A new fade or a change of direction restarts the angle at 0 for fading in or 90 for fading
    // out. The snapshot is needed only on the 32-bit, non-Direct3D path.
    if (bRestart || g->m_nFadeDir != dir) {
        g->m_nFadeDir = dir;
        g->m_dFadeAngle = dir > 0 ? 0.0 : 90.0;
        if (!g->m_bDirect3D && !g->Is8Bit()) TakeSnapshot(*g);
    }
    // The level is the sine of the angle, so fading in runs from 0 (the colour alone) to 1 (the
    // frame unchanged).
    ApplyLevel(*g, std::sin(g->m_dFadeAngle * kPi / 180.0), lpPalette, nFirst, nLast, r, gg, b);
    // A step that cannot move the angle would never end the fade.
    if (!(dStep > 0.0)) dStep = 360.0;
    g->m_dFadeAngle += dir > 0 ? dStep : -dStep;
    // With a step of 30, a fade in draws at 0, 30, 60 and 90 and then moves to 120. Four calls
    // draw, and only the fourth returns true.
    bool done = dir > 0 ? g->m_dFadeAngle > 90.0 : g->m_dFadeAngle < 0.0;
    if (done) {
        g->m_nFadeDir = 0;
        g->m_dFadeAngle = 0.0;
        // The state is reset and the snapshot released, so the next call starts a new fade.
        g->m_FadeSnapshot.FreePixels();
    }
    return done;
}

}  // namespace

bool DDFadeIn(const PALETTEENTRY* lpPalette, int nFirst, int nLast, uint8_t bRed, uint8_t bGreen, uint8_t bBlue,
              double dStep, bool bRestart) {
    return FadeStep(1, lpPalette, nFirst, nLast, bRed, bGreen, bBlue, dStep, bRestart);
}

bool DDFadeOut(const PALETTEENTRY* lpPalette, int nFirst, int nLast, uint8_t bRed, uint8_t bGreen, uint8_t bBlue,
               double dStep, bool bRestart) {
    return FadeStep(-1, lpPalette, nFirst, nLast, bRed, bGreen, bBlue, dStep, bRestart);
}

void DDFade_UnPal(DDSURFACEDATA* dst, int nLevel, uint8_t bRed, uint8_t bGreen, uint8_t bBlue, DDSURFACEDATA* src) {
    cGraphics* g = GfxReady();
    if (!g || !dst || !src) return;
    if (g->m_bDirect3D) {
        ReportLog("D3DではDDFade_UnPalは未対応");
        return;
    }
    dst = g->Target(dst);
    if (dst->pixels.empty() || src->pixels.empty()) return;
    // Level 256 copies src unchanged and level 0 gives the flat colour.
    uint32_t level = static_cast<uint32_t>(std::clamp(nLevel, 0, 256));
    // Only the area where the two surfaces overlap is blended.
    int w = std::min(dst->nWidth, src->nWidth), h = std::min(dst->nHeight, src->nHeight);
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src->Row(y);
        uint32_t* d = dst->Row(y);
        for (int x = 0; x < w; ++x) {
            uint32_t p = s[x];
            uint32_t r = BlendChannel(level, (p >> 16) & 0xFF, bRed);
            uint32_t gg = BlendChannel(level, (p >> 8) & 0xFF, bGreen);
            uint32_t b = BlendChannel(level, p & 0xFF, bBlue);
            // Alpha is forced opaque, and each blended colour goes through Quantize.
            d[x] = 0xFF000000u | g->Quantize((r << 16) | (gg << 8) | b);
        }
    }
    dst->Touch();
}

void DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, uint8_t bRed,
                   uint8_t bGreen, uint8_t bBlue) {
    cGraphics* g = GfxReady();
    if (!g || !lpSD) return;
    // This path runs only with Direct3D; otherwise it only logs.
    if (!g->m_bDirect3D) {
        ReportLog("DDrawでは DDChangeColor(DDSURFACEDATA *lpSD,int x,int y,int nWidth,int nHeight,int nAlpha,BYTE "
                  "bRed,BYTE bGreen,BYTE bBlue) は未対応");
        return;
    }
    lpSD = g->Target(lpSD);
    // Nothing is drawn when ClipRect returns false. The loops use x, y, nWidth and nHeight as
    // ClipRect leaves them.
    if (lpSD->pixels.empty() || !ClipRect(lpSD->nWidth, lpSD->nHeight, x, y, nWidth, nHeight)) return;
    // An alpha of 256 keeps the pixel and 0 gives the colour alone.
    uint32_t a = static_cast<uint32_t>(std::clamp(nAlpha, 0, 256));
    for (int r = 0; r < nHeight; ++r) {
        uint32_t* d = lpSD->Row(y + r) + x;
        for (int i = 0; i < nWidth; ++i) {
            uint32_t p = d[i];
            uint32_t cr = (a * ((p >> 16) & 0xFF) + (256 - a) * bRed) / 256;
            uint32_t cg = (a * ((p >> 8) & 0xFF) + (256 - a) * bGreen) / 256;
            uint32_t cb = (a * (p & 0xFF) + (256 - a) * bBlue) / 256;
            d[i] = 0xFF000000u | g->Quantize((cr << 16) | (cg << 8) | cb);
        }
    }
    lpSD->Touch();
}
