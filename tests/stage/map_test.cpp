// The map: grid stride, camera clamps and ranges, auto-scroll, character
// clamp codes, background offsets left of the origin, block summons.
#include <gtest/gtest.h>

#include "stage/map/background_model.h"
#include "stage/map/scroll_axis.h"
#include "stage/math/stage_math.h"
#include "stage/physics/chara_clamps.h"
#include "stage/stage_world_builder.h"

// The cases fit a margin of 20 cells added to the width: 12 + 20 = 32 fits 32 while 13 + 20 = 33
// needs 64, and 108 + 20 = 128 fits while 109 needs 256. A width of 1 still gets the smallest
// stride, 32.
TEST(StageMap, GridStrideIsThePowerOfTwoThatHoldsTheMarginedWidth) {
    struct Case {
        int width, stride;
    } cases[] = {{1, 32}, {12, 32}, {13, 64}, {100, 128}, {108, 128}, {109, 256}};
    for (const Case& c : cases) EXPECT_EQ(1 << GridStrideLog2(c.width), c.stride) << c.width;
}

// FloorMod keeps results non-negative (−1.5 mod 32 = 30.5). CellOf floors the division by 32
// rather than truncating, so −0.5 and −32.0 fall in cell −1 and −32.5 in cell −2.
TEST(StageMap, FloorModuloAndCellsLeftOfTheOrigin) {
    EXPECT_DOUBLE_EQ(stage_math::FloorMod(-1.5, 32), 30.5);
    EXPECT_DOUBLE_EQ(stage_math::FloorMod(33.0, 32), 1.0);
    EXPECT_EQ(stage_math::CellOf(-0.5), -1);
    EXPECT_EQ(stage_math::CellOf(-32.0), -1);
    EXPECT_EQ(stage_math::CellOf(-32.5), -2);
    EXPECT_EQ(stage_math::CellOf(31.9), 0);
}

// The numbers fit a map width of 40 × 32 = 1280 dots starting 320 dots in. The low limit 5 gives
// 320 + 5 × 32 = 480, and the high limit 30 includes its own cell: 320 + 960 + 32 = 1312.
TEST(StageMap, CameraClampAndRanges) {
    cScrollAxis a;
    a.SetUp(AXIS_X, 40);  // map 320 .. 1600
    a.SetRange(true, 5, true, 30);
    EXPECT_EQ(a.m_nRangeMin, 320 + 160);
    EXPECT_EQ(a.m_nRangeMax, 320 + 30 * 32 + 32);
    a.m_dPosition = 0;
    a.Clamp();
    EXPECT_EQ(a.m_dPosition, a.m_nRangeMin);
    EXPECT_EQ(a.m_bAtLimit, 1);
    a.m_dPosition = 5000;
    a.Clamp();
    // A position past the range is clamped so that the 640-dot screen ends at the range's high
    // end: 1312 − 640 = 672.
    EXPECT_EQ(a.m_dPosition, a.m_nRangeMax - 640);
    // A high limit below the low one: the range collapses and the camera stays.
    a.SetRange(true, 20, true, 3);
    // With the low limit 20 above the high limit 3, the high end collapses onto the low end, and
    // any position clamps to that single value.
    EXPECT_EQ(a.m_nRangeMax, a.m_nRangeMin);
    a.m_dPosition = 900;
    a.Clamp();
    EXPECT_EQ(a.m_dPosition, a.m_nRangeMin);
}

// The numbers fit speed ÷ 10 dots per frame, split over the sub-steps: 10 / 10 / 5 = 0.2 dots a
// sub-step, which makes 1 dot after five sub-steps.
TEST(StageMap, AutoScrollMovesSpeedOverSubstepsEachSubstep) {
    cScrollAxis a;
    a.SetUp(AXIS_X, 200);
    a.SetAutoScroll(true, 10, 5);
    EXPECT_DOUBLE_EQ(a.m_dAutoSpeed, 0.2);
    a.m_dPosition = 1000;
    for (int i = 0; i < 5; ++i) a.AutoScrollStep();
    EXPECT_NEAR(a.m_dPosition, 1001.0, 1e-9);

    // The third argument is the judgement level. Level 15 has 5 sub-steps, according to the
    // physics constants test, so 10 frames at speed 10 move the camera 10 dots.
    cTestStage t(60, 15, 15);
    t.Hero(2, 13).Row(14, 0, 59);
    t.stage.m_bAutoScrollX = 1;
    t.stage.m_nAutoScrollX = 10;
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    const double before = h.W().m_axis[AXIS_X].m_dPosition;
    h.Frames(10);
    EXPECT_NEAR(h.W().m_axis[AXIS_X].m_dPosition - before, 10.0, 1e-9);
}

TEST(StageMap, ClampCodesOfTheWorldTestAndTheMapClamp) {
    cScrollAxis ay;
    // The map spans 15 × 32 = 480 dots from 320. The world adds 320 dots on each side, and the
    // range runs from 320 + 2 × 32 = 384 to 320 + 10 × 32 + 32 = 672.
    ay.SetUp(AXIS_Y, 15);  // map 320 .. 800, world 0 .. 1120
    ay.SetRange(true, 2, true, 10);  // range 384 .. 672
    cStageChara c;
    c.m_nWidth = 16;
    c.m_nHeight = 24;
    struct Case {
        double y;
        int world, map;
        double worldY;
    } cases[] = {
        {-5, CLAMP_WORLD_EDGE, CLAMP_INSIDE, 0},
        {1110, CLAMP_WORLD_BOTTOM, CLAMP_INSIDE, 1120 - 24},
        {300, CLAMP_OUT_OF_MAP, CLAMP_INSIDE, 300},
        {790, CLAMP_BELOW_MAP, CLAMP_INSIDE, 790},
        {350, CLAMP_OUT_OF_RANGE, CLAMP_OUT_OF_RANGE, 350},
        {660, CLAMP_BELOW_RANGE, CLAMP_BELOW_RANGE, 660},
        {500, CLAMP_INSIDE, CLAMP_INSIDE, 500},
    };
    // WorldTest both classifies and clamps: y = −5 becomes 0, and y = 1110 becomes 1120 − 24 so
    // that the bottom rests on the world's edge. ClampToMap reports only the range codes, so
    // positions outside the map come back CLAMP_INSIDE from it.
    for (const Case& k : cases) {
        c.MoveTo(400, k.y);
        EXPECT_EQ(WorldTest(ay, c), k.world) << k.y;
        EXPECT_EQ(c.m_dY, k.worldY) << k.y;
        // The character is moved back first, because WorldTest may have moved it.
        c.MoveTo(400, k.y);
        EXPECT_EQ(ClampToMap(ay, c), k.map) << k.y;
    }
}

TEST(StageMap, BackgroundOffsetsUseFloorModuloAndSkipPicturesOfWidthZero) {
    cBackgroundLayer l;
    l.bShown = 1;
    l.dFactorX = 1.0;
    l.dFactorY = 0.5;
    l.nPictureWidth = 100;
    l.nPictureHeight = 64;
    // Camera left of the world's origin: the offsets are negative.
    const cLayerPlacement p = cBackgroundModel::Place(l, 100.0, 0.0);
    EXPECT_EQ(p.nOffsetX, -220);
    EXPECT_EQ(p.nStartX, -80);  // -(-220 mod 100) with the modulo made non-negative
    EXPECT_EQ(p.nOffsetY, -160);
    EXPECT_EQ(p.nStartY, -32);
    EXPECT_LE(p.nStartX, 0);

    cBackgroundModel m;
    std::vector<cStageBackData> backs(2);
    backs[0].m_strFile = "missing.bmp";
    backs[0].m_bAutoX = 1;
    backs[0].m_dScrollX = 3.0;
    backs[1].m_strFile = "clouds.bmp";
    backs[1].m_bAutoX = 1;
    backs[1].m_dScrollX = 150.0;
    m.SetUp(backs);
    m.SetPictureSize("missing.bmp", 0, 0);
    m.SetPictureSize("clouds.bmp", 100, 50);
    EXPECT_FALSE(m.m_vLayers[0].Usable());
    EXPECT_TRUE(m.m_vLayers[1].Usable());
    // Three steps of 150 make 450 dots for the clouds, wrapped into [0, 100). The layer with the
    // zero-size picture is unusable and stays at 0.
    for (int i = 0; i < 3; ++i) m.StepAutoScroll();  // no division by the width 0
    EXPECT_EQ(m.m_vLayers[0].dPosX, 0.0);
    EXPECT_GE(m.m_vLayers[1].dPosX, 0.0);
    EXPECT_LT(m.m_vLayers[1].dPosX, 100.0);
}

TEST(StageMap, ToggledCellsStartAgainWithEveryAttempt) {
    cTestStage t(30, 15, 10);
    t.Hero(2, 13).Row(14, 0, 29);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    const cBlockData& block = h.working.m_palette.vBlocks[1];
    // The margin of 10 cells turns map cell (15, 5) into world dots: 25 × 32 and 15 × 32.
    const double x = (15 + 10) * 32.0, y = (5 + 10) * 32.0;
    EXPECT_EQ(h.W().SummonBlock(x, y, 2, false, false, block), 1);
    EXPECT_EQ(h.W().SummonBlock(x, y, 2, false, false, block), 0);  // once per attempt
    // A reload for a new attempt empties m_vToggled, so the same cell can be summoned once more.
    ASSERT_TRUE(h.Start(cSetStageOptions{.bReload = true, .bFirstEntry = false}));
    EXPECT_TRUE(h.W().m_vToggled.empty());
    EXPECT_EQ(h.W().SummonBlock(x, y, 2, false, false, block), 1);
}

TEST(StageMap, ABlockPlacedOnTheHeroIsUndoneWhenItProtectsTheHero) {
    cTestStage t(30, 15, 10);
    t.Hero(5, 13).Row(14, 0, 29);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    const cHero& hero = h.Hero();
    const cBlockData& block = h.working.m_palette.vBlocks[1];
    // With the fourth argument true, the block placed on the hero is refused (0) and the hero's
    // m_nGrace becomes 2. With false, the same summon succeeds.
    EXPECT_EQ(h.W().SummonBlock(hero.m_dX, hero.m_dY, 0, true, false, block), 0);
    EXPECT_EQ(h.Hero().m_nGrace, 2);
    EXPECT_EQ(h.W().SummonBlock(hero.m_dX, hero.m_dY, 0, false, false, block), 1);
}

// A 2,000,000 × 2,000,000 map makes Start fail, and the world keeps the set-up error text that is
// shown.
TEST(StageMap, AMapTooLargeForTheGridIsRefusedAtSetUp) {
    cTestStage t(30, 15, 10);
    t.Hero(2, 13);
    t.stage.m_nWidth = 2000000;
    t.stage.m_nHeight = 2000000;
    cWorldHarness h(t.stage);
    EXPECT_FALSE(h.Start());
    EXPECT_EQ(h.W().m_strSetUpError, "メモリ不足により、ステージの初期設定に失敗しました！");
}
