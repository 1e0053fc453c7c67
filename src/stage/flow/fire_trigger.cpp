// FireTrigger: the one place where a character's events start its flows.
// Every trigger of the stage (set-up, the flows' own sub-step, the physics,
// contacts and deaths) comes here at the moment it happens; a flow it
// starts runs from the character's next RunFlows on, and a stage-start flow
// runs at once.
#include "data/system_data.h"
#include "input/player_input.h"
#include "stage/conditions/conditions.h"
#include "stage/conditions/key_sequence.h"
#include "stage/flow/flow_nesting.h"
#include "stage/flow/flow_runner.h"
#include "stage/world/stage_world.h"

namespace {

bool ConditionsHold(cStageWorld& w, cChara& c, cFlow& f) {
    const cFlowData& d = *f.m_pDef;
    if (d.m_vConditions.empty()) return true;
    if (d.m_bCondLatch && f.m_bLatched) return true;
    const bool hold = EvaluateConditions(w, d.m_vConditions, d.m_nCondMode, c);
    if (hold) f.m_bLatched = 1;
    return hold;
}

// The key conditions, with the edge rule; false skips the flow.
bool KeysLetStart(cStageWorld& w, cChara& c, cFlow& f, int trigger) {
    const cFlowData& d = *f.m_pDef;
    if (d.m_vKeyConds.empty()) return true;
    const bool facingLeft = c.m_status.nFacing == 0;
    const bool hold = EvaluateKeySequence(w.m_keyRuns, d.m_vKeyConds, d.m_nKeyTolerance, facingLeft);
    if (d.m_nKeyLevelMode) return hold;
    if (!hold) {
        f.m_bKeyWasTrue = 0;
        return false;
    }
    if (f.m_bKeyWasTrue) {
        // Still held: the group stays blocked for this step as if the flow ran.
        if (trigger == TRIGGER_ALWAYS && f.m_nGroup > 0) {
            c.m_flows.aGroupRunning[static_cast<size_t>(f.m_nGroup)] = 1;
            c.m_flows.aGroupEnded[static_cast<size_t>(f.m_nGroup)] = 1;
            c.m_flows.bGroupReleasePending = 1;
        }
        return false;
    }
    f.m_bKeyWasTrue = 1;
    return true;
}

}  // namespace

void FireTrigger(cStageWorld& w, cChara& c, int t, int32_t partner) {
    if (t < 0 || t >= TRIGGER_COUNT) return;
    c.m_triggers.nFired |= 1u << t;
    c.m_triggers.anPartner[t] = partner;
    if (c.m_flows.vFlows.empty()) return;
    EnsureFlowsLinked(c);
    cFlowNesting nesting(w);
    if (!nesting.Allowed()) return;
    cScriptCharaScope scope(w, &c);
    const bool oncePerFrame = !(w.m_ctx.pSystemData && w.m_ctx.pSystemData->m_bUnlimitedFlowFiring);
    std::vector<cFlow>& flows = c.m_flows.vFlows;
    for (size_t i = 0; i < flows.size(); ++i) {
        cFlow& f = flows[i];
        if (f.Trigger() != t) continue;
        if (oncePerFrame) {
            if (f.m_bFiredThisFrame) continue;
            f.m_bFiredThisFrame = 1;
        }
        if (f.m_bRunning || f.m_bPaused || f.m_bStoppedForever || f.m_bStartedThisFrame) continue;
        const size_t g = static_cast<size_t>(f.m_nGroup);
        if (t == TRIGGER_ALWAYS && g > 0 && (c.m_flows.aGroupRunning[g] || c.m_flows.aGroupEnded[g])) continue;
        if (!ConditionsHold(w, c, f)) continue;
        if (!KeysLetStart(w, c, f, t)) continue;
        f.m_nInputDir = HeldDirState(w.m_input.wDir);
        StartFlow(w, c, flows[i]);
    }
}
