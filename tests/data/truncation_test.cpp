// The damage sweeps over the project's own files.
#include <gtest/gtest.h>

#include "data/database.h"
#include "data/system_data.h"
#include "data/world_map.h"
#include "damage_sweep.h"

namespace {

TEST(Truncation, DatabaseFiles) {
    auto sets = SmallFilledContent<cRecordListFile<cAnimeSetData>>(4);
    auto swords = SmallFilledContent<cRecordListFile<cSwordTypeData>>(5);
    auto effects = SmallFilledContent<cRecordListFile<cScrEffectData>>(6);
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
