// What a cleared stage adds to the game's totals: the sums, and the extra
// lives for every multiple of the project's interval that the total score
// passed, as far as lives go.
#include <gtest/gtest.h>

#include "app/play/stage_totals.h"
#include "support/test_runtime.h"

TEST(StageTotals, ExtraLivesForEveryMultipleCrossed) {
    struct Case {
        const char* what;
        int total, score, lives, every;
        int granted;
    } cases[] = {
        {"9 900 to 20 100 every 5 000", 9900, 10200, 3, 5000, 3},
        {"no multiple crossed", 100, 200, 3, 5000, 0},
        {"lives stop at 99", 0, 50000, 97, 5000, 2},
        {"a tiny interval gives no more than lives can hold", 0, 999999, 3, 1, 96},
        {"unlimited lives", 0, 50000, 999999, 5000, 0},
        {"no interval", 0, 50000, 3, 0, 0},
    };
    for (const Case& c : cases) {
        cTestRuntime rt;
        rt->System().m_bExtraLife = 1;
        rt->System().m_nExtraLifeScore = c.every;
        cPlayData& play = rt->Play();
        play.m_nTotalScore = c.total;
        play.m_nStageScore = c.score;
        play.m_nLives = c.lives;
        cStageResultValues values;
        values.bTimeLimit = true;
        values.nTimeLeft = 12;
        values.nHeroHp = 5;
        EXPECT_EQ(AddStageTotals(*rt, values), c.granted) << c.what;
        EXPECT_EQ(play.m_nTotalScore, c.total + c.score) << c.what;
        EXPECT_EQ(play.m_nTimeSum, 12) << c.what;
        EXPECT_EQ(play.m_nHpSum, 5) << c.what;
        for (int i = 0; i < c.granted; ++i) GrantExtraLife(*rt);
        EXPECT_EQ(play.m_nLives, c.lives == 999999 ? 999999 : c.lives + c.granted) << c.what;
    }
}
