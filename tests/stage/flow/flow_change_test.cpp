// Changing a character's flows: the item's flow change appended, replacing
// or deleting flows by ID, applied to the hero only after its flows have
// run, and deletion by ID.
#include <gtest/gtest.h>

#include "stage/flow/flow_fixture.h"

namespace {

// Builds an item-family flow-change command: the parameters hold the mode, then the ID, and
// m_vFlows carries the flows it brings. In the cases below, mode 0 appends, 1 replaces, 2 deletes,
// and any other mode leaves the flows as they were.
cCommandData FlowChange(int mode, int id, std::vector<cFlowData> flows) {
    cCommandData c;
    c.m_nFamily = COMMAND_FAMILY_ITEM;
    c.m_nKind = ITEM_CMD_FLOW_CHANGE;
    c.m_vParams = {mode, id};
    c.m_vFlows = std::move(flows);
    return c;
}

// The ID is narrowed to uint8_t, so a value above 255 would wrap.
cFlowData WithId(cFlowData f, int id) {
    f.m_nId = static_cast<uint8_t>(id);
    return f;
}

// Reads the running flows in order rather than the definitions; the tests compare its size with
// FlowDefinitions to check that the two stay in step.
std::vector<int> Ids(cChara& c) {
    std::vector<int> ids;
    for (const cFlow& f : c.m_flows.vFlows) ids.push_back(f.Id());
    return ids;
}

}  // namespace

TEST(FlowChange, ModesAppendReplaceAndDelete) {
    const cFlowData add = WithId(Flow(TRIGGER_ALWAYS, {Code("S5 = S5 + 1")}), 9);
    struct Case {
        const char* what;
        int mode, id;
        std::vector<int> ids;
    } cases[] = {
        {"append", 0, 0, {1, 2, 1, 9}},
        {"replace ID 1 where the first was", 1, 1, {9, 2}},
        {"replace an ID nobody has: appended", 1, 7, {1, 2, 1, 9}},
        {"replace all (ID 0)", 1, 0, {9}},
        {"delete ID 1", 2, 1, {2}},
        {"an unknown mode", 5, 1, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cFlowWorld fw;
        // Two flows share ID 1, so the replace and delete cases show that every flow with that ID
        // is affected, not just the first.
        fw.WalkerRecord().m_vFlows = {WithId(Flow(TRIGGER_ALWAYS, {Command(CMD_WAIT, {}, 1)}), 1),
                                      WithId(Flow(TRIGGER_ALWAYS, {Command(CMD_WAIT, {}, 1)}), 2),
                                      WithId(Flow(TRIGGER_ALWAYS, {Command(CMD_WAIT, {}, 1)}), 1)};
        ASSERT_TRUE(fw.Start());
        ApplyFlowChange(fw.W(), fw.Walker(), FlowChange(c.mode, c.id, {add}), false);
        EXPECT_EQ(Ids(fw.Walker()), c.ids);
        EXPECT_EQ(fw.Walker().FlowDefinitions().size(), c.ids.size());
        fw.Frames(2);  // the flows left run as they are
    }
}

TEST(FlowChange, TheHerosOwnFlowsChangeItsFlowsOnlyAfterTheyRan) {
    cFlowWorld fw;
    const cFlowData added = WithId(Flow(TRIGGER_ALWAYS, {Code("S5 = S5 + 1")}), 9);
    cFlowData taker = Flow(TRIGGER_ALWAYS, {FlowChange(0, 0, {added}), Code("S1 = S1 + 1")});
    // The taker starts only while S1 is 0, and its last command sets S1, so it fires once.
    cConditionData once;  // stage variable 1 = 0
    once.m_nType = 2;
    once.m_nIndex = 1;
    taker.m_vConditions.push_back(once);
    fw.HeroRecord().m_vFlows = {taker, Flow(TRIGGER_ALWAYS, {Code("S2 = S2 + 1")})};
    ASSERT_TRUE(fw.Start());
    // One direct RunCharaFlows of the hero. The change is held back until all the hero's flows
    // have run, so the second flow still counts S2. The added ID-9 flow has not run yet (S5 stays
    // 0), and the deferred list is empty again afterwards.
    fw.HeroSubStep();
    // The change came in the middle of the hero's flows: applied after them.
    EXPECT_EQ(fw.S(2), 1);
    EXPECT_EQ(Ids(fw.Hero()), (std::vector<int>{0, 0, 9}));
    EXPECT_EQ(fw.S(5), 0);
    EXPECT_TRUE(fw.Hero().m_flows.vDeferred.empty());
    // The added flow then runs once per frame: S5 = 2 after two frames.
    fw.Frames(2);
    EXPECT_EQ(fw.S(5), 2);
    EXPECT_EQ(fw.S(1), 1);
    EXPECT_EQ(fw.Hero().m_record.m_vFlows.size(), 3u);  // the definitions followed
}

TEST(FlowChange, DeletingByIdEndsAndRemovesOnlyThatId) {
    cFlowWorld fw;
    fw.HeroRecord().m_vFlows = {WithId(Flow(TRIGGER_ALWAYS, {Command(CMD_WAIT, {}, 9)}), 3),
                                WithId(Flow(TRIGGER_ALWAYS, {Code("S1 = S1 + 1", 9)}), 4)};
    ASSERT_TRUE(fw.Start());
    fw.Frames(2);
    // Returns 0 when flows were deleted and -1 when no flow has the ID.
    EXPECT_EQ(DeleteFlowsById(fw.W(), fw.Hero(), 3), 0);
    EXPECT_EQ(DeleteFlowsById(fw.W(), fw.Hero(), 3), -1);
    ASSERT_EQ(Ids(fw.Hero()), std::vector<int>{4});
    // The remaining flow's index is renumbered to 0.
    EXPECT_EQ(fw.Hero().m_flows.vFlows.at(0).m_nIndex, 0);
    fw.Frames(2);
    // At one sub-step a frame, flow 4 counted 2 before the deletion and 2 after, giving 4.
    EXPECT_EQ(fw.S(1), 4);  // the remaining flow runs on undisturbed
    // ID 0 here removes every flow, flows and definitions alike.
    EXPECT_EQ(DeleteFlowsById(fw.W(), fw.Hero(), 0), 0);
    EXPECT_TRUE(fw.Hero().m_flows.vFlows.empty());
    EXPECT_TRUE(fw.Hero().FlowDefinitions().empty());
}
