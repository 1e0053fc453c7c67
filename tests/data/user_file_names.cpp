/*
 * Checks the user_data paths built for story slots, ranking files and replay files. Slot indices
 * map to two-digit names counted from one, and ranking names take the key's last path part under
 * the folder of its play kind. Replay names take the first free two-digit suffix, found through an
 * existence check the caller passes in.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/user/user_file_names.h"

namespace {

// Slot index i maps to Story(i+1) with two digits, so 98 is the last valid index; 99 and negative
// indices give an empty name.
TEST(UserFileNames, StorySlotsAreNumberedFromOne) {
    EXPECT_EQ(StorySlotFileName(0), "user_data\\story\\Story01.dat");
    EXPECT_EQ(StorySlotFileName(2), "user_data\\story\\Story03.dat");
    EXPECT_EQ(StorySlotFileName(98), "user_data\\story\\Story99.dat");
    EXPECT_EQ(StorySlotFileName(99), "");
    EXPECT_EQ(StorySlotFileName(-1), "");
}

// Kinds 0, 1 and 2 pick the story, challenge and free folders; any other kind gives an empty name.
TEST(UserFileNames, RankingFileNameTakesTheKeyWithoutItsFolder) {
    struct Case {
        int kind;
        std::string key, expected;
    } cases[] = {
        {0, "data\\stg4\\cave.", "user_data\\story\\cave.rkg"},
        {1, "data\\stg4\\c01.", "user_data\\challenge\\c01.rkg"},
        {2, "cave.", "user_data\\free\\cave.rkg"},
        // 0x83 0x5C is "ソ": its second byte is not a separator.
        {0, "data\\stg4\\\x83\x5C\x83\x8A.", "user_data\\story\\\x83\x5C\x83\x8A.rkg"},
        {0, "data\\\x83\x5C\\x.", "user_data\\story\\x.rkg"},
        {3, "data\\stg4\\cave.", ""},
        {-1, "cave.", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RankingFileName(c.kind, c.key), c.expected) << c.key;
}

// exists receives the full user_data\rpl4 path, not the proposed name. With 00 to 09 all taken,
// the search moves on to 10.
TEST(UserFileNames, ReplayProposalTakesTheFirstFreeDigits) {
    EXPECT_EQ(ReplayExtension(), "rpl4_576");
    std::set<std::string> taken;
    auto exists = [&](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(ProposeReplayFileName("data\\stg4\\cave.", exists), "cave_00.rpl4_576");
    taken = {"user_data\\rpl4\\cave_00.rpl4_576", "user_data\\rpl4\\cave_01.rpl4_576"};
    EXPECT_EQ(ProposeReplayFileName("data\\stg4\\cave.", exists), "cave_02.rpl4_576");
    for (int i = 0; i <= 8; ++i) taken.insert("user_data\\rpl4\\cave_0" + std::to_string(i) + ".rpl4_576");
    EXPECT_EQ(ProposeReplayFileName("data\\stg4\\cave.", exists), "cave_10.rpl4_576");
    EXPECT_EQ(ProposeReplayFileName("", exists), "");
    auto all = [](const std::string&) { return true; };
    EXPECT_EQ(ProposeReplayFileName("data\\stg4\\cave.", all), "cave_88.rpl4_576");
}

}  // namespace
