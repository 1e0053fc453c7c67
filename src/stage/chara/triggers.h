// Triggers a character met in the running sub-step, with the partner where
// there is one (the cell for block contacts, the other character's serial
// for riding and block-character contacts). The set-up, the flows, the
// physics and the contacts report them through FireTrigger, which starts
// the character's flows of that trigger at once.
#pragma once

#include <cstdint>

#include "data/stage/kind_names.h"


struct cTriggerLog {
    uint32_t nFired = 0;                       // bit t: trigger t fired
    int32_t anPartner[TRIGGER_COUNT] = {};     // last partner per trigger (0 none)

    bool Fired(int t) const { return t >= 0 && t < TRIGGER_COUNT && (nFired >> t) & 1u; }
    void Clear() {
        nFired = 0;
        for (int32_t& p : anPartner) p = 0;
    }

    template <class V>
    void VisitState(V& v) {
        v("fired", nFired);
        v("partner", anPartner);
    }
};

class cChara;
class cStageWorld;

// Records trigger `t` on `chara` with `partner` and starts the flows of
// that trigger whose conditions and key conditions hold (flow/fire_trigger.cpp).
void FireTrigger(cStageWorld& w, cChara& chara, int t, int32_t partner = 0);
