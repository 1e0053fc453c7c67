#include "stage/world/later_work.h"

#include "stage/world/stage_world.h"

// Filled by the flows: FireTrigger(TRIGGER_ALWAYS) and the flow runner.
void RunCharaFlows(cStageWorld&, cChara&, bool) {}

// Filled by the flows: the trigger-18 flows run with only their parallel
// kinds.
void RunStageStartFlows(cStageWorld&, cChara&) {}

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
