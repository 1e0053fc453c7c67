// Timing of the screen and character effects: values from start to end,
// the time counter, the slot's run modes, and the mending of parameters
// that could not run.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/log.h"
#include "stage/effects/chara_effect_state.h"
#include "stage/effects/effect_slot.h"
#include "stage/effects/scr_effect_state.h"
#include "support/temp_dir.h"

namespace {

// Copies up to five parameters and leaves the rest at their defaults; the first is the duration in
// tenths of a second.
cScrEffectData Scr(int kind, std::vector<int32_t> params) {
    cScrEffectData r;
    r.m_nKind = kind;
    for (size_t i = 0; i < params.size() && i < 5; ++i) r.m_nParam[i] = params[i];
    return r;
}

cCharaEffectData Chara(int kind, std::vector<int32_t> params) {
    cCharaEffectData r;
    r.m_nKind = kind;
    for (size_t i = 0; i < params.size() && i < 5; ++i) r.m_nParam[i] = params[i];
    return r;
}

// Advances the state n frames and ignores whether the run has ended.
template <class TState>
void StepTimes(TState& s, int n) {
    for (int i = 0; i < n; ++i) s.Step();
}

// Steps until the run ends; returns the number of steps taken.
template <class TState>
int StepsToEnd(TState s) {
    int steps = 0;
    while (!s.Step() && steps < 1000000) ++steps;
    return steps + 1;
}

struct cStartEndCase {
    int kind;
    std::vector<int32_t> params;  // duration, start, end, ...
};

// A run of d tenths draws d x 6 + 1 frames (start value first, end value
// last) and ends on the step after its last frame, for every kind that runs
// from a start value to an end value.
TEST(EffectTiming, StartToEndKindsRunTheirValueOverTheDuration) {
    // Every case lasts 10 tenths, or 60 frames, so 30 steps land halfway: the circle from 640 to 0
    // shows 320 there. After 60 steps the end value is shown without the run having ended, and
    // only the 61st step reports the end.
    const std::vector<cStartEndCase> screen = {
        {kScrSplitHorizontal, {10, 0, 640, 15}}, {kScrSplitVertical, {10, 0, 480, 20}},
        {kScrWaveHorizontal, {10, 0, 640, 4, 8}}, {kScrWaveVertical, {10, 0, 480, 4, 10}},
        {kScrRotate, {10, 0, 1440}},           {kScrCircle, {10, 640, 0, 8}},
        {kScrZoom, {10, 640, 1280}},           {kScrLens, {10, 1500, 5, 0, 0}},
        {kScrMosaic, {10, 1, 60}},
    };
    for (const cStartEndCase& c : screen) {
        SCOPED_TRACE(c.kind);
        cScrEffectState s = cScrEffectState::Prepare(Scr(c.kind, c.params), 1, false);
        double start = c.params[1], end = c.params[2];
        EXPECT_DOUBLE_EQ(s.Value(), start);
        StepTimes(s, 30);
        EXPECT_DOUBLE_EQ(s.Value(), start + (end - start) / 2);
        StepTimes(s, 30);
        EXPECT_DOUBLE_EQ(s.Value(), end);
        EXPECT_FALSE(s.Ended());
        EXPECT_TRUE(s.Step());
        EXPECT_DOUBLE_EQ(s.Value(), end);
    }
    const std::vector<cStartEndCase> chara = {
        {kCharaBurst, {5, 0, 32}},         {kCharaSplitHorizontal, {5, 0, 32, 4}}, {kCharaSplitVertical, {5, 0, 32, 4}},
        {kCharaWaveHorizontal, {5, 0, 32, 2, 2}}, {kCharaWaveVertical, {5, 0, 32, 2, 2}},
        {kCharaRotateA, {10, 0, 1440}},    {kCharaRotateB, {10, 0, 1440}},      {kCharaCardTurn, {10, 0, 256}},
        {kCharaCircle, {5, 32, 0, 2}},     {kCharaZoom, {10, 32, 64}},          {kCharaLens, {10, 100, 5, 0, 0}},
        {kCharaColourChange, {10, 1, 4, 16}}, {kCharaMosaic, {10, 1, 8}},       {kCharaBlur, {10, 1, 4}},
    };
    for (const cStartEndCase& c : chara) {
        SCOPED_TRACE(c.kind);
        cCharaEffectState s = cCharaEffectState::Prepare(Chara(c.kind, c.params), 1, false);
        // Durations differ per kind, so frames are derived: 5 tenths give 30, the halfway check
        // comes after 15 steps, and the 16 steps left include the one that reports the end.
        int frames = c.params[0] * 6;
        double start = c.params[1], end = c.params[2];
        EXPECT_DOUBLE_EQ(s.Value(), start);
        StepTimes(s, frames / 2);
        EXPECT_DOUBLE_EQ(s.Value(), start + (end - start) / 2);
        EXPECT_EQ(StepsToEnd(s), frames / 2 + 1);
    }
}

// A start equal to its end (the default colour change) still ends after its duration.
TEST(EffectTiming, AnEffectWhoseStartEqualsItsEndEnds) {
    // The run ends on time, even though the value never changes, with the same 61 steps as any
    // 10-tenth run.
    cCharaEffectState s = cCharaEffectState::Prepare(Chara(kCharaColourChange, {10, 1, 1, 16}), 1, false);
    EXPECT_EQ(StepsToEnd(s), 61);
}

// Move, shake and blink, and the character's blink and translucency, count
// time in tenths of a second instead.
TEST(EffectTiming, TimeCountingKinds) {
    // After 30 frames the value is 5.0, half of the 10-tenth duration counted in tenths; the run
    // still ends after 61 steps.
    for (int kind : {kScrMove, kScrShakeHorizontal, kScrShakeVertical, kScrBlink}) {
        cScrEffectState s = cScrEffectState::Prepare(Scr(kind, {10, 4, 4, 4, 4}), 1, false);
        StepTimes(s, 30);
        EXPECT_DOUBLE_EQ(s.Value(), 5.0) << kind;
        EXPECT_EQ(StepsToEnd(cScrEffectState::Prepare(Scr(kind, {10, 4, 4, 4, 4}), 1, false)), 61) << kind;
    }
    for (int kind : {kCharaBlink, kCharaTranslucent}) {
        // Six frames make one tenth, so the value reads 1.0.
        cCharaEffectState s = cCharaEffectState::Prepare(Chara(kind, {10, 2}), 1, false);
        StepTimes(s, 6);
        EXPECT_DOUBLE_EQ(s.Value(), 1.0) << kind;
        EXPECT_EQ(StepsToEnd(cCharaEffectState::Prepare(Chara(kind, {10, 2}), 1, false)), 61) << kind;
    }
}

TEST(EffectTiming, MoveGoesFromItsStartPointToItsEndPoint) {
    // The parameters are duration, start x, start y, end x and end y; x passes 0 halfway between
    // -640 and 640.
    cScrEffectState s = cScrEffectState::Prepare(Scr(kScrMove, {10, -640, 100, 640, -381}), 1, false);
    EXPECT_EQ(s.MoveX(), -640);
    EXPECT_EQ(s.MoveY(), 100);
    StepTimes(s, 30);
    EXPECT_EQ(s.MoveX(), 0);
    EXPECT_EQ(s.MoveY(), -140);  // 100 - 481 / 2, truncated towards zero
    StepTimes(s, 30);
    EXPECT_EQ(s.MoveX(), 640);
    EXPECT_EQ(s.MoveY(), -381);
}

// Amplitude 4, one count over 60 frames: a triangle 0 -> 4 -> 0 -> -4 -> 0,
// travelling 16 dots in 60 frames, truncated towards zero.
TEST(EffectTiming, ShakeOffsetIsATriangleOfFourAmplitudesPerCount) {
    // Sixteen dots in 60 frames: frame 7 has travelled 1.87 dots, giving 1, and frame 20 has
    // travelled 5.33, giving 4 - 1.33 = 2.67, which truncates to 2.
    const struct {
        int frame, offset;
    } table[] = {{0, 0}, {7, 1}, {15, 4}, {20, 2}, {30, 0}, {40, -2}, {45, -4}, {50, -2}, {60, 0}};
    for (int kind : {kScrShakeHorizontal, kScrShakeVertical}) {
        for (const auto& row : table) {
            cScrEffectState s = cScrEffectState::Prepare(Scr(kind, {10, 4, 1}), 1, false);
            StepTimes(s, row.frame);
            EXPECT_EQ(s.ShakeOffset(), row.offset) << kind << " frame " << row.frame;
        }
    }
    // Three counts: three trips; the offset is back at 0 at each trip's end.
    cScrEffectState s = cScrEffectState::Prepare(Scr(kScrShakeHorizontal, {10, 8, 3}), 1, false);
    StepTimes(s, 5);
    EXPECT_EQ(s.ShakeOffset(), 8);
    StepTimes(s, 15);
    EXPECT_EQ(s.ShakeOffset(), 0);
}

// With interval 10, frames 0 to 9 are shown, 10 to 19 hidden, and so on; translucency runs in the
// opposite phase. Each check reads the state before stepping, across frames 0 to 60.
TEST(EffectTiming, BlinkAndTranslucencyAlternateEveryInterval) {
    cScrEffectState blink = cScrEffectState::Prepare(Scr(kScrBlink, {10, 10}), 1, false);
    cCharaEffectState chara = cCharaEffectState::Prepare(Chara(kCharaBlink, {10, 10}), 1, false);
    cCharaEffectState half = cCharaEffectState::Prepare(Chara(kCharaTranslucent, {10, 10}), 1, false);
    for (int frame = 0; frame <= 60; ++frame) {
        bool hidden = (frame / 10) % 2 == 1;
        EXPECT_EQ(blink.BlinkHidden(), hidden) << frame;
        EXPECT_EQ(chara.BlinkHidden(), hidden) << frame;
        EXPECT_EQ(half.TranslucentNow(), !hidden) << frame;
        blink.Step();
        chara.Step();
        half.Step();
    }
}

TEST(EffectTiming, WavePhaseMovesOneDegreePerFrameAndWraps) {
    // A duration of 100 tenths, or 600 frames, keeps the run going through all 400 steps, so only
    // the phase wraps: 359 then 0 at the 360th frame.
    cScrEffectState s = cScrEffectState::Prepare(Scr(kScrWaveHorizontal, {100, 0, 640, 4, 8}), 1, false);
    StepTimes(s, 359);
    EXPECT_EQ(s.WavePhase(), 359);
    s.Step();
    EXPECT_EQ(s.WavePhase(), 0);
    StepTimes(s, 40);
    EXPECT_EQ(s.WavePhase(), 40);
}

// ---- slots ----

class EffectSlots : public ::testing::Test {
protected:
    // Each backward entry is the reverse of the forward entry at the same index, so a slot can run
    // either direction by entry number.
    void SetUp() override {
        // Entry 0 is none; entry 1 a rotation 0 -> 90 over one tenth (6 frames).
        std::vector<cCharaEffectData> forward = {Chara(0, {}), Chara(kCharaRotateA, {1, 0, 90})};
        std::vector<cCharaEffectData> backward;
        for (const cCharaEffectData& r : forward) backward.push_back(ReversedCharaEffect(r));
        table.Prepare(forward, backward);
    }
    // Steps until the slot finishes; the values shown on the way.
    std::vector<double> Run(cEffectSlot<cCharaEffectState>& slot, int limit = 100) {
        std::vector<double> shown;
        for (int i = 0; i < limit && slot.Active(); ++i) {
            shown.push_back(slot.m_State.Value());
            slot.Step(table);
        }
        return shown;
    }
    cPreparedEffects<cCharaEffectState> table;
};

TEST_F(EffectSlots, RunModes) {
    // The 90 degrees over 6 frames rise by 15 per frame, giving 7 values with both ends included;
    // back and forth plays the 7 up and then the 7 down.
    const std::vector<double> up = {0, 15, 30, 45, 60, 75, 90};
    const std::vector<double> down = {90, 75, 60, 45, 30, 15, 0};
    cEffectSlot<cCharaEffectState> slot;
    slot.Start(table, 1, kRunForward, false);
    EXPECT_EQ(Run(slot), up);
    slot.Start(table, 1, kRunBackward, false);
    EXPECT_EQ(Run(slot), down);
    slot.Start(table, 1, kRunBackAndForth, false);
    std::vector<double> both = up;
    both.insert(both.end(), down.begin(), down.end());
    EXPECT_EQ(Run(slot), both);
}

TEST_F(EffectSlots, FinishingIsReportedOnceAndRepeatNeverFinishes) {
    cEffectSlot<cCharaEffectState> slot;
    slot.Start(table, 1, kRunForward, false);
    int finished = 0;
    // Over 20 steps of a 6-frame run, Step returns true only on the step that finishes and false
    // for an inactive slot afterwards.
    for (int i = 0; i < 20; ++i) finished += slot.Step(table) ? 1 : 0;
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(slot.Active());

    for (int mode : {kRunForward, kRunBackward, kRunBackAndForth}) {
        slot.Start(table, 1, mode, true);
        std::vector<double> shown = Run(slot, 70);
        EXPECT_TRUE(slot.Active()) << mode;
        ASSERT_EQ(shown.size(), 70u);
        // Forward and backward start again from their start; back-and-forth turns.
        double second = mode == kRunBackward ? 90 : mode == kRunForward ? 0 : 90;
        EXPECT_EQ(shown[7], second) << mode;
        EXPECT_EQ(shown[14], mode == kRunBackward ? 90 : 0) << mode;
    }
}

TEST_F(EffectSlots, EntryZeroShowsNothingAndEndsARunningEffect) {
    cEffectSlot<cCharaEffectState> slot;
    slot.Start(table, 1, kRunForward, true);
    ASSERT_TRUE(slot.Active());
    // Starting entry 0 replaces the repeating rotation and leaves the slot inactive, so a
    // following Step reports no finish.
    slot.Start(table, 0, kRunForward, false);
    EXPECT_FALSE(slot.Active());
    EXPECT_FALSE(slot.Step(table));
}

// The stage's state hash walks every member through VisitState.
TEST_F(EffectSlots, VisitStateReachesTheClockAndTheRunMode) {
    // The slot is taken by value so visiting leaves the test's slots as they are; each member is
    // recorded as a number, so any differing member changes the list.
    auto visit = [](cEffectSlot<cCharaEffectState> slot) {
        std::vector<long long> seen;
        auto v = [&seen](auto& member) { seen.push_back(static_cast<long long>(member)); };
        slot.VisitState(v);
        return seen;
    };
    cEffectSlot<cCharaEffectState> a, b;
    a.Start(table, 1, kRunForward, false);
    b.Start(table, 1, kRunForward, false);
    EXPECT_EQ(visit(a), visit(b));
    b.Step(table);
    // One step separates the clocks, and a restart backwards differs from the forward slot through
    // its run mode.
    EXPECT_NE(visit(a), visit(b));
    b.Start(table, 1, kRunBackward, false);
    EXPECT_NE(visit(a), visit(b));
}

// ---- parameters that could not run ----

class EffectParamMends : public ::testing::Test {
protected:
    // The report log goes to the temporary directory so that LogLines can count the lines that the
    // mends write.
    void SetUp() override { ASSERT_TRUE(ReportLogOpen(dir / "Report_Game.txt")); }
    std::vector<std::string> LogLines() {
        std::ifstream in(dir / "Report_Game.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    TempDir dir;
};

TEST_F(EffectParamMends, ZerosThatWouldDivideOrNeverEndAreRaisedWithOneLineEach) {
    std::vector<cScrEffectData> screen = {
        Scr(0, {}),
        Scr(kScrSplitHorizontal, {0, 0, 640, 0}),   // duration and divisions
        Scr(kScrWaveVertical, {10, 0, 480, 4, 0}),  // roughness
        Scr(kScrBlink, {10, 0}),                    // interval
        Scr(kScrCircle, {-5, 640, 0, 0}),           // duration and roughness
        Scr(kScrMosaic, {10, 0, 0}),                // both strengths
    };
    std::vector<cScrEffectData> back;
    for (const cScrEffectData& r : screen) back.push_back(ReversedScrEffect(r));
    cPreparedEffects<cScrEffectState> table;
    table.Prepare(screen, back);
    // Per the comments above, entries 1 to 5 mend 2, 1, 1, 2 and 2 parameters, which adds up to 8
    // lines.
    EXPECT_EQ(LogLines().size(), 8u);

    EXPECT_EQ(table.Forward(1).m_nParam[0], 1);
    EXPECT_EQ(table.Forward(1).m_nParam[3], 1);
    // The duration raised from 0 to 1 tenth gives 6 frames plus the step that reports the end.
    EXPECT_EQ(StepsToEnd(table.Forward(1)), 7);
    EXPECT_EQ(table.Forward(2).m_nParam[4], 1);
    EXPECT_EQ(table.Forward(3).m_nParam[1], 1);
    EXPECT_EQ(table.Forward(4).m_nParam[0], 1);
    EXPECT_EQ(table.Forward(4).m_nParam[3], 1);
    EXPECT_EQ(table.Forward(5).m_nParam[1], 1);
    EXPECT_EQ(table.Backward(5).m_nParam[2], 1);
    std::vector<std::string> lines = LogLines();
    // The first line names the entry, the parameter's label, and its change from 0 to 1.
    EXPECT_NE(lines[0].find("screen effect 1"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("実行時間(1/10s)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("0 -> 1"), std::string::npos) << lines[0];

    std::vector<cCharaEffectData> chara = {
        Chara(kCharaSplitVertical, {5, 0, 32, 0}),   Chara(kCharaWaveHorizontal, {5, 0, 32, 2, 0}),
        Chara(kCharaBlink, {10, 0}),                 Chara(kCharaCircle, {5, 32, 0, 0}),
        Chara(kCharaColourChange, {10, 0, 4, 16}),   Chara(kCharaTranslucent, {10, -3}),
        Chara(kCharaMosaic, {0, 1, 0}),              Chara(kCharaBlur, {10, 0, 0}),  // a blur of 0 runs as it is
    };
    std::vector<cCharaEffectData> charaBack;
    for (const cCharaEffectData& r : chara) charaBack.push_back(ReversedCharaEffect(r));
    cPreparedEffects<cCharaEffectState> charaTable;
    charaTable.Prepare(chara, charaBack);
    // Split, wave, blink, circle, colour change and translucency each mend one parameter, and the
    // mosaic mends two, for 8 more lines; a translucency interval of -3 is raised to 1 as well.
    EXPECT_EQ(LogLines().size(), 8u + 8u);
    EXPECT_EQ(charaTable.Forward(0).m_nParam[3], 1);
    EXPECT_EQ(charaTable.Forward(1).m_nParam[4], 1);
    EXPECT_EQ(charaTable.Forward(2).m_nParam[1], 1);
    EXPECT_EQ(charaTable.Forward(4).m_nParam[1], 1);
    EXPECT_EQ(charaTable.Forward(5).m_nParam[1], 1);
    EXPECT_EQ(charaTable.Forward(6).m_nParam[0], 1);
    EXPECT_EQ(charaTable.Forward(6).m_nParam[2], 1);
    EXPECT_EQ(charaTable.Forward(7).m_nParam[1], 0);
}

// The same list is given as both forward and backward entries here, not reversed copies.
TEST_F(EffectParamMends, AbsurdValuesAreBoundedAndUnknownKindsShowNothing) {
    std::vector<cScrEffectData> screen = {Scr(kScrShakeHorizontal, {2000000000, 2000000000, 2000000000}),
                                          Scr(99, {10}), Scr(-1, {10})};
    cPreparedEffects<cScrEffectState> table;
    table.Prepare(screen, screen);
    cScrEffectState shake = table.Forward(0);
    // Values of two billion are cut to kEffectParamBound, and the shake offset stays within that
    // bound even after 12345 steps.
    EXPECT_EQ(shake.m_nParam[1], kEffectParamBound);
    StepTimes(shake, 12345);
    EXPECT_LE(shake.ShakeOffset(), kEffectParamBound);
    EXPECT_GE(shake.ShakeOffset(), -kEffectParamBound);
    // Kinds 99 and -1 are unknown, so their prepared states show nothing.
    EXPECT_TRUE(table.Forward(1).IsNone());
    EXPECT_TRUE(table.Forward(2).IsNone());
    EXPECT_EQ(LogLines().size(), 5u);
}

}  // namespace
