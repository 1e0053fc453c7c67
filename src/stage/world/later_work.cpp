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
