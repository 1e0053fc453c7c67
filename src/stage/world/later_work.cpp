#include "stage/world/later_work.h"

#include "stage/flow/flow_runner.h"
#include "stage/world/stage_world.h"

// Trigger 0 "常時" fires right before the character's flows are stepped;
// the death run steps only the flows of trigger 3, which KillChara fired.
void RunCharaFlows(cStageWorld& w, cChara& c, bool dying) {
    if (!dying) FireTrigger(w, c, TRIGGER_ALWAYS);
    RunFlows(w, c, dying);
}

// Trigger 18 "ステージ開始前": its flows run their parallel commands of
// kinds 16 and up at once as they start.
void RunStageStartFlows(cStageWorld& w, cChara& c) { FireTrigger(w, c, TRIGGER_STAGE_START); }

// Filled by combat: kills a hero at HP 0, removes characters marked for
// deletion and kills characters at HP 0.
void RunPendingHpCheck(cStageWorld& w) { w.m_bPendingHpCheck = 0; }

// Filled by the shots: each shot's step, its block test and removal.
void StepShots(cStageWorld&) {}

// Filled by combat: character pairs by group and shots against characters
// on the shot-check schedule.
bool CheckContacts(cStageWorld&) { return false; }

// Filled by the items: the hero's item box against the item list.
bool PickUpItems(cStageWorld&) { return false; }

// Filled by the items: builds the item and runs its commands on the hero.
int ApplyItemToHero(cStageWorld&, int, int) { return 0; }

// Filled by combat: the carried item of a defeated character goes to the hero.
bool GiveDeathBonus(cStageWorld&, cChara&) { return false; }
