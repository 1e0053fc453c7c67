// Variable references in message texts and the window a text needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/presentation/message_text.h"
#include "text/sjis_text.h"

namespace {

std::string Sub(const std::string& sjis) {
    std::vector<int32_t> common(256, 0), stage(255, 0);
    common[0] = 3;
    common[5] = 7;
    common[254] = 42;
    common[255] = 99;
    common[6] = -7;
    common[7] = 1234567;
    stage[0] = 11;
    stage[2] = 12;
    stage[254] = 8;
    return SubstituteVariables(sjis, common, stage);
}

}  // namespace

TEST(MessageText, ReferencesTakeTheirValues) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"#C5_3Z", "007"},
        {"#C5_3", "  7"},
        {"#S2_P", "+12"},
        {"#C5", "7"},
        {"#c5_3z", "007"},
        {"#C5.", "7"},              // a closing dot is part of the reference
        {"#C5..", "7."},
        {"[#C5_2]", "[ 7]"},
        {"#C6_3", "-  7"},
        {"#C6_3Z", "-007"},
        {"#C6_P", "-7"},
        {"#C7_3", "1234567"},       // wider than the width: all its digits
        {"#5C", "7"},               // the set may follow the number
        {"#C5_", "7"},              // no width
        {"#C5_99", "        7"},    // the last digit is the width
        {"#C5_9Z", "000000007"},
        {"#C0", "3"},               // variable 0 can be shown
        {"#S0", "11"},
        {"#C254", "42"},
        {"#S254", "8"},
        {"#C255", "#C255"},         // past the variables: left as text
        {"#S255", "#S255"},
        {"#C300", "#C300"},
        {"#C99999999999", "#C99999999999"},
        {"#5", "#5"},               // no set
        {"#C", "#C"},               // no number
        {"#", "#"},
        {"##C5", "#7"},
        {"a#C5b#S2.c", "a7b12c"},
        {"#S2c", "0"},               // "c" is part of the reference: common variable 2
        {"#C5_3P", "+  7"},
        {"#C5_3PZ", "+007"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sub(c.text), c.shown) << c.text;
}

TEST(MessageText, DoubleByteCharactersAreNeverTakenApart) {
    const std::string i = "\x83\x43";   // "イ": its second byte is "C"
    const std::string z = "\x83\x5A";   // "ズ": its second byte is "Z"
    EXPECT_EQ(Sub("#" + i + "5"), "#" + i + "5");
    EXPECT_EQ(Sub("#C5_3" + z), "  7" + z);   // the "Z" inside the character is no option
    EXPECT_EQ(Sub(i + "#C5"), i + "7");
    // A lead byte without its second byte is one character of its own, at
    // the end of the text or before a "#".
    EXPECT_EQ(Sub("\x83"), "\x83");
    EXPECT_EQ(Sub("ab\x83"), "ab\x83");
    EXPECT_EQ(Sub("\x83#C5"), "\x83" "7");
    EXPECT_EQ(Sub("#C5_\x83"), "7\x83");
}

TEST(MessageText, TheWindowFitsTheTextInTheGridAndTheScreen) {
    struct Case {
        std::string text;
        cWindowSize size;
    } cases[] = {
        {"", {2, 2}},
        {"ABC", {50, 18}},
        {"ABC\nDE", {50, 34}},
        {Utf8ToSjis("あいう"), {50, 18}},       // a double-byte character is one cell
        {"AB\n", {34, 18}},                     // a last line feed starts no line
        {std::string(100, 'x'), {640, 18}},     // longer than the screen: cut to it
        {std::string(60, '\n') + "x", {18, 480}},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageWindowSize(c.text), c.size) << SjisToUtf8(c.text);
}
