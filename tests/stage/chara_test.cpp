// Characters: creation with chains and the world test, status ranges,
// links cleared on removal, the summon path, bad references.
#include <gtest/gtest.h>

#include "stage/stage_world_builder.h"

namespace {

// Every test starts from this stage: the hero is at cell (1, 13), just above row 14, which Row
// fills from column 0 to 39; the summon test adds 10 to its cell numbers, the third argument here.
cTestStage Ground() {
    cTestStage t(40, 15, 10);
    t.Hero(1, 13).Row(14, 0, 39);
    return t;
}

}  // namespace

// A chain count of 2 gives two copies beside the original, three characters in all. With mirroring
// and a facing of 1 the 32-pixel step is taken to the left, so the copies sit at x0 - 32 and x0 -
// 64. Their serials follow one another.
TEST(StageCharas, AMirroredChainGrowsToTheLeftWhenFacingRight) {
    cTestStage t = Ground();
    cCharaData& c = t.Chara(20, 13);
    c.m_nChainCount = 2;  // three characters
    c.m_nChainStepX = 32;
    c.m_bChainMirrorX = 1;
    c.m_nFacing = 1;
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    ASSERT_EQ(h.W().m_charas.Size(), 3u);
    const double x0 = h.W().m_charas[0].m_dX;
    EXPECT_DOUBLE_EQ(h.W().m_charas[1].m_dX, x0 - 32);
    EXPECT_DOUBLE_EQ(h.W().m_charas[2].m_dX, x0 - 64);
    EXPECT_EQ(h.W().m_charas[0].m_nSerial + 1, h.W().m_charas[1].m_nSerial);
}

// The chain offset of -2000 puts the first character and its one copy outside the world, so
// neither is made. The second character at (5, 13) then takes the serial right after the hero's,
// which shows that the rejected ones used up none.
TEST(StageCharas, ACharacterOutsideTheWorldIsNotMadeAndUsesNoSerial) {
    cTestStage t = Ground();
    cCharaData& c = t.Chara(0, 13);
    c.m_nChainCount = 1;
    c.m_nChainOffsetX = -2000;  // both copies start left of the world
    t.Chara(5, 13);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    ASSERT_EQ(h.W().m_charas.Size(), 1u);
    EXPECT_EQ(h.W().m_charas[0].m_nSerial, h.Hero().m_nSerial + 1);
}

// Each row writes a value and reads back its clamped form: HP stops at nMaxHP (50) and at 0,
// impact at ±20, Z at 7, mark at 119, a variable at 999999, the chara id at 0 and stop at 200.
TEST(StageCharas, StatusWritesStayInTheirRanges) {
    cCharaStatus s;
    s.nMaxHP = 50;
    struct Case {
        int status;
        long long write, read;
    } cases[] = {{STATUS_IMPACT, 30, 20},   {STATUS_IMPACT, -99, -20}, {STATUS_HP, 80, 50}, {STATUS_HP, -3, 0},
                 {STATUS_Z, 9, 7},          {STATUS_MARK, 500, 119},   {STATUS_VAR1 + 3, 5000000, 999999},
                 {STATUS_CHARA_ID, -1, 0},  {STATUS_STOP, 201, 200}};
    for (const Case& c : cases) {
        s.Set(c.status, c.write);
        EXPECT_EQ(s.Get(c.status), c.read) << c.status << " " << c.write;
    }
    // A default-built character starts with a multiplier of 1.
    cStageChara fresh;
    EXPECT_EQ(fresh.m_nMultiplier, 1);
}

// The character at row 9 comes to rest on the one at row 11 within the 30 frames, so index 0 is
// the platform and index 1 is the rider.
TEST(StageCharas, RemovingAPlatformClearsItsRidersLinks) {
    cTestStage t = Ground();
    t.Chara(10, 11, 3);
    t.Chara(10, 9, 2);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    h.Frames(30);
    cStageChara& platform = h.W().m_charas[0];
    cStageChara& rider = h.W().m_charas[1];
    ASSERT_EQ(rider.m_nRideSerial, platform.m_nSerial);
    // The target link is set by hand so that the removal also has to clear a link that riding did
    // not make.
    rider.m_nTargetSerial = platform.m_nSerial;
    h.W().RemoveChara(platform);
    EXPECT_EQ(rider.m_nRideSerial, 0);
    EXPECT_EQ(rider.m_bRiding, 0);
    EXPECT_EQ(rider.m_nTargetSerial, 0);
    // Removal also takes the platform out of every group list, so no group keeps a pointer to the
    // removed character.
    for (const auto& g : h.W().m_avGroups)
        for (const cChara* c : g) EXPECT_NE(c, &platform);
    h.Frames(5);  // the slot is freed and the list walks on
    EXPECT_EQ(h.W().m_charas.Size(), 1u);
}

TEST(StageCharas, ASummonAppearsAtItsSpawnPointAndIsRejectedInsideBlocks) {
    cTestStage t = Ground();
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    // Palette record 2 is summoned at cell (12, 5), shifted by the margin of 10 and scaled by 32
    // pixels to the cell: 22 * 32 = 704 and 15 * 32 = 480.
    const cCharaData& record = h.working.m_palette.vCharas[2];
    const double x = (12 + 10) * 32.0, y = (5 + 10) * 32.0;
    // SummonChara returns 1 when it makes the character. Its last argument is the lifetime in
    // tenths.
    ASSERT_EQ(h.W().SummonChara(record, x, y, 2), 1);
    const cStageChara& c = h.W().m_charas[0];
    EXPECT_DOUBLE_EQ(c.CellX(), x);  // the margin is part of the spawn point already
    EXPECT_DOUBLE_EQ(c.CellY(), y);
    // A tenth counts six frames of nSubsteps steps each, so 2 tenths is 12 frames of substeps.
    EXPECT_EQ(c.m_nLifetime, 2 * 6 * h.W().Physics().nSubsteps);
    // Into the ground row: rejected.
    EXPECT_EQ(h.W().SummonChara(record, x, (14 + 10) * 32.0, 0), 0);
    // Two tenths: twelve frames, then it is gone without dying.
    h.Frames(12);
    // The character is still there after frame 12 and gone after frame 13. The stage score stays
    // 0, so an expiring summon scores nothing.
    EXPECT_EQ(h.W().m_charas.Size(), 1u);
    h.Frames(1);
    EXPECT_EQ(h.W().m_charas.Size(), 0u);
    EXPECT_EQ(h.W().StageScore(), 0);
}

// The animation set, effect and carried item all point past what exists. The character is still
// made and lives on: it has no animation schedules and its carried item is reset to 0.
TEST(StageCharas, BadReferencesAreLeftOutWithoutStoppingTheStage) {
    cTestStage t = Ground();
    cCharaData& c = t.Chara(10, 13);
    c.m_nAnimeSet = 500;      // past the (empty) database
    c.m_nCharaEffect = 77;
    c.m_nCarriedItem = 9;     // past the placed items
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    ASSERT_EQ(h.W().m_charas.Size(), 1u);
    EXPECT_FALSE(h.W().m_charas[0].m_anime.m_base.HasSchedules());
    EXPECT_EQ(h.W().m_charas[0].m_nCarriedItem, 0);
    h.Frames(10);
    EXPECT_TRUE(h.W().m_charas[0].Alive());
}

// Body sizes of 20 by 28 with a giant scale of 2 give the 40 by 56 body. The offsets and the range
// for character-against-character contact are checked as fixed numbers.
TEST(StageCharas, BodiesFollowTheStageSizesAndTheGiantScale) {
    cTestStage t = Ground();
    t.stage.m_nCharaBody[0] = 20;
    t.stage.m_nCharaBody[1] = 28;
    cCharaData& big = t.Chara(10, 12);
    big.m_nGiant = 2;
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    const cStageChara& c = h.W().m_charas[0];
    EXPECT_EQ(c.m_nWidth, 40);
    EXPECT_EQ(c.m_nHeight, 56);
    EXPECT_EQ(c.m_nBodyOffX, 12);
    EXPECT_EQ(c.m_nBodyOffY, 8);
    EXPECT_EQ(c.m_body.nWidth, 24);  // the character-against-character range (12 x 24) doubled
}
