// The game totals a stage keeps in the play record: reset when a stage is
// entered from another scene, a life used on entry and at every miss, and
// the stage's result added at a clear (with the extra lives it earns).
#pragma once

#include <cstdint>

struct cRuntime;

// Lives from the play record's lives at stage start; stage score, total
// score and the four sums zeroed.
void ResetGameTotals(cRuntime& rt);

enum class eLoseLife { Lost, Kept, GameOver };
// One life used: nothing in a direct-start test play or with unlimited
// lives (Kept); GameOver when none is left; else one fewer (Lost).
eLoseLife LoseLife(cRuntime& rt);

// What a cleared stage adds to the totals.
struct cStageResultValues {
    bool bTimeLimit = false;
    int32_t nTimeLeft = 0;   // seconds
    int32_t nClearTime = 0;  // 1/100 s
    int32_t nHeroHp = 0;
    int32_t nHeroSp = 0;
};

// The stage score into the total score, the time, clear time, HP and SP
// into their sums (each kept within 0..INT32_MAX). Returns how many extra
// lives the new total earns: with the project's extra lives on, every
// multiple of its score interval that the total crossed, unless lives are
// unlimited. The lives themselves are added one by one by GrantExtraLife.
int AddStageTotals(cRuntime& rt, const cStageResultValues& values);

// One extra life (at most 99).
void GrantExtraLife(cRuntime& rt);
