// Shots: when a shot command fires, the formations' places and angles, the
// range covered and the stop at its end, orbits, blocks with pass groups,
// sword strokes, and links that must not outlive a character.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "stage/combat/combat_fixture.h"
#include "stage/shots/shot.h"
#include "stage/shots/shot_aim.h"
#include "stage/shots/shot_create.h"
#include "stage/world/later_work.h"

namespace {

// The hero runs `command` once and then waits long.
void HeroRuns(cArena& a, const cCommandData& command) {
    // The flow goes into the hero's placement record, so it has to be added before Start for the
    // world to take it up; the 600-long wait after the command holds the flow there for the few
    // frames a test plays.
    a.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {command, Command(CMD_WAIT, {}, 600)}));
}

// Angles follow m_shots order and are rounded to three decimals, so a computed 14.9999999 compares
// equal to 15.0 under exact vector equality.
std::vector<double> Angles(const cStageWorld& w) {
    std::vector<double> angles;
    for (size_t i = 0; i < w.m_shots.Size(); ++i)
        angles.push_back(std::round(AngleOfVelocity(w.m_shots[i].m_dVX, w.m_shots[i].m_dVY) * 1000) / 1000);
    return angles;
}

}  // namespace

// The table expects the larger of tenths and 1 in 60 frames, the same at level 1 and level 15.
// Tenths 0 and 1 both fire once, 2 fires twice and 5 five times. m_nShotSerial is read as the
// number of shots made so far, whether or not they are still alive.
TEST(ShotCommand, FiresAtOnceThenEveryTenth) {
    struct Case {
        int level, tenths, fired;
    } cases[] = {{1, 0, 1}, {1, 1, 1}, {1, 2, 2}, {1, 5, 5}, {15, 0, 1}, {15, 1, 1}, {15, 2, 2}};
    for (const Case& c : cases) {
        cArena a(c.level);
        HeroRuns(a, ShotCommand(CMD_SHOT, ShotRecord(), c.tenths));
        ASSERT_TRUE(a.Start());
        a.Frames(60);
        EXPECT_EQ(a.W().m_nShotSerial, c.fired) << "level " << c.level << ", " << c.tenths << " tenths";
    }
}

// Two shots with a spread of 30 land at its ends, −15 and +15 either side of the fan's angle. The
// hypot check shows that turning them leaves the speed at 4.
TEST(Formations, AFanSpreadsAroundItsAngle) {
    cEdShot e = ShotRecord(2, 2);
    e.m_nFormParam[0] = 30;
    cArena a;
    HeroRuns(a, ShotCommand(CMD_SHOT, e));
    ASSERT_TRUE(a.Start());
    a.Frames(1);
    EXPECT_EQ(Angles(a.W()), (std::vector<double>{-15.0, 15.0}));
    EXPECT_NEAR(std::hypot(a.W().m_shots[0].m_dVX, a.W().m_shots[0].m_dVY), 4.0, 1e-9);
}

// Four shots of formation 5 with a ring parameter of 6 are laid around the hero's target, and each
// must start on its own quarter of the ring.
TEST(Formations, ARingAroundTheTargetFliesInwards) {
    cEdShot e = ShotRecord(4, 5);
    e.m_nFormParam[0] = 6;  // 96 dots
    cArena a(1, 20);
    a.Walker(10, 14);  // on a ledge, so that the ring lies on the screen
    a.t.Row(15, 9, 11);
    HeroRuns(a, ShotCommand(CMD_SHOT, e));
    ASSERT_TRUE(a.Start());
    const cStageChara& t = a.Chara(0);
    // The target is set after Start and before the first frame, so the ring forms around this
    // character on the frame that fires.
    a.Hero().m_nTargetSerial = t.m_nSerial;
    // The target's centre as the hero fires (it moves after the hero).
    const double cx = t.CellX() + 16, cy = t.CellY() + 16;
    a.Frames(1);
    ASSERT_EQ(a.W().m_shots.Size(), 4u);
    // Expected start offsets from the target's centre, in creation order: +x, +y, −x, −y.
    const double expected[4][2] = {{96, 0}, {0, 96}, {-95, 0}, {0, -95}};
    for (int k = 0; k < 4; ++k) {
        const cShot& s = a.W().m_shots[static_cast<size_t>(k)];
        // Where it started: one step back along its velocity.
        const double ox = s.m_dX - s.m_dVX + 8 - cx, oy = s.m_dY - s.m_dVY + 8 - cy;
        EXPECT_NEAR(ox, expected[k][0], 1e-9) << k;
        EXPECT_NEAR(oy, expected[k][1], 1e-9) << k;
        // A negative dot product of offset and velocity means the velocity points back against the
        // offset, into the ring's centre.
        EXPECT_LT(ox * s.m_dVX + oy * s.m_dVY, 0.0) << "shot " << k << " flies toward the target";
    }
}

// No target serial is set on the hero, so neither formation has anything to aim at. The command
// then makes no shot at all, and the serial stays 0 after two frames.
TEST(Formations, ThunderAndRingNeedATarget) {
    for (int formation : {3, 5}) {
        cArena a;
        HeroRuns(a, ShotCommand(CMD_SHOT, ShotRecord(3, formation)));
        ASSERT_TRUE(a.Start());
        a.Frames(2);
        EXPECT_EQ(a.W().m_nShotSerial, 0) << formation;
    }
}

TEST(Formations, LinesAndBursts) {
    struct Case {
        const char* what;
        int formation, count, param;
        std::vector<double> angles;
    } cases[] = {
        {"a line across the flight", 0, 3, 1, {0, 0, 0}},
        {"a column on the user's feet", 1, 2, 0, {0, 0}},
        {"a burst all round", 4, 4, 0, {0, 90, 180, -90}},
    };
    for (const Case& c : cases) {
        cEdShot e = ShotRecord(c.count, c.formation);
        e.m_nFormParam[0] = static_cast<int16_t>(c.param);
        cArena a;
        HeroRuns(a, ShotCommand(CMD_SHOT, e));
        ASSERT_TRUE(a.Start());
        a.Frames(1);
        EXPECT_EQ(Angles(a.W()), c.angles) << c.what;
        // Shots are keyed by exact position. The set's size matches only if every shot got its own
        // place, which rules out a line or column stacked on one point.
        std::set<std::pair<double, double>> places;
        for (size_t i = 0; i < a.W().m_shots.Size(); ++i) places.insert({a.W().m_shots[i].m_dX, a.W().m_shots[i].m_dY});
        const size_t distinct = c.formation == 4 ? 4u : static_cast<size_t>(c.count);
        EXPECT_EQ(places.size(), distinct) << c.what;
    }
    // The line of three stands across a leftward flight, 32 dots apart.
    cEdShot e = ShotRecord(3, 0);
    e.m_nFormParam[0] = 1;
    cArena a;
    HeroRuns(a, ShotCommand(CMD_SHOT, e));
    ASSERT_TRUE(a.Start());
    a.Frames(1);
    const cStageWorld& w = a.W();
    // First and last share an x, and each neighbour lies 32 further in y. The three stand in one
    // line square to the horizontal flight.
    EXPECT_EQ(w.m_shots[0].m_dX, w.m_shots[2].m_dX);
    EXPECT_EQ(w.m_shots[1].m_dY - w.m_shots[0].m_dY, 32.0);
    EXPECT_EQ(w.m_shots[2].m_dY - w.m_shots[1].m_dY, 32.0);
}

// Bad counts and spreads from the file fire nothing or stay in bounds.
TEST(Formations, ZeroCountAndNegativeSpread) {
    // A count of 0 for a burst makes nothing, not even one shot.
    cArena zero;
    HeroRuns(zero, ShotCommand(CMD_SHOT, ShotRecord(0, 4)));
    ASSERT_TRUE(zero.Start());
    zero.Frames(2);
    EXPECT_EQ(zero.W().m_nShotSerial, 0);

    // A count of 1 plus a series of 30 gives the 31 shots checked below. A spread of −20 still
    // keeps every angle within ±20. More than five distinct angles show that the shots do not all
    // share one offset.
    cEdShot e = ShotRecord(1, 2);
    e.m_nSpread = -20;
    e.m_nSeries = 30;
    cArena spread;
    HeroRuns(spread, ShotCommand(CMD_SHOT, e));
    ASSERT_TRUE(spread.Start());
    spread.Frames(1);
    ASSERT_EQ(spread.W().m_shots.Size(), 31u);
    std::set<double> seen;
    for (double angle : Angles(spread.W())) {
        EXPECT_LE(std::fabs(angle), 20.0);
        seen.insert(angle);
    }
    EXPECT_GT(seen.size(), 5u) << "the spread draws different angles";
}

// With a range of 2, the expected step count is 4n: (32 − 16) dots at 4 / n dots a step. After 4n
// calls of StepShots the shot is alive at x = 300 − 16 = 284. Two more steps end it, unless
// m_bStayAtRangeEnd holds it at 284.
TEST(ShotFlight, RangeIsCoveredThenTheShotEndsOrStays) {
    for (int level : {1, 15}) {
        for (bool stay : {false, true}) {
            cArena a(level);
            ASSERT_TRUE(a.Start());
            const int n = a.W().Physics().nSubsteps;
            cEdShot e = ShotRecord();
            e.m_bRange = 1;
            e.m_nRange = 2;
            e.m_bStayAtRangeEnd = stay;
            cShotSeries series;
            series.nRange = 2;
            cShot* s = CreateShot(a.W(), a.Hero(), e, series, 300.0, 700.0, -4.0, 0.0);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->m_nRange, 4 * n) << "(32 - 16) / (4 / n)";
            for (int i = 0; i < 4 * n; ++i) StepShots(a.W());
            EXPECT_FALSE(s->m_bGone);
            EXPECT_NEAR(s->m_dX, 284.0, 1e-9);
            StepShots(a.W());
            StepShots(a.W());
            EXPECT_EQ(s->m_bGone != 0, !stay) << "level " << level;
            if (stay) EXPECT_NEAR(s->m_dX, 284.0, 1e-9);
        }
    }
}

// At 30 dots a frame the 16 dots of range are covered in under a frame. The test expects the range
// count to become 5 and the speed 16 / 5 = 3.2, so five equal parts make exactly the 16 dots.
TEST(ShotFlight, AShortRangeIsCoveredWithinOneFrame) {
    cArena a(15);
    ASSERT_TRUE(a.Start());
    cEdShot e = ShotRecord();
    e.m_bRange = 1;
    cShotSeries series;
    series.nRange = 2;
    // 30 dots a frame: the 16 dots of the range take less than a frame.
    cShot* s = CreateShot(a.W(), a.Hero(), e, series, 300.0, 700.0, -30.0, 0.0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_nRange, 5);
    EXPECT_NEAR(s->m_dVX, -16.0 / 5, 1e-12);
}

// The shot starts 64 above the walker, flying at +4 in x, and homes on the hero. With end 0 the
// velocity must be exactly unchanged after five steps; with end 10 the x velocity must have turned
// negative.
TEST(Orbits, HomingEndZeroNeverSteers) {
    for (int end : {0, 10}) {
        cArena a;
        a.Walker(10);
        ASSERT_TRUE(a.Start());
        cEdShot e = ShotRecord();
        e.m_nOrbit = 4;  // home in on the hero
        e.m_nOrbitParam[1] = static_cast<int16_t>(end);
        cShot* s = CreateShot(a.W(), a.Chara(0), e, cShotSeries{}, a.Chara(0).m_dX, a.Chara(0).m_dY - 64, 4.0, 0.0);
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < 5; ++i) StepShots(a.W());
        if (end == 0) {
            EXPECT_EQ(s->m_dVX, 4.0);
            EXPECT_EQ(s->m_dVY, 0.0);
        } else {
            EXPECT_LT(s->m_dVX, 0.0) << "it turned toward the hero";
        }
    }
}

// Orbit 8 with a speed parameter of 0 must leave the velocity and y untouched over ten steps. The
// first shot stays in the list and keeps stepping during the second part, but only w's y is
// tracked there.
TEST(Orbits, AWaveOfSpeedZeroFliesStraight) {
    cArena a;
    ASSERT_TRUE(a.Start());
    cEdShot e = ShotRecord();
    e.m_nOrbit = 8;
    e.m_nOrbitParam[0] = 4;
    e.m_nOrbitParam[1] = 0;
    cShot* s = CreateShot(a.W(), a.Hero(), e, cShotSeries{}, 300.0, 700.0, -4.0, 0.0);
    for (int i = 0; i < 10; ++i) StepShots(a.W());
    EXPECT_EQ(s->m_dVX, -4.0);
    EXPECT_EQ(s->m_dVY, 0.0);
    EXPECT_NEAR(s->m_dY, 700.0, 1e-12);

    // A moving wave swings sideways and comes back.
    e.m_nOrbitParam[1] = 6;  // a full swing in 60 frames
    cShot* w = CreateShot(a.W(), a.Hero(), e, cShotSeries{}, 300.0, 700.0, -4.0, 0.0);
    double lowest = 700.0, highest = 700.0;
    for (int i = 0; i < 60; ++i) {
        StepShots(a.W());
        lowest = std::min(lowest, w->m_dY);
        highest = std::max(highest, w->m_dY);
    }
    EXPECT_GT(highest - lowest, 100.0) << "about twice 64 dots";
    EXPECT_LT(highest - lowest, 160.0);
}

// Both ways of ending a character, KillChara and RemoveChara, must clear the shot's target serial
// at once, before any further frame. The three frames after that step a homing shot whose target
// has ended.
TEST(Orbits, TargetLinksEndWithTheTarget) {
    for (bool kill : {false, true}) {
        cArena a;
        a.Walker(10);
        ASSERT_TRUE(a.Start());
        cStageChara& t = a.Chara(0);
        a.Hero().m_nTargetSerial = t.m_nSerial;
        cEdShot e = ShotRecord();
        e.m_nOrbit = 6;  // home in on the target
        e.m_nOrbitParam[1] = 100;
        cShot* s = CreateShot(a.W(), a.Hero(), e, cShotSeries{}, 300.0, 700.0, -4.0, 0.0);
        ASSERT_EQ(s->m_nTargetSerial, t.m_nSerial);
        if (kill)
            a.W().KillChara(t);
        else
            a.W().RemoveChara(t);
        EXPECT_EQ(s->m_nTargetSerial, 0);
        a.Frames(3);  // steps on without its target
    }
}

// A pass group of 255 stops every shot and a matching group lets the shot through. Block mode 1
// passes blocks whatever the groups. The shot is made at rest at a point the test means to lie
// inside the placed block, so one step decides by overlap alone. m_bUserGroup = 0 makes the shot's
// own m_nGroup the one compared.
TEST(ShotFlight, BlocksStopShotsButTheirPassGroup) {
    struct Case {
        const char* what;
        int passGroup, shotGroup, blockMode;
        bool gone;
    } cases[] = {
        {"a solid block stops a shot", 255, 0, 0, true},
        {"the block lets its pass group through", 3, 3, 0, false},
        {"another group is stopped", 3, 0, 0, true},
        {"a shot that passes through blocks", 255, 0, 1, false},
    };
    for (const Case& c : cases) {
        cArena a;
        // The palette entry is changed before Block, because Block copies the entry into the
        // placement.
        a.t.stage.m_palette.vBlocks[1].m_nPassGroup = static_cast<uint8_t>(c.passGroup);
        a.t.Block(8, 10);
        ASSERT_TRUE(a.Start());
        cEdShot e = ShotRecord();
        e.m_bUserGroup = 0;
        e.m_nGroup = static_cast<uint8_t>(c.shotGroup);
        e.m_nBlockMode = static_cast<uint8_t>(c.blockMode);
        cShot* s = CreateShot(a.W(), a.Hero(), e, cShotSeries{}, (8 + 10) * 32.0 + 8, (10 + 10) * 32.0 + 8, 0.0, 0.0);
        StepShots(a.W());
        EXPECT_EQ(s->m_bGone != 0, c.gone) << c.what;
    }
}

// The sword type is appended to the harness database after Start and before the stroke is made.
// Each step places the stroke from its user: 24 to the left of a user facing left, and centred on
// the user's height less half the frame's height of 8. The step after the user is killed marks the
// stroke gone.
TEST(SwordStroke, FollowsItsUserAndEndsWithIt) {
    cArena a;
    a.Walker(10);
    ASSERT_TRUE(a.Start());
    cSwordTypeData sword;
    cSwordFrameData frame;
    frame.m_nWidth = 24;
    frame.m_nHeight = 8;
    frame.m_nTime = 10;
    sword.m_Frames.push_back(frame);
    a.h->db.m_SwordType.push_back(sword);
    cStageChara& user = a.Chara(0);
    cEdShot e = ShotRecord();
    cShot* s = CreateSwordStroke(a.W(), user, e);
    ASSERT_NE(s, nullptr);
    StepShots(a.W());
    EXPECT_EQ(s->m_dX, user.m_dX - 24) << "in front of a user facing left";
    EXPECT_EQ(s->m_dY, user.m_dY + user.m_nHeight / 2.0 - 4);
    a.W().KillChara(user);
    StepShots(a.W());
    EXPECT_TRUE(s->m_bGone);

    // A sword type the database does not have makes no stroke.
    e.m_nOrbit = 7;
    // Here m_nOrbit picks the sword type. 7 lies beyond the types the database holds, so no stroke
    // is made.
    EXPECT_EQ(CreateSwordStroke(a.W(), a.Hero(), e), nullptr);
}

// By the comment's count, two frames of time 1 last 7 frames each. The stroke is expected alive
// after 14 frames and gone at the 15th. Invincibility is set to 0, so only the stroke's
// once-per-character rule keeps the walker at 100 − 1 = 99 HP across all those overlapping frames.
TEST(SwordStroke, LastsItsFramesAndHitsEachCharacterOnce) {
    cArena a;
    a.Walker(3).m_nMaxHP = 100;
    ASSERT_TRUE(a.Start());
    cSwordTypeData sword;
    cSwordFrameData frame;
    frame.m_nWidth = 32;
    frame.m_nHeight = 32;
    frame.m_nTime = 1;  // 6 frames and one
    sword.m_Frames = {frame, frame};
    a.h->db.m_SwordType.push_back(sword);
    // nFacing is set before the stroke is made, since the stroke is laid out from its user's
    // facing.
    a.Hero().m_status.nFacing = 1;
    cEdShot e = ShotRecord();
    e.m_nDamage = 1;
    a.W().m_ctx.pWorking->m_nCharaInvincible = 0;
    ASSERT_NE(CreateSwordStroke(a.W(), a.Hero(), e), nullptr);
    a.Frames(14);
    EXPECT_EQ(a.W().m_shots.Size(), 1u);
    a.Frames(1);
    EXPECT_EQ(a.W().m_shots.Size(), 0u);
    EXPECT_EQ(a.Chara(0).m_status.nHP, 99);
}
