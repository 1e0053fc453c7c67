// Movement commands: speeds per sub-step, directions with angles, time
// rules, circles, stopping, turning, charging and homing, and commands that
// lack their movement record.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/commands/command_handler.h"
#include "stage/flow/flow_fixture.h"
#include "stage/math/trig.h"
#include "stage/world/later_work.h"

namespace {

// Only the direction code and the speed are set; every other field keeps the record's default.
cEdMove Direction(int code, int speed) {
    cEdMove m;
    m.m_nDirection = static_cast<uint8_t>(code);
    m.m_nSpeed = static_cast<int16_t>(speed);
    return m;
}

// The hero's flows run once in a sub-step of their own, from a standing start.
void RunHeroFlowsOnce(cFlowWorld& fw) {
    // Clearing the velocity first means that after the sub-step the velocity holds only what the
    // flow set.
    fw.Hero().m_dVX = fw.Hero().m_dVY = 0.0;
    fw.HeroSubStep();
}

// Reads a command as Start built it, with its time and per-sub-step speed already derived.
const cCommand& HeroCommand(cFlowWorld& fw, size_t flow = 0, size_t command = 0) {
    return fw.Hero().m_flows.vFlows.at(flow).m_vCommands.at(command);
}

}  // namespace

// At level 10, speed 10 becomes 0.1 dot a sub-step. One tenth of a second is 6 frames of 10
// sub-steps, which is 60 sub-steps, and 60 times 0.1 gives 6 dots. The flow runs again for the
// next tenth, reaching 12 dots.
TEST(MovementCommands, SpeedTenIsOneDotAFrame) {
    cFlowWorld fw(10), moving(10);
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_LINE, Direction(3, 10), 1)}));
    // The second arena copies the flow before its own Start, so both arenas build the same
    // command.
    moving.HeroRecord().m_vFlows = fw.HeroRecord().m_vFlows;
    ASSERT_TRUE(fw.Start());
    RunHeroFlowsOnce(fw);
    EXPECT_DOUBLE_EQ(fw.Hero().m_dVX, 1.0 / 10);
    // Its tenth of a second is six frames of ten sub-steps: six dots.
    ASSERT_TRUE(moving.Start());
    const double x = moving.Hero().m_dX;
    moving.Frames(6);
    EXPECT_NEAR(moving.Hero().m_dX - x, 6.0, 1e-9);
    moving.Frames(6);
    EXPECT_NEAR(moving.Hero().m_dX - x, 12.0, 1e-9);
}

// The angle here is measured from the leftward direction. Pure up-right reads 135 degrees, so a
// turn of 10 degrees gives 145. Speed 100 comes out as a length of 10 a sub-step. With facing left
// free, moving right makes the facing 1.
TEST(MovementCommands, UpRightTurnedByTenDegreesMovesAlong145Degrees) {
    cFlowWorld fw;
    fw.HeroRecord().m_nFlying = 1;
    fw.HeroRecord().m_bFixedFacing = 0;
    cEdMove m = Direction(10, 100);
    m.m_nAngle = 10;
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_LINE, m, 1)}));
    ASSERT_TRUE(fw.Start());
    RunHeroFlowsOnce(fw);
    const cHero& h = fw.Hero();
    EXPECT_NEAR(stage_math::Atan2Deg(-h.m_dVY, -h.m_dVX), 145.0, 1e-9);
    EXPECT_GT(h.m_dVX, 0.0);
    EXPECT_LT(h.m_dVY, 0.0);
    EXPECT_NEAR(std::hypot(h.m_dVX, h.m_dVY), 10.0, 1e-9);
    EXPECT_EQ(h.m_status.nFacing, 1);
}

// Code 0 goes along the facing: left at facing 0, right at facing 1. Code 1 goes against it, 4
// goes down and 5 and 6 go up. At this level speed 10 is 1 dot a sub-step. The trace packs code,
// facing and flying into one number, so 910 means code 9, facing 1, flying 0.
TEST(MovementCommands, DirectionsFollowTheFacingAndTheWalkersStayOnTheGround) {
    struct Case {
        int code, facing, flying;
        double vx, vy;
    } cases[] = {
        {0, 0, 1, -1, 0},  {0, 1, 1, 1, 0},   {1, 1, 1, -1, 0},   {4, 1, 1, 0, 1},
        {5, 1, 1, 0, -1},  {6, 0, 1, 0, -1},  {7, 0, 0, 0, 0},    {9, 0, 1, -M_SQRT1_2, M_SQRT1_2},
        {11, 0, 0, M_SQRT1_2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 100 + c.facing * 10 + c.flying);
        cFlowWorld fw;
        fw.HeroRecord().m_nFlying = static_cast<uint8_t>(c.flying);
        fw.HeroRecord().m_nFacing = static_cast<uint8_t>(c.facing);
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_LINE, Direction(c.code, 10), 1)}));
        ASSERT_TRUE(fw.Start());
        // The vertical speed is read before the sub-step. A walker must keep that speed, whatever
        // vertical part its direction has.
        const double vy = fw.Hero().m_dVY;
        fw.Hero().m_dVX = 0.0;
        fw.HeroSubStep();
        EXPECT_NEAR(fw.Hero().m_dVX, c.vx, 1e-12);
        // A walker keeps only the vertical speed its gravity gave it.
        EXPECT_NEAR(fw.Hero().m_dVY, c.flying ? c.vy : vy, 1e-12);
    }
}

// Time rule 2 takes speed and distance. Four half blocks are 64 dots, and at 0.1 dot a sub-step
// that is 640 sub-steps. Unit 1 gives the same 64 directly in dots. Rule 1 spreads 64 dots over 2
// tenths, which is 120 sub-steps. Rule 0 takes the time and the speed and ignores the distance of
// 99.
TEST(MovementCommands, TimeRulesTurnDistancesIntoTimesAndSpeeds) {
    struct Case {
        const char* what;
        int rule, speed, distance, tenths, unit;
        int time;
        double speedPerSubStep;
    } cases[] = {
        // 4 hbl = 64 dots at 1/10 dot a sub-step.
        {"speed and distance", 2, 10, 4, 0, 0, 640, 0.1},
        {"distance in dots", 2, 10, 64, 0, 1, 640, 0.1},
        {"time and distance", 1, 0, 4, 2, 0, 120, 64.0 / 120},
        {"time and speed", 0, 10, 99, 2, 0, 120, 0.1},
        // A time or a speed of 0 cannot be divided by: one step and done.
        {"distance in no time", 1, 0, 4, 0, 0, 0, 0.0},
        {"distance at no speed", 2, 0, 4, 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cFlowWorld fw(10);
        cEdMove m = Direction(3, c.speed);
        m.m_nTimeRule = static_cast<uint8_t>(c.rule);
        m.m_nDistance = static_cast<int16_t>(c.distance);
        m.m_nDistanceUnit = static_cast<uint8_t>(c.unit);
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_FLOW_OPERATION, {MoveCommand(CMD_MOVE_LINE, m, c.tenths)}));
        ASSERT_TRUE(fw.Start());
        EXPECT_EQ(HeroCommand(fw).m_nTime, c.time);
        EXPECT_NEAR(HeroCommand(fw).m_dSpeed, c.speedPerSubStep, 1e-12);
    }
    // Walking for the time rule's 640 sub-steps covers the 64 dots.
    cFlowWorld fw(10);
    cEdMove m = Direction(3, 10);
    m.m_nTimeRule = 2;
    m.m_nDistance = 4;
    cFlowData f = Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_LINE, m), Code("S1 = 1")});
    cConditionData once;
    once.m_nType = 2;
    once.m_nIndex = 1;
    f.m_vConditions.push_back(once);
    fw.HeroRecord().m_vFlows.push_back(f);
    ASSERT_TRUE(fw.Start());
    const double x = fw.Hero().m_dX;
    // A hundred frames are 1000 sub-steps, well past the 640 the move lasts. A gain of exactly 64
    // dots shows that the move stopped at its distance. The condition keeps the flow from starting
    // again.
    fw.Frames(100);
    EXPECT_NEAR(fw.Hero().m_dX - x, 64.0, 1e-6);
}

// The radius is stored as half blocks times 16 dots times 10. Radius 25 is held to 20, giving
// 3200, the same as radius 20.
TEST(MovementCommands, TheCircleRadiusStopsAtTwentyHbl) {
    for (int radius : {3, 20, 25}) {
        cFlowWorld fw(10);
        cEdMove m;
        m.m_nRadius = static_cast<int16_t>(radius);
        m.m_nDistance = 360;
        m.m_nSpeed = 100;
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_FLOW_OPERATION, {MoveCommand(CMD_MOVE_CIRCLE, m, 1)}));
        ASSERT_TRUE(fw.Start());
        EXPECT_DOUBLE_EQ(HeroCommand(fw).m_build.dRadius, std::min(radius, 20) * 16.0 * 10) << radius;
    }
}

// The flyer starts high, at y 6, so no floor interferes with the circle. Radius 2 is 32 dots, and
// a full turn in 10 tenths takes 60 frames. Its farthest point from the start is the 64-dot
// diameter, and it ends within half a dot of where it began.
TEST(MovementCommands, AFlyerGoesRoundItsCircle) {
    cFlowWorld fw(10);
    fw.WalkerRecord().m_nFlying = 1;
    fw.WalkerRecord().m_nY = 6;
    cEdMove m;
    m.m_nRadius = 2;   // 32 dots
    m.m_nDistance = 360;
    m.m_nTimeRule = 0; // a full turn in 10 tenths: one second
    fw.WalkerRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_CIRCLE, m, 10)}));
    ASSERT_TRUE(fw.Start());
    const double x0 = fw.Walker().m_dX, y0 = fw.Walker().m_dY;
    double far = 0.0;
    for (int f = 0; f < 60; ++f) {
        fw.Frames(1);
        far = std::max(far, std::hypot(fw.Walker().m_dX - x0, fw.Walker().m_dY - y0));
    }
    EXPECT_NEAR(far, 64.0, 1.5);  // the diameter
    EXPECT_NEAR(fw.Walker().m_dX, x0, 0.5);
    EXPECT_NEAR(fw.Walker().m_dY, y0, 0.5);
}

// Each movement kind without a record still waits its one tenth, or 6 frames. The code after it
// then runs on the seventh frame, and the hero never moves.
TEST(MovementCommands, MovementKindsWithoutTheirRecordOnlyWait) {
    for (int kind = CMD_MOVE_LINE; kind <= CMD_MOVE_STAY_ON_SCREEN; ++kind) {
        SCOPED_TRACE(kind);
        cFlowWorld fw;
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Command(kind, {}, 1), Code("S1 = S1 + 1")}));
        ASSERT_TRUE(fw.Start());
        const double x = fw.Hero().m_dX;
        fw.Frames(6);
        EXPECT_EQ(fw.S(1), 0);
        fw.Frames(1);
        EXPECT_EQ(fw.S(1), 1);
        EXPECT_EQ(fw.Hero().m_dX, x);
    }
}

// The walker starts on the single block at column 15. Over 600 frames its y must stay within a
// dot, so it never walks off. It must turn at least four times, which means it turns at both
// edges.
TEST(MovementCommands, AWalkerTurnsAtBothEdgesOfAOneBlockPlatform) {
    cTestStage t(30, 15, 10);
    t.Hero(1, 13).Row(14, 0, 29).Block(15, 8);
    cCharaData& walker = t.Chara(15, 7);
    cEdMove m = Direction(0, 10);
    walker.m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_TURN_AT_EDGE, m, 10)}));
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    h.Frames(5);
    const cStageChara& c = h.W().m_charas[0];
    const double y = c.m_dY;
    int turns = 0, facing = c.m_status.nFacing;
    for (int f = 0; f < 600; ++f) {
        h.Frames(1);
        if (c.m_status.nFacing != facing) ++turns;
        facing = c.m_status.nFacing;
        ASSERT_NEAR(c.m_dY, y, 1.0) << f;
    }
    EXPECT_GE(turns, 4);
}

// The hero starts in the air. For the 2 tenths of the stop, or 12 frames, its y stays fixed. After
// that the hold ends and gravity pulls it down.
TEST(MovementCommands, StoppingHoldsAFlyerOrJumperStillInTheAir) {
    cFlowWorld fw;
    fw.HeroRecord().m_nY = 5;  // in the air
    cFlowData f = Flow(TRIGGER_ALWAYS, {Command(CMD_MOVE_STOP, {}, 2), Code("S1 = 1")});
    cConditionData once;
    once.m_nType = 2;
    once.m_nIndex = 1;
    f.m_vConditions.push_back(once);
    fw.HeroRecord().m_vFlows.push_back(f);
    ASSERT_TRUE(fw.Start());
    const double y = fw.Hero().m_dY;
    fw.Frames(12);
    EXPECT_EQ(fw.Hero().m_dY, y);
    fw.Frames(3);
    EXPECT_GT(fw.Hero().m_dY, y);  // then it falls
}

// Without a fixed facing, the command leaves the facing at 0 even though the walker stands to the
// right. With a fixed facing, parameters 1 and 2 give facing 1 and parameters 0 and 3 give 0.
TEST(MovementCommands, TurningNeedsAFixedFacing) {
    struct Case {
        int fixed, p0, facing;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {1, 0, 0}, {1, 2, 1}, {1, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed * 10 + c.p0);
        cFlowWorld fw;
        fw.HeroRecord().m_bFixedFacing = static_cast<uint8_t>(c.fixed);
        fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Command(CMD_TURN, {c.p0})}));
        ASSERT_TRUE(fw.Start());
        fw.Hero().m_nTargetSerial = fw.Walker().m_nSerial;  // the walker stands to the right
        fw.Frames(1);
        EXPECT_EQ(fw.Hero().m_status.nFacing, c.facing);
    }
}

TEST(MovementCommands, AChargeWithANegativeSpeedFleesDiagonally) {
    cFlowWorld fw;
    fw.WalkerRecord().m_nFlying = 1;
    cEdMove m = Direction(0, -10);
    fw.WalkerRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_CHARGE, m, 5)}));
    ASSERT_TRUE(fw.Start());
    cStageChara& w = fw.Walker();
    w.m_nTargetSerial = fw.Hero().m_nSerial;  // the hero is to the left and level
    w.m_dVX = w.m_dVY = 0.0;
    // The walker's flow runs once, with no frame's physics, so its velocity is the charge alone.
    // Speed -10 has a size of 1 a sub-step, pointed away from the hero.
    RunCharaFlows(fw.W(), w, false);
    // The walking hero's centre is to the left and a little lower: away is up and right.
    EXPECT_NEAR(w.m_dVX, M_SQRT1_2, 1e-12);
    EXPECT_NEAR(w.m_dVY, -M_SQRT1_2, 1e-12);
}

TEST(MovementCommands, AChargeTurnedByItsAngleStaysNearItsAim) {
    cFlowWorld fw;
    fw.WalkerRecord().m_nFlying = 1;
    cEdMove m = Direction(0, 10);
    m.m_nAngle = 20;
    fw.WalkerRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_CHARGE, m, 5)}));
    ASSERT_TRUE(fw.Start());
    cStageChara& w = fw.Walker();
    w.m_nTargetSerial = fw.Hero().m_nSerial;
    w.m_dVX = w.m_dVY = 0.0;
    const cHero& h = fw.Hero();
    // The aim runs between the two centres and is read before the charge runs. It is measured the
    // same way as the velocity's angle below.
    const double aim = stage_math::Atan2Deg(-(h.m_dY + h.m_nHeight / 2.0 - (w.m_dY + w.m_nHeight / 2.0)),
                                            -(h.m_dX + h.m_nWidth / 2.0 - (w.m_dX + w.m_nWidth / 2.0)));
    RunCharaFlows(fw.W(), w, false);
    // Toward the hero on the left, turned by 20 degrees the way "直線移動" turns.
    EXPECT_NEAR(stage_math::Atan2Deg(-w.m_dVY, -w.m_dVX), aim + 20.0, 1e-9);
    EXPECT_NEAR(std::hypot(w.m_dVX, w.m_dVY), 1.0, 1e-12);
    EXPECT_LT(w.m_dVX, 0.0);
}

// The walker has no target at first, so homing moves it nowhere for 10 frames. Once the hero,
// which is to its left, becomes its target, it moves left.
TEST(MovementCommands, HomingWithoutATargetDoesNothing) {
    cFlowWorld fw;
    fw.WalkerRecord().m_nFlying = 1;
    fw.WalkerRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_HOMING, Direction(0, 10), 5)}));
    ASSERT_TRUE(fw.Start());
    const double x = fw.Walker().m_dX;
    fw.Frames(10);
    EXPECT_EQ(fw.Walker().m_dX, x);
    fw.Walker().m_nTargetSerial = fw.Hero().m_nSerial;
    fw.Frames(10);
    EXPECT_LT(fw.Walker().m_dX, x);
}
