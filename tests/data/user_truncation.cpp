// Every prefix of each of the player's files fails to load with a message,
// and a huge count put anywhere into one loads small or fails: never a
// crash, a hang or a runaway allocation.
#include <gtest/gtest.h>

#include "data/record_filler.h"
#include "data/user/key_config_file.h"
#include "data/user/replay_file.h"
#include "data/user/user_files.h"
#include "round_trip.h"
#include "user_test_support.h"

namespace {

void ExpectEveryPrefixFailsAndHugeCountsAreHarmless(cDataFileContent& content,
                                                     const std::function<std::unique_ptr<cDataFileContent>()>& make) {
    std::vector<uint8_t> bytes = ContentBytes(content);
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        auto back = make();
        std::string error;
        EXPECT_FALSE(LoadContentBytes(prefix, *back, true, &error)) << n << " of " << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty()) << n;
    }
    auto whole = make();
    EXPECT_TRUE(LoadContentBytes(bytes, *whole));
    for (size_t at = 4; at + 4 <= bytes.size(); at += 4) {
        for (uint32_t huge : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x10000000u}) {
            std::vector<uint8_t> damaged = bytes;
            for (int i = 0; i < 4; ++i) damaged[at + static_cast<size_t>(i)] = static_cast<uint8_t>(huge >> (8 * i));
            auto back = make();
            if (LoadContentBytes(damaged, *back)) {
                // The runtime fills short flag and variable lists up to their lengths.
                EXPECT_LT(ContentBytes(*back).size(), 2 * damaged.size() + 8192) << at;
            }
        }
    }
}

template <class Content>
std::unique_ptr<cDataFileContent> Make() {
    return std::make_unique<Content>();
}

template <class Content>
Content Filled(uint32_t seed) {
    Content c;
    cFillOptions o;
    o.seed = seed;
    o.maxList = 2;
    o.maxText = 5;
    FillContent(c, o);
    return c;
}

TEST(UserTruncation, EveryKindOfThePlayer) {
    usertest::cFakeEmbeddedClasses fakes;
    cRecordFile<cPlayData> play;
    play.record.NewGame(3, false);
    play.record.RecordBestScore("k.", 5);
    play.record.m_vecChallenge.resize(2);
    // Short global lists keep the sweep quick; the layout is the same.
    play.record.m_vecFlags.resize(3);
    play.record.m_vecVariables.resize(2);
    ExpectEveryPrefixFailsAndHugeCountsAreHarmless(play, Make<cRecordFile<cPlayData>>);

    auto ranking = Filled<cRecordFile<cRankingData>>(7);
    ExpectEveryPrefixFailsAndHugeCountsAreHarmless(ranking, Make<cRecordFile<cRankingData>>);

    auto options = Filled<cRecordFile<cOptionData>>(8);
    ExpectEveryPrefixFailsAndHugeCountsAreHarmless(options, Make<cRecordFile<cOptionData>>);

    auto boot = Filled<cRecordFile<cBootData>>(9);
    ExpectEveryPrefixFailsAndHugeCountsAreHarmless(boot, Make<cRecordFile<cBootData>>);

    cKeyConfigFile keys;
    ExpectEveryPrefixFailsAndHugeCountsAreHarmless(keys, Make<cKeyConfigFile>);

    cReplayFile replay;
    for (int f = 0; f < 30; ++f) replay.m_Recording.Record(static_cast<uint16_t>(f / 8), static_cast<uint16_t>(f / 5));
    replay.m_Progress = play.record;
    ExpectEveryPrefixFailsAndHugeCountsAreHarmless(replay, Make<cReplayFile>);
}

}  // namespace
