#include <gtest/gtest.h>

#include "platform/host/text_codec.h"

namespace {

TEST(TextCodec, ShiftJisRoundTripsThroughUtf8) {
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
        EXPECT_EQ(host::SjisToUtf8(c.sjis), c.utf8);
        EXPECT_EQ(host::Utf8ToSjis(c.utf8), c.sjis);
    }
}

TEST(TextCodec, BrokenBytesNeverFail) {
    EXPECT_EQ(host::SjisToUtf8("a\x83"), "a\xEF\xBF\xBD");       // a lead byte at the end
    EXPECT_EQ(host::Utf8ToSjis("x\xFFy"), "x?y");
    EXPECT_EQ(host::Utf8ToSjis("😀"), "?");                      // no CP932 form
}

TEST(TextCodec, LenientTakesUtf8AsItIsAndShiftJisConverted) {
    EXPECT_EQ(host::ToUtf8Lenient("ゲーム"), "ゲーム");
    EXPECT_EQ(host::ToUtf8Lenient("\x83\x51\x81\x5B\x83\x80"), "ゲーム");
}

}  // namespace
