// The drawing layer: every picture of the game is drawn through these DD*
// operations on DDSURFACEDATA surfaces, under one of two rule sets
// ("Direct3D" or "DirectDraw") chosen at DDInit. Owns surfaces, palette,
// transparent colour, blits, fills, fades and presentation.
#pragma once

#include <cstdint>

#include "gfx/graphics.h"
#include "gfx/surface.h"

// Settings of the drawing layer that come from start-up.
struct DDINITPARAM {
    bool bDirect3D = true;
    int nWidth = 640;
    int nHeight = 480;
    int nBpp = 32;          // 8 (DirectDraw only), 16 or 32
    bool bVSync = false;
    bool bWindow = true;
    int nBackBuffers = 1;
    int nRefresh = 60;
    bool bRefresh = true;
};

// One entry of the application's system surface table.
struct SURFACETABLE {
    char szFileName[260] = "";  // "E": a blank surface
    bool bKeyed = false;
    int nMemory = 0;            // DirectDraw: 1 system memory, 0 video memory first
    bool bDDOnly = false;       // Direct3D: only the size is read, no texture is made
    bool bOptional = false;     // a load failure is not reported
    int nMirrorW = 0;           // mirror cells (0: none)
    int nMirrorH = 0;
    int nWidth = 0;             // blank surfaces
    int nHeight = 0;
    int nOption1 = 0;           // two loading options that no entry uses
    int nOption2 = 0;
};

// Parameters of DDBltEx: a vertex colour (ARGB, alpha and tint) and a
// colour operation, for one call.
enum : int { DDCOLOROP_SELECTARG1 = 2, DDCOLOROP_SELECTARG2 = 3, DDCOLOROP_MODULATE = 4, DDCOLOROP_ADD = 7,
             DDCOLOROP_SUBTRACT = 10 };
struct DDBLTEXPARAM {
    uint32_t dwColor = 0xFFFFFFFFu;
    int nColorOp = DDCOLOROP_MODULATE;
};

// --- set-up and shutdown ---
bool DDInit(const DDINITPARAM& param, SURFACETABLE* lpSurfaceTable, DDSURFACEDATA* lpSurfaces, int nSurfaces);
void DDRelease();
bool DDLoadPaletteFromFile(PALETTEENTRY* lpPalette, const char* szPath);
bool DDSetTransmit(const char* szPath);
bool DDSetTransmit(uint8_t bRed, uint8_t bGreen, uint8_t bBlue);
// 8-bit depth: the colour set of the options ("bmp\hbt\hbt%02d.dat").
bool DDApplyColourSet(int nNumber);
// 8-bit depth: shows entries nFirst..nLast of `lpPalette` on the display.
void DDSetPaletteEntries(const PALETTEENTRY* lpPalette, int nFirst, int nLast);
uint32_t PalNumToRGB(uint32_t dwPalNum);
// A palette of our own for runs without the game's pictures: a colour cube,
// greys, entry 240 a dark blue and 241 white; transparent colour magenta.
void DDUseBuiltInPalette();

// --- surfaces ---
bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, bool bKeyed, int nMemory);
bool DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* szPath, bool bKeyed, int nMemory, int nMirrorW = 0,
                             int nMirrorH = 0, bool bSizeOnly = false);
void DDReleaseSurface(DDSURFACEDATA* lpSD);
bool DDLoadSystemSurfaces(SURFACETABLE* lpTable, DDSURFACEDATA* lpSurfaces, const int* lpIndices, int nCount);
// Pixel access (DirectDraw rules only): ARGB pixels, pitch in pixels.
struct DDLOCKDATA {
    uint32_t* lpPixels = nullptr;
    uint8_t* lpIndices = nullptr;
    int nPitch = 0;
};
bool DDLock(DDSURFACEDATA* lpSD, DDLOCKDATA& lock);
void DDUnlock(DDSURFACEDATA* lpSD);

// --- drawing ---
void DDBlt(DDSURFACEDATA* dst, int dx, int dy, int w, int h, DDSURFACEDATA* src, int sx, int sy, int nFlags);
void DDBltStretch(DDSURFACEDATA* dst, int dx, int dy, int dw, int dh, DDSURFACEDATA* src, int sx, int sy, int sw,
                  int sh, int nFlags);
void DDBltEx(DDSURFACEDATA* dst, int dx, int dy, int dw, int dh, DDSURFACEDATA* src, int sx, int sy, int sw, int sh,
             int nFlags, const DDBLTEXPARAM& param);
void DDFillRect(DDSURFACEDATA* dst, int x, int y, int w, int h, uint32_t nPalNum);
void DDFill(DDSURFACEDATA* dst, uint32_t nPalNum);
void DDFrameRect(DDSURFACEDATA* dst, int x, int y, int w, int h, int nThickness, uint32_t nPalNum);
void DDBltFramed(DDSURFACEDATA* dst, int x, int y, int w, int h, DDSURFACEDATA* src, int nThickness, uint32_t nPalNum);
void DDBltNumber(DDSURFACEDATA* dst, int x, int y, int w, int h, DDSURFACEDATA* src, int sx, int sy, int nFlags,
                 int nValue, int nDigits, bool bCentre);
void DDBltSplit4(DDSURFACEDATA* dst, int x, int y, int w, int h, DDSURFACEDATA* src, int sx, int sy, int nGap,
                 int nFlags);
bool DDFadeIn(const PALETTEENTRY* lpPalette, int nFirst, int nLast, uint8_t bRed, uint8_t bGreen, uint8_t bBlue,
              double dStep, bool bRestart);
bool DDFadeOut(const PALETTEENTRY* lpPalette, int nFirst, int nLast, uint8_t bRed, uint8_t bGreen, uint8_t bBlue,
               double dStep, bool bRestart);
void DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, uint8_t bRed,
                   uint8_t bGreen, uint8_t bBlue);
void DDFade_UnPal(DDSURFACEDATA* dst, int nLevel, uint8_t bRed, uint8_t bGreen, uint8_t bBlue, DDSURFACEDATA* src);

// --- frame ---
DDSURFACEDATA* DDBackBuffer();
// Clears the frame to black (the end of a fade-out).
void DDClearBackBuffer();
void DDBeginScene();
void DDEndScene();
bool DDPresent();
void DDSetVirtualBackBuffer(bool bOn);
// 0 failure, 1 OK / Yes, 2 No.
enum : int { DDMB_OK = 0, DDMB_YESNO = 1 };
int DDMesBox(const char* szText, const char* szCaption, int nType);
bool DDRestore();
bool DDRestoreSurface();
// The host rebuilt its presentation (main thread): the next frame restores.
void DDNotifyPresentationLost();
bool DDIsPresentationLost();
