// DDInit / DDRelease: the display state, the fixed surfaces and the rules.
#include <cstring>
#include <memory>

#include "core/error_box.h"
#include "core/log.h"
#include "gfx/dd.h"
#include "gfx/font.h"

namespace {

// The twenty fixed colours of an 8-bit palette, ten at each end, which the
// game's pictures keep free.
constexpr uint8_t kStaticLow[10][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},     {128, 128, 0},
                                   {0, 0, 128},     {128, 0, 128}, {0, 128, 128},   {192, 192, 192},
                                   {192, 220, 192}, {166, 202, 240}};
// The low set fills entries 0..9 and this set fills entries 246..255.
constexpr uint8_t kStaticHigh[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                    {0, 255, 255},   {255, 255, 255}};

// Replaces the pixel storage of a render target with a blank w by h buffer. At 8 bits every index
// is 0; otherwise every pixel is opaque black. The file name "E" follows the blank-surface
// convention of SURFACETABLE. It always returns true.
bool MakeTarget(cGraphics& g, DDSURFACEDATA& sd, const char* type, int w, int h) {
    sd.FreePixels();
    std::strncpy(sd.szSurfaceType, type, sizeof sd.szSurfaceType - 1);
    std::strncpy(sd.szFileName, "E", sizeof sd.szFileName - 1);
    sd.nWidth = sd.nTexWidth = w;
    sd.nHeight = sd.nTexHeight = h;
    sd.bNoAlpha = true;
    sd.bOpaque = true;
    // Is8Bit reads the depth stored earlier in DDInit, so this must run after those assignments.
    if (g.Is8Bit())
        sd.indices.assign(static_cast<size_t>(w) * h, 0);
    else
        sd.pixels.assign(static_cast<size_t>(w) * h, 0xFF000000u);
    return true;
}

}  // namespace

void SetStaticPaletteColours(cColourTable& palette) {
    for (int i = 0; i < 10; ++i) {
        palette[i] = PALETTEENTRY{kStaticLow[i][0], kStaticLow[i][1], kStaticLow[i][2], 0};
        palette[246 + i] = PALETTEENTRY{kStaticHigh[i][0], kStaticHigh[i][1], kStaticHigh[i][2], 0};
    }
}

bool DDInit(const DDINITPARAM& param, SURFACETABLE* lpSurfaceTable, DDSURFACEDATA* lpSurfaces, int nSurfaces) {
    if (GfxReady()) DDRelease();
    cGraphics& g = GfxMake();
    g.m_bDirect3D = param.bDirect3D;
    g.m_bWindow = param.bWindow;
    g.m_nBpp = param.nBpp;
    g.m_bVSync = param.bVSync;
    g.m_nRefresh = param.nRefresh;
    // A refusal here, or at the depth checks below, returns false with the parameters already
    // stored in the new state but m_bInit still false.
    if (param.nWidth != 640 || param.nHeight != 480) {
        ReportLog("DDInit: %d x %d", param.nWidth, param.nHeight);
        return false;
    }
    // Direct3D rules accept only 32 or 16 bits. DirectDraw rules accept 8, 16 or 32.
    if (g.m_bDirect3D) {
        if (g.m_nBpp == 32) {
            ReportLog("X8R8G8B8");
        } else if (g.m_nBpp == 16) {
            ReportLog(g.m_bWindow ? "A1R5G5B5" : "R5G6B5");
        } else {
            return false;
        }
        ReportLog("Device HAL-HARD");
    } else if (g.m_nBpp != 8 && g.m_nBpp != 16 && g.m_nBpp != 32) {
        ReportLog("SetDisplayMode Err");
        ReportLog("SETDISPLAYMODE_ERR");
        return false;
    }
    // The palette starts cleared, and the static colours are added only at 8 bits. The display
    // palette starts as an exact copy.
    g.m_aPalette = cColourTable{};
    if (g.Is8Bit()) SetStaticPaletteColours(g.m_aPalette);
    g.m_aDisplayPalette = g.m_aPalette;
    g.m_dwTransmit = 0;
    g.m_dwKeyRGB = 0;
    g.m_nKeyIndex = 0;
    g.m_bTrRed = g.m_bTrGreen = g.m_bTrBlue = 0;
    MakeTarget(g, g.m_BackBuffer, "BackBuffer", param.nWidth, param.nHeight);
    // The virtual back buffer and the work surface are made only under Direct3D rules.
    if (g.m_bDirect3D) {
        MakeTarget(g, g.m_VirBackBuffer, "VirBackBuffer", param.nWidth, param.nHeight);
        MakeTarget(g, g.m_WorkSD, "WorkSD", param.nWidth, param.nHeight);
    }
    g.m_bVirtualBackBuffer = false;
    g.m_nFadeDir = 0;
    g.m_ColourCycle.Reset();
    g.m_dFadeAngle = 0.0;
    g.m_pSurfaceTable = lpSurfaceTable;
    g.m_pSystemSurfaces = lpSurfaces;
    // A null surface array forces the count to 0, so DDRelease's loop never indexes through a null
    // pointer.
    g.m_nSystemSurfaces = lpSurfaces ? nSurfaces : 0;
    g.m_bPresentationLost.store(false);
    // This is set last, after every check has passed. DDRelease does nothing while it is false.
    g.m_bInit = true;
    return true;
}

void DDRelease() {
    cGraphics* g = GfxOrNull();
    if (!g || !g->m_bInit) return;
    for (int i = 0; i < g->m_nSystemSurfaces; ++i) DDReleaseSurface(&g->m_pSystemSurfaces[i]);
    // Iterates over a copy of the list, so the loop does not depend on m_apFonts staying unchanged
    // while each font is released.
    for (cFont* f : std::vector<cFont*>(g->m_apFonts)) f->Release();
    g->m_apFonts.clear();
    DDReleaseSurface(&g->m_FadeSnapshot);
    g->m_BackBuffer.FreePixels();
    g->m_VirBackBuffer.FreePixels();
    g->m_WorkSD.FreePixels();
    // Surfaces still registered after the system surfaces, fonts and fixed targets are gone are
    // traced one by one. They are then reported once in the log and in a message box, and the list
    // is emptied.
    if (!g->m_apSurfaces.empty()) {
        // Surfaces that their owners never released.
        for (DDSURFACEDATA* sd : g->m_apSurfaces)
            TraceLog("not released: %s %s", sd->szSurfaceType, sd->szFileName);
        ReportLog("解放漏れがあります");
        ShowMessageBox("解放漏れがあります", "DirectDraw", eBoxKind::Ok);
        g->m_apSurfaces.clear();
    }
    g->m_bInit = false;
}
