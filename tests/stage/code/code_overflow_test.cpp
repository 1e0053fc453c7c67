// Arithmetic at the ends of the 32-bit range: sums, differences and products
// wrap as two's complement, division's one overflow has a defined result,
// and rand takes any pair of bounds.
#include <climits>

#include "code_world.h"

namespace {

struct cOverflowCase {
    const char* text;
    int value;
};

const cOverflowCase kOverflowCases[] = {
    {"C0 = 2147483647 + 1", INT_MIN},
    {"C0 = -2147483648 - 1", INT_MAX},
    {"C0 = 65536 * 65536", 0},
    {"C0 = 65537 * 65537", 131073},
    {"C0 = -2147483648 * -1", INT_MIN},
    {"C0 = 2147483647 * 2147483647", 1},
    // The quotient 2147483648 wraps like the other results; the remainder is 0.
    {"C0 = -2147483648 / -1", INT_MIN},
    {"C0 = -2147483648 % -1", 0},
    {"C0 = 2147483647 / -1", -INT_MAX},
    {"C0 = (2147483647 + 1) / 2", INT_MIN / 2},
    // The first draw of state 1 is 41.
    {"C0 = rand(-2147483648, 2147483647)", INT_MIN + 41},
    {"C0 = rand(2147483647, -2147483648)", INT_MIN + 41},
    {"C0 = rand(2147483647, 2147483647)", INT_MAX},
    {"C0 = rand(-2147483648, -2147483648)", INT_MIN},
    {"C0 = rand(-5, -2147483648)", INT_MIN + 41},
};

TEST(CodeOverflow, WrapsAndDividesWithDefinedResults) {
    for (const cOverflowCase& c : kOverflowCases) {
        cCodeWorld world;
        const cCodeOutcome outcome = EvaluateBoth(world, c.text);
        EXPECT_FALSE(outcome.error) << c.text;
        EXPECT_EQ(outcome.value, c.value) << c.text;
        EXPECT_EQ(world.host.common[0], c.value) << c.text;
    }
}

}  // namespace
