// Conditions: lists and their combinations, each condition type with its
// value sources, widths and owners, and the distance tests around the hero.
#include <gtest/gtest.h>

#include "stage/conditions/conditions.h"
#include "stage/flow/flow_fixture.h"

namespace {

cConditionData Cond(int type, int compare, int value) {
    cConditionData c;
    c.m_nType = static_cast<uint8_t>(type);
    c.m_nCompare = static_cast<uint8_t>(compare);
    c.m_nValue = value;
    return c;
}

// A status condition on the walker's own status `item` (compared with a constant).
cConditionData Status(int item, int compare, int value, bool percent = false) {
    cConditionData c = Cond(4, compare, value);
    c.m_nItem = static_cast<uint8_t>(item);
    c.m_bPercent = percent ? 1 : 0;
    return c;
}

cConditionData Distance(int mode, int hbl, int compare = 0) {
    cConditionData c = Cond(7, compare, hbl);
    c.m_nDistanceMode = static_cast<uint8_t>(mode);
    return c;
}

}  // namespace

// An empty list holds only under combination 0, while combinations 1 and 2 need at least one
// condition to hold; an unrecognised combination such as 7 fails even when every condition holds.
TEST(Conditions, ListsCombineAllOrAny) {
    cFlowWorld fw;
    ASSERT_TRUE(fw.Start());
    // Both use type 2 with compare 0 on index 0, so they differ only in the value compared
    // against.
    const cConditionData yes = Cond(2, 0, 0), no = Cond(2, 0, 1);  // stage variable 0 is 0
    struct Case {
        std::vector<cConditionData> list;
        int combination;
        bool holds;
    } cases[] = {
        {{}, 0, true},         {{}, 1, false},        {{}, 2, false},       {{yes, yes}, 0, true},
        {{yes, no}, 0, false}, {{no, yes}, 1, true},  {{no, no}, 1, false}, {{yes}, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateConditions(fw.W(), c.list, c.combination, fw.Walker()), c.holds)
            << c.list.size() << " conditions, combination " << c.combination;
}

// Each case evaluates one condition against the same walker and world, with the values it reads
// set up first; compare 0 means equal, 1 not equal, 2 at least, 4 greater and 5 less, as the cases
// below show.
TEST(Conditions, EachTypeReadsItsValue) {
    cFlowWorld fw;
    ASSERT_TRUE(fw.Start());
    cStageChara& w = fw.Walker();
    w.m_status.nMaxHP = 300;
    w.m_status.nHP = 150;
    w.m_status.anVar[2] = 7;
    w.m_status.nZ = 3;
    w.m_status.nFacing = 0;
    fw.W().m_vStageVars[4] = -2;
    fw.h->play.SetVariable(9, 12);

    // Type 1 reads common variable 9, which the play state was given as 12, so 12 >= 12 holds.
    cConditionData common = Cond(1, 2, 12);
    common.m_nIndex = 9;
    // Type 2 with compare 5 asks whether stage variable 4, set to -2 above, is below 0.
    cConditionData stage = Cond(2, 5, 0);
    stage.m_nIndex = 4;
    cConditionData charaVar = Cond(3, 0, 7);
    charaVar.m_nIndex = 2;
    // Index 8 lies past the walker's character variables, so the condition fails instead of
    // reading out of range.
    cConditionData charaVarPast = charaVar;
    charaVarPast.m_nIndex = 8;
    // Index 255 is far past the stage variable list, which also makes the condition false rather
    // than erroring.
    cConditionData stageVarPast = stage;
    stageVarPast.m_nIndex = 255;
    // Item 1 is HP; with owner 1 the value comes from the walker's target, and there is none here,
    // so the condition is false.
    cConditionData onTarget = Status(1, 2, 0);
    onTarget.m_nOwner = 1;  // no target
    cConditionData heroSight = Status(1, 2, 0);
    heroSight.m_nSource = 2;
    heroSight.m_nSourceItem = 8;  // the walker's own sight: only the hero's counts
    // The subject is a variable instead of a status, and index 4 with value -2 pairs with stage
    // variable 4 set to -2 above, so the case expects true.
    cConditionData variableSubject = Status(0, 0, 0);
    variableSubject.m_nSubject = 1;
    variableSubject.m_nVarList = 1;
    variableSubject.m_nIndex = 4;
    variableSubject.m_nValue = -2;
    // Type 5 with item 3, compared with 0 at index 0, is read by the case as not flying.
    cConditionData flying = Cond(5, 0, 0);
    flying.m_nItem = 3;
    flying.m_nIndex = 0;
    cConditionData vanished = Cond(5, 0, 0);  // "消滅" is never true
    // Type 6 with item 0 tests facing, and facing 0 counts as left.
    cConditionData facesLeft = Cond(6, 0, 0);
    // Compare 1 negates the facing test, so a walker facing left does not face right.
    cConditionData notFacesRight = Cond(6, 1, 0);
    notFacesRight.m_nItem = 1;
    cConditionData onGround = Cond(6, 0, 0);
    onGround.m_nItem = 2;

    struct Case {
        const char* what;
        cConditionData c;
        bool holds;
    } cases[] = {
        {"type 0", Cond(0, 0, 0), false},
        {"common variable >= 12", common, true},
        {"stage variable < 0", stage, true},
        {"character variable = 7", charaVar, true},
        {"a character variable past the eighth", charaVarPast, false},
        {"a stage variable past the list", stageVarPast, false},
        // Half of 300 is 150, and HP 150 is at least that.
        {"HP >= 50 % of max HP", Status(1, 2, 50, true), true},
        {"HP > 50 % of max HP", Status(1, 4, 50, true), false},
        {"HP = 150", Status(1, 0, 150), true},
        {"a status of a missing target", onTarget, false},
        {"the sight of a character other than the hero", heroSight, false},
        {"a variable as the subject", variableSubject, true},
        {"a value past Z's range is brought into it", Status(6, 5, 259), true},
        {"an unknown comparison", Status(1, 9, 150), false},
        {"not flying", flying, true},
        {"vanished", vanished, false},
        {"faces left", facesLeft, true},
        {"does not face right", notFacesRight, true},
        {"stands on the floor", onGround, true},
    };
    for (const Case& c : cases) EXPECT_EQ(EvaluateCondition(fw.W(), c.c, w), c.holds) << c.what;
}

// The last argument is the width in bits: 300 keeps 44 in 8 bits, and 65535 equals -1 in 16 bits
// but not in 32; compare 5 is less than, so -5 < 3 holds.
TEST(Conditions, ValuesCompareInTheirWidth) {
    EXPECT_TRUE(CompareValues(300, 44, 0, 8));
    EXPECT_TRUE(CompareValues(65535, -1, 0, 16));
    EXPECT_FALSE(CompareValues(65535, -1, 0, 32));
    EXPECT_TRUE(CompareValues(-5, 3, 5, 32));
}

TEST(Conditions, ARandomValueWithReversedBoundsDrawsFromTheOrderedRange) {
    cFlowWorld fw;
    ASSERT_TRUE(fw.Start());
    fw.Walker().m_status.anVar[0] = 7;
    // Reversed bounds of 10 and 5 still give the six values 5 to 10, so 600 draws match 7 about
    // 100 times, well inside the 60 to 150 accepted.
    cConditionData c = Status(0, 0, 0);  // character variable 1 = a value from 10 down to 5
    c.m_nSource = 1;
    c.m_nRandomLow = 10;
    c.m_nRandomHigh = 5;
    int hits = 0;
    for (int i = 0; i < 600; ++i) hits += EvaluateCondition(fw.W(), c, fw.Walker()) ? 1 : 0;
    EXPECT_GT(hits, 60);   // 7 comes up about once in six
    EXPECT_LT(hits, 150);
    c.m_nCompare = 2;  // >= : every draw is at most 10
    // Every draw is at most 10, so a variable of 10 passes every time.
    fw.Walker().m_status.anVar[0] = 10;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(EvaluateCondition(fw.W(), c, fw.Walker()));
}

// Moving the hero 48 dots left places it two blocks away: a gap within 4 hbl but beyond 2 hbl.
// Modes 0, 1, 2, 3 and 6 are beside, ahead, behind, vertical and circle.
TEST(Conditions, DistanceAheadIsFalseWhenTheHeroIsBehind) {
    cFlowWorld fw;
    ASSERT_TRUE(fw.Start());
    cStageChara& w = fw.Walker();
    cHero& hero = fw.Hero();
    // The hero two blocks left of the walker.
    hero.MoveTo(w.m_dX - 48, hero.m_dY);
    struct Case {
        const char* what;
        int facing;
        cConditionData c;
        bool holds;
    } cases[] = {
        {"ahead, facing left: the hero is ahead", 0, Distance(1, 4), true},
        {"ahead, facing right: the hero is behind", 1, Distance(1, 4), false},
        {"ahead, facing right, however far", 1, Distance(1, 40), false},
        {"behind, facing right", 1, Distance(2, 4), true},
        {"beside, two blocks away within 4 hbl", 1, Distance(0, 4), true},
        {"beside, within 2 hbl", 1, Distance(0, 2), false},
        {"beside, outside 2 hbl", 1, Distance(0, 2, 1), true},
        {"circle of 4 hbl", 1, Distance(6, 4), true},
        {"circle of 2 hbl", 1, Distance(6, 2), false},
        {"vertical", 1, Distance(3, 1), true},
        {"an unknown mode", 1, Distance(9, 40), false},
    };
    // The walker is shared by all cases, so its facing is reset before each evaluation; the ahead
    // and behind modes depend on it.
    for (const Case& c : cases) {
        w.m_status.nFacing = c.facing;
        EXPECT_EQ(EvaluateCondition(fw.W(), c.c, w), c.holds) << c.what;
    }
}

// The condition goes into the walker's record before Start, so it gates whether the walker acts;
// the walker stays inactive until stage variable 3 becomes 1 and another frame runs.
TEST(Conditions, AppearanceConditionsDecideWhetherACharacterActs) {
    cFlowWorld fw;
    cConditionData c = Cond(2, 0, 1);  // stage variable 3 = 1
    c.m_nIndex = 3;
    fw.WalkerRecord().m_vConditions.push_back(c);
    ASSERT_TRUE(fw.Start());
    fw.Frames(1);
    EXPECT_FALSE(fw.Walker().m_bActive);
    fw.W().m_vStageVars[3] = 1;
    fw.Frames(1);
    EXPECT_TRUE(fw.Walker().m_bActive);
}
