// The operators of status changes with their clamping, percentages, and
// random draws between two bounds.
#include <gtest/gtest.h>

#include <climits>

#include "stage/code/apply_operator.h"
#include "stage/code/random_range.h"

namespace {

// One row per call gives the target, the operand, the operator code, the bounds and the expected
// clamped result.
struct cOperatorCase {
    int target, value, op, min, max;
    int result;
};

constexpr int kMax = 999999;

// Codes as these rows use them: 0 assigns, 1 adds, 2 subtracts, 3 multiplies, 4 divides toward
// zero, 5 takes the remainder with the target's sign, and 6 takes a percentage of the target. Any
// other code keeps the target. The result is worked out wider than 32 bits, so INT_MIN by -1 gives
// INT_MAX, and it is clamped only at the end.
const cOperatorCase kOperatorCases[] = {
    {5, 9, 0, 0, 10, 9},
    {5, 20, 0, 0, 10, 10},
    {999990, 10, 1, 0, kMax, kMax},
    {999999, INT_MAX, 1, -kMax, kMax, kMax},        // the sum leaves 32 bits before the clamp
    {-999999, INT_MAX, 2, -kMax, kMax, -kMax},
    {100000, 100000, 3, -kMax, kMax, kMax},
    {100000, -100000, 3, -kMax, kMax, -kMax},
    {-100000, -100000, 3, -kMax, kMax, kMax},
    {65536, 65536, 3, -kMax, kMax, kMax},            // the 32-bit product would be 0
    {65536, -65536, 3, -kMax, kMax, -kMax},
    {INT_MIN, -1, 3, INT_MIN, INT_MAX, INT_MAX},
    {7, 2, 4, -kMax, kMax, 3},
    {-7, 2, 4, -kMax, kMax, -3},
    {5, 0, 4, -kMax, kMax, 5},                      // by 0 the value stays
    {50, 0, 4, 0, 10, 10},                          // ...and is still clamped
    {INT_MIN, -1, 4, INT_MIN, INT_MAX, INT_MAX},
    {7, 3, 5, -kMax, kMax, 1},
    {-7, 3, 5, -kMax, kMax, -1},
    {7, -3, 5, -kMax, kMax, 1},
    {5, 0, 5, -kMax, kMax, 5},
    {INT_MIN, -1, 5, INT_MIN, INT_MAX, 0},
    {3, 50, 6, -kMax, kMax, 2},                     // 1.5 rounds away from zero
    {-3, 50, 6, -kMax, kMax, -2},
    {5, 10, 6, -kMax, kMax, 1},
    {-5, 10, 6, -kMax, kMax, -1},
    {4, 10, 6, -kMax, kMax, 0},
    {1, 149, 6, -kMax, kMax, 1},
    {300, 50, 6, 0, kMax, 150},
    {999999, 999999, 6, -kMax, kMax, kMax},
    {-999999, 999999, 6, -kMax, kMax, -kMax},
    {8, 3, 7, 0, 5, 5},                             // no such operator: the value stays, clamped
    {8, 3, -1, 0, 10, 8},
    {8, 3, 0, 10, 0, 10},                           // a maximum below the minimum counts as the minimum
};

// Every row is a separate expectation, and a failing row prints its operands and bounds.
TEST(ApplyOperator, ComputesExactlyThenClamps) {
    for (const cOperatorCase& c : kOperatorCases) {
        EXPECT_EQ(ApplyOperator(c.target, c.value, c.op, c.min, c.max), c.result)
            << c.target << " op " << c.op << " " << c.value << " in " << c.min << ".." << c.max;
    }
}

// Fractions of exactly one half round away from zero: 3 at 50% is 1.5, which gives 2. Results past
// the 32-bit ends stop there, so INT_MIN at INT_MIN percent gives INT_MAX.
TEST(ApplyOperator, PercentOfRoundsHalvesAwayFromZeroAndStopsAtTheEnds) {
    EXPECT_EQ(PercentOf(3, 50), 2);
    EXPECT_EQ(PercentOf(-3, 50), -2);
    EXPECT_EQ(PercentOf(50, 300), 150);
    EXPECT_EQ(PercentOf(-1, 49), 0);
    EXPECT_EQ(PercentOf(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(PercentOf(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(PercentOf(INT_MIN, INT_MIN), INT_MAX);
}

// From these rows the result is the lower bound plus the draw modulo the span. For 1..6 with draw
// 6 that is 1 + 6 % 6 = 1, and for -3..3 with draw 10 it is -3 + 10 % 7 = 0. The full 32-bit span
// needs a wider type.
TEST(RandomBetween, DrawsInsideTheBoundsInEitherOrder) {
    struct {
        int a, b, draw, result;
    } cases[] = {
        {1, 6, 0, 1},          {1, 6, 5, 6},          {1, 6, 6, 1},
        {6, 1, 5, 6},          {5, 3, 2, 5},          {5, 3, 3, 3},
        {4, 4, 32767, 4},      {-3, 3, 10, 0},        {INT_MIN, INT_MAX, 32767, INT_MIN + 32767},
        {INT_MAX, INT_MIN, 0, INT_MIN}, {INT_MAX, INT_MAX - 1, 1, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RandomBetween(c.a, c.b, c.draw), c.result) << c.a << ".." << c.b << " draw " << c.draw;
    }
}

}  // namespace
