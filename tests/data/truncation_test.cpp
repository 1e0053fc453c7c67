// The damage sweeps over the project's own files.
#include <gtest/gtest.h>

#include "data/database.h"
#include "data/stage/flow_data.h"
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

// A flow whose command holds a flow whose command holds a flow...: the file
// decides the depth, so reading bounds it instead of running the stack out.
TEST(Truncation, RecordsNestedPastTheLimitFailWithAMessage) {
    auto nested = [](int levels) {
        cRecordFile<cFlowData> file;
        cFlowData* flow = &file.record;
        for (int i = 1; i < levels; ++i) {
            flow->m_vCommands.resize(1);
            flow->m_vCommands[0].m_vFlows.resize(1);
            flow = &flow->m_vCommands[0].m_vFlows[0];
        }
        return ContentBytes(file);
    };
    // Each level is a flow and a command: two records.
    cRecordFile<cFlowData> deepEnough;
    EXPECT_TRUE(LoadContentBytes(nested(cDataReader::kMaxRecordDepth / 2), deepEnough));
    cRecordFile<cFlowData> tooDeep;
    std::string error;
    EXPECT_FALSE(LoadContentBytes(nested(cDataReader::kMaxRecordDepth), tooDeep, true, &error));
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
}

}  // namespace
