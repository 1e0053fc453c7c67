// Errors in code: each shows its message once, exactly as the program words
// it, sets the flag, gives 0 and stops what follows; what ran before stays.
// "tg" without a target and "pl" without a hero stop without a message.
#include <string>

#include "code_world.h"
#include "text/sjis_text.h"

namespace {

// When check is null, nothing is read back. Otherwise check is the name read afterwards, and
// checkValue is the value it must hold; C0 starts at 7, so 7 means its assignment never ran.
struct cErrorCase {
    const char* text;
    const char* message;   // UTF-8; the box gets it in Shift-JIS
    const char* check = nullptr;
    int checkValue = 0;
};

// A few rows show that work done before the error stays. In "(C0 = 1) (" the group had already set
// C0 to 1. In the rand row, C1 = 4 ran before the argument count was checked. Messages quote the
// text with the values of groups put in place, as in (C0 = 3 = 3).
const cErrorCase kErrorCases[] = {
    // Division by zero quotes the flat text being evaluated, values in place.
    {"C0 = 5 / 0", "0除算が行われました！(C0 = 5 / 0)", "C0", 7},
    {"C0 = 5 % 0", "0除算が行われました！(C0 = 5 % 0)", "C0", 7},
    {"C0 = (10) / (0)", "0除算が行われました！(C0 = 10 / 0)", "C0", 7},
    {"C0 = (5 % 0) + 1", "0除算が行われました！(5 % 0)", "C0", 7},
    {"(5 / 0) C0 = 1", "0除算が行われました！(5 / 0)", "C0", 7},
    // Parentheses.
    {"C0 = (5", "\")\"が見つかりません！", "C0", 7},
    {"C0 = (1 + 2", "\")\"が見つかりません！", "C0", 7},
    {"abc( C0 = 1", "\")\"が見つかりません！", "C0", 7},
    {"(C0 = 1) (", "\")\"が見つかりません！", "C0", 1},
    {"C0 = rand(1,2", "\")\"が見つかりません！", "C0", 7},
    // Functions.
    {"C0 = rand(1)", "関数 rand の引数が不正です！", "C0", 7},
    {"C0 = rand()", "関数 rand の引数が不正です！", "C0", 7},
    {"C0 = rand(,5)", "関数 rand の引数が不正です！", "C0", 7},
    {"C0 = rand(C1 = 4, 2, 3)", "関数 rand の引数が不正です！", "C1", 4},
    // Objects.
    {"foo.v1", "オブジェクト \"foo.\" が認識できません！"},
    {"my.foo.v1", "オブジェクト \"foo.\" が認識できません！"},
    {"1.5", "オブジェクト \"1.\" が認識できません！"},
    {". hp", "オブジェクト \".\" が認識できません！"},
    {"(1).v1", "オブジェクト \"1.\" が認識できません！"},
    {"(0 - 12)x.v1", "オブジェクト \"-12x.\" が認識できません！"},
    {"C0 = 3 tg.foo.hp", "オブジェクト \"foo.\" が認識できません！", "C0", 7},
    {"sys.hp", "オブジェクトの設定エラー!"},
    {"C0 = sys.v1", "オブジェクトの設定エラー!", "C0", 7},
    // Variable indices outside the lists.
    {"C0 = C300", "err V[300] ( 256 , 4 )", "C0", 7},
    {"C256 = 1", "err V[256] ( 256 , 4 )"},
    {"S255 = 1", "err V[255] ( 255 , 4 )"},
    {"C0 = C-1", "err V[-1] ( 256 , 4 )", "C0", 7},
    // Operators without their values, and "=" with nothing to assign to.
    {"5 = my.v1", "演算子 \"=\" の使い方が不正です！(5 = my.v1)", "my.v1", 5},
    {"= 5", "演算子 \"=\" の使い方が不正です！(= 5)"},
    {"C0 = 1 +", "演算子 \"+\" の使い方が不正です！(C0 = 1 +)", "C0", 7},
    {"C0 = - 5", "演算子 \"-\" の使い方が不正です！(C0 = - 5)", "C0", 7},
    {"C0 = 1 * / 2", "演算子 \"*\" の使い方が不正です！(C0 = 1 * / 2)", "C0", 7},
    {"C1 = C0 = 5", "演算子 \"=\" の使い方が不正です！(C1 = C0 = 5)", "C1", 7},
    {"C0 = (1 + 2) = 3", "演算子 \"=\" の使い方が不正です！(C0 = 3 = 3)", "C0", 3},
};

// Prints a parameter as its text, so gtest names a failing row by its code rather than by raw
// bytes.
void PrintTo(const cErrorCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CodeError : public ::testing::TestWithParam<cErrorCase> {};

// Every row must set the error flag, give 0 and show exactly one message. The message is compared
// after its UTF-8 wording is turned into Shift-JIS.
TEST_P(CodeError, ShowsItsMessageOnceAndStops) {
    const cErrorCase& c = GetParam();
    cCodeWorld world;
    const cCodeOutcome outcome = EvaluateBoth(world, c.text);
    EXPECT_TRUE(outcome.error) << c.text;
    EXPECT_EQ(outcome.value, 0) << c.text;
    ASSERT_EQ(world.host.errors.size(), 1u) << c.text;
    EXPECT_EQ(world.host.errors[0], Utf8ToSjis(c.message)) << c.text;
    if (c.check) {
        EXPECT_EQ(ReadBack(world, c.check), c.checkValue) << c.text << " then " << c.check;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CodeError, ::testing::ValuesIn(kErrorCases));

// Sixty levels of nesting still evaluate. A hundred thousand levels give the nesting message once,
// as an error rather than a deep stack. Eighty levels inside a rand argument are already an error.
TEST(CodeError, NestingBeyondTheLimitIsAnErrorNotADeepStack) {
    auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    cCodeWorld world;
    EXPECT_EQ(EvaluateBoth(world, nested(60)).value, 1);
    EXPECT_TRUE(world.host.errors.empty());

    cCodeWorld deep;
    const cCodeOutcome outcome = EvaluateBoth(deep, "C0 = 1 + " + nested(100000));
    EXPECT_TRUE(outcome.error);
    ASSERT_EQ(deep.host.errors.size(), 1u);
    EXPECT_EQ(deep.host.errors[0], Utf8ToSjis("括弧の入れ子が深すぎます！"));

    cCodeWorld arguments;
    EXPECT_TRUE(EvaluateBoth(arguments, "rand(" + nested(80) + ",1)").error);
}

// A "(" inside a word is not evaluated, so the 100000 "a(" give 0 with no message. The 50000
// groups each evaluate, and the last assignment gives 2.
TEST(CodeError, LongTextsOfParenthesesAreReadInOnePass) {
    std::string names, groups;
    for (int i = 0; i < 100000; ++i) names += "a(";
    names += std::string(100000, ')');
    for (int i = 0; i < 50000; ++i) groups += "(1) ";
    groups += "C0 = (2)";
    cCodeWorld namesWorld, groupsWorld;
    EXPECT_EQ(EvaluateBoth(namesWorld, names).value, 0);
    EXPECT_EQ(EvaluateBoth(groupsWorld, groups).value, 2);
    EXPECT_TRUE(namesWorld.host.errors.empty());
    EXPECT_TRUE(groupsWorld.host.errors.empty());
}

// The string is built with its length, so it holds a NUL after "4". Evaluation stops there and
// never sees the division by zero.
TEST(CodeError, TheTextEndsAtItsFirstNul) {
    cCodeWorld world;
    const std::string text("C0 = 4\0 / 0", 11);
    const cCodeOutcome outcome = EvaluateBoth(world, text);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.value, 4);
}

// A row for the silent stop: when check is set and checkValue is not 0, that name must hold
// checkValue afterwards.
struct cSilentCase {
    const char* text;
    const char* check = nullptr;
    int checkValue = 0;
};

// Run by the character without a target.
const cSilentCase kSilentCases[] = {
    {"tg.hp = 0"},
    {"C0 = 1 + tg.hp", "C0", 7},
    {"C0 = tg.5", "C0", 7},
    {"C0 = tg.C1", "C0", 7},
    {"(C0 = 3) tg.hp", "C0", 3},       // the part in parentheses ran first
    {"C0 = rand(tg.hp, 1)", "C0", 7},
};

// The loner has no target. The run must set the error flag and give 0 without a message or a
// random draw, and the loner's HP must stay 100; the rand row stops before it draws.
TEST(CodeSilentStop, TargetlessTgStopsWithoutAMessage) {
    for (const cSilentCase& c : kSilentCases) {
        cCodeWorld world;
        const cCodeOutcome outcome = EvaluateBoth(world, c.text, [](cCodeWorld&) {}, &cCodeWorld::loner);
        EXPECT_TRUE(outcome.error) << c.text;
        EXPECT_EQ(outcome.value, 0) << c.text;
        EXPECT_TRUE(world.host.errors.empty()) << c.text;
        EXPECT_EQ(world.host.draws, 0) << c.text;
        EXPECT_EQ(world.Status(world.loner, eCharaStatus::HP), 100) << c.text;
        if (c.check && c.checkValue) {
            EXPECT_EQ(ReadBack(world, c.check), c.checkValue) << c.text;
        }
    }
}

// A prefix at the very end of the text has no word to apply to, so the text before it stands and
// no error is raised.
TEST(CodeSilentStop, APrefixWithNoWordAfterItResolvesNothing) {
    cCodeWorld world;
    const cCodeOutcome outcome = EvaluateBoth(world, "C0 = 2 tg.", [](cCodeWorld&) {}, &cCodeWorld::loner);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.value, 2);
}

// With the hero set to null before the run, pl.hp stops silently, and C0 keeps its starting 7.
TEST(CodeSilentStop, PlWithoutAHeroStopsLikeTg) {
    cCodeWorld world;
    const cCodeOutcome outcome = EvaluateBoth(world, "C0 = pl.hp", [](cCodeWorld& w) { w.host.hero = nullptr; });
    EXPECT_TRUE(outcome.error);
    EXPECT_TRUE(world.host.errors.empty());
    EXPECT_EQ(world.host.common[0], 7);
}

}  // namespace
