// The three application fonts and their digit strips.
#pragma once

#include "gfx/font.h"

struct FONTDESC {
    char szFace[260] = "";
    int nWidth = 0;          // 0: the face's own
    int nHeight = 0;
    int nPitchX = 0;
    int nPitchY = 0;
    int nPalNum = 241;
    int nWindowSurface = 45; // system surface index
    int nThickness = 1;
    int nFramePalNum = 240;
    int nIconSurface = 50;   // system surface index (-1: none)
    int nFastMode = 0;       // 0 off, 1 on, 2 the environment's font-cache setting
    bool bCentreGlyph = false;
};

// The defaults of fonts 1 to 3 (grids 10, 16 and 32).
void DefaultFontDescs(FONTDESC* descs);
// Creates the fonts; `nFontCacheSetting` answers fast mode 2 (the
// environment's "D3D_FontCache" or "DD_FontCache" of the rule set in use).
bool CreateFonts(cFont* fonts, const FONTDESC* descs, int nCount, DDSURFACEDATA* lpSystemSurfaces,
                 int nFontCacheSetting);
// Strips of "0123456789" per font, for DDBltNumber.
bool CreateDigitStrips(DDSURFACEDATA* surfaces, const FONTDESC* descs, int nCount, cFont* fonts);
// "Font10 : %d" and "Font16 : %d" into the report log.
void ReportFontCounters(const cFont* fonts, int nCount);
