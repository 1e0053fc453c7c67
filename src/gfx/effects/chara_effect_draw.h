// Drawing of a character's image through its character effect.
#pragma once

#include "gfx/effects/effect_scratch.h"
#include "gfx/graphics.h"

// The character effect kinds as the effect files number them.
enum eCharaEffectDrawKind : int {
    kImageBurst = 1,
    kImageSplitHorizontal = 2,
    kImageSplitVertical = 3,
    kImageWaveHorizontal = 4,
    kImageWaveVertical = 5,
    kImageBlink = 6,
    kImageRotateA = 7,
    kImageRotateB = 8,
    kImageCardTurn = 9,
    kImageCircle = 10,
    kImageZoom = 11,
    kImageLens = 12,
    kImageColourChange = 13,
    kImageTranslucent = 14,
    kImageMosaic = 15,
    kImageBlur = 16
};

// What one frame of a character effect shows (the stage's effect state fills it).
struct cCharaEffectPose {
    int nKind = 0;              // 0: no effect, the plain image
    double dValue = 0.0;        // the current value of the kinds that run from a start to an end
    bool bHidden = false;       // "点滅": not drawn this frame
    bool bTranslucent = false;  // "半透明": translucent this frame
    int nPhase = 0;             // "波": phase in degrees
    int nCount = 0;             // "分割": divisions; "波": number of waves
    int nRoughness = 1;         // "波": rows (columns) per group; "円": band height
    int nLensX = 0;             // "レンズ": offsets
    int nLensY = 0;
    int nColour = 0;            // "色変化": the palette entry
};

// The character's image: a cell of a sheet, and where and how large it is drawn.
struct cCharaEffectImage {
    DDSURFACEDATA* pSheet = nullptr;
    int nCellX = 0;
    int nCellY = 0;
    int nCellW = 32;
    int nCellH = 32;
    int nX = 0;            // top-left of the drawn image on the destination
    int nY = 0;
    int nWidth = 32;       // drawn size: the cell times the giant scale
    int nHeight = 32;
    double dScale = 1.0;   // the giant scale
};

// Draws the image on `dst` (the back buffer) through the effect's pose;
// keyed, as every character is. Draws only; the timing is stepped by the stage.
void DrawCharaEffect(DDSURFACEDATA* dst, const cCharaEffectImage& image, const cCharaEffectPose& pose,
                     cEffectScratch& scratch);
