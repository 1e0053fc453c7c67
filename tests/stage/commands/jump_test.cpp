// Jumps from flows: a walker standing on the ground jumps on the sub-step
// its flow asks, the hero's jump rises higher while its key is held, and a
// jump happens once per command.
#include <gtest/gtest.h>

#include <algorithm>

#include "stage/flow/flow_fixture.h"
#include "stage/physics/block_collision.h"

namespace {

cFlowData JumpOnButton1(int mode, int height) {
    cFlowData f = Flow(TRIGGER_ALWAYS, {Command(CMD_JUMP, {mode, 0, height, 0, 0})});
    f.m_vKeyConds.push_back(Keys({KEY_BUTTON1}));
    return f;
}

// The highest the hero rises (dots above its start) while button 1 is held
// for `held` frames.
double RiseWithButtonHeld(int held) {
    cFlowWorld fw(10);
    fw.HeroRecord().m_vFlows.push_back(JumpOnButton1(1, 7));
    EXPECT_TRUE(fw.Start());
    fw.Frames(10);
    const double y = fw.Hero().m_dY;
    double top = y;
    for (int f = 0; f < 120; ++f) {
        fw.Frames(1, cStageInput{0, static_cast<uint16_t>(f < held ? 1 : 0)});
        top = std::min(top, fw.Hero().m_dY);
    }
    return y - top;
}

}  // namespace

TEST(Jump, AWalkerOnTheGroundStandsOnEverySubStepAndJumpsWhenAsked) {
    cFlowWorld fw(10);
    ASSERT_TRUE(fw.Start());
    cStageWorld& w = fw.W();
    fw.Frames(3);
    // Gravity lets a landed walker settle towards the floor for a while
    // without touching it: its air counter runs, yet it stands.
    bool airCounted = false;
    for (int i = 0; i < 60; ++i) {
        w.m_nSubStep = i % 10 + 1;
        w.RunSubStep();
        airCounted |= fw.Hero().m_nAir != 0;
        ASSERT_TRUE(StandsOnGround(w, fw.Hero())) << i;
    }
    EXPECT_TRUE(airCounted);
    // Asked on any frame, the jump starts in that frame's first sub-step.
    for (int wait = 0; wait < 12; ++wait) {
        cFlowWorld j(10);
        j.HeroRecord().m_vFlows.push_back(JumpOnButton1(0, 4));
        ASSERT_TRUE(j.Start());
        j.Frames(3 + wait);
        j.Frames(1, cStageInput{0, 1});
        EXPECT_TRUE(j.Hero().m_bJumping) << wait;
        EXPECT_LT(j.Hero().m_dVY, 0.0) << wait;
    }
}

TEST(Jump, TheHerosJumpRisesHigherWhileTheKeyIsHeld) {
    const double tap = RiseWithButtonHeld(2);
    const double longer = RiseWithButtonHeld(5);
    const double full = RiseWithButtonHeld(60);
    EXPECT_LT(tap, longer);
    EXPECT_LT(longer, full);
    // 7 hbl at the hero's speed factor 0.98 (gravity 0.4): 112 x 0.98^2.
    EXPECT_NEAR(full, 7 * 16 * 0.98 * 0.98, 1.0);
    // After eight frames in the air the height is no longer the key's.
    EXPECT_DOUBLE_EQ(RiseWithButtonHeld(10), full);
}

TEST(Jump, NoJumpStartsInTheAir) {
    cFlowWorld fw(10);
    fw.HeroRecord().m_nY = 4;
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Command(CMD_JUMP, {0, 0, 3, 0, 0})}));
    ASSERT_TRUE(fw.Start());
    int frames = 0;
    while (!fw.Hero().m_bHitD && frames < 200) {
        fw.Frames(1);
        ++frames;
        ASSERT_GE(fw.Hero().m_dVY, 0.0) << frames;
        // A refusal is 0, whichever flag refuses (airborne is 1, like a start).
        if (!fw.Hero().m_bHitD) ASSERT_EQ(fw.W().StartJump(fw.Hero(), 3), 0) << frames;
    }
    fw.Frames(30);
    EXPECT_TRUE(fw.Hero().m_bJumping);  // on the ground, the next run jumps
}

TEST(Jump, TheCommandLastsUntilTheTopOfTheJump) {
    cFlowWorld fw(10);
    fw.HeroRecord().m_vFlows.push_back(JumpOnButton1(0, 4));
    ASSERT_TRUE(fw.Start());
    const cPhysics& p = fw.W().Physics();
    const double v = p.JumpSpeed(4, true);
    const int tenths = static_cast<int>((p.dSubsteps - v / p.dGravityStep) / p.dSubsteps / 6.0) + 1;
    EXPECT_EQ(fw.Hero().m_flows.vFlows.at(0).m_vCommands.at(0).m_nTime, tenths * 6 * 10);
    EXPECT_DOUBLE_EQ(fw.Hero().m_flows.vFlows.at(0).m_vCommands.at(0).m_dSpeed, v);
}
