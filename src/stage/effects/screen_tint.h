// The screen tint as the stage keeps it: the colour change that
// "画面の色を変更" records (colour, amount, mode, time, flash, repeats) and
// its progress. The drawing applies it each frame and advances it.
#pragma once

#include <cstdint>

struct cScreenTint {
    int32_t nRed = 0, nGreen = 0, nBlue = 0;
    int32_t nAmount = 0;        // percent
    int32_t nMode = 0;          // 0 a new tint; otherwise the tint in force fades out
    int32_t nTime = 0;          // frames
    int32_t nFlash = 0;
    int32_t nRepeats = 0;
    int32_t bActive = 0;
    int32_t nProgress = 0;      // frames
    int32_t nRepeat = 0;        // flashes done
    int32_t nLevel = 255;       // blend level last used: 255 practically none, 0 the pure colour
    int32_t bTinted = 0;
    int32_t nPrevRed = 0, nPrevGreen = 0, nPrevBlue = 0;
    int32_t nPrevAmount = 0;
    int32_t nPrevLevel = 255;

    // The tint of a new attempt: none, the previous level at 255.
    void Reset() { *this = cScreenTint{}; }

    // Records a change: a fade-out (mode not 0) while no tint is active
    // changes nothing; otherwise the tint in force becomes the previous one
    // and the new one starts. A fade-out keeps the colour and amount in force.
    void Record(int red, int green, int blue, int amount, int mode, int tenths, int flash, int repeats) {
        if (mode != 0 && !bActive) return;
        nPrevRed = nRed;
        nPrevGreen = nGreen;
        nPrevBlue = nBlue;
        nPrevAmount = nAmount;
        nPrevLevel = nLevel;
        nRed = red;
        nGreen = green;
        nBlue = blue;
        nAmount = amount;
        nMode = mode;
        const long long frames = static_cast<long long>(tenths) * 6;
        nTime = static_cast<int32_t>(frames < 0 ? 0 : (frames > 2147483647LL ? 2147483647LL : frames));
        nFlash = flash;
        nRepeats = repeats;
        bActive = 1;
        nProgress = 0;
        nRepeat = 0;
        if (mode == 0) {
            nLevel = 0;
            bTinted = 1;
        } else {
            nRed = nPrevRed;
            nGreen = nPrevGreen;
            nBlue = nPrevBlue;
            nAmount = nPrevAmount;
            nLevel = nPrevLevel;
        }
    }

    template <class V>
    void VisitState(V& v) {
        v("red", nRed); v("green", nGreen); v("blue", nBlue); v("amount", nAmount); v("mode", nMode);
        v("time", nTime); v("flash", nFlash); v("repeats", nRepeats); v("active", bActive);
        v("progress", nProgress); v("repeat", nRepeat); v("level", nLevel); v("tinted", bTinted);
        v("prevRed", nPrevRed); v("prevGreen", nPrevGreen); v("prevBlue", nPrevBlue);
        v("prevAmount", nPrevAmount); v("prevLevel", nPrevLevel);
    }
};
