/*
 * Keeps a game's totals in the play record. ResetGameTotals starts them over, LoseLife uses one
 * life, and AddStageTotals adds a clear's values into saturating sums. AddStageTotals only returns
 * how many extra lives were earned; GrantExtraLife adds one life at a time.
 */
#include "app/play/stage_totals.h"

#include <algorithm>
#include <climits>

#include "app/frame/runtime.h"
#include "app/play/play_session.h"
#include "data/system_data.h"
#include "data/user/play_data.h"

namespace {

constexpr int32_t kMaxLives = 99;

// Added as long long so two int32 values cannot overflow, then clamped: 2147483000 + 1000 gives
// 2147483647, and 5 + (-9) gives 0.
int32_t Sum(int32_t a, long long b) { return static_cast<int32_t>(std::clamp<long long>(a + b, 0, INT32_MAX)); }

}  // namespace

void ResetGameTotals(cRuntime& rt) {
    cPlayData& play = rt.Play();
    play.m_nLives = play.m_nLivesAtStart;
    play.m_nStageScore = 0;
    play.m_nTotalScore = 0;
    play.m_nTimeSum = 0;
    play.m_nClearTimeSum = 0;
    play.m_nHpSum = 0;
    play.m_nSpSum = 0;
}

eLoseLife LoseLife(cRuntime& rt) {
    cPlayData& play = rt.Play();
    if (rt.Session().m_bDirectStart != 0 || play.m_nLives == UNLIMITED_LIVES) return eLoseLife::Kept;
    // At zero lives the count stays at zero and the game is over.
    if (play.m_nLives <= 0) return eLoseLife::GameOver;
    --play.m_nLives;
    return eLoseLife::Lost;
}

int AddStageTotals(cRuntime& rt, const cStageResultValues& v) {
    cPlayData& play = rt.Play();
    const int32_t before = play.m_nTotalScore;
    play.m_nTotalScore = Sum(play.m_nTotalScore, play.m_nStageScore);
    if (v.bTimeLimit) play.m_nTimeSum = Sum(play.m_nTimeSum, v.nTimeLeft);
    play.m_nClearTimeSum = Sum(play.m_nClearTimeSum, v.nClearTime);
    play.m_nHpSum = Sum(play.m_nHpSum, v.nHeroHp);
    play.m_nSpSum = Sum(play.m_nSpSum, v.nHeroSp);
    const cSystemData& sys = rt.System();
    const int32_t every = sys.m_nExtraLifeScore;
    if (!sys.m_bExtraLife || every <= 0 || play.m_nLives == UNLIMITED_LIVES) return 0;
    // Counts the interval boundaries crossed. With an interval of 10000, a total of 9500 before
    // and 21000 after, the result is 2 - 0 = 2. A negative earlier total counts as 0.
    return std::max(0, play.m_nTotalScore / every - std::max(0, before) / every);
}

void GrantExtraLife(cRuntime& rt) {
    cPlayData& play = rt.Play();
    if (play.m_nLives != UNLIMITED_LIVES) play.m_nLives = std::min(kMaxLives, play.m_nLives + 1);
}
