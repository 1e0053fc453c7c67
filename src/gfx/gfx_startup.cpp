/*
 * Starts the drawing layer for the game in a fixed order: the back end, the application's system
 * surface table, the palette, the transparent colour, the start-up surfaces, the three fonts and
 * their digit strips, and at 8 bits the colour set; a failing step stops the start-up. cGraphics
 * owns the application's arrays, and its raw table pointers point into them. The accessors return
 * null until the layer is ready. GfxShutDown reports the font counters if asked, releases fonts
 * and digit strips before DDRelease, and then frees the arrays and clears the pointers into them.
 */
#include "gfx/gfx_startup.h"

#include "core/log.h"
#include "data/game_path.h"

namespace {

bool InitWithRetry(const GFXSTARTUP& p, cGraphics*& g) {
    // The layer lives in the runtime; DDInit makes it on first use.
    DDINITPARAM init = p.init;
    if (!DDInit(init, nullptr, nullptr, 0)) {
        // A failure without Direct3D is final; with it there is one retry under the DirectDraw
        // rules.
        if (!init.bDirect3D) return false;
        init.bDirect3D = false;
        if (!DDInit(init, nullptr, nullptr, 0)) return false;
    }
    g = GfxReady();
    return g != nullptr;
}

}  // namespace

bool GfxStartUp(const GFXSTARTUP& p) {
    cGraphics* g = nullptr;
    if (!InitWithRetry(p, g)) {
        TraceLog("DDInit失敗");
        return false;
    }
    g->m_pAppTable = std::make_unique<SURFACETABLE[]>(kSystemSurfaceCount);
    g->m_pAppSurfaces = std::make_unique<DDSURFACEDATA[]>(kSystemSurfaceCount);
    InitSystemSurfaceTable(g->m_pAppTable.get());
    g->m_pSurfaceTable = g->m_pAppTable.get();
    g->m_pSystemSurfaces = g->m_pAppSurfaces.get();
    g->m_nSystemSurfaces = kSystemSurfaceCount;
    if (p.szTextureFailure) g->m_strTextureFailure = p.szTextureFailure;
    TraceLog("DDInit成功");

    bool builtIn = false;
    // The built-in palette is used only when allowed and the bitmap is absent; a present but
    // unreadable bitmap still fails.
    if (p.bBuiltInPaletteWhenMissing && !GamePathExists("bmp\\plt\\Palette.bmp")) {
        DDUseBuiltInPalette();
        builtIn = true;
    } else if (!DDLoadPaletteFromFile(g->m_aPalette.data(), "bmp\\plt\\Palette.bmp")) {
        TraceLog("DDLoadPaletteFromFile失敗");
        return false;
    }
    // The built-in palette always succeeds; project components are used at 32 bits; anything else
    // takes the colour from the palette bitmap.
    bool transmit = builtIn ? true
                  : p.bTransmitRGB && g->m_nBpp == 32 ? DDSetTransmit(p.bTrRed, p.bTrGreen, p.bTrBlue)
                                                       : DDSetTransmit("bmp\\plt\\Palette.bmp");
    if (!transmit) {
        TraceLog("DDSetTransmit失敗");
        return false;
    }
    // At 16 bits the bitmap gave the value above; only the stored components come from the
    // settings.
    if (p.bTransmitRGB && g->m_nBpp == 16) {
        // The corner pixel gives the value; the setting gives the components.
        g->m_bTrRed = p.bTrRed;
        g->m_bTrGreen = p.bTrGreen;
        g->m_bTrBlue = p.bTrBlue;
    }
    TraceLog("1");
    // Without the game's pictures there is no debug sheet to load either.
    if (!builtIn && !LoadSystemSurfaces(kStartUpSurfaces)) return false;
    g->m_pAppFonts = std::make_unique<cFont[]>(3);
    g->m_pDigitStrips = std::make_unique<DDSURFACEDATA[]>(3);
    // The cache setting of the rule set in use answers fast mode 2.
    int cache = g->m_bDirect3D ? p.nD3DFontCache : p.nDDFontCache;
    if (!CreateFonts(g->m_pAppFonts.get(), p.fonts, 3, g->m_pAppSurfaces.get(), cache)) return false;
    if (!CreateDigitStrips(g->m_pDigitStrips.get(), p.fonts, 3, g->m_pAppFonts.get())) return false;
    if (g->Is8Bit() && !DDApplyColourSet(p.nColourSet)) return false;
    return true;
}

void ReportFontCounters() {
    cGraphics* g = GfxReady();
    if (g && g->m_pAppFonts) ReportFontCounters(g->m_pAppFonts.get(), 3);
}

void GfxShutDown(bool reportCounters) {
    cGraphics* g = GfxReady();
    if (!g) return;
    if (reportCounters && g->m_pAppFonts) ReportFontCounters(g->m_pAppFonts.get(), 3);
    // Fonts go first, then the strips through DDReleaseSurface, all before DDRelease.
    g->m_pAppFonts.reset();
    if (g->m_pDigitStrips)
        for (int i = 0; i < 3; ++i) DDReleaseSurface(&g->m_pDigitStrips[i]);
    DDRelease();
    g->m_pDigitStrips.reset();
    g->m_pAppSurfaces.reset();
    g->m_pAppTable.reset();
    // Cleared so that nothing keeps pointers into the freed arrays.
    g->m_pSurfaceTable = nullptr;
    g->m_pSystemSurfaces = nullptr;
    g->m_nSystemSurfaces = 0;
}

SURFACETABLE* SystemSurfaceTable() {
    cGraphics* g = GfxReady();
    return g ? g->m_pAppTable.get() : nullptr;
}

DDSURFACEDATA* SystemSurfaces() {
    cGraphics* g = GfxReady();
    return g ? g->m_pAppSurfaces.get() : nullptr;
}

DDSURFACEDATA* SystemSurface(int index) {
    DDSURFACEDATA* s = SystemSurfaces();
    // Valid indices run from 0 to kSystemSurfaceCount - 1.
    if (!s || index < 0 || index >= kSystemSurfaceCount) return nullptr;
    return &s[index];
}

cFont* AppFont(int index) {
    cGraphics* g = GfxReady();
    if (!g || !g->m_pAppFonts || index < 0 || index > 2) return nullptr;
    return &g->m_pAppFonts[index];
}

DDSURFACEDATA* DigitStrip(int index) {
    cGraphics* g = GfxReady();
    if (!g || !g->m_pDigitStrips || index < 0 || index > 2) return nullptr;
    return &g->m_pDigitStrips[index];
}

bool LoadSystemSurfaces(const int* indices, int count) {
    cGraphics* g = GfxReady();
    if (!g || !g->m_pAppTable) return false;
    // False before start-up, when no table exists.
    return DDLoadSystemSurfaces(g->m_pAppTable.get(), g->m_pAppSurfaces.get(), indices, count);
}
