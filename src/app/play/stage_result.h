// What follows a stage: the result flow after a clear (progress stored, the
// next part or the next scene chosen), the retry rule of the pause menu, and
// the stage-start snapshot as the stage scene uses it.
#pragma once

#include <vector>

#include "app/play/carried_values.h"

struct cRuntime;

// What the stage hands over when its result screen ends.
struct cStageClear {
    // The next-part number the stage-clear command set (the sub-stage + 1, a
    // given number, or 0 for a finished world; 0 when no command set one).
    int nNextPart = 0;
    // The stage's store-on-clear setting, and then the heroes whose values
    // are stored (index = hero index).
    bool bStoreCarried = false;
    std::vector<cCarrySource> heroes;

    // ---- set by StageResultFlow ----
    // The next part was read into the stage records: the stage scene stays,
    // clears both replay recordings (seed, runs, playback position) and starts
    // the new part.
    bool bNextPartLoaded = false;
};

// The stage result flow for the current game mode; returns the next scene
// (0 title, 1 world map, 3 challenge list, 4 stay in the stage scene).
// Story: the next part, or the stage counts as cleared (flag, best score) and
// the entry's clear action decides (round clear, game end, the map).
// Challenge: the next part, or the challenge entry cleared, its best score,
// the opened count, "Challenge.dat" written; the challenge list.
// Free play: a single stage (or a direct start) repeats (4); a multi-part
// stage goes on to its next part, and after its last the title.
// Replay: the play record back to the stage start, and the replay again (4).
int StageResultFlow(cRuntime& rt, cStageClear& clear);

// Whether the pause menu offers its third line (retry) in the current game:
// story with the retry setting and the stage's flag set (cleared before);
// challenge with the retry setting and the stage's challenge entry cleared;
// free play always; replays never.
bool IsRetryOffered(const cRuntime& rt);

// The stage-start snapshot (SetStage takes it at the start of every attempt).
void TakeStageStartSnapshot(cRuntime& rt);
// whole = true (the pause menu's retry, a replay's end, death or clear): the
// variables, the remaining lives and the total score come back. false (after
// a miss): the total score, and the variables when the play kind's restore
// setting says so (story, challenge, free play, direct start; always for
// other kinds). The global flags never come back.
void RestoreStageStart(cRuntime& rt, bool whole);
// Whether a miss in the current game restores the variables.
bool MissRestoresVariables(const cRuntime& rt);
