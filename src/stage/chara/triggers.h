// Triggers a character met in the running sub-step, with the partner where
// there is one (the cell for block contacts, the other character's serial
// for riding and block-character contacts). The physics and the set-up
// report them through FireTrigger, the one place the flows will start from.
#pragma once

#include <cstdint>

enum eTrigger : int {
    TRIGGER_ALWAYS = 0,
    TRIGGER_DAMAGE = 1,
    TRIGGER_IMPACT = 2,
    TRIGGER_DEATH = 3,
    TRIGGER_CHARA = 4,
    TRIGGER_BLOCK_CHARA = 5,
    TRIGGER_ON_BLOCK_CHARA = 6,
    TRIGGER_SHOT = 7,
    TRIGGER_ITEM = 8,
    TRIGGER_BLOCK = 9,
    TRIGGER_BLOCK_SIDE = 10,
    TRIGGER_BLOCK_LEFT = 11,
    TRIGGER_BLOCK_RIGHT = 12,
    TRIGGER_BLOCK_VERTICAL = 13,
    TRIGGER_BLOCK_UP = 14,
    TRIGGER_BLOCK_DOWN = 15,
    TRIGGER_RIDDEN_BY_HERO = 16,
    TRIGGER_RIDDEN = 17,
    TRIGGER_STAGE_START = 18,
    TRIGGER_FLOW_OPERATION = 19,
    TRIGGER_COUNT = 20,
};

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

// Records trigger `t` on `chara` with `partner`. The flows hook in here.
void FireTrigger(cChara& chara, int t, int32_t partner = 0);
