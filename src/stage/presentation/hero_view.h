// The hero's view as the model gives it: which shape darkens the stage, how
// large the hole is and where it stands on the screen this frame. Darkness
// covers a mask of (1280 + 2r) x (960 + 2r) dots with the hole at its
// centre; a 640 x 480 window of it, placed after the hero (in front of it
// for the front shapes) and kept inside the mask, covers the screen. The
// drawing builds the hole once per shape and radius.
#pragma once

#include <cstdint>

class cStageWorld;

enum eViewShape : int32_t {
    VIEW_EVERYTHING = 0,    // "画面内全て"
    VIEW_CIRCLE = 1,        // "キャラを中心とした円形"
    VIEW_CIRCLE_FRONT = 2,  // "キャラの前方に円形"
    VIEW_SQUARE = 3,        // "キャラを中心とした正方形"
    VIEW_SQUARE_FRONT = 4,  // "キャラの前方に正方形"
};

struct cHeroView {
    bool bShown = false;     // the stage is darkened
    bool bCircle = false;    // the hole is a disc (else a square)
    int32_t nRadius = 0;     // dots; 0: no hole
    int32_t nMaskWidth = 0;  // W and H of the whole mask
    int32_t nMaskHeight = 0;
    int32_t nLeft = 0;       // the window's top-left in the mask
    int32_t nTop = 0;
    // The hole's 2r x 2r box on the screen.
    int32_t HoleX() const { return nMaskWidth / 2 - nRadius - nLeft; }
    int32_t HoleY() const { return nMaskHeight / 2 - nRadius - nTop; }
};

// The view of the hero as the last played frame left it; not shown for a
// view shape of 0 (or one without meaning) or without a hero.
cHeroView HeroView(const cStageWorld& w);
// The window's top-left in the mask for a hero drawn at screen (sx, sy)
// with a drawing cell of `cell` dots, facing right or left.
void PlaceViewWindow(cHeroView& view, int shape, int sx, int sy, int cell, bool facingRight);
