// What a cleared stage adds to the game's totals: its score, the remaining
// time, the clear time, the hero's HP and SP, and the extra lives the new
// total score earns.
#pragma once

class cStageWorld;

// The extra lives at most a game holds.
constexpr int MAX_LIVES = 99;

// Adds the stage's results to the play record's totals. For every multiple
// of the project's extra-life score the total passes, one life is added
// (up to 99, unless lives are infinite) with its sound and a notice over the
// hero while the game waits 30 frames (requests the scene serves in order).
// Returns the lives granted.
int AddStageTotals(cStageWorld& w);
