// Key conditions over the key run histories: run lengths, released keys,
// combinations, relative directions, and sequences with their tolerance.
#include <gtest/gtest.h>

#include "stage/conditions/key_sequence.h"
#include "stage/flow/flow_fixture.h"

namespace {

// A direction bit mask, a button bit mask, and how many consecutive frames to hold them.
struct cInputRun {
    uint16_t dir;
    uint16_t buttons;
    int frames;
};

// Feeds one Update per frame after a Reset, so frames with equal input form a single run whose
// length the key conditions measure.
cKeyRunHistory Played(std::initializer_list<cInputRun> runs) {
    cKeyRunHistory h;
    h.Reset();
    for (const cInputRun& r : runs)
        for (int i = 0; i < r.frames; ++i) h.Update(r.dir, r.buttons);
    return h;
}

// Direction bits combine, so LEFT | DOWN is a diagonal.
constexpr uint16_t LEFT = 1, RIGHT = 2, DOWN = 8;

}  // namespace

// Keys takes the keys and, optionally, a frame range for the run; a key value of 2 asks for a
// release, which holds only if a press appears earlier in the history. Combination 1 is any of the
// keys and 2 is exactly one.
TEST(KeySequence, OneStepTestsRunsAndCombinations) {
    cKeyCondData released;
    released.m_vKeys.at(KEY_BUTTON1) = 2;
    cKeyCondData oneOf = Keys({KEY_LEFT, KEY_BUTTON1});
    oneOf.m_nCombination = 1;
    cKeyCondData exactlyOne = Keys({KEY_LEFT, KEY_BUTTON1});
    exactlyOne.m_nCombination = 2;
    struct Case {
        const char* what;
        cKeyRunHistory runs;
        cKeyCondData step;
        bool holds;
    } cases[] = {
        {"held 10 of 1..10 frames", Played({{RIGHT, 0, 10}}), Keys({KEY_RIGHT}, false, 1, 10), true},
        {"held 11 of 1..10 frames", Played({{RIGHT, 0, 11}}), Keys({KEY_RIGHT}, false, 1, 10), false},
        {"held any length", Played({{RIGHT, 0, 400}}), Keys({KEY_RIGHT}), true},
        {"not held", Played({{LEFT, 0, 3}}), Keys({KEY_RIGHT}), false},
        {"right with button 1", Played({{RIGHT, 1, 2}}), Keys({KEY_RIGHT, KEY_BUTTON1}), true},
        {"right without button 1", Played({{RIGHT, 0, 2}}), Keys({KEY_RIGHT, KEY_BUTTON1}), false},
        {"released", Played({{0, 1, 2}, {0, 0, 1}}), released, true},
        {"released, but never pressed in the history", Played({}), released, false},
        {"one of two", Played({{LEFT, 0, 2}}), oneOf, true},
        {"exactly one, both held", Played({{LEFT, 1, 2}}), exactlyOne, false},
        {"exactly one, one held", Played({{LEFT, 0, 2}}), exactlyOne, true},
    };
    // The last argument tells whether the character faces left; every case here faces right.
    for (const Case& c : cases) EXPECT_EQ(KeyConditionHoldsNow(c.runs, c.step, false), c.holds) << c.what;
}

// A relative step treats right as forward, so facing left turns it into left and down-right into
// down-left; with relative off, right stays right regardless of facing.
TEST(KeySequence, RelativeDirectionsSwapForACharacterFacingLeft) {
    cKeyCondData right = Keys({KEY_RIGHT});
    right.m_bRelative = 1;
    cKeyCondData downForward = Keys({KEY_DOWN_RIGHT});
    downForward.m_bRelative = 1;
    const cKeyRunHistory left = Played({{LEFT, 0, 3}});
    const cKeyRunHistory downLeft = Played({{LEFT | DOWN, 0, 3}});
    EXPECT_TRUE(KeyConditionHoldsNow(left, right, true));
    EXPECT_FALSE(KeyConditionHoldsNow(left, right, false));
    EXPECT_TRUE(KeyConditionHoldsNow(downLeft, downForward, true));
    right.m_bRelative = 0;
    EXPECT_FALSE(KeyConditionHoldsNow(left, right, true));
}

// The tolerance is how many frames may separate one step from the next: a one-frame gap needs at
// least 1, and a four-frame gap exceeds 2. The final step must match the newest run, so any
// trailing frame fails at any tolerance, and an empty sequence always holds.
TEST(KeySequence, EarlierStepsMayBeSeparatedByTheTolerance) {
    // Down, then right: a frame of nothing between them needs a tolerance.
    const std::vector<cKeyCondData> downThenRight = {Keys({KEY_DOWN}), Keys({KEY_RIGHT})};
    const std::vector<cKeyCondData> quarterCircle = {Keys({KEY_DOWN}), Keys({KEY_DOWN_RIGHT}),
                                                     Keys({KEY_RIGHT, KEY_BUTTON1})};
    struct Case {
        const char* what;
        cKeyRunHistory runs;
        std::vector<cKeyCondData> sequence;
        int tolerance;
        bool holds;
    } cases[] = {
        {"adjacent", Played({{DOWN, 0, 3}, {RIGHT, 0, 2}}), downThenRight, 0, true},
        {"a gap, tolerance 0", Played({{DOWN, 0, 3}, {0, 0, 1}, {RIGHT, 0, 2}}), downThenRight, 0, false},
        {"a gap, tolerance 2", Played({{DOWN, 0, 3}, {0, 0, 1}, {RIGHT, 0, 2}}), downThenRight, 2, true},
        {"a long gap, tolerance 2", Played({{DOWN, 0, 3}, {0, 0, 4}, {RIGHT, 0, 2}}), downThenRight, 2, false},
        {"the wrong order", Played({{RIGHT, 0, 2}, {DOWN, 0, 3}}), downThenRight, 2, false},
        {"a quarter circle and a button",
         Played({{DOWN, 0, 2}, {DOWN | RIGHT, 0, 2}, {RIGHT, 1, 1}}), quarterCircle, 0, true},
        {"the last step must be the newest", Played({{DOWN, 0, 2}, {RIGHT, 0, 2}, {0, 0, 1}}), downThenRight, 5, false},
        {"an empty sequence", Played({}), {}, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateKeySequence(c.runs, c.sequence, c.tolerance, false), c.holds) << c.what;
}

TEST(KeySequence, ACursorStopsAtTheOldestRun) {
    // 40 alternations leave only 32 runs; a long sequence cannot read past them.
    cKeyRunHistory h;
    h.Reset();
    // Alternating each frame makes every frame its own run, so the newest run is RIGHT, as is the
    // sequence's last step.
    for (int i = 0; i < 40; ++i) {
        h.Update(i % 2 ? RIGHT : LEFT, 0);
    }
    std::vector<cKeyCondData> many;
    for (int i = 0; i < 60; ++i) many.push_back(Keys({i % 2 ? KEY_RIGHT : KEY_LEFT}));
    // The 60 steps match in order and direction but need more runs than the history keeps, so the
    // cursor reaches the oldest run and the sequence fails.
    EXPECT_FALSE(EvaluateKeySequence(h, many, 3, false));
}
