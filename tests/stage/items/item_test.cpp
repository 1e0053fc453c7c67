// Items: taking them (once, at every new touch, never), what they give
// (nothing without a graphic; their commands in order, ended by the hero's
// death or a clear), carried items, summoned items and items that take
// items without end.
#include <gtest/gtest.h>

#include "stage/combat/combat_fixture.h"
#include "stage/combat/death.h"
#include "stage/items/apply_item.h"
#include "stage/world/later_work.h"

namespace {

// A placed item of `record` at map cell (x, 13), under the hero when x is 2.
void PlaceItem(cArena& a, cItemData record, int x) {
    // The item's map position is set from the arguments, and its row is a.floor − 1, the row just
    // above the floor, so the item shares the hero's row.
    record.m_nX = static_cast<uint16_t>(x);
    record.m_nY = static_cast<uint16_t>(a.floor - 1);
    // The record goes into the stage data rather than the running world. Every caller here places
    // its items before a.Start(), which builds the world's item list from this data.
    a.t.stage.m_vItems.push_back(record);
}

// Counts runs: each time this command runs, the given stage variable rises by one, and the test
// reads the total back with a.S.
cCommandData AddOne(int variable) { return ItemCommand(CMD_STATUS, AddToStageVariable(variable, 1)); }

}  // namespace

// Each case gives the count after the first touch, the count after the hero leaves and comes back,
// and whether the item is still in the world's list.
TEST(Items, TakeTypes) {
    struct Case {
        const char* what;
        int takeType;
        int afterTouching, afterComingBack;
        bool staysInTheStage;
    } cases[] = {
        {"taken once, then gone", 0, 1, 1, false},
        {"taken at every new touch", 1, 1, 2, true},
        {"never taken", 2, 0, 0, true},
    };
    for (const Case& c : cases) {
        cArena a;
        PlaceItem(a, ItemRecord({AddOne(4)}, c.takeType), 2);
        ASSERT_TRUE(a.Start());
        a.Frames(5);
        EXPECT_EQ(a.S(4), c.afterTouching) << c.what;
        const double x = a.Hero().m_dX;
        // Moving 160 dots away for one frame breaks contact, so coming back is a new touch. Type 1
        // gives again (1 → 2), type 0 was removed at the first touch (stays 1), and type 2 never
        // gives (stays 0).
        a.Hero().MoveTo(x + 160, a.Hero().m_dY);
        a.Frames(1);
        a.Hero().MoveTo(x, a.Hero().m_dY);
        a.Frames(3);
        EXPECT_EQ(a.S(4), c.afterComingBack) << c.what;
        EXPECT_EQ(a.W().m_vItems.size(), c.staysInTheStage ? 1u : 0u) << c.what;
    }
}

// With the hero resting on a type 1 item for four frames, S5 reaches at least 3. The trigger
// therefore fires on frames of continued contact and not only on the first one.
TEST(Items, TouchFiresTheItemTriggerEveryTime) {
    cArena a;
    PlaceItem(a, ItemRecord({}, 1), 2);
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ITEM, {Code("S5 = S5 + 1")}));
    ASSERT_TRUE(a.Start());
    a.Frames(4);
    EXPECT_GE(a.S(5), 3);
}

// Both arenas use the same record and differ only in m_nGraphic. With 0, neither the command, the
// sound nor the item sign happens; with 5, each happens once.
TEST(Items, WithoutAGraphicAnItemGivesNothing) {
    cArena a;
    cItemData r = ItemRecord({AddOne(4)});
    r.m_nGraphic = 0;
    r.m_nSound = 3;
    PlaceItem(a, r, 2);
    ASSERT_TRUE(a.Start());
    a.Frames(1);
    EXPECT_EQ(a.S(4), 0);
    EXPECT_EQ(a.Requests(REQUEST_SOUND), 0);
    EXPECT_EQ(a.Requests(REQUEST_ITEM_SIGN), 0);

    cArena b;
    r.m_nGraphic = 5;
    PlaceItem(b, r, 2);
    ASSERT_TRUE(b.Start());
    b.Frames(1);
    EXPECT_EQ(b.S(4), 1);
    EXPECT_EQ(b.Requests(REQUEST_SOUND), 1);
    EXPECT_EQ(b.Requests(REQUEST_ITEM_SIGN), 1);
}

// In the third case the status command brings HP to 0, as its label says. The run ends there with
// OUTCOME_HERO_DEAD, so the later clear never sets an end request and S4 stays 0.
TEST(ItemCommands, TheFirstEndingCommandEndsTheRun) {
    struct Case {
        const char* what;
        std::vector<cCommandData> commands;
        int result, variable, endRequest;
    } cases[] = {
        {"all run", {AddOne(4), AddOne(4)}, OUTCOME_NONE, 2, END_NONE},
        {"a clear stops the rest", {AddOne(4), ItemCommand(CMD_STAGE_CLEAR, {}), AddOne(4)}, OUTCOME_CLEAR, 1, END_CLEAR},
        {"HP 0 comes before a later clear",
         {ItemCommand(CMD_STATUS, {0, 0, 0, 0, 1, 0, 0, 0}), ItemCommand(CMD_STAGE_CLEAR, {}), AddOne(4)},
         OUTCOME_HERO_DEAD, 0, END_NONE},
    };
    for (const Case& c : cases) {
        cArena a;
        ASSERT_TRUE(a.Start());
        // RunItemCommands is called directly, outside any frame. Its outcome is compared, and its
        // effects are read back through S4 and m_nEndRequest.
        EXPECT_EQ(RunItemCommands(a.W(), a.Hero(), c.commands), c.result) << c.what;
        EXPECT_EQ(a.S(4), c.variable) << c.what;
        EXPECT_EQ(a.W().m_nEndRequest, c.endRequest) << c.what;
    }
}

// Each nested run adds one and then takes item 1 again. Nesting stops at MAX_ITEM_DEPTH, so S4
// equals that depth, and m_nItemDepth is back at 0 once the outermost call returns.
TEST(ItemCommands, ItemsTakingItemsStopAtADepth) {
    cArena a;
    // Stage item 1 adds one and takes itself again.
    a.t.stage.m_palette.vItems[1] = ItemRecord({AddOne(4), ItemCommand(CMD_TAKE_ITEM, {1, 1})});
    ASSERT_TRUE(a.Start());
    EXPECT_EQ(ApplyItemToHero(a.W(), 2, 1), OUTCOME_NONE);
    EXPECT_EQ(a.S(4), MAX_ITEM_DEPTH);
    EXPECT_EQ(a.W().m_nItemDepth, 0);
}

// The item at cell 30 is assigned to the walker by its index 0 in the stage's item list. Touching
// does not pick it up. KillChara gives it at once (S4 is 1 straight after the call), and the item
// has left the list by the next frame.
TEST(Items, ACarriedItemIsGivenAtTheCarriersDefeat) {
    cArena a;
    PlaceItem(a, ItemRecord({AddOne(4)}), 30);
    a.Walker(10).m_nCarriedItem = 0;
    ASSERT_TRUE(a.Start());
    ASSERT_EQ(a.W().m_vItems.size(), 1u);
    EXPECT_TRUE(a.W().m_vItems[0].m_bCarried);
    a.Frames(1);
    EXPECT_EQ(a.S(4), 0) << "carried items are not picked up";
    EXPECT_EQ(a.W().KillChara(a.Chara(0)), 0);
    EXPECT_EQ(a.S(4), 1);
    a.Frames(1);
    EXPECT_TRUE(a.W().m_vItems.empty());
}

// When the carried item's command clears the stage, KillChara returns 1 and the carrier stays
// alive.
TEST(Items, ADefeatThatClearsLeavesTheCarrierStanding) {
    cArena a;
    PlaceItem(a, ItemRecord({ItemCommand(CMD_STAGE_CLEAR, {})}), 30);
    a.Walker(10).m_nCarriedItem = 0;
    ASSERT_TRUE(a.Start());
    EXPECT_EQ(a.W().KillChara(a.Chara(0)), 1);
    EXPECT_TRUE(a.Chara(0).Alive());
}

TEST(Items, SummonedItemsAppearAndTimeOut) {
    cArena a;
    cItemData r = ItemRecord({AddOne(4)});
    r.m_nOffsetY = -40;
    a.t.stage.m_palette.vItems[1] = r;
    cEdShot e = ShotRecord(1, 0, 0);
    e.m_nPalette = 1;
    e.m_nPaletteIndex = 1;
    e.m_bRange = 1;
    e.m_nRange = 1;  // a tenth of a second
    // The 600-frame wait keeps the TRIGGER_ALWAYS flow from summoning another item while the test
    // runs.
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {ShotCommand(CMD_SUMMON_ITEM, e), Command(CMD_WAIT, {}, 600)}));
    ASSERT_TRUE(a.Start());
    a.Frames(1);
    ASSERT_EQ(a.W().m_vItems.size(), 1u);
    const cStageItem& it = a.W().m_vItems[0];
    EXPECT_EQ(it.m_nSource, ITEM_STAGE);
    EXPECT_LT(it.m_dY, a.Hero().m_dY - 30) << "its own offset lifts it";
    // Seven more frames take the item past its range, so it is gone without having been touched,
    // and S4 stays 0.
    a.Frames(7);
    EXPECT_TRUE(a.W().m_vItems.empty());
    EXPECT_EQ(a.S(4), 0);
}
