// Running effects as state: short animations of the effect database drawn
// at a place in the world (hit effects, "エフェクトの実行"). The simulation
// advances them once per play frame; the drawing reads them. (The slots of
// character and screen effects are in stage/effects/.)
#pragma once

#include <cstdint>
#include <vector>

#include "stage/anim/frame_schedule.h"

class cGameRandom;

struct cRunningEffect {
    int nEffect = 0;       // effect database number (>= 1)
    double dX = 0.0;       // top-left in world dots
    double dY = 0.0;
    int nWidth = 0;        // drawn size
    int nHeight = 0;
    int bScaled = 0;       // drawn size differs from the cell size
    int bWait = 0;         // the game waits for it (wait loop)
    int bFixedScreen = 0;
    int nScreenX = 0;
    int nScreenY = 0;
    int32_t nValue = 0;    // cell shown now
    cSchedulePlayer player;

    template <class V>
    void VisitState(V& v) {
        v("effect", nEffect);
        v("x", dX);
        v("y", dY);
        v("w", nWidth);
        v("h", nHeight);
        v("scaled", bScaled);
        v("wait", bWait);
        v("fixedScreen", bFixedScreen);
        v("screenX", nScreenX);
        v("screenY", nScreenY);
        v("value", nValue);
        v.Object("player", player);
    }
};

// A box by its edges (closed intervals).
struct cBoxEdges {
    double dLeft = 0.0, dTop = 0.0, dRight = 0.0, dBottom = 0.0;
};

class cDatabase;

// The hit effect the combat rules create: centred on the overlap of the two
// boxes, moved by a random offset in -4s..4s per axis (x drawn first).
cRunningEffect MakeHitEffect(int effect, const cBoxEdges& attacker, const cBoxEdges& victim, int size,
                             const cDatabase& db, const cScheduleTable* effectTable, cGameRandom& random);
