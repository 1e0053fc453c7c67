// Flows, commands, conditions and the movement and shot parameters: the
// conversions of older files and the repairs made when they are read.
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/database.h"
#include "data/stage/flow_data.h"
#include "data/stage/kind_names.h"
#include "data/stage/load_rules.h"
#include "data/system_data.h"

namespace {

// `record` written by an editor of `version`, read back by this program.
template <class T>
T ThroughVersion(const T& record, uint32_t version, bool fixUps = true, const cLoadContext& context = {}) {
    // The writer is declared outside the scope so that its bytes outlive the cScopedSaveVersion
    // that sets the saved layout.
    cDataWriter w;
    {
        cScopedSaveVersion old(version);
        w = cDataWriter(true);
        // A copy is saved so that the const record can be passed in.
        T copy = record;
        copy.Save(w);
    }
    cDataReader r = ReaderOver(w.Bytes());
    // The context and the fixUps flag must be set before Load, which applies the version
    // conversions and the context-dependent changes. With fixUps false the bytes are read as they
    // stand.
    r.SetContext(context);
    r.SetFixUps(fixUps);
    T back;
    back.Load(r);
    EXPECT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(r.Remaining(), 0u);
    return back;
}

// Family and kind are cut to uint8_t.
cCommandData Command(int family, int kind, std::vector<int32_t> params) {
    cCommandData c;
    c.m_nFamily = static_cast<uint8_t>(family);
    c.m_nKind = static_cast<uint8_t>(kind);
    c.m_vParams = std::move(params);
    return c;
}

// Pads with zeros up to size. A longer head is truncated.
std::vector<int32_t> Padded(std::vector<int32_t> head, size_t size) {
    head.resize(size, 0);
    return head;
}

// Example from the cases: STATUS at version 167 turns 10 into 12 (raised at 168 and at 203). At
// 200 it turns 5 into 6 but leaves 4 alone. SET_TARGET at 188 inserts a zero before the third
// value and pads to 10. SCREEN_EFFECT at 194 zeroes the second value and drops the fourth. GRAPHIC
// at 218 raises 5 to 6 only when the first value is 3.
TEST(CommandRecord, ParameterListsOfOlderFilesAreConverted) {
    struct cCase {
        int family, kind;
        uint32_t version;
        std::vector<int32_t> in, out;
    };
    const cCase cases[] = {
        {0, CMD_STAGE_CLEAR, 144, {1}, {1, 0, 0, 0, 0}},
        {1, CMD_STAGE_CLEAR - ITEM_KIND_OFFSET, 144, {2, 9}, {2, 9, 0, 0, 0}},
        {0, CMD_BGM, 165, {3}, {3, 1}},
        // Character status numbers move up twice (168, then 203); system ones never.
        {0, CMD_STATUS, 167, Padded({0, 0, 0, 0, 10}, 18), Padded({0, 0, 0, 0, 12}, 18)},
        {0, CMD_STATUS, 200, Padded({0, 0, 0, 0, 5}, 18), Padded({0, 0, 0, 0, 6}, 18)},
        {0, CMD_STATUS, 200, Padded({0, 0, 0, 0, 4}, 18), Padded({0, 0, 0, 0, 4}, 18)},
        {0, CMD_STATUS, 167, Padded({0, 0, 0, 2, 10}, 18), Padded({0, 0, 0, 2, 10}, 18)},
        {0, CMD_STATUS, 200, {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0}},
        {0, CMD_SET_TARGET, 188, {1, 2, 3}, {1, 2, 0, 3, 0, 0, 0, 0, 0, 0}},
        {0, CMD_FLOW_OPERATION, 202, {1}, {1, 0, 0}},
        {0, CMD_SUMMON_CHARA, 202, {5, 6}, {}},
        {0, CMD_SUMMON_ITEM, 203, {5, 6}, {5, 6}},
        {0, CMD_STATUS2, 209, {0, 6, 1}, {0, 7, 1}},
        {0, CMD_STATUS2, 209, {2, 6, 1}, {2, 6, 1}},
        {0, CMD_CHARA_EFFECT, 194, {4}, {4, 0, 0}},
        {0, CMD_SCREEN_EFFECT, 194, {4, 5, 6, 7}, {4, 0, 6}},
        {0, CMD_GRAPHIC, 218, {3, 5, 0}, {3, 6, 0}},
        {0, CMD_GRAPHIC, 218, {3, 119, 0}, {3, 119, 0}},
        {0, CMD_GRAPHIC, 218, {2, 5, 0}, {2, 5, 0}},
        {0, CMD_PICTURE, 193, {7}, Padded({7, 0, 0, 0, 0, 0, 1}, 14)},
        {0, CMD_MESSAGE, 544, {0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}},
        {0, CMD_MESSAGE, 545, Padded({3}, 17), {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}},
        {0, CMD_MESSAGE, 550, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 9},
         {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 1}},
        // Current files are only padded to what the kind reads.
        {0, CMD_MESSAGE, 576, {1, 2, 3}, Padded({1, 2, 3}, 17)},
        {1, ITEM_CMD_FLOW_CHANGE, 576, {}, {0, 0}},
        {0, 200, 576, {1}, {1}},
    };
    for (const cCase& c : cases) {
        // Each case is saved with its version and read back by the current loader.
        cCommandData back = ThroughVersion(Command(c.family, c.kind, c.in), c.version);
        EXPECT_EQ(back.m_vParams, c.out) << "kind " << c.kind << " family " << c.family << " version " << c.version;
    }
}

TEST(CommandRecord, ShotAndMovementChildrenOfOlderFiles) {
    cCommandData shot = Command(0, CMD_SHOT, {});
    shot.m_oShot.emplace();
    shot.m_oShot->m_nGraphic = 5;
    shot.m_oShot->m_bKeepClearOfHero = 1;
    shot.m_oShot->m_nOrbit = 5;
    shot.m_oShot->m_bAccelerate = 1;
    shot.m_oShot->m_nAccel = 9;
    // Version 196 falls below every threshold noted on the checks, so each shot conversion applies
    // at once.
    cCommandData back = ThroughVersion(shot, 196);
    ASSERT_TRUE(back.m_oShot);
    EXPECT_EQ(back.m_oShot->m_nGraphic, 6);             // below 220
    EXPECT_EQ(back.m_oShot->m_bKeepClearOfCharas, 1);   // below 197: as for the hero
    EXPECT_EQ(back.m_oShot->m_bSync, 1);                // below 211: orbits 4..7
    EXPECT_EQ(back.m_oShot->m_bAccelerate, 0);          // below 213
    EXPECT_EQ(back.m_oShot->m_nAccel, 0);
    shot.m_oShot->m_nGraphic = 119;
    shot.m_oShot->m_nOrbit = 2;
    // At 219 graphic 119 is not raised, and orbit 2 is not in 4..7, so m_bSync stays 0.
    back = ThroughVersion(shot, 219);
    EXPECT_EQ(back.m_oShot->m_nGraphic, 119);
    EXPECT_EQ(back.m_oShot->m_bSync, 0);
    EXPECT_EQ(ThroughVersion(shot, 220).m_oShot->m_nGraphic, 119);

    cCommandData charge = Command(0, CMD_MOVE_CHARGE, {});
    charge.m_oMove.emplace();
    charge.m_oMove->m_nAngle = 30;
    charge.m_oMove->m_nAngleStep = 2;
    charge.m_oMove->m_nDistanceUnit = 1;
    charge.m_oMove->m_bKeepFacing = 1;
    // Version 157 clears angle, angle step, distance unit and keep-facing. The charge rule sets
    // the mirror flag.
    back = ThroughVersion(charge, 157);
    ASSERT_TRUE(back.m_oMove);
    EXPECT_EQ(back.m_oMove->m_nAngle, 0);
    EXPECT_EQ(back.m_oMove->m_nAngleStep, 0);
    EXPECT_EQ(back.m_oMove->m_bMirrorAngle, 1);  // set by the charge rule below 514
    EXPECT_EQ(back.m_oMove->m_nDistanceUnit, 0);
    EXPECT_EQ(back.m_oMove->m_bKeepFacing, 0);
    // At 514 none of these conversions apply, and the values come back as saved.
    back = ThroughVersion(charge, 514);
    EXPECT_EQ(back.m_oMove->m_nAngle, 30);
    EXPECT_EQ(back.m_oMove->m_bMirrorAngle, 0);
    EXPECT_EQ(back.m_oMove->m_nDistanceUnit, 1);
}

TEST(CommandRecord, ShotRepairsNeedTheEffectDatabase) {
    cEdShot shot;
    shot.m_nSize = 0;
    shot.m_nHitEffect = 3;
    // No project: the effect is left alone, the size is mended.
    cEdShot back = ThroughVersion(shot, 576);
    EXPECT_EQ(back.m_nSize, 1);
    EXPECT_EQ(back.m_nHitEffect, 3);
    cDatabase db;
    db.m_Effect.resize(3);
    cLoadContext project;
    // A database of 3 effects gives limits under which effect 3 is out of range and reset to 0,
    // while 2 stays.
    project.rules.limits = ReferenceLimitsOf(db);
    EXPECT_EQ(ThroughVersion(shot, 576, true, project).m_nHitEffect, 0);
    shot.m_nHitEffect = 2;
    EXPECT_EQ(ThroughVersion(shot, 576, true, project).m_nHitEffect, 2);
    // A tool reading the file as it stands changes nothing.
    shot.m_nHitEffect = 3;
    // With the fixUps flag off, neither the effect nor the size changes.
    EXPECT_EQ(ThroughVersion(shot, 576, false).m_nHitEffect, 3);
    EXPECT_EQ(ThroughVersion(shot, 576, false).m_nSize, 0);
}

TEST(FlowRecord, TriggersAndGroupsOfOlderFiles) {
    struct cCase {
        uint32_t version;
        uint8_t trigger, group;
        uint8_t outTrigger, outGroup;
    };
    const cCase cases[] = {
        {131, 11, 0, 14, 0},  // +1 (up to 131), then +2 (below 164)
        {131, 10, 0, 12, 0},
        {131, 3, 0, 3, 0},
        {162, 5, 3, 7, 0},    // a grouped flow that is not "常時" loses its group
        {162, 0, 3, 0, 3},
        {163, 5, 3, 7, 3},
        {164, 5, 3, 5, 3},
        {576, 18, 26, 18, 26},
        {576, 0, 27, 0, 0},   // beyond the 27 group slots: ungrouped
        {576, 0, 255, 0, 0},
    };
    for (const cCase& c : cases) {
        cFlowData f;
        f.m_nTrigger = c.trigger;
        f.m_nGroup = c.group;
        // Each flow goes through ThroughVersion on its own.
        cFlowData back = ThroughVersion(f, c.version);
        EXPECT_EQ(back.m_nTrigger, c.outTrigger) << c.version << " " << int(c.trigger);
        EXPECT_EQ(back.m_nGroup, c.outGroup) << c.version << " " << int(c.trigger);
    }
}

TEST(FlowRecord, DisabledFlowsAreDroppedUnlessKept) {
    cCommandData change = Command(1, ITEM_CMD_FLOW_CHANGE, {0, 0});
    change.m_vFlows.resize(3);
    // Element 1 is disabled, so after loading the flow with id 7 moves from index 2 to index 1.
    change.m_vFlows[1].m_bDisabled = 1;
    change.m_vFlows[2].m_nId = 7;
    cCommandData back = ThroughVersion(change, 576);
    ASSERT_EQ(back.m_vFlows.size(), 2u);
    EXPECT_EQ(back.m_vFlows[1].m_nId, 7);
    // A project that keeps them, and a tool reading the file as it stands.
    cLoadContext keep;
    keep.bKeepDisabledFlows = true;
    // Both bKeepDisabledFlows and a load with the fixUps flag off keep all 3 flows.
    EXPECT_EQ(ThroughVersion(change, 576, true, keep).m_vFlows.size(), 3u);
    EXPECT_EQ(ThroughVersion(change, 576, false).m_vFlows.size(), 3u);
}

TEST(ConditionRecord, OlderFilesAreConverted) {
    struct cCase {
        uint32_t version;
        cConditionData in;
        uint8_t type, item, sourceItem, compare;
    };
    auto cond = [](uint8_t type, uint8_t owner, uint8_t item, uint8_t compare, uint8_t source = 0,
                   uint8_t sourceOwner = 0, uint8_t sourceItem = 0) {
        cConditionData c;
        c.m_nType = type;
        c.m_nOwner = owner;
        c.m_nItem = item;
        c.m_nCompare = compare;
        c.m_nSource = source;
        c.m_nSourceOwner = sourceOwner;
        c.m_nSourceItem = sourceItem;
        return c;
    };
    // Worked: at 160 a type 6 condition on item 2 flips compare between 0 and 1, while item 1 and
    // version 161 are untouched. At 167 owner 0 raises item 10 to 12 and source item 5 to 6. At
    // 202 owner 2 keeps its values.
    const cCase cases[] = {
        {159, cond(5, 0, 0, 0), 7, 0, 0, 0},
        {159, cond(4, 0, 0, 0), 4, 0, 0, 0},
        {160, cond(6, 0, 2, 0), 6, 2, 0, 1},
        {160, cond(6, 0, 2, 1), 6, 2, 0, 0},
        {161, cond(6, 0, 2, 0), 6, 2, 0, 0},
        {160, cond(6, 0, 1, 0), 6, 1, 0, 0},
        {167, cond(4, 0, 10, 0, 2, 0, 5), 4, 12, 6, 0},
        {202, cond(4, 2, 10, 0, 2, 2, 5), 4, 10, 5, 0},
        {202, cond(4, 1, 4, 0), 4, 4, 0, 0},
        {209, cond(5, 0, 6, 0), 5, 7, 0, 0},
        {209, cond(5, 2, 6, 0), 5, 6, 0, 0},
        {210, cond(5, 0, 6, 0), 5, 6, 0, 0},
    };
    for (const cCase& c : cases) {
        // Only type, item, source item and compare are checked for each case.
        cConditionData back = ThroughVersion(c.in, c.version);
        EXPECT_EQ(back.m_nType, c.type) << c.version;
        EXPECT_EQ(back.m_nItem, c.item) << c.version;
        EXPECT_EQ(back.m_nSourceItem, c.sourceItem) << c.version;
        EXPECT_EQ(back.m_nCompare, c.compare) << c.version;
    }
}

TEST(ConditionRecord, Version109LayoutDropsTheTwoByteOwnerAndItem) {
    cBytes b;
    // N=9 fields: type u8, value i32, two u16 values that are read and dropped, source list u8,
    // source index u16, compare, percent and distance mode u8, then a text count of 0.
    b.U32(109).U32(9).U8(1).I32(-5).U16(0xAAAA).U16(0xBBBB).U8(1).U16(3).U8(2).U8(1).U8(6).U32(0);
    cDataReader r = ReaderOver(b.b);
    cConditionData c;
    c.Load(r);
    ASSERT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(c.m_nType, 1);
    EXPECT_EQ(c.m_nValue, -5);
    // The dropped 0xAAAA and 0xBBBB never reach m_nOwner, which keeps 0.
    EXPECT_EQ(c.m_nOwner, 0);
    EXPECT_EQ(c.m_nSourceList, 1);
    EXPECT_EQ(c.m_nSourceIndex, 3);
    EXPECT_EQ(c.m_nCompare, 2);
    EXPECT_EQ(c.m_bPercent, 1);
    EXPECT_EQ(c.m_nDistanceMode, 6);
}

TEST(ConditionRecord, KeyConditionsAlwaysHoldEveryKey) {
    cKeyCondData k;
    k.m_vKeys = {1, 2, 0, 1, 1};
    cKeyCondData back = ThroughVersion(k, 576);
    // A load with the fixUps flag pads the 5 saved keys to KEY_CONDITION_KEYS with zeros. Without
    // the flag the list stays at 5.
    ASSERT_EQ(back.m_vKeys.size(), KEY_CONDITION_KEYS);
    EXPECT_EQ(back.m_vKeys[1], 2);
    EXPECT_EQ(back.m_vKeys[18], 0);
    EXPECT_EQ(ThroughVersion(k, 576, false).m_vKeys.size(), 5u);
}

}  // namespace
