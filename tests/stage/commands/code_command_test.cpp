// "コードの実行" in a flow: the program is compiled once when the flow is
// built, reads and writes the stage's variables and statuses, and an error
// in a program that runs every sub-step shows one error box per run of its
// flow, the rest going to the report log.
#include <gtest/gtest.h>

#include "stage/flow/flow_fixture.h"

namespace {

int ErrorBoxes(cStageWorld& w) {
    int n = 0;
    for (const cStageRequest& r : w.Requests().List()) n += r.nKind == REQUEST_ERROR_BOX ? 1 : 0;
    return n;
}

}  // namespace

TEST(CodeCommand, ProgramsReadAndWriteTheStage) {
    cFlowWorld fw;
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_FLOW_OPERATION, {
        Code("my.v1 = 4"),
        Code("my.v1=3", 0, true),              // one word: the number 0, nothing assigned
        Code("S2 = my.v1 * 10 + pl.hp", 0, true),
        Code("C7 = rand(6,1)", 0, true),
        Code("my.stop = 100", 0, true),
    }));
    ASSERT_TRUE(fw.Start());
    ASSERT_TRUE(fw.Hero().m_flows.vFlows.at(0).m_vCommands.at(0).m_pCode != nullptr);
    StartFlow(fw.W(), fw.Hero(), fw.Hero().m_flows.vFlows.at(0));
    fw.Frames(3);
    EXPECT_EQ(fw.Hero().m_status.anVar[0], 4);
    EXPECT_EQ(fw.S(2), 40 + fw.Hero().m_status.nHP);
    const int die = fw.h->play.Variable(7);
    EXPECT_GE(die, 1);
    EXPECT_LE(die, 6);
    EXPECT_DOUBLE_EQ(fw.Hero().m_dDecel, 100 * 0.01);  // one sub-step a frame
}

TEST(CodeCommand, AnErrorShowsOneBoxPerRunOfItsFlow) {
    cFlowWorld fw;
    // Runs its division by zero on every one of its six sub-steps.
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_FLOW_OPERATION, {Code("C0 = 5 / 0", 1)}));
    ASSERT_TRUE(fw.Start());
    fw.h->play.SetVariable(0, 9);
    cFlow& f = fw.Hero().m_flows.vFlows.at(0);
    int boxes = 0;
    for (int run = 0; run < 2; ++run) {
        StartFlow(fw.W(), fw.Hero(), f);
        for (int i = 0; i < 6; ++i) {
            fw.Frames(1);
            boxes += ErrorBoxes(fw.W());
        }
        EXPECT_FALSE(f.m_bRunning);
    }
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(fw.h->play.Variable(0), 9);  // C0 stays
}

TEST(CodeCommand, AProgramThatDoesNotParseDoesNothingElse) {
    for (const char* text : {"S1 = (1 + 2", "S1 = rand(1)", "zz.hp = 3", "S1 = tg.hp + 1", "S999 = 1"}) {
        SCOPED_TRACE(text);
        cFlowWorld fw;
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_FLOW_OPERATION, {Code(text), Code("S2 = 1")}));
        ASSERT_TRUE(fw.Start());
        StartFlow(fw.W(), fw.Hero(), fw.Hero().m_flows.vFlows.at(0));
        fw.Frames(3);
        EXPECT_EQ(fw.S(1), 0);
        EXPECT_EQ(fw.S(2), 1);  // the flow goes on
    }
}
