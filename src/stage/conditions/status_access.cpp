/*
 * Maps the status numbers of conditions and commands onto character status slots, and onto world
 * and play data for the system statuses. StageStatusOf does the translation, and both reads and
 * writes ignore a number it rejects with -1. System reads give 0 where play data is missing.
 */
#include "stage/conditions/status_access.h"

#include "data/user/play_data.h"
#include "stage/world/stage_world.h"

int StageStatusOf(int number, int variableIndex) {
    // Number 0 picks a character variable: index 3 gives STATUS_VAR1 + 3; numbers 1 up to the
    // count map in order from STATUS_HP, so 2 gives STATUS_HP + 1.
    if (number == 0) return (variableIndex >= 0 && variableIndex < 8) ? STATUS_VAR1 + variableIndex : -1;
    if (number >= 1 && number < CHARA_STATUS_COUNT) return STATUS_HP + (number - 1);
    return -1;
}

bool ReadCharaStatus(const cChara& c, int number, int variableIndex, int32_t& value) {
    const int s = StageStatusOf(number, variableIndex);
    if (s < 0) return false;
    value = c.m_status.Get(s);
    return true;
}

void WriteCharaStatus(cStageWorld& w, cChara& c, int number, int variableIndex, int32_t value) {
    const int s = StageStatusOf(number, variableIndex);
    if (s < 0) return;
    c.m_status.Set(s, value);
    // Writing the stop status recomputes deceleration as nStop * 0.01 / dSubsteps2, so the new
    // value takes effect on movement.
    if (s == STATUS_STOP) c.m_dDecel = c.m_status.nStop * 0.01 / w.m_physics.dSubsteps2;
}

bool ReadSystemStatus(const cStageWorld& w, int number, int32_t& value) {
    const cPlayData* play = w.m_ctx.pPlayData;
    switch (static_cast<eSystemStatus>(number)) {
    // Without a time limit, time always reads 0.
    case eSystemStatus::Time: value = w.m_bNoTimeLimit ? 0 : w.m_nTimeLeft; return true;
    case eSystemStatus::ScrollX: value = w.m_anScrollSet[AXIS_X]; return true;
    case eSystemStatus::ScrollY: value = w.m_anScrollSet[AXIS_Y]; return true;
    case eSystemStatus::Score: value = play ? play->m_nStageScore : 0; return true;
    case eSystemStatus::Lives: value = play ? play->m_nLives : 0; return true;
    }
    return false;
}

void WriteSystemStatus(cStageWorld& w, int number, int32_t value) {
    cPlayData* play = w.m_ctx.pPlayData;
    switch (static_cast<eSystemStatus>(number)) {
    case eSystemStatus::Time: w.m_nTimeLeft = value; break;
    case eSystemStatus::ScrollX:
    // Number 1 selects the X axis, any other the Y axis.
    case eSystemStatus::ScrollY: w.SetAutoScrollSpeed(number == 1 ? AXIS_X : AXIS_Y, value); break;
    case eSystemStatus::Score:
        if (play) play->m_nStageScore = value;
        break;
    case eSystemStatus::Lives:
        // Infinite lives are never overwritten.
        if (play && play->m_nLives != INFINITE_LIVES) play->m_nLives = value;
        break;
    }
}

std::span<int32_t> CommonVariables(cStageWorld& w) {
    // Without play data there are no common variables.
    if (!w.m_ctx.pPlayData) return {};
    return w.m_ctx.pPlayData->m_vecVariables;
}

std::span<int32_t> StageVariables(cStageWorld& w) { return w.m_vStageVars; }
