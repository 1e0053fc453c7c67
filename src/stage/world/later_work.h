// The places in a sub-step whose work comes with the flows, combat, shots
// and items, each called where the sub-step order puts it. The flows' are
// filled; the others do nothing yet, and the work that fills them replaces
// their bodies in later_work.cpp.
#pragma once

class cStageWorld;
class cChara;
class cHero;

// Flows: trigger 0 and the character's flows for this sub-step (after the
// velocity reset of BeginFlowRun). `dying`: only the death flows run.
void RunCharaFlows(cStageWorld& w, cChara& c, bool dying);
// Flows of trigger 18 "ステージ開始前", once at set-up.
void RunStageStartFlows(cStageWorld& w, cChara& c);
// Combat: the HP check a command asked for during the flows.
void RunPendingHpCheck(cStageWorld& w);
// Shots: step, collide with blocks and characters, remove finished ones.
void StepShots(cStageWorld& w);
// Combat: character against character and shot contacts. True when they end
// the stage as cleared.
bool CheckContacts(cStageWorld& w);
// Items: the hero picks up items it touches. True when one clears the stage.
bool PickUpItems(cStageWorld& w);
// Items: a temporary item of (palette, index) applied to the hero. 1 when
// it clears the stage, 2 when it kills the hero, else 0.
int ApplyItemToHero(cStageWorld& w, int palette, int index);
// Combat: what a character's death gives (its carried item to the hero).
// True when it clears the stage.
bool GiveDeathBonus(cStageWorld& w, cChara& c);
