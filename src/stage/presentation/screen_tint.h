// The screen tint: the whole frame (or, under the palette rules, the
// display palette) blended towards a colour, rising, holding, flashing or
// fading out over time. "画面の色を変更" records a tint; the play frame
// steps it once, which fixes what the frame shows (its look) before the
// tint advances, so that every draw of that frame, and every frozen draw
// after it, shows the same thing.
#pragma once

#include <cstdint>

#include "stage/world/stage_context.h"

// What the drawing does with the tint.
enum eTintLook : int32_t {
    TINT_LOOK_NONE = 0,          // nothing
    TINT_LOOK_BLEND = 1,         // the frame blended towards the colour at the level
    TINT_LOOK_PALETTE = 2,       // the display palette: the base palette blended likewise
    TINT_LOOK_BASE_PALETTE = 3,  // the display palette set back to the base palette
};

// The eight values of a tint as "画面の色を変更" gives them.
struct cTintRecord {
    int32_t nRed = 0, nGreen = 0, nBlue = 0;
    int32_t nAmount = 0;   // percent
    int32_t nMode = 0;     // 0 tint; other values fade the tint in force out
    int32_t nTime = 0;     // tenths of a second
    int32_t nFlash = 0;
    int32_t nRepeats = 0;  // flashes
};

class cScreenTint {
public:
    // ---- the tint in force ----
    int32_t m_nRed = 0, m_nGreen = 0, m_nBlue = 0;
    int32_t m_nAmount = 0;
    int32_t m_nMode = 0;
    int32_t m_nTime = 0;         // frames
    int32_t m_nFlash = 0;
    int32_t m_nRepeats = 0;
    int32_t m_bActive = 0;
    int32_t m_nProgress = 0;     // frames
    int32_t m_nRepeatCount = 0;
    int32_t m_nLevel = 0;        // 0..255: 255 no tint, 0 the pure colour
    int32_t m_bTinted = 0;       // a tint has been recorded since the set-up
    int32_t m_nPrevRed = 0, m_nPrevGreen = 0, m_nPrevBlue = 0;
    int32_t m_nPrevAmount = 0;
    int32_t m_nPrevLevel = 255;
    // ---- what the last played frame shows ----
    int32_t m_nLook = TINT_LOOK_NONE;
    int32_t m_nLookLevel = 255;  // the blend's weight of the frame (palette), 0..255
    int32_t m_nLookRed = 0, m_nLookGreen = 0, m_nLookBlue = 0;

    // The stage is set up: no tint.
    void Reset() { *this = cScreenTint{}; m_nPrevLevel = 255; }
    // "画面の色を変更". A fade-out (mode not 0) while nothing is tinted is ignored.
    void Record(const cTintRecord& r, eTintRules rules);
    // One play frame: the look of this frame, then the timing advances.
    void Step(eTintRules rules) {
        UpdateLook(rules);
        Advance(rules);
    }
    // The look of the tint as it stands, its timing untouched: what a frame
    // drawn while the game stands still shows (the set-up, the wait loop).
    void UpdateLook(eTintRules rules);

    template <class V>
    void VisitState(V& v) {
        v("red", m_nRed); v("green", m_nGreen); v("blue", m_nBlue); v("amount", m_nAmount); v("mode", m_nMode);
        v("time", m_nTime); v("flash", m_nFlash); v("repeats", m_nRepeats); v("active", m_bActive);
        v("progress", m_nProgress); v("repeatCount", m_nRepeatCount); v("level", m_nLevel); v("tinted", m_bTinted);
        v("prevRed", m_nPrevRed); v("prevGreen", m_nPrevGreen); v("prevBlue", m_nPrevBlue);
        v("prevAmount", m_nPrevAmount); v("prevLevel", m_nPrevLevel); v("look", m_nLook);
        v("lookLevel", m_nLookLevel); v("lookRed", m_nLookRed); v("lookGreen", m_nLookGreen);
        v("lookBlue", m_nLookBlue);
    }

private:
    void Advance(eTintRules rules);
    void Show(int32_t look, int32_t level, int32_t red, int32_t green, int32_t blue);
};
