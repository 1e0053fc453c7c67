// "=": every assignable name clamps into its own range and lands in its own
// storage; the follow-ups the stage must hear about come right after the write.
#include <algorithm>
#include <climits>

#include "code_world.h"

namespace {

// One row per assignment text, checked both through the expression's value and by reading the name
// back.
struct cAssignCase {
    const char* text;
    int written;          // the value of the expression: what the name now holds
    const char* name;     // read back afterwards
};

// my: HP 100 of 100, SP 50 of 50; tg: HP 40 of 80.
const cAssignCase kAssignCases[] = {
    {"my.v1 = 1000000", 999999, "my.v1"},
    {"my.v8 = -1000000", -999999, "my.v8"},
    {"tg.v4 = 12", 12, "tg.v4"},
    {"my.power = 2000000", 999999, "my.power"},
    {"my.getsc = -2000000", -999999, "my.getsc"},
    {"my.hp = 999999", 100, "my.hp"},
    {"tg.hp = 999999", 80, "tg.hp"},
    {"my.hp = -5", 0, "my.hp"},
    {"my.sp = 70", 50, "my.sp"},
    {"my.sp = -1", 0, "my.sp"},
    {"my.mhp = 0", 1, "my.mhp"},
    {"my.mhp = 2000000", 999999, "my.mhp"},
    {"my.msp = -3", 1, "my.msp"},
    {"my.cid = 150", 99, "my.cid"},
    {"my.cid = -1", 0, "my.cid"},
    {"my.z = 9", 7, "my.z"},
    {"my.mark = 200", 119, "my.mark"},
    {"my.sight = 50", 40, "my.sight"},
    {"my.imp = 25", 20, "my.imp"},
    {"my.imp = -25", -20, "my.imp"},
    {"my.def = -1", 0, "my.def"},
    {"my.def = 2000000", 999999, "my.def"},
    {"my.impd = 21", 20, "my.impd"},
    {"my.stop = 300", 200, "my.stop"},
    {"my.stop = -1", 0, "my.stop"},
    {"time = 1000", 999, "time"},
    {"time = -1", 0, "time"},
    {"scrlx = 500", 480, "scrlx"},
    {"sys.scrly = -500", -480, "scrly"},
    {"score = -100", 0, "score"},
    {"score = 1000000", 999999, "score"},
    {"life = 100", 99, "life"},
    {"life = -1", 0, "life"},
    {"C5 = 2147483647", INT_MAX, "C5"},      // variables are not clamped
    {"S254 = -2147483648", INT_MIN, "S254"},
};

// Each row gets a fresh world, so no write carries over. For example, my.hp = 999999 gives 100
// because my maximum HP is 100, and tg.hp gives 80 for the same reason.
TEST(CodeAssignment, ClampsIntoTheRangeOfEachName) {
    for (const cAssignCase& c : kAssignCases) {
        cCodeWorld world;
        const cCodeOutcome outcome = EvaluateBoth(world, c.text);
        EXPECT_FALSE(outcome.error) << c.text;
        EXPECT_EQ(outcome.value, c.written) << c.text;
        EXPECT_EQ(ReadBack(world, c.name), c.written) << c.text;
    }
}

// One text writes 1 through 22 into twenty-two different names. If any two names shared storage, a
// later write would overwrite an earlier one and a read-back would fail.
TEST(CodeAssignment, EachNameHasItsOwnStorage) {
    cCodeWorld world;
    EvaluateBoth(world,
                 "my.v1 = 1 my.v2 = 2 my.v3 = 3 my.v4 = 4 my.v5 = 5 my.v6 = 6 my.v7 = 7 my.v8 = 8 "
                 "my.cid = 9 my.z = 3 my.mark = 11 my.sight = 12 my.power = 13 my.imp = 14 my.def = 15 "
                 "my.impd = 16 my.stop = 17 my.getsc = 18 my.hp = 19 my.sp = 20 my.mhp = 21 my.msp = 22");
    const cMemoryChara& me = world.self;
    // The eight variables must hold 1 through 8 in the order v1 to v8 were written.
    for (int i = 0; i < CHARA_VARIABLE_COUNT; ++i) EXPECT_EQ(me.variables[i], i + 1);
    // The status slots in order are hp, sp, mhp, msp, cid, z, mark, sight, power, imp, def, impd,
    // stop and getsc. Slot 0 is not checked. my.z = 3 lands as 3 because it is within its range.
    const int expected[CHARA_STATUS_COUNT] = {0, 19, 20, 21, 22, 9, 3, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int s = 1; s < CHARA_STATUS_COUNT; ++s) EXPECT_EQ(me.statuses[s], expected[s]) << "status " << s;
    // The target's HP is still 40, so writes through my. never reach another character.
    EXPECT_EQ(world.target.statuses[static_cast<int>(eCharaStatus::HP)], 40);
}

// Only HP written to zero or below on a character other than the one running the code, here tg or
// pl, reports a death.
TEST(CodeAssignment, HpOfAnotherCharacterAtZeroTellsTheStageItDied) {
    struct {
        const char* text;
        bool died;
    } cases[] = {
        {"tg.hp = 0", true}, {"tg.hp = -10", true}, {"tg.hp = 5", false}, {"my.hp = 0", false}, {"pl.hp = 0", true},
    };
    for (const auto& c : cases) {
        cCodeWorld world;
        EvaluateBoth(world, c.text);
        int deaths = 0;
        // rfind at position 0 counts only the events that begin with "died".
        for (const std::string& event : world.host.events) deaths += event.rfind("died", 0) == 0;
        EXPECT_EQ(deaths, c.died ? 1 : 0) << c.text;
        if (c.died) {
            // The death must be the last event, so it comes after the write that caused it.
            EXPECT_EQ(world.host.events.back().substr(0, 4), "died") << "the death follows the write";
        }
    }
}

// Lowering mhp to 30 pulls HP down from 100 to 30. msp = 0 is clamped to 1 and takes SP with it.
// In the second world the setup lambda empties HP before the text runs, and raising the maximum
// lifts HP from 0 to 1.
TEST(CodeAssignment, AMaximumPullsTheCurrentValueIntoOneToIt) {
    cCodeWorld world;
    EvaluateBoth(world, "my.mhp = 30 my.msp = 0");
    EXPECT_EQ(world.Status(world.self, eCharaStatus::HP), 30);
    EXPECT_EQ(world.Status(world.self, eCharaStatus::SP), 1);

    cCodeWorld empty;
    EvaluateBoth(empty, "my.mhp = 200", [](cCodeWorld& w) { w.Status(w.self, eCharaStatus::HP) = 0; });
    EXPECT_EQ(empty.Status(empty.self, eCharaStatus::HP), 1);
}

// A sight write rebuilds the view only when it lands on the hero, and each write rebuilds again:
// two writes give two rebuilds.
TEST(CodeAssignment, OnlyTheHerosSightRebuildsTheView) {
    struct {
        const char* text;
        int rebuilds;
    } cases[] = {{"pl.sight = 20", 1}, {"my.sight = 20", 0}, {"pl.sight = 20 pl.sight = 99", 2}};
    for (const auto& c : cases) {
        cCodeWorld world;
        const cCodeOutcome outcome = EvaluateBoth(world, c.text);
        EXPECT_EQ(std::count(outcome.events.begin(), outcome.events.end(), "hero sight"), c.rebuilds) << c.text;
    }
    cCodeWorld world;
    // The last argument chooses the character that runs the code. Run by the hero, my.sight is the
    // hero's sight.
    const cCodeOutcome byHero = EvaluateBoth(world, "my.sight = 3", [](cCodeWorld&) {}, &cCodeWorld::hero);
    EXPECT_EQ(std::count(byHero.events.begin(), byHero.events.end(), "hero sight"), 1);
}

// Writing either scroll speed applies the auto-scroll again. Merely reading scrlx does not.
TEST(CodeAssignment, ScrollSpeedsApplyTheAutoScrollAgain) {
    struct {
        const char* text;
        int applies;
    } cases[] = {{"scrlx = 10", 1}, {"scrly = -10", 1}, {"score = 10", 0}, {"C0 = scrlx", 0}};
    for (const auto& c : cases) {
        cCodeWorld world;
        const cCodeOutcome outcome = EvaluateBoth(world, c.text);
        EXPECT_EQ(std::count(outcome.events.begin(), outcome.events.end(), "auto-scroll"), c.applies) << c.text;
    }
}

// A lives value of INFINITE_LIVES reads as 0. Assigning to it gives 0, raises no error and leaves
// it infinite.
TEST(CodeAssignment, InfiniteLivesReadZeroAndStayInfinite) {
    auto infinite = [](cCodeWorld& w) { w.System(eSystemStatus::Lives) = INFINITE_LIVES; };
    cCodeWorld world;
    EXPECT_EQ(EvaluateBoth(world, "C0 = life", infinite).value, 0);
    EXPECT_EQ(world.host.common[0], 0);

    cCodeWorld assigned;
    const cCodeOutcome outcome = EvaluateBoth(assigned, "life = 5", infinite);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.value, 0);
    EXPECT_EQ(assigned.System(eSystemStatus::Lives), INFINITE_LIVES);
}

}  // namespace
