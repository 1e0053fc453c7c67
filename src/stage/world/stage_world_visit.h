// Every member of the world that a later sub-step can read, listed once:
// the state hash, the state comparisons of tests and any other inspection
// walk this list. A member added to the world or to a model class goes into
// its VisitState, and the hash covers it.
#pragma once

#include "data/user/play_data.h"

template <class V>
void cStageWorld::VisitState(V& v) {
    v.Object("physics", m_physics);
    v.Object("axisX", m_axis[AXIS_X]);
    v.Object("axisY", m_axis[AXIS_Y]);
    v.Object("grid", m_grid);
    v.Object("backgrounds", m_backs);
    for (cHero& h : m_vHero) v.Object("hero", h);
    v.Object("charas", m_charas);
    for (int g = 0; g < CHARA_GROUPS; ++g) {
        v.Derived("groupSize", static_cast<int>(m_avGroups[g].size()));
        for (const cChara* c : m_avGroups[g]) v("groupMember", c->m_nSerial);
    }
    v("items", m_vItems);
    v.Object("shots", m_shots);
    v("effects", m_vEffects);
    cNamedSlot<cScreenEffectSlot> screenEffect{m_screenEffect};
    v.Object("screenEffect", screenEffect);
    v.Object("presentation", m_present);
    v("charaSerial", m_nCharaSerial);
    v("itemSerial", m_nItemSerial);
    v("shotSerial", m_nShotSerial);
    v("activation", m_vActivation);
    v("endRequest", m_nEndRequest);
    v("nextPart", m_nNextPart);
    v("timeLeft", m_nTimeLeft);
    v("noTimeLimit", m_bNoTimeLimit);
    v("timeCounter", m_nTimeCounter);
    v("playFrames", m_nPlayFrames);
    v("clearTime", m_nClearTime);
    v("subStep", m_nSubStep);
    v("subStepsRun", m_nSubStepsRun);
    v("shotCheck", m_vShotCheck);
    v("pendingHpCheck", m_bPendingHpCheck);
    v("removeCharas", m_bRemoveCharas);
    v("removeBlockCharas", m_bRemoveBlockCharas);
    v("removeItems", m_bRemoveItems);
    v("seed", m_nSeed);
    v.Derived("random", m_random.State());
    v("stageVars", m_vStageVars);
    v("scrollSet", m_anScrollSet);
    v.Object("keyRuns", m_keyRuns);
    v("toggled", m_vToggled);
    v.Object("input", m_input);
    // Not listed: the buttons held back after the pause menu or a wait. They
    // shape the live input before the hero (and a recording) gets it; a
    // replay brings its input already shaped, so they are no part of what
    // an attempt and its replay must agree on.
    v("frameEnded", m_bFrameEnded);
    v.Derived("stageScore", StageScore());
    // The play record's values that flows read and write.
    if (const cPlayData* play = m_ctx.pPlayData) {
        v.Derived("lives", play->m_nLives);
        v.Derived("totalScore", play->m_nTotalScore);
        v.Derived("globalVariables", play->m_vecVariables);
        v.Derived("globalFlags", play->m_vecFlags);
    }
}
