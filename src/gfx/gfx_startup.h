// Starting and stopping the drawing layer for the game: back end (with the
// retry under the DirectDraw rules), palette, transparent colour, system
// surfaces and the three application fonts. Settings come as plain values.
#pragma once

#include "gfx/dd.h"
#include "gfx/font_setup.h"
#include "gfx/system_surfaces.h"

struct GFXSTARTUP {
    DDINITPARAM init;
    // "D3D_FontCache" / "DD_FontCache": font cache mode 2 of each rule set.
    int nD3DFontCache = 0;
    int nDDFontCache = 1;
    FONTDESC fonts[3];
    // The project's transparent colour as red, green and blue, when it gives one.
    bool bTransmitRGB = false;
    uint8_t bTrRed = 0, bTrGreen = 0, bTrBlue = 0;
    // 8-bit rules: the colour set of the options.
    int nColourSet = 0;
    // Shown when a texture cannot be made (Direct3D rules).
    const char* szTextureFailure = "";
    // Runs without the game's pictures (tools, the placeholder scene): a
    // missing palette bitmap gives the built-in palette instead of a failure.
    bool bBuiltInPaletteWhenMissing = false;

    GFXSTARTUP() { DefaultFontDescs(fonts); }
};

// False after the message of the failing step (traced as the start-up does).
bool GfxStartUp(const GFXSTARTUP& param);
// `reportCounters`: write "Font10 : %d" / "Font16 : %d" first (the shut-down
// of the game writes them itself, earlier in its order).
void GfxShutDown(bool reportCounters = true);
// The font cache counters of the application fonts, when they exist.
void ReportFontCounters();

// The application's resources; null before GfxStartUp.
SURFACETABLE* SystemSurfaceTable();
DDSURFACEDATA* SystemSurface(int index);
DDSURFACEDATA* SystemSurfaces();
cFont* AppFont(int index);     // 0 to 2
DDSURFACEDATA* DigitStrip(int index);
// Loads the system surfaces a scene uses (the lists of system_surfaces.h).
bool LoadSystemSurfaces(const int* indices, int count);
template <int N>
bool LoadSystemSurfaces(const int (&indices)[N]) {
    return LoadSystemSurfaces(indices, N);
}
