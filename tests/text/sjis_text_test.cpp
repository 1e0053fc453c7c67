// The Shift-JIS text module: walking characters and lines as the fonts
// count them, and the conversions at the edges.
#include <gtest/gtest.h>

#include "text/sjis_text.h"

namespace {

TEST(SjisText, CountsCharactersAndLinesAsTheFontsDraw) {
    std::string text = Utf8ToSjis("あいう\nAB\n");
    EXPECT_EQ(SjisLongestLine(text), 3);
    EXPECT_EQ(SjisLineCount(text), 2);
    // A lead byte without a valid trail byte is a character of its own.
    std::string broken = "\x82\x0A" "A";
    EXPECT_EQ(SjisCharAt(broken, 0).length, 1);
    EXPECT_EQ(SjisLineCount(broken), 2);
    // Menus and dialogs size themselves by the same count the fonts draw.
    EXPECT_EQ(SjisCharacters(Utf8ToSjis("あいAう")), 4);
    EXPECT_EQ(SjisCharacters("\x81\x20"), 2);
    EXPECT_EQ(SjisCharacters("A\x82"), 2);  // a lead byte at the end
    EXPECT_EQ(SjisCharacters(""), 0);
    EXPECT_EQ(SjisToCodePoint(SjisCharAt(Utf8ToSjis("漢"), 0).code, true), 0x6F22u);
    EXPECT_EQ(SjisToCodePoint(0x5C, false), 0xA5u);
    EXPECT_EQ(SjisToCodePoint(0xB1, false), 0xFF71u);  // half-width katakana
    EXPECT_EQ(SjisToCodePoint(0x07, false), 0u);
}

TEST(SjisText, ShiftJisRoundTripsThroughUtf8) {
    struct Case {
        const char* sjis;
        const char* utf8;
    } cases[] = {
        {"abc", "abc"},
        {"\x83\x58\x83\x65\x81\x5B\x83\x57", "ステージ"},
        {"\x95\x5C", "表"},           // second byte 0x5C, the backslash byte
        {"\xB1\xB2", "ｱｲ"},           // half-width katakana
        {"\x87\x40", "①"},           // a CP932 extension
    };
    for (auto c : cases) {
        EXPECT_EQ(SjisToUtf8(c.sjis), c.utf8);
        EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis);
    }
}

TEST(SjisText, BrokenBytesNeverFail) {
    EXPECT_EQ(SjisToUtf8("a\x83"), "a\xEF\xBF\xBD");       // a lead byte at the end
    EXPECT_EQ(Utf8ToSjis("x\xFFy"), "x?y");
    EXPECT_EQ(Utf8ToSjis("😀"), "?");                      // no CP932 form
}

TEST(SjisText, LenientTakesUtf8AsItIsAndShiftJisConverted) {
    EXPECT_EQ(ToUtf8Lenient("ゲーム"), "ゲーム");
    EXPECT_EQ(ToUtf8Lenient("\x83\x51\x81\x5B\x83\x80"), "ゲーム");
}

}  // namespace
