// What code computes: increments, precedence, left to right, parentheses and
// their replaced values, functions, object prefixes, unknown names, and
// several assignments in one text. Every case runs on the text and compiled.
#include <climits>

#include "code_world.h"

namespace {

struct cExpressionCase {
    const char* text;
    int value;
    // A read-only expression evaluated afterwards and the value it must give
    // (nullptr: nothing to check).
    const char* check = nullptr;
    int checkValue = 0;
};

// The world: C0 7, C1 1, C2 2, C3 −3, S0 10; my.v1 5, my.hp 100 of 100;
// tg.hp 40 of 80; pl.hp 30 of 60; time 100, score 500, life 3.
const cExpressionCase kCases[] = {
    // Increments, precedence and order.
    {"my.v1 = my.v1 + 1", 6, "my.v1", 6},
    {"my.v1 = my.v1 + 1 * 2", 7, "my.v1", 7},
    {"C0 = 10 - 3 - 2", 5, "C0", 5},
    {"C0 = 20 / 2 / 5", 2, "C0", 2},
    {"C0 = 2 * 3 + 4 * 5", 26, "C0", 26},
    {"C0 = 1 - 2 + 3", 2, "C0", 2},
    {"C0 = 7 % 3", 1},
    {"C0 = -7 % 3", -1},
    {"C0 = 7 % -3", 1},
    {"C0 = -7 / 2", -3},
    // Parentheses and their values in the text.
    {"C0 = (1 + 2) * 3", 9, "C0", 9},
    {"C0 = ( tg.hp * 100 ) / tg.mhp", 50, "C0", 50},
    {"C0 = 1 + (2 * (3 + 4))", 15},
    {"C0 = (1 + (2 * 3)) - (4)", 3},
    {"C0 = ((2))", 2},
    {"(C0 = 4) + C0", 8, "C0", 4},       // the part in parentheses runs first
    {"C0 = (1 + 2)*3", 3, "C0", 3},      // "3*3" is one word: the number 3
    {"C0 = (1)2", 12},                    // the value and the digits after it make one number
    {"C0 = (0 - 1)5", -15},
    {"C0 = (0)05", 5},
    {"C0 = (1)(2)", 1},                   // "1(2)": a "(" inside a word is not evaluated
    {"C0 = 0 + f(2 (C1 = 9))", 0, "C1", 9},  // ...but one after a space is
    {"C0 = C(2)", 7},                     // "C(2)" is C0: its index reads no digits
    {"C0 = my.(2)", 0},                   // "(2)" after a prefix stays in the word: no digits
    {"C0 = my. (2)", 2},
    {"f( (5))", 5},                       // "f(" is no function; "(5)" starts the word "5)"
    // Functions.
    {"C0 = rand(3,3)", 3, "C0", 3},
    {"C0 = rand(5, (2 + 3))", 5},
    {"C0 = rand( rand(4,4) , 4 )", 4},
    {"C0 = (rand(4,4) * (2 + 1))", 12},
    {"C0 = rand(2,2) + rand(3,3)", 5},
    {"C0 = rand(1,,1)", 1},               // empty arguments do not count
    {"C0 = xrand(1,6)", 0},               // not a function: a word without digits
    {"C0 = rand(2,2)9", 29},
    // Object prefixes apply to the next word only.
    {"tg.hp", 40},
    {"tg. hp", 40},
    {"tg.hp + hp", 140},
    {"tg.v1 + v1", 5},
    {"C0 = tg.mhp - pl.mhp", 20},
    {"my.tg.hp", 40},
    {"C0 = 3 + foo.v1", 8},               // an unknown prefix after a token is dropped
    {"C0 = 1.5", 5},                      // "1." is such a prefix
    {"C0 = 3 + (1).v1", 8},               // ...also when a value stands in it
    {"C0 = sys.time + sys.score", 600},
    {"score", 500},
    {"life", 3},
    {"tg.C1 + pl.S0", 11},                // variables belong to no character
    // Unknown names and single words.
    {"foo + 3", 3},
    {"unknown", 0},
    {"my.v1=3", 0, "my.v1", 5},           // one word: no assignment
    {"my.v1=3 + 1", 1},
    {"HP", 0},                            // names are case-sensitive
    {"Score", 10},                        // "S…" is a stage variable: S0, its index has no digits
    {"C0 = Cabc", 7},
    {"5 6", 6},                           // no operator: the last token
    {"", 0},
    {"   ", 0},
    {"C0 = +5", 5},
    {"C0 = -5", -5},
    {"C0 = 5 )", 5},
    {"C0 = 99999999999", INT_MAX},        // numbers stop at the 32-bit ends
    {"C0 = -99999999999", INT_MIN},
    {"C0 = 12abc34", 12},
    // Several assignments: each "=" from the left; tokens hold the values
    // read when the text was cut.
    {"C0 = 1 C1 = 2", 2, "C0 * 10 + C1", 12},
    {"C0 = 1 C1 = C0", 7, "C1", 7},
    {"S1 = 3 my.v2 = S1", 0, "my.v2", 0},
};

void PrintTo(const cExpressionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CodeExpression : public ::testing::TestWithParam<cExpressionCase> {};

TEST_P(CodeExpression, GivesItsValue) {
    const cExpressionCase& c = GetParam();
    cCodeWorld world;
    const cCodeOutcome outcome = EvaluateBoth(world, c.text);
    EXPECT_EQ(outcome.value, c.value) << c.text;
    if (c.check) {
        EXPECT_EQ(ReadBack(world, c.check), c.checkValue) << c.text << " then " << c.check;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CodeExpression, ::testing::ValuesIn(kCases));

TEST(CodeRand, DrawsBetweenItsBoundsInEitherOrder) {
    for (const char* text : {"C0 = rand(1,6)", "C0 = rand(6,1)", "C0 = rand( 6 , 1 )"}) {
        bool seen[7] = {};
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            cCodeWorld world;
            const cCodeOutcome outcome = EvaluateBoth(world, text, [seed](cCodeWorld& w) { w.host.randomState = seed; });
            ASSERT_GE(outcome.value, 1) << text;
            ASSERT_LE(outcome.value, 6) << text;
            EXPECT_EQ(world.host.draws, 1);
            seen[outcome.value] = true;
        }
        for (int v = 1; v <= 6; ++v) EXPECT_TRUE(seen[v]) << text << " never gave " << v;
    }
}

TEST(CodeRand, AValueGluedToTheCallIsOneWord) {
    cCodeWorld world;
    const cCodeOutcome outcome = EvaluateBoth(world, "C0 = rand(1,6)(2)");
    EXPECT_GE(outcome.value, 1);
    EXPECT_LE(outcome.value, 6);
    EXPECT_EQ(world.host.draws, 1);
}

TEST(CodeRand, AWordThatOnlyEndsInRandDrawsNothing) {
    cCodeWorld world;
    EvaluateBoth(world, "C0 = (1)rand(1,6) xrand(2,3) my.rand(1,2)");
    EXPECT_EQ(world.host.draws, 0);
}

}  // namespace
