// The places in a sub-step where the flows, combat, shots and items do
// their work, each called where the sub-step order puts it
// (substep_order.cpp). The outcomes are those of combat/death.h:
// OUTCOME_CLEAR, OUTCOME_HERO_DEAD or OUTCOME_NONE.
#pragma once

class cStageWorld;
class cChara;
class cHero;

// Flows (world/later_work.cpp): trigger 0 and the character's flows for this
// sub-step (after the velocity reset of BeginFlowRun). `dying`: only the
// death flows run.
void RunCharaFlows(cStageWorld& w, cChara& c, bool dying);
// Flows of trigger 18 "ステージ開始前", once at set-up.
void RunStageStartFlows(cStageWorld& w, cChara& c);
// Combat (combat/death.cpp): the HP check a command asked for during the
// flows. True when a death cleared the stage.
bool RunPendingHpCheck(cStageWorld& w);
// Shots (shots/shot_step.cpp): step, block test and removal of every shot.
void StepShots(cStageWorld& w);
// Combat (combat/contacts.cpp): character pairs by group, shots against
// shots and shots against characters on the shot-check schedule.
int CheckContacts(cStageWorld& w);
// Items (items/pick_up.cpp): the hero picks up items it touches.
int PickUpItems(cStageWorld& w);
// Items (items/apply_item.cpp): an item of (palette 1 common, 2 stage,
// index) made for the moment and applied to the hero.
int ApplyItemToHero(cStageWorld& w, int palette, int index);
// Items: what a character's death gives (its carried item to the hero).
// True when it clears the stage.
bool GiveDeathBonus(cStageWorld& w, cChara& c);
