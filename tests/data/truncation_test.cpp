// Every prefix of a well-formed file, and every file with an absurd count
// put into it, ends the load with a message: never a crash, a hang or a
// runaway allocation.
#include <gtest/gtest.h>

#include "data/database.h"
#include "data/system_data.h"
#include "data/world_map.h"
#include "round_trip.h"

namespace {

template <class Content>
void ExpectEveryPrefixFails(Content& content) {
    std::vector<uint8_t> bytes = ContentBytes(content);
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        Content back;
        std::string error;
        EXPECT_FALSE(LoadContentBytes(prefix, back, true, &error)) << n << " of " << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty()) << n;
    }
    Content whole;
    EXPECT_TRUE(LoadContentBytes(bytes, whole));
}

// Every aligned u32 of the file replaced by a huge count: loads or fails,
// and what loads stays small.
template <class Content>
void ExpectHugeCountsAreHarmless(Content& content) {
    std::vector<uint8_t> bytes = ContentBytes(content);
    for (size_t at = 4; at + 4 <= bytes.size(); at += 4) {
        for (uint32_t huge : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x10000000u}) {
            std::vector<uint8_t> damaged = bytes;
            for (int i = 0; i < 4; ++i) damaged[at + static_cast<size_t>(i)] = static_cast<uint8_t>(huge >> (8 * i));
            Content back;
            if (LoadContentBytes(damaged, back)) {
                EXPECT_LT(ContentBytes(back).size(), 2 * damaged.size() + 4096) << at;
            }
        }
    }
}

template <class Content>
Content FilledContent(uint32_t seed) {
    Content c;
    cFillOptions o;
    o.seed = seed;
    o.maxList = 2;
    o.maxText = 5;
    FillContent(c, o);
    return c;
}

TEST(Truncation, DatabaseFiles) {
    auto sets = FilledContent<cRecordListFile<cAnimeSetData>>(4);
    auto swords = FilledContent<cRecordListFile<cSwordTypeData>>(5);
    auto effects = FilledContent<cRecordListFile<cScrEffectData>>(6);
    ASSERT_FALSE(sets.records.empty());
    ExpectEveryPrefixFails(sets);
    ExpectEveryPrefixFails(swords);
    ExpectEveryPrefixFails(effects);
    ExpectHugeCountsAreHarmless(sets);
    ExpectHugeCountsAreHarmless(swords);
}

TEST(Truncation, SystemDataAndWorldMap) {
    cRecordFile<cSystemData> system;
    ExpectEveryPrefixFails(system);
    ExpectHugeCountsAreHarmless(system);
    cRecordFile<cWorldMapData> map;
    map.record.SetSize(3, 2);
    map.record.m_Points.resize(1);
    map.record.m_Points[0].m_Items.resize(1);
    map.record.m_Points2.resize(1);
    ExpectEveryPrefixFails(map);
    ExpectHugeCountsAreHarmless(map);
}

}  // namespace
