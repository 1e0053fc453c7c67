// What a death leads to: the hero's death is reported to the frame, a
// computer character's death may end the stage as cleared (its death flows
// or its carried item can clear it).
#pragma once

class cStageWorld;
class cChara;

enum eStageOutcome { OUTCOME_NONE = 0, OUTCOME_CLEAR = 1, OUTCOME_HERO_DEAD = 2 };

// The death of `c`: for the hero the death sound and its death
// (OUTCOME_HERO_DEAD, or OUTCOME_CLEAR when the death cleared the stage);
// for a computer character not yet dead its death (OUTCOME_CLEAR when that
// cleared the stage).
int DeathProcessing(cStageWorld& w, cChara& c);
