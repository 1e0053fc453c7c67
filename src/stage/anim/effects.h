// Effects as state: the effect slot that runs a character effect on one
// character (or a screen effect on the stage), and running effects drawn at
// a place in the world (hit effects, "エフェクトの実行"). The simulation
// advances them once per play frame; the drawing reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/anim/frame_schedule.h"

class cEffectKindData;
class cGameRandom;

enum eEffectRunMode { EFFECT_FORWARD = 0, EFFECT_BACKWARD = 1, EFFECT_BACK_AND_FORTH = 2 };

// The moving part of an effect kind: a value from start to end, or a time
// counter (tenths of a second) up to the duration.
struct cEffectProgress {
    double dValue = 0.0;
    double dStep = 0.0;   // per frame, signed
    double dEnd = 0.0;

    // True on the frame the value passes its end.
    bool Advance();

    template <class V>
    void VisitState(V& v) {
        v("value", dValue);
        v("step", dStep);
        v("end", dEnd);
    }
};

class cEffectSlot {
public:
    int m_nEntry = 0;      // character-effect (or screen-effect) database entry; 0 none
    int m_nKind = 0;       // the entry's kind; 0 shows nothing
    int m_nMode = EFFECT_FORWARD;
    int m_bRepeat = 0;
    int m_bReversed = 0;
    int m_bRunning = 0;
    int m_nElapsed = 0;    // frames since the run started
    cEffectProgress m_progress;

    // `screen` selects the screen kinds' timing rules.
    void Start(int entry, const cEffectKindData& record, int mode, bool repeat, bool screen);
    void Stop();
    // One play frame; true when the effect has just finished.
    bool Advance(const cEffectKindData& record, bool screen);

    template <class V>
    void VisitState(V& v) {
        v("entry", m_nEntry);
        v("kind", m_nKind);
        v("mode", m_nMode);
        v("repeat", m_bRepeat);
        v("reversed", m_bReversed);
        v("running", m_bRunning);
        v("elapsed", m_nElapsed);
        v.Object("progress", m_progress);
    }

private:
    void Prepare(const cEffectKindData& record, bool screen);
};

// Whether a kind keeps a time counter instead of a start-to-end value.
bool EffectKindIsTimed(int kind, bool screen);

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
