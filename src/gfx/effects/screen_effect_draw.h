// Drawing of the screen effects: the frame, already drawn, is turned into
// what the effect shows this frame.
#pragma once

#include "gfx/effects/effect_scratch.h"
#include "gfx/graphics.h"

// The screen effect kinds as the effect files number them.
enum eScreenEffectDrawKind : int {
    kScreenMove = 1,
    kScreenShakeHorizontal = 2,
    kScreenShakeVertical = 3,
    kScreenSplitHorizontal = 4,
    kScreenSplitVertical = 5,
    kScreenWaveHorizontal = 6,
    kScreenWaveVertical = 7,
    kScreenBlink = 8,
    kScreenRotate = 9,
    kScreenCircle = 10,
    kScreenZoom = 11,
    kScreenLens = 12,
    kScreenMosaic = 13
};

// What one frame of a screen effect shows (the stage's effect state fills it).
struct cScreenEffectPose {
    int nKind = 0;            // 0: no effect
    double dValue = 0.0;      // the current value of the kinds that run from a start to an end
    int nShiftX = 0;          // "移動": where the frame is drawn; "振動": the offset
    int nShiftY = 0;
    bool bHidden = false;     // "点滅": the frame is hidden
    int nPhase = 0;           // "波": phase in degrees
    int nCount = 0;           // "分割": divisions; "波": number of waves
    int nRoughness = 1;       // "波": rows (columns) per group; "円": band height
    int nLensX = 0;           // "レンズ": the lens centre's offset from the hero
    int nLensY = 0;
};

// Draws the stage's background layers over the frame (the rear group, then
// the front group); false when no layer is shown.
class cBackgroundPainter {
public:
    virtual bool DrawBackgroundLayers(DDSURFACEDATA* frame) = 0;

protected:
    ~cBackgroundPainter() = default;
};

// What a screen effect reads of the stage besides the frame.
struct cScreenEffectView {
    int nHeroX = 320;  // the hero's centre on the screen ("円", "拡大", "レンズ")
    int nHeroY = 240;
    cBackgroundPainter* pBackgrounds = nullptr;  // "点滅"; none: the hidden frame is filled
};

// Palette entry that fills what an effect uncovers.
inline constexpr unsigned kEffectFillEntry = 16;

// Applies one frame of a screen effect to `frame` (the back buffer; the
// virtual back buffer while that is on). Draws only; the timing is stepped
// by the stage.
void DrawScreenEffect(DDSURFACEDATA* frame, const cScreenEffectPose& pose, const cScreenEffectView& view,
                      cEffectScratch& scratch);

// A current value as whole dots, truncated towards zero (kept within a range
// that every drawing computation can take).
int EffectValueDots(double value);
