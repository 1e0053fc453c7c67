// What the runtime mends when it reads a stage or the common palette:
// palette entry 0, short palettes, references that designate nothing, the
// inheritance copy and the settings play depends on.
#include <gtest/gtest.h>

#include "core/close_request.h"
#include "data/database.h"
#include "stage_test_support.h"

namespace {

// Read saves a stage the way a tool does, without fix-ups. It then reads it back with fix-ups and
// the fixture's context, so each test sees what the runtime mends.
class StageValidation : public ::testing::Test {
protected:
    // Resetting the count lets tests check that no close was requested.
    void SetUp() override { ResetCloseRequests(); }

    cStageData Read(const cStageData& written) {
        cStageData s;
        std::string error;
        // A failed read only fails the expectation; the stage read so far is still returned.
        EXPECT_TRUE(ReadStage(StageBytes(written), s, true, &error, context)) << error;
        return s;
    }

    // What play reads with: the project's common palette and database sizes.
    cLoadContext context;
};

// Whatever was saved in entry 0, it comes back as the default: graphic 0, every inherit flag 0,
// block pass group 255, character max HP 10 and item Z 6. Entry 1 is kept as saved.
TEST_F(StageValidation, PaletteEntryZeroIsAlwaysTheEmptyType) {
    cStageData s = SmallStage();
    s.m_palette.vBlocks[0].m_nGraphic = 7;
    s.m_palette.vBlocks[0].m_vInherit.assign(11, 1);
    s.m_palette.vCharas[0].m_nMaxHP = 500;
    s.m_palette.vItems[0].m_nGraphic = 4;
    cStageData back = Read(s);
    EXPECT_EQ(back.m_palette.vBlocks[0].m_nGraphic, 0);
    EXPECT_EQ(back.m_palette.vBlocks[0].m_vInherit, std::vector<uint8_t>(11, 0));
    EXPECT_EQ(back.m_palette.vBlocks[0].m_nPassGroup, 255);
    EXPECT_EQ(back.m_palette.vCharas[0].m_nMaxHP, 10);
    EXPECT_EQ(back.m_palette.vCharas[0].m_vInherit.size(), 37u);
    EXPECT_EQ(back.m_palette.vItems[0].m_nGraphic, 0);
    EXPECT_EQ(back.m_palette.vItems[0].m_nZ, 6);
    EXPECT_EQ(back.m_palette.vBlocks[1].m_nGraphic, 3);
}

// Palette lists with zero or one entry grow to two entries, and no close is requested.
TEST_F(StageValidation, ShortPalettesGrowToTwoEntries) {
    // An empty list has no element 0 to replace; it must not end the program.
    for (size_t entries : {size_t{0}, size_t{1}}) {
        cStageData s = SmallStage();
        s.m_vBlocks.clear();
        s.m_vItems.clear();
        s.m_vCharas.resize(1);
        // With inheritance off, the one remaining character names no entry of the shrunk palettes.
        s.m_vCharas[0].m_nInheritFrom = INHERIT_NONE;
        s.m_palette.vBlocks.resize(entries);
        s.m_palette.vCharas.resize(entries);
        s.m_palette.vItems.resize(entries);
        cStageData back = Read(s);
        EXPECT_EQ(back.m_palette.vBlocks.size(), 2u) << entries;
        EXPECT_EQ(back.m_palette.vCharas.size(), 2u) << entries;
        EXPECT_EQ(back.m_palette.vItems.size(), 2u) << entries;
        // The added entry has graphic 0, so its hit type is 0.
        EXPECT_EQ(back.m_palette.vBlocks[1].m_nHitType, 0) << "a new block without a graphic is not solid";
        EXPECT_EQ(CloseRequestCount(), 0) << entries;
    }
}

// An inheritance source past the end of its palette, or negative, is reset to 0 and 0. The stage
// palette has 2 blocks, so index 2 is reset and 1 is kept; the common palette has 3, so 3 is reset
// and 2 is kept. With INHERIT_NONE, index 40 is left alone.
TEST_F(StageValidation, InheritanceSourcesThatDesignateNothingAreReset) {
    struct cCase {
        uint8_t from;
        int16_t index;
        uint8_t outFrom;
        int16_t outIndex;
    };
    // The stage palette has 2 blocks, the common palette 3.
    cCommonPaletteData common;
    common.m_palette.vBlocks.resize(3);
    // The common palette's lists go into the context; that is how the reader knows it holds three
    // blocks.
    context.rules.common = common.m_palette.Lists();
    const cCase cases[] = {
        {INHERIT_STAGE, 2, 0, 0},  {INHERIT_STAGE, -1, 0, 0}, {INHERIT_STAGE, 1, 2, 1},
        {INHERIT_COMMON, 3, 0, 0}, {INHERIT_COMMON, 2, 1, 2}, {INHERIT_NONE, 40, 0, 40},
    };
    for (const cCase& c : cases) {
        cStageData s = SmallStage();
        s.m_vBlocks[0].m_nInheritFrom = c.from;
        s.m_vBlocks[0].m_nInheritIndex = c.index;
        cStageData back = Read(s);
        EXPECT_EQ(back.m_vBlocks[0].m_nInheritFrom, c.outFrom) << int(c.from) << " " << c.index;
        EXPECT_EQ(back.m_vBlocks[0].m_nInheritIndex, c.outIndex) << int(c.from) << " " << c.index;
    }
}

// Only the groups flagged 1 in m_vInherit are copied from the entry. Group 1 brings the conditions
// and condition mode, and group 2 the graphic and its sheet. The unflagged layer and hit type stay
// the placed block's own.
TEST_F(StageValidation, InheritanceCopiesTheMarkedGroupsOnly) {
    cStageData s = SmallStage();
    cBlockData& entry = s.m_palette.vBlocks[1];
    entry.m_nGraphic = 12;
    entry.m_nGraphicSheet = 1;
    entry.m_nHitType = 2;
    entry.m_nLayer = 1;
    entry.m_nCondMode = 1;
    entry.m_vConditions.resize(2);
    cBlockData& placed = s.m_vBlocks[0];
    placed.m_nInheritFrom = INHERIT_STAGE;
    placed.m_nInheritIndex = 1;
    placed.m_vInherit.assign(11, 0);
    placed.m_vInherit[1] = 1;  // conditions
    placed.m_vInherit[2] = 1;  // graphic
    placed.m_nGraphic = 4;
    placed.m_nHitType = 1;
    placed.m_nLayer = 0;
    cStageData back = Read(s);
    const cBlockData& b = back.m_vBlocks[0];
    EXPECT_EQ(b.m_nGraphic, 12);
    EXPECT_EQ(b.m_nGraphicSheet, 1);
    EXPECT_EQ(b.m_vConditions.size(), 2u);
    EXPECT_EQ(b.m_nCondMode, 1);
    EXPECT_EQ(b.m_nHitType, 1) << "group 6 is the block's own";
    EXPECT_EQ(b.m_nLayer, 0) << "group 3 is the block's own";

    // Characters take their flows with group 36 and their appearance
    // conditions with group 4.
    cCharaData& enemyType = s.m_palette.vCharas[2];
    enemyType.m_vFlows.resize(3);
    enemyType.m_vConditions.resize(1);
    cCharaData& enemy = s.m_vCharas[1];
    enemy.m_nInheritFrom = INHERIT_STAGE;
    enemy.m_nInheritIndex = 2;
    enemy.m_vInherit.assign(37, 0);
    enemy.m_vInherit[36] = 1;
    enemy.m_vInherit[4] = 1;
    // The stage is read again with the characters' flags set too; 37 flags for characters, against
    // 11 for blocks.
    back = Read(s);
    EXPECT_EQ(back.m_vCharas[1].m_vFlows.size(), 3u);
    EXPECT_EQ(back.m_vCharas[1].m_vConditions.size(), 1u);
}

// A placed block with graphic 0 loses its hit type and summon-proof flag. Item index 2 is past the
// two stage palette items, so that reference is reset to 0 and 0, while index 1 is kept.
TEST_F(StageValidation, EmptyCellsAreNeitherSolidNorSummonProofAndItemsMustExist) {
    cStageData s = SmallStage();
    s.m_vBlocks[0].m_nGraphic = 0;
    s.m_vBlocks[0].m_nHitType = 1;
    s.m_vBlocks[0].m_bSummonProof = 1;
    s.m_vBlocks[1].m_nItemPalette = INHERIT_STAGE;
    s.m_vBlocks[1].m_nItemIndex = 2;  // the stage palette holds two items
    s.m_vBlocks[2].m_nItemPalette = INHERIT_STAGE;
    s.m_vBlocks[2].m_nItemIndex = 1;
    cStageData back = Read(s);
    EXPECT_EQ(back.m_vBlocks[0].m_nHitType, 0);
    EXPECT_EQ(back.m_vBlocks[0].m_bSummonProof, 0);
    EXPECT_EQ(back.m_vBlocks[1].m_nItemPalette, 0);
    EXPECT_EQ(back.m_vBlocks[1].m_nItemIndex, 0);
    EXPECT_EQ(back.m_vBlocks[2].m_nItemPalette, INHERIT_STAGE);
    EXPECT_EQ(back.m_vBlocks[2].m_nItemIndex, 1);
}

TEST_F(StageValidation, StageSettingsPlayDependsOn) {
    cDatabase db;
    db.m_Bgm.resize(4);
    db.m_AnimeSet.resize(2);
    db.m_Effect.resize(1);
    // The database holds 4 BGMs, 2 animation sets and 1 effect; their counts become the limits the
    // reader checks against.
    context.rules.limits = ReferenceLimitsOf(db);
    cStageData s = SmallStage();
    s.m_nBgm = 4;
    s.m_nHitLevel = 0;
    s.m_nShotCheckLevel = -3;
    s.m_nScrollLowX = 50;
    s.m_nScrollHighX = 50;
    s.m_nScrollLowY = 50;
    s.m_nScrollHighY = 50;
    s.m_vCharas[1].m_nGroup = 9;
    s.m_vCharas[1].m_nAnimeSet = 2;
    s.m_vCharas[1].m_nHitEffect = -1;
    s.m_vCharas[1].m_nActivationMark = 60;
    s.m_vCharas[1].m_nGiant = 0;
    s.m_vItems[0].m_nSize = 0;
    cStageData back = Read(s);
    EXPECT_EQ(back.m_nBgm, 0);
    EXPECT_EQ(back.m_nHitLevel, 1);
    EXPECT_EQ(back.m_nSubsteps, 1);
    EXPECT_EQ(back.m_nShotCheckLevel, 0);
    // With all four scroll limits at 50, they come back as 24 − 20 and 24 − 1 for the 24-wide map,
    // and 15 − 15 and 15 − 1 for the 15-high map.
    EXPECT_EQ(back.m_nScrollLowX, 24 - 20);
    EXPECT_EQ(back.m_nScrollHighX, 24 - 1);
    EXPECT_EQ(back.m_nScrollLowY, 15 - 15);
    EXPECT_EQ(back.m_nScrollHighY, 15 - 1);
    const cCharaData& c = back.m_vCharas[1];
    // Group 9 comes back as 7, animation set 2 of two as 0, hit effect −1 as 0, activation mark 60
    // as 59, giant 0 as 1, and item size 0 as 1.
    EXPECT_EQ(c.m_nGroup, 7);
    EXPECT_EQ(c.m_nAnimeSet, 0);
    EXPECT_EQ(c.m_nHitEffect, 0);
    EXPECT_EQ(c.m_nActivationMark, 59);
    EXPECT_EQ(c.m_nGiant, 1);
    EXPECT_EQ(back.m_vItems[0].m_nSize, 1);
    s.m_nBgm = 3;
    EXPECT_EQ(Read(s).m_nBgm, 3);
}

// With fix-ups on, every entry of the common palette has all its inherit flags cleared, entry 0 is
// reset, and the empty item list gets an entry 0 with sheet 2. Reading without fix-ups keeps
// graphic 5 and leaves the item list empty.
TEST(CommonPaletteValidation, EntryZeroEmptyAndNoEntryInherits) {
    cCommonPaletteData p;
    p.m_palette.vBlocks.resize(3);
    p.m_palette.vBlocks[0].m_nGraphic = 5;
    p.m_palette.vBlocks[2].m_nInheritFrom = INHERIT_COMMON;
    p.m_palette.vBlocks[2].m_nInheritIndex = 1;
    p.m_palette.vBlocks[2].m_vInherit.assign(11, 1);
    p.m_palette.vCharas.resize(2);
    p.m_palette.vCharas[1].m_vInherit.assign(37, 1);
    // No items at all: entry 0 exists after the load all the same.
    cCommonPaletteData back;
    std::string error;
    ASSERT_TRUE(ReadPalette(PaletteBytes(p), back, true, &error)) << error;
    EXPECT_EQ(back.m_palette.vBlocks[0].m_nGraphic, 0);
    for (const cBlockData& b : back.m_palette.vBlocks) EXPECT_EQ(b.m_vInherit, std::vector<uint8_t>(11, 0));
    for (const cCharaData& c : back.m_palette.vCharas) EXPECT_EQ(c.m_vInherit, std::vector<uint8_t>(37, 0));
    ASSERT_EQ(back.m_palette.vItems.size(), 1u);
    EXPECT_EQ(back.m_palette.vItems[0].m_nGraphicSheet, 2);
    // As it stands, for a tool.
    ASSERT_TRUE(ReadPalette(PaletteBytes(p), back, false, &error)) << error;
    EXPECT_EQ(back.m_palette.vBlocks[0].m_nGraphic, 5);
    EXPECT_TRUE(back.m_palette.vItems.empty());
}

}  // namespace
