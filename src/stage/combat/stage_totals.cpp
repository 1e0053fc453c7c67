/*
 * Adds a cleared stage's numbers to the play record with saturating sums. It then grants one extra
 * life for each multiple of the extra-life score that the total score crosses, queuing a sound and
 * a 30-frame notice request per life.
 */
#include "stage/combat/stage_totals.h"

#include <algorithm>
#include <climits>

#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kExtraLifeWaitFrames = 30;

// The sum is taken in 64 bits, then held to the int32 range: INT32_MAX − 5 plus 10 gives
// INT32_MAX.
int32_t AddClamped(int32_t total, long long add) {
    return static_cast<int32_t>(std::clamp<long long>(static_cast<long long>(total) + add, INT32_MIN, INT32_MAX));
}

}  // namespace

int AddStageTotals(cStageWorld& w) {
    cPlayData* play = w.m_ctx.pPlayData;
    if (!play) return 0;
    // The total before the stage's score is kept so that crossings can be counted.
    const long long before = play->m_nTotalScore;
    play->m_nTotalScore = AddClamped(play->m_nTotalScore, play->m_nStageScore);
    if (!w.m_bNoTimeLimit) play->m_nTimeSum = AddClamped(play->m_nTimeSum, w.m_nTimeLeft);
    play->m_nClearTimeSum = AddClamped(play->m_nClearTimeSum, w.m_nClearTime);
    if (const cHero* h = w.Hero()) {
        play->m_nHpSum = AddClamped(play->m_nHpSum, h->m_status.nHP);
        play->m_nSpSum = AddClamped(play->m_nSpSum, h->m_status.nSP);
    }

    const cSystemData* sys = w.m_ctx.pSystemData;
    if (play->m_nLives == UNLIMITED_LIVES || !sys || !sys->m_bExtraLife || sys->m_nExtraLifeScore <= 0) return 0;
    const long long every = sys->m_nExtraLifeScore;
    const long long after = play->m_nTotalScore;
    // With every 10000, before 9500 and after 21000: 21000/10000 − 9500/10000 = 2 − 0 = 2. A
    // negative earlier total counts as 0, and a falling total earns 0.
    const long long earned = std::max(0LL, after / every - std::max(0LL, before) / every);
    // Lives stop at 99: further multiples give neither a life nor its notice.
    const long long room = std::max(0, MAX_LIVES - play->m_nLives);
    // With 98 lives, room is 1, so only one of two earned lives is granted.
    const int granted = static_cast<int>(std::min(earned, room));
    for (int i = 0; i < granted; ++i) {
        ++play->m_nLives;
        w.m_requests.SystemSound(SOUND_EXTRA_LIFE);
        w.m_requests.Push(REQUEST_EXTRA_LIFE, kExtraLifeWaitFrames);
    }
    return granted;
}
