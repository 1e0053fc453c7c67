// Shift-JIS texts written into the state files as JSON strings.
#include <gtest/gtest.h>

#include "text/json_string.h"
#include "text/sjis_text.h"

namespace {

TEST(JsonString, QuotesEscapesAndConvertsToUtf8) {
    struct Case {
        std::string sjis;
        const char* json;
    };
    const Case cases[] = {
        {"", "\"\""},
        {"data\\stg4\\forest.", "\"data\\\\stg4\\\\forest.\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\nb\tc\x01", "\"a\\nb\\u0009c\\u0001\""},
        {Utf8ToSjis("長老モス「おお」"), "\"長老モス「おお」\""},
    };
    for (const Case& c : cases) {
        // Starting from "x" checks that the text is appended after what is already there, not
        // written over it.
        std::string out = "x";
        AppendJsonString(out, c.sjis);
        EXPECT_EQ(out, std::string("x") + c.json) << c.json;
    }
}

TEST(JsonString, BrokenShiftJisStillGivesOneQuotedString) {
    std::string out;
    // A lone lead byte 0x82 at the end of the input; the result must still be quoted once, with no
    // bare quote inside, and be valid UTF-8.
    AppendJsonString(out, std::string("A\x82", 2));
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out.front(), '"');
    EXPECT_EQ(out.back(), '"');
    EXPECT_EQ(out.find('"', 1), out.size() - 1);
    EXPECT_TRUE(IsValidUtf8(out));
}

}  // namespace
