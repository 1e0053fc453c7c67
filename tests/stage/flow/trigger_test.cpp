// Triggers start flows where they happen: key conditions by edge or level,
// conditions and their latch, block contacts in the physics starting flows
// that run from the next sub-step on, and the input direction a flow keeps.
#include <gtest/gtest.h>

#include "stage/flow/flow_fixture.h"

namespace {

cStageInput Button1() { return cStageInput{0, 1}; }

}  // namespace

TEST(Triggers, EdgeKeysStartOncePerPressAndLevelKeysWhileHeld) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        cFlowWorld fw;
        cFlowData f = Flow(TRIGGER_ALWAYS, {Code("S1 = S1 + 1")});
        f.m_vKeyConds.push_back(Keys({KEY_BUTTON1}));
        f.m_nKeyLevelMode = static_cast<uint8_t>(level);
        fw.HeroRecord().m_vFlows.push_back(f);
        ASSERT_TRUE(fw.Start());
        fw.Frames(5, Button1());
        EXPECT_EQ(fw.S(1), level ? 5 : 1);
        fw.Frames(2);
        fw.Frames(3, Button1());
        EXPECT_EQ(fw.S(1), level ? 8 : 2);
    }
}

TEST(Triggers, ConditionsGuardTheStartAndTheLatchKeepsThemTrue) {
    for (int latch : {0, 1}) {
        SCOPED_TRACE(latch);
        cFlowWorld fw;
        cConditionData zero;  // stage variable 5 = 0
        zero.m_nType = 2;
        zero.m_nIndex = 5;
        cFlowData f = Flow(TRIGGER_ALWAYS, {Code("S1 = S1 + 1"), Code("S5 = 1")});
        f.m_vConditions.push_back(zero);
        f.m_bCondLatch = static_cast<uint8_t>(latch);
        fw.HeroRecord().m_vFlows.push_back(f);
        ASSERT_TRUE(fw.Start());
        fw.Frames(10);
        // Each run takes two sub-steps; S5 = 1 stops an unlatched flow.
        EXPECT_EQ(fw.S(1), latch ? 5 : 1);
    }
}

TEST(Triggers, ALandingStartsItsFlowWhichRunsFromTheNextSubStep) {
    cFlowWorld fw;
    fw.HeroRecord().m_nY = 8;  // starts in the air
    fw.HeroRecord().m_vFlows = {Flow(TRIGGER_BLOCK_DOWN, {Code("S1 = S1 + 1")}),
                                Flow(TRIGGER_BLOCK_UP, {Code("S2 = S2 + 1")})};
    ASSERT_TRUE(fw.Start());
    int frames = 0;
    while (!fw.Hero().m_bHitD && frames < 200) {
        fw.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(fw.Hero().m_bHitD);
    // The landing started the flow during the physics; it has not run yet.
    EXPECT_TRUE(fw.Hero().m_flows.vFlows.at(0).m_bRunning);
    EXPECT_EQ(fw.S(1), 0);
    fw.Frames(1);
    EXPECT_EQ(fw.S(1), 1);
    EXPECT_EQ(fw.S(2), 0);
}

TEST(Triggers, AWalkerHittingAWallStartsItsWallFlows) {
    cFlowWorld fw;
    fw.stage.Block(24, 13);
    cEdMove right;
    right.m_nDirection = 3;
    right.m_nSpeed = 30;
    fw.WalkerRecord().m_vFlows = {Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_LINE, right, 1)}),
                                  Flow(TRIGGER_BLOCK_RIGHT, {Code("S1 = S1 + 1")}),
                                  Flow(TRIGGER_BLOCK_LEFT, {Code("S2 = S2 + 1")})};
    ASSERT_TRUE(fw.Start());
    fw.Frames(120);
    EXPECT_GT(fw.S(1), 0);
    EXPECT_EQ(fw.S(2), 0);
    EXPECT_EQ(fw.Walker().m_triggers.anPartner[TRIGGER_BLOCK_RIGHT] == 0, false);
}

TEST(Triggers, AFlowKeepsTheInputDirectionItStartedWith) {
    struct Case {
        uint16_t dir;
        int state;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {8, 4}, {5, 5}, {9, 6}, {6, 7}, {10, 8}, {3, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        cFlowWorld fw;
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Command(CMD_WAIT, {}, 9)}));
        ASSERT_TRUE(fw.Start());
        fw.Frames(1, cStageInput{c.dir, 0});
        fw.Frames(1, cStageInput{0, 0});
        EXPECT_EQ(fw.Hero().m_flows.vFlows.at(0).m_nInputDir, c.state);
    }
}
