// Status values by number, as the status commands, the conditions and code
// number them: a character's (0 a character variable chosen by an index,
// 1 HP ... 14 score gained) and the stage's (0 time ... 4 lives).
#pragma once

#include <cstdint>
#include <span>

#include "stage/code/status_table.h"

class cStageWorld;
class cChara;

// The chara/chara.h status of a numbered status, or -1.
int StageStatusOf(int number, int variableIndex);
// False for a number or variable index that names nothing.
bool ReadCharaStatus(const cChara& c, int number, int variableIndex, int32_t& value);
// Writes a value the caller clamped; keeps what derives from it (friction).
void WriteCharaStatus(cStageWorld& w, cChara& c, int number, int variableIndex, int32_t value);
// Time reads 0 without a time limit; lives read as kept (INFINITE_LIVES).
bool ReadSystemStatus(const cStageWorld& w, int number, int32_t& value);
void WriteSystemStatus(cStageWorld& w, int number, int32_t value);
// The common variables (kept with the play record) and the stage variables.
std::span<int32_t> CommonVariables(cStageWorld& w);
std::span<int32_t> StageVariables(cStageWorld& w);
