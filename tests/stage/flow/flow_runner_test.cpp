// Stepping flows: commands one after another, parallel ones beside them,
// the end of a flow at its last command, time t meaning t executions,
// groups, the once-per-frame guard, flow operations and deferred deletion,
// and the stage-start flows that run at once.
#include <gtest/gtest.h>

#include "data/system_data.h"
#include "stage/flow/flow_fixture.h"

namespace {

// A condition "stage variable `index` = `value`".
cConditionData StageVarIs(int index, int value) {
    cConditionData c;
    c.m_nType = 2;
    c.m_nIndex = static_cast<int16_t>(index);
    c.m_nValue = value;
    return c;
}

// A "常時" flow that runs once: it starts while S9 is 0 and its last
// command sets S9.
cFlowData Once(std::vector<cCommandData> commands) {
    commands.push_back(Code("S9 = 1"));
    cFlowData f = Flow(TRIGGER_ALWAYS, std::move(commands));
    f.m_vConditions.push_back(StageVarIs(9, 0));
    return f;
}

// Starts the hero's flow `index` as a flow operation would.
void StartHeroFlow(cFlowWorld& fw, size_t index = 0) {
    StartFlow(fw.W(), fw.Hero(), fw.Hero().m_flows.vFlows.at(index));
}

}  // namespace

TEST(FlowRunner, CommandsRunTheirTimesAndTheLastOneEndsTheFlow) {
    struct Case {
        const char* what;
        std::vector<cCommandData> commands;
        int s1, s2;
    } cases[] = {
        // One tenth is 6 sub-steps at one sub-step a frame: executed 6 times.
        {"a command of one tenth", {Code("S1 = S1 + 1", 1)}, 6, 0},
        {"time 0 runs once", {Code("S1 = S1 + 1", 0)}, 1, 0},
        {"sequential commands follow each other", {Code("S1 = S1 + 1", 1), Code("S2 = S2 + 1", 1)}, 6, 6},
        // The flow ends with its last command; the parallel one stops with it.
        {"a parallel command stops when the last one ends",
         {Code("S1 = S1 + 1", 2, true), Code("S2 = S2 + 1", 1)}, 6, 6},
        {"a parallel command outlives a longer wait", {Code("S1 = S1 + 1", 1, true), Command(CMD_WAIT, {}, 2)}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cFlowWorld fw;
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_FLOW_OPERATION, c.commands));
        ASSERT_TRUE(fw.Start());
        StartHeroFlow(fw);
        fw.Frames(40);
        EXPECT_EQ(fw.S(1), c.s1);
        EXPECT_EQ(fw.S(2), c.s2);
        EXPECT_FALSE(fw.Hero().m_flows.vFlows.at(0).m_bRunning);
    }
}

TEST(FlowRunner, AFlowWithoutCommandsEndsAtTheFirstRun) {
    cFlowWorld fw;
    cFlowData empty = Flow(TRIGGER_FLOW_OPERATION, {});
    fw.HeroRecord().m_vFlows.push_back(empty);
    ASSERT_TRUE(fw.Start());
    cFlow& f = fw.Hero().m_flows.vFlows.at(0);
    StartFlow(fw.W(), fw.Hero(), f);
    EXPECT_TRUE(f.m_bRunning);
    RunFlows(fw.W(), fw.Hero(), false);
    EXPECT_FALSE(f.m_bRunning);
}

TEST(FlowRunner, AGroupRunsOneFlowAtATime) {
    cFlowWorld fw;
    cFlowData a = Once({Code("S1 = S1 + 1", 1)});
    cFlowData b = Flow(TRIGGER_ALWAYS, {Code("S2 = S2 + 1", 1)});
    cFlowData other = Flow(TRIGGER_ALWAYS, {Code("S3 = S3 + 1")});
    a.m_nGroup = b.m_nGroup = 3;
    other.m_nGroup = 4;
    fw.HeroRecord().m_vFlows = {a, b, other};
    ASSERT_TRUE(fw.Start());
    fw.Frames(7);
    // The first flow of group 3 ran its tenth alone; the other group ran beside it.
    EXPECT_EQ(fw.S(1), 6);
    EXPECT_EQ(fw.S(2), 0);
    EXPECT_EQ(fw.S(3), 7);
    fw.Frames(1);
    EXPECT_EQ(fw.S(2), 1);
}

TEST(FlowRunner, AGroupNumberPastTheTablesRunsUngrouped) {
    cFlowWorld fw;
    cFlowData a = Flow(TRIGGER_ALWAYS, {Code("S1 = S1 + 1", 1)});
    cFlowData b = Flow(TRIGGER_ALWAYS, {Code("S2 = S2 + 1", 1)});
    a.m_nGroup = b.m_nGroup = 200;  // as a file may hold it; the loader's fix-up is not run here
    fw.HeroRecord().m_vFlows = {a, b};
    ASSERT_TRUE(fw.Start());
    fw.Frames(3);
    EXPECT_EQ(fw.S(1), 3);
    EXPECT_EQ(fw.S(2), 3);
}

TEST(FlowRunner, AnAlwaysFlowStartsOncePerFrame) {
    cFlowWorld fw(5);  // five sub-steps a frame
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Code("S1 = S1 + 1")}));
    ASSERT_TRUE(fw.Start());
    fw.Frames(3);
    EXPECT_EQ(fw.S(1), 3);
}

TEST(FlowRunner, AFiredFlowIsNotFiredAgainInTheFrameUnlessTheProjectLiftsTheLimit) {
    for (int unlimited : {0, 1}) {
        SCOPED_TRACE(unlimited);
        cFlowWorld fw(5);
        // The first flow is fired before the second one lets its condition hold.
        cFlowData waits = Flow(TRIGGER_ALWAYS, {Code("S1 = S1 + 1")});
        waits.m_vConditions.push_back(StageVarIs(5, 1));
        fw.HeroRecord().m_vFlows = {waits, Flow(TRIGGER_ALWAYS, {Code("S5 = 1")})};
        ASSERT_TRUE(fw.Start());
        fw.h->system.m_bUnlimitedFlowFiring = unlimited;
        fw.Frames(1);
        EXPECT_EQ(fw.S(1), unlimited ? 1 : 0);
        fw.Frames(1);
        EXPECT_EQ(fw.S(1), unlimited ? 2 : 1);
    }
}

TEST(FlowRunner, StartOnTheRunningFlowRestartsItInTheNextSubStep) {
    cFlowWorld fw;
    // The counter runs beside the start; nothing after the start ever runs.
    cFlowData f = Flow(TRIGGER_FLOW_OPERATION, {Code("S1 = S1 + 1", 0, true), Command(CMD_FLOW_OPERATION, {0, 0, 0}),
                                                Code("S2 = S2 + 1")});
    fw.HeroRecord().m_vFlows.push_back(f);
    ASSERT_TRUE(fw.Start());
    StartHeroFlow(fw);
    for (int i = 0; i < 4; ++i) RunFlows(fw.W(), fw.Hero(), false);
    EXPECT_EQ(fw.S(1), 4);
    EXPECT_EQ(fw.S(2), 0);
    EXPECT_TRUE(fw.Hero().m_flows.vFlows.at(0).m_bRunning);
}

TEST(FlowRunner, FlowOperationsReachTheirTargets) {
    struct Case {
        const char* what;
        int operation, scope, id;
        bool aRunning, bRunning, bPaused;
    } cases[] = {
        {"end every other flow", 1, 1, 0, true, false, false},
        {"end by ID", 1, 2, 7, true, false, false},
        {"ID 0 names no flow", 1, 2, 0, true, true, false},
        {"an ID no flow has", 1, 2, 99, true, true, false},
        {"pause by ID", 2, 2, 7, true, true, true},
        {"an operation with no meaning", 9, 2, 7, true, true, false},
        {"a scope with no meaning", 1, 5, 7, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cFlowWorld fw;
        cFlowData a = Flow(TRIGGER_FLOW_OPERATION, {Command(CMD_FLOW_OPERATION, {c.operation, c.scope, c.id}),
                                                    Command(CMD_WAIT, {}, 5)});
        cFlowData b = Flow(TRIGGER_FLOW_OPERATION, {Command(CMD_WAIT, {}, 5)});
        b.m_nId = 7;
        fw.HeroRecord().m_vFlows = {a, b};
        ASSERT_TRUE(fw.Start());
        for (cFlow& f : fw.Hero().m_flows.vFlows) StartFlow(fw.W(), fw.Hero(), f);
        RunFlows(fw.W(), fw.Hero(), false);
        EXPECT_EQ(fw.Hero().m_flows.vFlows.at(0).m_bRunning != 0, c.aRunning);
        EXPECT_EQ(fw.Hero().m_flows.vFlows.at(1).m_bRunning != 0, c.bRunning);
        EXPECT_EQ(fw.Hero().m_flows.vFlows.at(1).m_bPaused != 0, c.bPaused);
    }
}

TEST(FlowRunner, DeletingTheRunningFlowWaitsUntilEveryFlowHasRun) {
    cFlowWorld fw;
    cFlowData a = Flow(TRIGGER_ALWAYS, {Command(CMD_FLOW_OPERATION, {4, 0, 0}), Code("S1 = S1 + 1")});
    cFlowData b = Flow(TRIGGER_ALWAYS, {Code("S2 = S2 + 1")});
    fw.HeroRecord().m_vFlows = {a, b};
    ASSERT_TRUE(fw.Start());
    fw.HeroSubStep();
    EXPECT_EQ(fw.S(1), 0);
    EXPECT_EQ(fw.S(2), 1);  // the flow after it still ran in this step
    ASSERT_EQ(fw.Hero().m_flows.vFlows.size(), 1u);
    EXPECT_EQ(fw.Hero().FlowDefinitions().size(), 1u);
    EXPECT_EQ(fw.Hero().m_flows.vFlows.at(0).m_nIndex, 0);
    fw.Frames(3);
    EXPECT_EQ(fw.S(2), 4);
}

TEST(FlowRunner, AStageStartFlowRunsOnlyItsParallelCommandsFromSixteenUp) {
    cFlowWorld fw;
    cEdMove right;
    right.m_nDirection = 3;
    right.m_nSpeed = 100;
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_STAGE_START, {
        Code("S1 = S1 + 1", 0, true),          // runs
        Code("S2 = S2 + 1", 0, false),         // not parallel
        Command(CMD_WAIT, {}, 3, true),        // below 16
        MoveCommand(CMD_MOVE_LINE, right, 0, true),
        Code("S3 = S3 + 1", 0, true),          // runs
    }));
    fw.WalkerRecord().m_vFlows.push_back(Flow(TRIGGER_STAGE_START, {Code("S4 = 5", 0, true)}));
    ASSERT_TRUE(fw.Start());
    EXPECT_EQ(fw.S(1), 1);
    EXPECT_EQ(fw.S(2), 0);
    EXPECT_EQ(fw.S(3), 1);
    EXPECT_EQ(fw.S(4), 5);
    EXPECT_EQ(fw.Hero().m_dVX, 0.0);
    EXPECT_FALSE(fw.Hero().m_flows.vFlows.at(0).m_bRunning);
}

TEST(FlowRunner, DeathFlowsRunOnceWhenTheCharacterDies) {
    cFlowWorld fw;
    fw.WalkerRecord().m_vFlows = {Flow(TRIGGER_DEATH, {Code("S1 = S1 + 1")}),
                                  Flow(TRIGGER_ALWAYS, {Code("S2 = S2 + 1", 5)})};
    ASSERT_TRUE(fw.Start());
    fw.Frames(2);
    EXPECT_EQ(fw.S(2), 2);
    fw.W().KillChara(fw.Walker());
    EXPECT_EQ(fw.S(1), 1);
    EXPECT_EQ(fw.S(2), 2);  // only the death flows ran
}
