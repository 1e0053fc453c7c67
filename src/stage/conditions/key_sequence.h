// Key conditions: a single key combination, or a timed sequence of them
// (a special move), tested against the player's key run histories.
#pragma once

#include <vector>

#include "data/stage/condition_data.h"
#include "stage/conditions/key_runs.h"

// Whether the sequence (oldest step first) was input, each earlier step
// found with at most `tolerance` frames of other input after it. Direction
// requirements of a relative step are mirrored for a character facing left.
bool EvaluateKeySequence(const cKeyRunHistory& runs, const std::vector<cKeyCondData>& sequence, int tolerance,
                         bool facingLeft);
// Whether one key condition holds for the newest input.
bool KeyConditionHoldsNow(const cKeyRunHistory& runs, const cKeyCondData& condition, bool facingLeft);
