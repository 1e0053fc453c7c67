/*
 * Checks the headless host's input script and the key-name lookup it depends on. A script line
 * holds a frame or an inclusive range, then keys joined by +, with # comments and blank lines
 * allowed; Pad:N names pad button N. Parse fills the script, or returns false with an error naming
 * the line. IsKeyDown and PadButtons then answer frame by frame.
 */
#include <gtest/gtest.h>

#include "host/headless/input_script.h"
#include "host/vk_codes.h"

namespace {

TEST(InputScript, HeldRangesCommentsAndPads) {
    host::InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("# walk right, jump\n"
                        "10-20 Right\n"
                        "15 z+Space   # one frame\n"
                        "\n"
                        "30-31 Pad:3+F12\n",
                        error))
        << error;
    struct Probe {
        long frame;
        int key;
        bool down;
    } probes[] = {
        {9, host::vk::Right, false}, {10, host::vk::Right, true},  {20, host::vk::Right, true},
        {21, host::vk::Right, false}, {15, 'Z', true},             {15, host::vk::Space, true},
        {16, 'Z', false},            {30, host::vk::F1 + 11, true}, {29, host::vk::F1 + 11, false},
    };
    for (auto p : probes) EXPECT_EQ(s.IsKeyDown(p.frame, p.key), p.down) << "frame " << p.frame << " key " << p.key;
    EXPECT_TRUE(s.UsesPad());
    // Pad:3 sets bit 3 on frames 30 and 31 only.
    EXPECT_EQ(s.PadButtons(31), 1u << 3);
    EXPECT_EQ(s.PadButtons(32), 0u);
}

TEST(InputScript, MalformedLinesNameTheLine) {
    // Rejected: no keys, frame 0, a non-number, a reversed range, an unknown key, pad 99, keys
    // split by a space, an open range and an empty pad number.
    const char* bad[] = {"5", "0 Z", "x Z", "10-5 Z", "5 Q9", "5 Pad:99", "5 Z X", "5-",  "3 Pad:"};
    for (const char* text : bad) {
        host::InputScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(text, error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << text << ": " << error;
    }
}

TEST(KeyNames, UsualNamesMapToVirtualKeys) {
    EXPECT_EQ(host::vk::FromName("Left"), 0x25);
    // Names match regardless of case, and letters and digits map to their own character codes.
    EXPECT_EQ(host::vk::FromName("escape"), 0x1B);
    EXPECT_EQ(host::vk::FromName("Return"), 0x0D);
    EXPECT_EQ(host::vk::FromName("F5"), 0x74);
    EXPECT_EQ(host::vk::FromName("a"), 'A');
    EXPECT_EQ(host::vk::FromName("7"), '7');
    EXPECT_EQ(host::vk::FromName("F25"), -1);
    EXPECT_EQ(host::vk::FromName("Nope"), -1);
}

}  // namespace
