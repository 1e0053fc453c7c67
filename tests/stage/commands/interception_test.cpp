// Aiming at a drifting point: the velocity found meets the point, there is
// none when the point outruns the chaser, and a homing flyer chasing a
// target that the screen carries away never gets a position that is not a
// number.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/commands/interception.h"
#include "stage/flow/flow_fixture.h"

TEST(Interception, TheVelocityMeetsTheDriftingPoint) {
    struct Case {
        double dx, dy, u, w, speed;
    } cases[] = {
        {100, 40, 0, 0, 3},     {40, 100, 0, 0, 3},   {100, 40, 1, 0, 3},  {-100, 40, 0.5, -1, 2},
        {10, -20, 0, -1, 2},    {-30, -80, 0.7, 0.2, 2.5}, {200, 5, -1.5, 0.3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " drifting " << c.u << "," << c.w);
        double vx = 0, vy = 0;
        ASSERT_TRUE(InterceptVelocity(c.dx, c.dy, c.u, c.w, c.speed, vx, vy));
        EXPECT_NEAR(std::hypot(vx, vy), c.speed, 1e-9);
        // After t steps both are at the same place.
        const double t = std::fabs(c.dy) >= std::fabs(c.dx) ? c.dy / (vy - c.w) : c.dx / (vx - c.u);
        EXPECT_GT(t, 0.0);
        EXPECT_NEAR(vx * t, c.dx + c.u * t, 1e-6);
        EXPECT_NEAR(vy * t, c.dy + c.w * t, 1e-6);
    }
}

TEST(Interception, APointThatOutrunsTheChaserHasNoMeeting) {
    double vx = 7, vy = 7;
    EXPECT_FALSE(InterceptVelocity(0, 100, 0, 5, 1, vx, vy));    // running straight away, faster
    EXPECT_FALSE(InterceptVelocity(100, 10, 3, -4, 1, vx, vy));  // no real solution
    EXPECT_FALSE(InterceptVelocity(0, 0, 1, 1, 1, vx, vy));      // already there
    EXPECT_EQ(vx, 7);
    EXPECT_EQ(vy, 7);
}

TEST(Interception, AHomingFlyerAimsAtATargetTheScreenCarriesAwayWithoutNaN) {
    cFlowWorld fw(10);
    fw.stage.stage.m_bAutoScrollX = 1;
    fw.stage.stage.m_nAutoScrollX = 40;          // 4 dots a frame
    fw.HeroRecord().m_bSyncScroll = 1;
    fw.WalkerRecord().m_nFlying = 1;
    fw.WalkerRecord().m_nX = 0;                  // behind the hero, which the screen carries away
    fw.WalkerRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_HOMING, [] {
        cEdMove m;
        m.m_nSpeed = 10;                         // 1 dot a frame: it can never catch up
        return m;
    }(), 5)}));
    ASSERT_TRUE(fw.Start());
    cStageChara& chaser = fw.Walker();
    chaser.m_nTargetSerial = fw.Hero().m_nSerial;
    for (int f = 0; f < 120; ++f) {
        fw.Frames(1);
        ASSERT_TRUE(std::isfinite(chaser.m_dX) && std::isfinite(chaser.m_dY)) << f;
        ASSERT_TRUE(std::isfinite(chaser.m_dVX) && std::isfinite(chaser.m_dVY)) << f;
    }
    // It heads for where the hero is now, at its own speed.
    EXPECT_GT(chaser.m_dVX, 0.0);
    EXPECT_NEAR(std::hypot(chaser.m_dVX, chaser.m_dVY), 0.1, 1e-9);
}
