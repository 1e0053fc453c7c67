// The effect slots the stage runs: a character effect on each character and
// one screen effect on the stage, with the prepared states of both effect
// databases they start from. The tables are prepared once per project (the
// runtime keeps them); a world without them prepares its own.
#pragma once

#include "stage/effects/chara_effect_state.h"
#include "stage/effects/effect_slot.h"
#include "stage/effects/scr_effect_state.h"

class cDatabase;

using cCharaEffectSlot = cEffectSlot<cCharaEffectState>;
using cScreenEffectSlot = cEffectSlot<cScrEffectState>;

struct cStageEffectTables {
    cPreparedEffects<cCharaEffectState> chara;
    cPreparedEffects<cScrEffectState> screen;

    // From the database's lists and their reversed copies (a database whose
    // derived tables were built).
    void Prepare(const cDatabase& db);
};

// A slot walked by the state hash and the other named visitors: the slot
// lists its members without names, so each gets an empty one.
template <class V>
struct cUnnamedVisitor {
    V& v;
    template <class T>
    void operator()(T& value) {
        v("", value);
    }
};

template <class TSlot>
struct cNamedSlot {
    TSlot& slot;

    template <class V>
    void VisitState(V& v) {
        cUnnamedVisitor<V> unnamed{v};
        slot.VisitState(unnamed);
    }
};
