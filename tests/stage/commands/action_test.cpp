// Action commands: the stage clear with its next part and map position, the
// game wait, warps, status operations (values, operators, HP with
// invincibility, percent bases, the stage's status), status switches, the
// taken item's outcome, the background, sounds, music and the screen colour.
#include <gtest/gtest.h>

#include <set>

#include "data/stage/ed_move.h"
#include "stage/combat/combat_fixture.h"
#include "stage/world/later_work.h"

namespace {

// The hero runs `command` once, then waits; the frame that ran it is done.
void HeroRuns(cArena& a, const cCommandData& command, int frames = 1) {
    // The flow record is changed before Start, which builds the hero's flows from it. The
    // 600-tenth wait after the command keeps the always-running flow from repeating the command
    // during the frames the test runs.
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {command, Command(CMD_WAIT, {}, 600)}));
    ASSERT_TRUE(a.Start());
    a.Frames(frames);
}

// "ステータスの操作" parameters: a destination status of `owner`, operator,
// constant value; the rest as given after them.
std::vector<int32_t> StatusOf(int owner, int status, int op, int value) { return {0, 0, 0, owner, status, op, 0, value}; }

// The parameters are padded with zeros to 18, so a case gives only its leading values. Index 17 is
// the skip-if-invincible switch that one status case uses.
cCommandData Status(std::vector<int32_t> params) {
    cCommandData c = Command(CMD_STATUS);
    c.m_vParams = std::move(params);
    c.m_vParams.resize(18, 0);
    return c;
}

}  // namespace

// The first parameter picks the next part. With 0 it is the following part, which is 2 here. With
// 1 it is the number in the second parameter. With 2 the world is cleared and the next part is 0.
// A third parameter of 1 sets the map position, and x 60 is held inside the 40-wide map at 39.
// Only that case resets the facing from 3 to 0.
TEST(StageClearCommand, NextPartAndMapPosition) {
    struct Case {
        const char* what;
        std::vector<int32_t> params;
        int nextPart, mapX, mapY;
    } cases[] = {
        {"the following part", {0}, 2, 9, 7},
        {"part 7 by number", {1, 7}, 7, 9, 7},
        {"the world is cleared", {2, 5}, 0, 9, 7},
        {"a map position kept on the map", {0, 0, 1, 60, 3}, 2, 39, 3},
    };
    for (const Case& c : cases) {
        cArena a;
        cCommandData clear = Command(CMD_STAGE_CLEAR);
        clear.m_vParams = c.params;
        // The clear command is padded to five parameters so its handler reads all of them.
        clear.m_vParams.resize(5, 0);
        a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {clear, Command(CMD_WAIT, {}, 600)}));
        ASSERT_TRUE(a.Start());
        // The map limits and position are set after Start and before the first frame that runs the
        // command.
        cPlayData& play = a.h->play;
        play.m_Limits.bKnown = true;
        play.m_Limits.nMapWidth = 40;
        play.m_Limits.nMapHeight = 30;
        play.m_nMapFacing = 3;
        play.m_nMapX = 9;
        play.m_nMapY = 7;
        // One frame runs the command. The clear may show in that frame's result or only in the
        // next frame, which the check below covers.
        const eFrameResult r = a.W().StageFrame(cStageInput{});
        EXPECT_EQ(a.W().m_nEndRequest, END_CLEAR) << c.what;
        EXPECT_EQ(a.W().m_nNextPart, c.nextPart) << c.what;
        EXPECT_EQ(play.m_nMapX, c.mapX) << c.what;
        EXPECT_EQ(play.m_nMapY, c.mapY) << c.what;
        EXPECT_EQ(play.m_nMapFacing, c.params.size() > 2 ? 0 : 3) << c.what;
        // The hero's next sub-step sees the request: the stage is cleared.
        if (r != eFrameResult::StageClear) {
            EXPECT_EQ(a.W().StageFrame(cStageInput{}), eFrameResult::StageClear) << c.what;
        }
    }
}

// The wait is given in tenths of a second. A tenth is six frames, so 15 tenths asks the wait loop
// for 90 frames.
TEST(GameWaitCommand, AsksForTheWaitLoop) {
    cArena a;
    HeroRuns(a, Command(CMD_GAME_WAIT, {15}));
    ASSERT_EQ(a.Requests(REQUEST_GAME_WAIT), 1);
    for (const cStageRequest& r : a.W().Requests().List()) {
        if (r.nKind == REQUEST_GAME_WAIT) EXPECT_EQ(r.nA, 90);
    }
}

// Distances are in half blocks of 16 dots. Two to the right is 32 dots. Six to the right ends in
// the wall, so the warp is undone. Four up and left is 64 dots along the diagonal, or 64 divided
// by the square root of 2 on each axis. In point mode, block x 1 plus dot 5 gives 37, so a block
// there is 32 dots.
TEST(WarpCommand, MovesOrIsUndoneInAWall) {
    struct Case {
        const char* what;
        int aim, direction, distance, coordMode, blockX, blockY, dotX;
        double dx, dy;
    } cases[] = {
        {"two half blocks to the right", 0, 3, 2, 0, 0, 0, 0, 32, 0},
        {"into the wall: undone", 0, 3, 6, 0, 0, 0, 0, 0, 0},
        {"up and left", 0, 8, 4, 0, 0, 0, 0, -64 * 0.70710678118654752440, -64 * 0.70710678118654752440},
        {"by a point", 2, 0, 0, 0, 1, -1, 5, 37, -32},
        {"to a cell of the stage", 2, 0, 0, 1, 4, 12, 0, 63.5, -32},  // placed at the cell's half dot
        {"out of the world: undone", 0, 2, 40, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        cArena a;
        a.t.Row(13, 5, 5).Block(5, 12);  // a wall at column 5
        cEdMove m;
        m.m_nAimMode = static_cast<uint8_t>(c.aim);
        m.m_nDirection = static_cast<uint8_t>(c.direction);
        m.m_nDistance = static_cast<int16_t>(c.distance);
        m.m_nCoordMode = static_cast<uint8_t>(c.coordMode);
        m.m_nTargetBlockX = static_cast<int16_t>(c.blockX);
        m.m_nTargetBlockY = static_cast<int16_t>(c.blockY);
        m.m_nTargetDotX = static_cast<int16_t>(c.dotX);
        // The hero's start is read from a second arena whose hero has no warp flow, so each offset
        // is measured from where the hero would stand without it.
        cArena probe;
        ASSERT_TRUE(probe.Start());
        const double x0 = probe.Hero().m_dX, y0 = probe.Hero().m_dY;
        a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_WARP, m), Command(CMD_WAIT, {}, 600)}));
        ASSERT_TRUE(a.Start());
        // The flows run once, without a frame's physics, so the change in position comes from the
        // warp alone.
        RunCharaFlows(a.W(), a.Hero(), false);
        EXPECT_NEAR(a.Hero().m_dX - x0, c.dx, 1e-9) << c.what;
        EXPECT_NEAR(a.Hero().m_dY - y0, c.dy, 1e-9) << c.what;
    }
}

// Each case writes stage variable 4, which starts at 5, and index 5 picks the operator. 999999
// times 5 stays at 999999. Dividing by 0 leaves 5. With the percent switch at index 14, 50 percent
// of 5 is taken as 3 and added, giving 8. Source 3 with index 11 set to 6 reads variable 6, which
// is 77. Source 2 with index 13 set to 3 reads the hero's maximum HP of 10.
TEST(StatusCommand, ValuesOperatorsAndDestinations) {
    struct Case {
        const char* what;
        std::vector<int32_t> params;
        int variable;
    } cases[] = {
        {"constant into a variable", {1, 1, 4, 0, 0, 0, 0, 12}, 12},
        {"added", {1, 1, 4, 0, 0, 1, 0, 12}, 12 + 5},
        {"times, past the range", {1, 1, 4, 0, 0, 3, 0, 999999}, 999999},
        {"divided by 0 stays", {1, 1, 4, 0, 0, 4, 0, 0}, 5},
        {"50 percent of the current 5 as the value", {1, 1, 4, 0, 0, 1, 0, 50, 0, 0, 0, 0, 0, 0, 1}, 5 + 3},
        {"from another variable", {1, 1, 4, 0, 0, 0, 3, 0, 0, 0, 1, 6}, 77},
        {"the hero's max HP", {1, 1, 4, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3}, 10},
        {"the stage's time without a limit reads 0", {1, 1, 4, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0}, 0},
        {"a variable that is not there", {1, 1, 300, 0, 0, 0, 0, 12}, 5},
    };
    for (const Case& c : cases) {
        cArena a;
        a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Status(c.params), Command(CMD_WAIT, {}, 600)}));
        ASSERT_TRUE(a.Start());
        // These variables are set after Start, so they replace whatever the arena started with
        // before the command reads them.
        a.W().m_vStageVars[4] = 5;
        a.W().m_vStageVars[6] = 77;
        RunCharaFlows(a.W(), a.Hero(), false);
        EXPECT_EQ(a.S(4), c.variable) << c.what;
    }
}

// The bounds are given high first, 5 then 3. Sixty runs must produce each of 3, 4 and 5 and
// nothing outside that range.
TEST(StatusCommand, RandomBoundsInEitherOrder) {
    cArena a;
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Status({1, 1, 4, 0, 0, 0, 1, 0, 5, 3})}));
    ASSERT_TRUE(a.Start());
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        a.Frames(1);
        seen.insert(a.S(4));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

// The target is an invincible walker with 10 HP. After one frame its HP still reads 10. By the end
// of the second frame the pending HP check has run and removed it, within the same frame as the
// hero's flows.
TEST(StatusCommand, HPIgnoresInvincibilityAndTheCheckKillsTheOther) {
    cArena a;
    a.Walker(10).m_nInvincible = 1;
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {
        Command(CMD_SET_TARGET, {3, 1}),
        Status({0, 0, 0, 1, 1, 2, 0, 50}),  // the target's HP minus 50
        Command(CMD_WAIT, {}, 600),
    }));
    ASSERT_TRUE(a.Start());
    cStageChara& w = a.Chara(0);
    a.Frames(1);
    EXPECT_EQ(w.m_status.nHP, 10);
    a.Frames(1);
    EXPECT_FALSE(a.W().m_bPendingHpCheck);
    EXPECT_EQ(a.W().m_charas.Size(), 0u) << "the HP check right after the hero's flows killed it";
}

// The hero starts each case at 7 HP of a maximum of 10. With the switch at index 15, 20 percent of
// the maximum gives 2. Lowering the maximum to 4 drags HP down to 4. Power stops at 999999. With
// the skip switch at index 17, the power write is skipped on an invincible hero.
TEST(StatusCommand, HPAndStatusRanges) {
    struct Case {
        const char* what;
        std::vector<int32_t> params;
        int hp, maxHp, power;
    } cases[] = {
        {"HP + 10 at max - 3 reaches the max", StatusOf(0, 1, 1, 10), 10, 10, 0},
        {"HP to 20 percent of the max", {0, 0, 0, 0, 1, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 1}, 2, 10, 0},
        {"max HP down to 4 takes HP with it", StatusOf(0, 3, 0, 4), 4, 4, 0},
        {"max HP may be 0", StatusOf(0, 3, 0, 0), 0, 0, 0},
        {"power keeps its range", StatusOf(0, 9, 0, 5000000), 7, 10, 999999},
        {"skipped on an invincible character", {0, 0, 0, 0, 9, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 7, 10, 0},
    };
    for (const Case& c : cases) {
        cArena a;
        a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Status(c.params), Command(CMD_WAIT, {}, 600)}));
        ASSERT_TRUE(a.Start());
        a.Hero().m_status.nHP = 7;
        // Only the case with the skip switch makes the hero invincible, so the other cases run on
        // a plain hero.
        if (c.params.size() > 17 && c.params[17]) a.Hero().m_status.nInvincible = 1;
        RunCharaFlows(a.W(), a.Hero(), false);
        EXPECT_EQ(a.Hero().m_status.nHP, c.hp) << c.what;
        EXPECT_EQ(a.Hero().m_status.nMaxHP, c.maxHp) << c.what;
        EXPECT_EQ(a.Hero().m_status.nPower, c.power) << c.what;
    }
}

// Owner 2 is the stage. The score falls from 40 to -60 and is held at 0. Lives at 999999 are taken
// as infinite, so adding one leaves them as they are.
TEST(StatusCommand, TheStagesStatus) {
    cArena a;
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {
        Status(StatusOf(2, 3, 2, 100)),  // score minus 100
        Status(StatusOf(2, 4, 1, 1)),    // one more life
        Command(CMD_WAIT, {}, 600),
    }));
    ASSERT_TRUE(a.Start());
    a.h->play.m_nStageScore = 40;
    a.h->play.m_nLives = 999999;
    // Three frames give both status commands time to run.
    a.Frames(3);
    EXPECT_EQ(a.h->play.m_nStageScore, 0) << "the score stops at 0";
    EXPECT_EQ(a.h->play.m_nLives, 999999) << "infinite lives are left alone";
}

TEST(Status2Command, Switches) {
    cArena a;
    a.Walker(10);
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {
        Command(CMD_SET_TARGET, {3, 1}),
        Command(CMD_STATUS2, {0, 4, 2}),  // invincible, shots pass
        Command(CMD_STATUS2, {0, 5, 2}),  // twice as large
        Command(CMD_STATUS2, {1, 0, 0}),  // the target vanishes
        Command(CMD_STATUS2, {2, 0, 30}), // the screen scrolls right
        Command(CMD_WAIT, {}, 600),
    }));
    ASSERT_TRUE(a.Start());
    a.Frames(1);
    // The bottom is read after one frame, before the giant switch has taken effect, and then
    // compared once the hero has grown.
    const double bottom = a.Hero().m_dBottom;
    a.Frames(5);
    cHero& h = a.Hero();
    EXPECT_EQ(h.m_status.nInvincible, 2);
    EXPECT_EQ(h.m_status.nGiant, 2);
    // Twice as large gives a height of 48.
    EXPECT_EQ(h.m_nHeight, 48);
    EXPECT_NEAR(h.m_dBottom, bottom, 1.0) << "it grew from its feet";
    EXPECT_EQ(a.W().m_charas.Size(), 0u);
    EXPECT_EQ(a.W().m_anScrollSet[AXIS_X], 30);
}

// Item 1's record holds a stage clear. Taking the item runs that clear, so it becomes the world's
// end request.
TEST(TakeItemCommand, TheItemsOutcomeBecomesTheRequest) {
    cArena a;
    a.t.stage.m_palette.vItems[1] = ItemRecord({ItemCommand(CMD_STAGE_CLEAR, {})});
    // With 0 frames only Start runs. The single run of the flows below performs the taking.
    HeroRuns(a, Command(CMD_TAKE_ITEM, {1, 1}), 0);
    RunCharaFlows(a.W(), a.Hero(), false);
    EXPECT_EQ(a.W().m_nEndRequest, END_CLEAR);
}

// There are two background layers, numbered from 1, so layer 2 is the second entry. Layers 0 and 5
// do not exist, and the first entry keeps its shown flag of 1. The music's second parameter 0 sets
// the loop flag to 0. A screen colour time of 10 tenths is 60 frames.
TEST(StageCommands, BackgroundSoundMusicAndColour) {
    cArena a;
    a.t.stage.m_vBacks.resize(2);
    cCommandData quiet = Command(CMD_SOUND, {6});
    quiet.m_bSoundOnScreen = 1;
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {
        Command(CMD_BACKGROUND, {2, 2}),   // toggles layer 2
        Command(CMD_BACKGROUND, {0, 1}),   // no layer 0: nothing
        Command(CMD_BACKGROUND, {5, 1}),   // past the layers: nothing
        quiet,
        Command(CMD_BGM, {4, 0}),
        Command(CMD_SCREEN_COLOUR, {255, 0, 0, 50, 1, 10}),  // a fade-out with nothing to fade
        Command(CMD_SCREEN_COLOUR, {255, 0, 0, 50, 0, 10}),
        Command(CMD_WAIT, {}, 600),
    }));
    ASSERT_TRUE(a.Start());
    ASSERT_EQ(a.W().m_backs.m_vLayers.size(), 2u);
    const int shown = a.W().m_backs.m_vLayers[1].bShown;
    // There are seven commands before the wait, and each run of the flows here takes them up to
    // the wait.
    for (int i = 0; i < 7; ++i) RunCharaFlows(a.W(), a.Hero(), false);
    EXPECT_EQ(a.W().m_backs.m_vLayers[1].bShown, !shown);
    EXPECT_EQ(a.W().m_backs.m_vLayers[0].bShown, 1);
    EXPECT_EQ(a.Requests(REQUEST_SOUND), 1);
    EXPECT_EQ(a.Requests(REQUEST_MUSIC), 1);
    EXPECT_EQ(a.W().m_ctx.pWorking->m_bBgmLoop, 0);
    const cScreenTint& tint = a.W().m_present.tint;
    EXPECT_TRUE(tint.m_bActive);
    EXPECT_EQ(tint.m_nMode, 0);
    EXPECT_EQ(tint.m_nTime, 60);
    // The set-up's level (0) became the previous one; had the fade-out
    // before it been taken, that would have been the previous level of 255.
    EXPECT_EQ(tint.m_nPrevLevel, 0) << "the fade-out before it changed nothing";
}
