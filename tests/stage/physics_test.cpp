// Movement physics: constants per level, jumps, walls, lethal blocks,
// crushing between block characters, walkers leaving the ground, and jumps
// after a head bump.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/log.h"
#include "stage/physics/block_collision.h"
#include "stage/physics/physics_constants.h"
#include "stage/stage_world_builder.h"
#include "support/temp_dir.h"

TEST(StagePhysics, ConstantsFollowTheHitJudgementLevel) {
    struct Case {
        int level, substeps;
        double capFrame, capStep;
    } cases[] = {{1, 1, 6, 6}, {5, 5, 30, 6}, {10, 10, 60, 6}, {11, 1, 60, 60}, {15, 5, 60, 12}, {19, 9, 60, 60.0 / 9}};
    for (const Case& c : cases) {
        const cPhysics p = cPhysics::FromLevel(c.level, 0.4);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(p.nSubsteps, c.substeps);
        EXPECT_DOUBLE_EQ(p.dSpeedCapFrame, c.capFrame);
        EXPECT_DOUBLE_EQ(p.dSpeedCap, c.capStep);
        // Gravity per sub-step is the frame's gravity divided by n², so the fall over a frame
        // keeps the same shape whatever the level.
        EXPECT_DOUBLE_EQ(p.dGravityStep, 0.4 / (c.substeps * c.substeps));
        // The air limit counts sub-steps: eight frames' worth at any level.
        EXPECT_EQ(p.nAirLimit, 8 * c.substeps);
    }
}

TEST(StagePhysics, JumpSpeedAndTheHeroFactorNeverTurnsNegative) {
    const cPhysics p = cPhysics::FromLevel(1, 0.4);
    EXPECT_NEAR(p.JumpSpeed(4, false), -7.358, 0.001);
    EXPECT_NEAR(p.JumpSpeed(4, true), -7.358 * 0.98, 0.001);
    // A gravity above 39.6 would make the factor negative: the hero then
    // does not jump at all instead of jumping downwards.
    EXPECT_EQ(cPhysics::FromLevel(1, 50.0).HeroJumpFactor(), 0.0);
    EXPECT_LE(cPhysics::FromLevel(1, 50.0).JumpSpeed(4, true), 0.0);
}

namespace {

// An open stage with one walking computer character at (10, 5) and the hero
// far away at the left.
cTestStage OpenStage(int level) {
    // Only the hero and a full floor on row 14 are set here. Each caller adds its own characters
    // with Chara.
    cTestStage t(30, 15, level);
    t.Hero(1, 13).Row(14, 0, 29);
    return t;
}

// The hero is kept apart from m_charas: the lethal-block test counts one entry while the hero is
// present. Index 0 is therefore the first character the caller added.
cStageChara& OnlyChara(cWorldHarness& h) { return h.W().m_charas[0]; }

}  // namespace

// At level 11 there is one sub-step a frame. The highest point (the smallest y) over 40 frames
// must be 64 dots above the start, within half a dot.
TEST(StagePhysics, AFourHblJumpRisesSixtyFourDots) {
    // Level 11: one sub-step per frame with the cap of 60 dots.
    cTestStage t = OpenStage(11);
    t.Chara(10, 13);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    cStageChara& c = OnlyChara(h);
    const double startY = c.m_dY;
    ASSERT_EQ(h.W().StartJump(c, 4), 1);
    EXPECT_NEAR(c.m_dVY, -7.358, 0.001);
    double top = startY;
    for (int i = 0; i < 40; ++i) {
        h.Frames(1);
        top = std::min(top, c.m_dY);
    }
    EXPECT_NEAR(startY - top, 64.0, 0.5);
}

TEST(StagePhysics, AWallStopsTheRightEdgeOneDotBeforeTheBlock) {
    cTestStage t = OpenStage(10);
    t.Block(14, 13).Chara(12, 13);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    cStageChara& c = OnlyChara(h);
    // m_dAX is set again before every frame. The wall's left edge is (14 + 10) × 32 = 768, so the
    // right edge stops at 767, and m_nWallSide 1 marks the right side.
    for (int i = 0; i < 30; ++i) {
        c.m_dAX = 0.5;  // pressing right each sub-step's worth
        h.Frames(1);
    }
    const double wallLeft = (14 + 10) * 32.0;
    EXPECT_DOUBLE_EQ(c.m_dRight, wallLeft - 1);
    EXPECT_EQ(c.m_nWallSide, 1);
}

TEST(StagePhysics, ALethalBlockKillsTheHeroButNotAComputerCharacter) {
    cTestStage t(30, 15, 10);
    t.Row(14, 0, 29, 2).Hero(2, 12).Chara(10, 12);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    TempDir dir;
    // The trace log is written to a temporary file during the 60 frames and closed before it is
    // read, and it must contain the hero's "Dead 4" line. The walker on the same lethal floor
    // survives, with its bottom within 2 dots above the floor's top at 768.
    TraceLogSetup(dir / "trace.txt", true);
    h.Frames(60);
    TraceLogSetup("", false);
    EXPECT_TRUE(h.W().HeroDead());
    std::ifstream trace(dir / "trace.txt");
    const std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Dead 4"), std::string::npos) << text;
    ASSERT_EQ(h.W().m_charas.Size(), 1u);
    EXPECT_TRUE(OnlyChara(h).Alive());
    // It stands on the lethal floor.
    const double floorTop = (14 + 10) * 32.0;
    EXPECT_LT(OnlyChara(h).m_dBottom, floorTop);
    EXPECT_GT(OnlyChara(h).m_dBottom, floorTop - 2);
}

// Block characters (type 3) at cells 8 and 12 are pushed 0.3 toward each other every frame, with
// the walker (type 2) between them. The loop ends as soon as the walker's serial is no longer
// found, or after 120 frames.
TEST(StagePhysics, SqueezedBetweenTwoBlockCharactersDies) {
    cTestStage t = OpenStage(10);
    t.Chara(8, 13, 3);
    t.Chara(10, 13, 2);
    t.Chara(12, 13, 3);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    ASSERT_EQ(h.W().m_charas.Size(), 3u);
    // The pointers are taken after Start and used after the walker has gone, to check that both
    // block characters are still alive.
    cStageChara* left = &h.W().m_charas[0];
    cStageChara* walker = &h.W().m_charas[1];
    cStageChara* right = &h.W().m_charas[2];
    const int walkerSerial = walker->m_nSerial;
    for (int i = 0; i < 120 && h.W().FindSerial(walkerSerial); ++i) {
        left->m_dKX = 0.3;    // the platforms close in
        right->m_dKX = -0.3;
        h.Frames(1);
    }
    EXPECT_EQ(h.W().FindSerial(walkerSerial), nullptr);
    EXPECT_TRUE(left->Alive());
    EXPECT_TRUE(right->Alive());
}

// The character starts on row 2, high above the floor on row 29, so it falls for the whole test.
// After resetting, seven frames count 7 × n sub-steps without it becoming airborne, and the eighth
// frame reaches the limit of 8 × n and sets m_bAirborne.
TEST(StagePhysics, EightFramesWithoutGroundMakeAWalkerAirborne) {
    for (int level : {1, 5, 10}) {
        cTestStage t(30, 30, level);
        t.Hero(1, 28).Row(29, 0, 29).Chara(15, 2);
        cWorldHarness h(t.stage);
        ASSERT_TRUE(h.Start());
        cStageChara& c = OnlyChara(h);
        const int n = h.W().Physics().nSubsteps;
        c.m_nAir = 0;
        c.m_bAirborne = 0;
        h.Frames(7);
        EXPECT_FALSE(c.m_bAirborne) << level;
        EXPECT_EQ(c.m_nAir, 7 * n);
        h.Frames(1);
        EXPECT_TRUE(c.m_bAirborne) << level;
    }
}

// The walker starts two rows above the block character and falls onto it. Riding puts its bottom
// one dot above the platform's top, and as the platform slides, the horizontal offset between them
// stays the same and the platform's TRIGGER_RIDDEN fires.
TEST(StagePhysics, AWalkerLandsOnABlockCharacterAndRidesIt) {
    cTestStage t = OpenStage(10);
    t.Chara(10, 11, 3);
    t.Chara(10, 9, 2);
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    cStageChara& platform = h.W().m_charas[0];
    cStageChara& rider = h.W().m_charas[1];
    h.Frames(30);
    ASSERT_TRUE(rider.m_bRiding);
    EXPECT_EQ(rider.m_nRideSerial, platform.m_nSerial);
    EXPECT_DOUBLE_EQ(rider.m_dBottom, platform.m_dY - 1);
    const double dx = rider.m_dX - platform.m_dX;
    for (int i = 0; i < 20; ++i) {
        platform.m_dKX = 0.5;  // the platform slides right
        h.Frames(1);
    }
    EXPECT_NEAR(rider.m_dX - platform.m_dX, dx, 1e-9);
    EXPECT_TRUE(platform.m_triggers.Fired(TRIGGER_RIDDEN));
}

// Level 11 gives one sub-step a frame. In both cases a single empty row lies between the hero's
// head and the ceiling: ceiling row 11 over a hero on row 13, or ceiling row 10 over a hero on row
// 12 riding a block character on row 13.
TEST(StagePhysics, TheHeroJumpsAgainAfterBumpingHisHead) {
    // A low ceiling a block above the hero's head: a 4 hbl jump bumps it.
    // He stands on the floor, or on a block character standing on it.
    struct cCase {
        const char* ground;
        bool onPlatform;
    };
    for (const cCase& k : {cCase{"the floor", false}, cCase{"a block character", true}}) {
        SCOPED_TRACE(k.ground);
        cTestStage t(30, 15, 11);
        t.Row(14, 0, 29);
        if (k.onPlatform) {
            t.Hero(2, 12).Row(10, 0, 5).Chara(2, 13, 3);
        } else {
            t.Hero(2, 13).Row(11, 0, 5);
        }
        cWorldHarness h(t.stage);
        ASSERT_TRUE(h.Start());
        cHero& hero = h.Hero();
        h.Frames(5);
        ASSERT_EQ(hero.m_bRiding != 0, k.onPlatform);
        // Three jumps in a row each bump the ceiling and land again. The head-bump state is
        // cleared after each landing, and the next StartJump still succeeds.
        for (int jump = 0; jump < 3; ++jump) {
            SCOPED_TRACE(jump);
            ASSERT_EQ(h.W().StartJump(hero, 4), 1);
            bool bumped = false;
            for (int i = 0; i < 60; ++i) {
                h.Frames(1);
                bumped = bumped || hero.m_bHitU;
            }
            EXPECT_TRUE(bumped);
            EXPECT_FALSE(hero.m_bAirborne);
            EXPECT_FALSE(hero.m_bHeadBump);
            EXPECT_EQ(hero.m_bRiding != 0, k.onPlatform);
        }
    }
}
