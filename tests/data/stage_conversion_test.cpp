// Older stage files: hand-made bytes in the layout of their version, and
// the conversions that bring them to the current one.
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/stage/kind_names.h"
#include "stage_test_support.h"

namespace {

// A block body of every version: 18 fields, the name, the tail.
void BlockBody(cBytes& b, int16_t graphic, uint8_t hitType) {
    b.U32(18).U8(0).U16(0).U8(0).U8(0).U16(static_cast<uint16_t>(graphic)).U8(0).U16(0).U8(0).U8(0).U8(0).U16(0);
    b.U8(hitType).U8(255).U8(0).I32(0).U8(0).U16(0).U8(0);
    b.U32(1).Text("");
    b.U16(0).U16(0).U32(11);
    for (int i = 0; i < 11; ++i) b.U8(0);
    b.U32(0);
}

// A stage as an editor of version 172 wrote it: 80 fields (without the music's
// keep flag, the HUD switch, the result wait, the second start banner, the
// bodies, the body alignments and the editor's boxes), three ranking flags and
// no closing value.
std::vector<uint8_t> Version172Stage() {
    cBytes b;
    b.U32(172).U32(80);
    b.I32(30).I32(0).I32(0).I32(20).I32(0);                                   // width, height, low x on
    for (int32_t v : {0, 0, 0, 0, 29, 0, 19, 60, 1, 150, 10, 0, 0, 0, 0}) b.I32(v);  // scrolling .. auto-scroll
    b.F64(0.5);                                                               // gravity
    b.I32(12).I32(2).I32(0);                                                  // hit level, shot check, music
    b.I32(0);                                                                 // music loops
    b.I32(0).I32(1).I32(1);                                                   // by Z, carried values
    b.I32(1);                                                                 // first start banner
    b.I32(0).I32(0);                                                          // result, game over banners
    b.I32(20).I32(26);                                                        // hero range
    b.I32(18).I32(18);                                                        // hero range flying
    b.I32(10).I32(10).I32(14).I32(14);                                        // hero shot and item ranges
    b.I32(0).I32(1);                                                          // hero range alignment
    b.I32(1).I32(1).I32(1);                                                   // hero box modes 1..3
    b.I32(2).I32(3).I32(4);                                                   // hero box colours 1..3
    b.I32(14).I32(22);                                                        // character range
    b.I32(13).I32(15);                                                        // character range flying
    b.I32(28).I32(28);                                                        // character shot range
    b.I32(1).I32(1);                                                          // character range alignment
    for (int32_t v = 30; v <= 40; ++v) b.I32(v);                              // shot ranges
    b.I32(0).I32(0).I32(0);                                                   // map in dots, sub-steps
    for (int i = 0; i < 5; ++i) b.F64(0);                                     // derived doubles
    b.I32(0).I32(0).I32(20).I32(5).I32(25).I32(6);                            // air limit .. invincibility
    b.U32(1).Text("old");
    b.U32(3).I32(1).I32(1).I32(1);
    for (int rule = 0; rule < 5; ++rule) {
        b.U32(8);
        for (int i = 0; i < 8; ++i) b.I32(rule);
        b.U32(0);
    }
    b.U32(2);
    BlockBody(b, 9, 1);  // entry 0 holds a block: replaced by the empty one
    BlockBody(b, 5, 1);
    b.U32(0).U32(0);      // no characters, no items in the palette
    b.U32(0).U32(0).U32(0).U32(0).U32(0);
    return b.b;
}

TEST(StageConversion, Version172LoadsWithoutClosingValueAndGetsTheLaterDefaults) {
    cStageData s;
    std::string error;
    ASSERT_TRUE(ReadStage(Version172Stage(), s, true, &error)) << error;
    EXPECT_EQ(s.m_nWidth, 30);
    EXPECT_EQ(s.m_nHeight, 20);
    EXPECT_EQ(s.m_nTimeLimit, 150);
    EXPECT_DOUBLE_EQ(s.m_dGravity, 0.5);
    EXPECT_EQ(s.m_nHitLevel, 12);
    EXPECT_EQ(s.m_strName, "old");
    EXPECT_EQ(s.m_nTrailerRead, 0u);
    // Members the old layout had land where they belong.
    EXPECT_EQ(s.m_nHeroRange[1], 26);
    EXPECT_EQ(s.m_nHeroRangeFly[0], 18);
    EXPECT_EQ(s.m_nHeroShotItemRange[3], 14);
    EXPECT_EQ(s.m_bHeroRangeBottom[1], 1);
    EXPECT_EQ(s.m_nHeroBoxMode[3], 1);
    EXPECT_EQ(s.m_nHeroBoxColour[3], 4);
    EXPECT_EQ(s.m_nCharaRangeFly[1], 15);
    EXPECT_EQ(s.m_bCharaRangeBottom[0], 1);
    EXPECT_EQ(s.m_nShotRange[10], 40);
    EXPECT_EQ(s.m_nHeroImmunity, 20);
    EXPECT_EQ(s.m_nCharaInvincible, 6);
    EXPECT_EQ(s.m_sub[REMOVE_SHOTS].m_nDistance[3], 4);
    // And the ones it had not get the values of the conversions.
    EXPECT_EQ(s.m_vRankings, (std::vector<int32_t>{1, 1, 1, 0, 0}));
    EXPECT_EQ(s.m_bBgmKeep, 0);
    EXPECT_EQ(s.m_bShowHud, 1);
    EXPECT_EQ(s.m_bSkipResultWait, 0);
    EXPECT_EQ(s.m_bStartBanner2, 0);
    EXPECT_EQ(std::vector<int32_t>(std::begin(s.m_nHeroBody), std::end(s.m_nHeroBody)),
              (std::vector<int32_t>{16, 24, 16, 16}));
    EXPECT_EQ(s.m_bHeroBodyBottom[0], 1);
    EXPECT_EQ(s.m_bHeroBodyBottom[1], 0);
    EXPECT_EQ(s.m_nHeroBoxMode[0], 0);
    EXPECT_EQ(s.m_nHeroBoxColour[0], 5);
    EXPECT_EQ(std::vector<int32_t>(std::begin(s.m_nCharaBody), std::end(s.m_nCharaBody)),
              (std::vector<int32_t>{16, 30, 16, 30}));
    EXPECT_EQ(s.m_bCharaBodyBottom[0], 1);
    EXPECT_EQ(s.m_bCharaBodyBottom[1], 1);
    // The palette: entry 0 empty, the other kept; lists padded to two.
    ASSERT_EQ(s.m_palette.vBlocks.size(), 2u);
    EXPECT_EQ(s.m_palette.vBlocks[0].m_nGraphic, 0);
    EXPECT_EQ(s.m_palette.vBlocks[1].m_nGraphic, 5);
    EXPECT_EQ(s.m_palette.vCharas.size(), 2u);
    EXPECT_EQ(s.m_palette.vItems.size(), 2u);
    // Derived values follow the hit-judgement level 12: two sub-steps.
    EXPECT_EQ(s.m_nSubsteps, 2);
    EXPECT_DOUBLE_EQ(s.m_dGravityStep, 0.5 / 4);
    EXPECT_EQ(s.m_nWorldWidth, 30 * 32);
    // Saved again it is a version-576 file with its closing value.
    std::vector<uint8_t> saved = StageBytesAsRuntime(s);
    cStageData again;
    ASSERT_TRUE(ReadStage(saved, again, true, &error)) << error;
    EXPECT_EQ(again.m_nTrailerRead, STAGE_TRAILER);
    EXPECT_EQ(again.m_nHeroBoxColour[0], 5);
}

TEST(StageConversion, Version154CopiesTheWalkingRangesToTheFlyingOnes) {
    cStageData s;
    s.m_nHeroRange[0] = 21;
    s.m_nHeroRange[1] = 27;
    s.m_nCharaRange[0] = 11;
    s.m_nCharaRange[1] = 19;
    std::vector<uint8_t> bytes;
    {
        cScopedSaveVersion old(154);
        bytes = StageBytes(s);
    }
    cStageData back;
    std::string error;
    ASSERT_TRUE(ReadStage(bytes, back, true, &error)) << error;
    EXPECT_EQ(back.m_nHeroRangeFly[0], 21);
    EXPECT_EQ(back.m_nHeroRangeFly[1], 27);
    EXPECT_EQ(back.m_nCharaRangeFly[0], 11);
    EXPECT_EQ(back.m_nCharaRangeFly[1], 19);
    EXPECT_EQ(back.m_bHeroRangeBottom[0], 0);
    EXPECT_EQ(back.m_bCharaRangeBottom[0], 0);
    EXPECT_EQ(back.m_bBgmLoop, 1);  // below 166
}

TEST(StageConversion, OldRemovalRulesAndBackgroundLayers) {
    // Removal rule of version 124: one switch, then four distances.
    cBytes rule;
    rule.U32(124).U32(5).I32(1).I32(2).I32(3).I32(4).I32(5).U32(0);
    cDataReader r = ReaderOver(rule.b);
    cStageSubData sub;
    sub.Load(r);
    ASSERT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(sub.m_bSide[0], 1);
    EXPECT_EQ(sub.m_nDistance[0], 2);
    EXPECT_EQ(sub.m_nDistance[3], 5);

    struct cCase {
        uint32_t version;
        std::vector<uint8_t> body;
        double scrollX;
        int32_t visible, autoX;
        double posX;
    };
    // Up to 60: the scroll ratios were four-byte values (dropped); 61 wrote
    // two four-byte positions (dropped); 62 has everything.
    const cCase cases[] = {
        {60, cBytes().U32(5).I32(1).I32(7).I32(1).I32(0x3f800000).I32(0x3f800000).U32(1).Text("b").b, 0.1, 1, 0, 0.0},
        {61, cBytes().U32(9).I32(0).I32(7).I32(1).F64(0.5).F64(0.25).I32(1).I32(0).I32(3).I32(4).U32(1).Text("b").b,
         0.5, 1, 1, 0.0},
        {62, cBytes().U32(10).I32(0).I32(0).I32(7).I32(1).F64(0.5).F64(0.25).I32(1).I32(0).F64(12.0).F64(3.0).U32(1)
                 .Text("b").b,
         0.5, 0, 1, 12.0},
    };
    for (const cCase& c : cases) {
        cBytes file;
        file.U32(c.version).Raw(c.body);
        cDataReader rd = ReaderOver(file.b);
        cStageBackData back;
        back.m_dPosX = 99;  // a reused list element: stale values must not survive
        back.Load(rd);
        ASSERT_FALSE(rd.Failed()) << c.version << ": " << rd.Error();
        EXPECT_EQ(rd.Remaining(), 0u) << c.version;
        EXPECT_DOUBLE_EQ(back.m_dScrollX, c.scrollX) << c.version;
        EXPECT_EQ(back.m_bVisible, c.visible) << c.version;
        EXPECT_EQ(back.m_bAutoX, c.autoX) << c.version;
        EXPECT_DOUBLE_EQ(back.m_dPosX, c.posX) << c.version;
        EXPECT_EQ(back.m_nLayer, 1) << c.version;
        EXPECT_EQ(back.m_strFile, "b") << c.version;
    }
}

}  // namespace
