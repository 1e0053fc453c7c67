// The per-record operations: key repeat, one-shot buttons, keypad direction,
// the state history ring and the key run histories.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "input/player_input.h"

namespace {

cPlayerInput MenuRecord() {
    cPlayerInput p;
    p.SetRepeat(18, 6);
    p.InitButtonMap();
    return p;
}

// Feeds `frames` frames of raw directions through ApplyRepeat and returns the
// frames (1-based) on which `bit` was reported.
std::vector<int> ReportedFrames(cPlayerInput& p, uint16_t raw, uint16_t bit, int frames) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
        p.m_wDir = raw;
        p.ApplyRepeat();
        if (p.m_wDir & bit) out.push_back(f);
    }
    return out;
}

TEST(PlayerInputRepeat, HeldDirectionReportsFirstFrameThenFrom18Every6) {
    cPlayerInput p = MenuRecord();
    EXPECT_EQ(ReportedFrames(p, DIR_RIGHT, DIR_RIGHT, 40), (std::vector<int>{1, 18, 24, 30, 36}));
}

TEST(PlayerInputRepeat, AxesRepeatIndependently) {
    cPlayerInput p = MenuRecord();
    // Right held from frame 1; down joins on frame 10: each pair keeps its own count.
    std::vector<int> right, down;
    for (int f = 1; f <= 30; ++f) {
        p.m_wDir = f >= 10 ? (DIR_RIGHT | DIR_DOWN) : DIR_RIGHT;
        p.ApplyRepeat();
        if (p.m_wDir & DIR_RIGHT) right.push_back(f);
        if (p.m_wDir & DIR_DOWN) down.push_back(f);
    }
    EXPECT_EQ(right, (std::vector<int>{1, 18, 24, 30}));
    EXPECT_EQ(down, (std::vector<int>{10, 27}));
}

TEST(PlayerInputRepeat, ReleaseAndChangeRestartTheCount) {
    cPlayerInput p = MenuRecord();
    ReportedFrames(p, DIR_LEFT, DIR_LEFT, 20);
    // One frame released, then held again: reported at once, next at its 18th frame.
    ReportedFrames(p, 0, DIR_LEFT, 1);
    EXPECT_EQ(ReportedFrames(p, DIR_LEFT, DIR_LEFT, 18), (std::vector<int>{1, 18}));
    // Left to right without a gap is a change of the pair: reported at once.
    EXPECT_EQ(ReportedFrames(p, DIR_RIGHT, DIR_RIGHT, 2), (std::vector<int>{1}));
}

TEST(PlayerInputRepeat, DirectionLogKeepsPreviousRawDirections) {
    cPlayerInput p = MenuRecord();
    p.m_wDir = DIR_UP;
    p.ApplyRepeat();
    p.m_wDir = DIR_UP;
    p.ApplyRepeat();  // the repeat clears the reported bit but not the log
    EXPECT_EQ(p.m_wDir & DIR_UP, 0);
    EXPECT_EQ(p.m_wDirLog & 0xFF, (DIR_UP << 4) | DIR_UP);
}

TEST(PlayerInputRepeat, ZeroIntervalMeansNoRepeatInsteadOfADivisionByZero) {
    cPlayerInput p;
    p.SetRepeat(0, 0);
    EXPECT_EQ(ReportedFrames(p, DIR_LEFT, DIR_LEFT, 30), (std::vector<int>{1}));
}

// One frame of a menu with one-shot mask `mask`; returns the reported buttons.
uint16_t MenuFrame(cPlayerInput& p, uint16_t held, int mask) {
    p.m_wButton = held;
    p.MakeOneShot(mask);
    return p.m_wButton;
}

TEST(PlayerInputOneShot, HoldingZSelectsOnce) {
    cPlayerInput p = MenuRecord();
    EXPECT_EQ(MenuFrame(p, 1, 3), 1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(MenuFrame(p, 1, 3), 0);
    EXPECT_EQ(MenuFrame(p, 0, 3), 0);
    EXPECT_EQ(MenuFrame(p, 1, 3), 1);  // a new press
}

TEST(PlayerInputOneShot, SecondButtonWaitsUntilAllAreReleased) {
    cPlayerInput p = MenuRecord();
    EXPECT_EQ(MenuFrame(p, 1, 3), 1);  // Z
    EXPECT_EQ(MenuFrame(p, 3, 3), 0);  // Z + X: X is not reported
    EXPECT_EQ(MenuFrame(p, 2, 3), 0);  // Z let go, X still held
    EXPECT_EQ(MenuFrame(p, 0, 3), 0);  // all released: latch opens
    EXPECT_EQ(MenuFrame(p, 2, 3), 2);  // now X selects
}

TEST(PlayerInputOneShot, UnmaskedButtonsPassAndMaskZeroMeansAll) {
    cPlayerInput p = MenuRecord();
    // Button 3 is outside mask 3: reported every frame, and it does not hold the latch.
    EXPECT_EQ(MenuFrame(p, 1 | 4, 3), 1 | 4);
    EXPECT_EQ(MenuFrame(p, 1 | 4, 3), 4);
    EXPECT_EQ(MenuFrame(p, 4, 3), 4);

    cPlayerInput q = MenuRecord();
    EXPECT_EQ(MenuFrame(q, 0x80, 0), 0x80);
    EXPECT_EQ(MenuFrame(q, 0x80, 0), 0);
}

TEST(PlayerInputOneShot, FirstButtonInOrderWinsASimultaneousPress) {
    cPlayerInput p = MenuRecord();
    // Scanning stops at the first held button: the others keep their bits on
    // that frame, as the scan never reached them.
    EXPECT_EQ(MenuFrame(p, 2 | 8, 15), 2 | 8);
    EXPECT_EQ(MenuFrame(p, 2 | 8, 15), 0);
}

TEST(PlayerInputKeypad, DirectionWordsAndTheirKeypadNumbers) {
    struct Case {
        uint16_t dir;
        int keypad;
    } const cases[] = {
        {0, 5},  {DIR_LEFT, 4}, {DIR_RIGHT, 6}, {DIR_UP, 2}, {DIR_DOWN, 8}, {DIR_UP | DIR_LEFT, 1},
        {DIR_UP | DIR_RIGHT, 3}, {DIR_DOWN | DIR_LEFT, 7}, {DIR_DOWN | DIR_RIGHT, 9},
        // The word form lets left and up win their pairs.
        {DIR_LEFT | DIR_RIGHT, 4}, {DIR_UP | DIR_DOWN, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(KeypadDirection(c.dir), c.keypad) << "dir " << c.dir;
}

TEST(PlayerInputHistory, ValueHeldNFramesAgoAcrossRunBoundaries) {
    cPlayerInput p;
    p.ClearHistory();
    // Directions: 3 frames of 0, 2 of LEFT, 4 of UP (newest).
    std::vector<uint16_t> frames = {0, 0, 0, DIR_LEFT, DIR_LEFT, DIR_UP, DIR_UP, DIR_UP, DIR_UP};
    for (uint16_t d : frames) {
        p.m_wDir = d;
        p.m_wButton = d == DIR_UP ? 1 : 0;
        p.RecordHistory();
    }
    for (int back = 0; back < 9; ++back)
        EXPECT_EQ(p.HistoryValue(0, back), frames[frames.size() - 1 - back]) << "frames back " << back;
    EXPECT_EQ(p.HistoryValue(1, 3), 1);
    EXPECT_EQ(p.HistoryValue(1, 4), 0);
}

TEST(PlayerInputHistory, RingKeeps32RunsAndCountsSaturate) {
    cPlayerInput p;
    p.ClearHistory();
    // 40 alternating runs of one frame each: only the newest 32 remain.
    for (int i = 0; i < 40; ++i) {
        p.m_wDir = static_cast<uint16_t>(i % 2 ? DIR_RIGHT : DIR_LEFT);
        p.m_wButton = static_cast<uint16_t>(i);
        p.RecordHistory();
    }
    EXPECT_EQ(p.m_anHistoryNewest[1], 39 % 32);
    for (int back = 0; back < 32; ++back) EXPECT_EQ(p.HistoryValue(1, back), 39 - back);
    // Older than the ring: the walk stops after 32 steps back, where it started.
    EXPECT_EQ(p.HistoryValue(1, 32), 39);

    cPlayerInput q;
    q.m_aHistory[0][0] = cInputRun{DIR_DOWN, UINT32_MAX};
    q.m_wDir = DIR_DOWN;
    q.RecordHistory();
    EXPECT_EQ(q.m_aHistory[0][0].dwCount, UINT32_MAX);
    EXPECT_EQ(q.HistoryValue(0, INT_MAX), DIR_DOWN);
}

TEST(PlayerInputKeyRuns, NewestFirstRunsPerState) {
    cPlayerInput p;
    p.ResetKeyRuns();
    auto frame = [&](uint16_t dir, uint16_t buttons) {
        p.m_wDir = dir;
        p.m_wButton = buttons;
        p.UpdateKeyRuns();
    };
    frame(0, 0);
    frame(DIR_RIGHT, 1);
    frame(DIR_RIGHT, 1);
    frame(DIR_RIGHT | DIR_UP, 0);

    // State 2 (exactly right): released 1, held 2, released 1.
    const cKeyRun* right = p.m_aDirRuns[2];
    EXPECT_EQ(right[0].nHeld, 0);
    EXPECT_EQ(right[0].nLength, 1);
    EXPECT_EQ(right[1].nHeld, 1);
    EXPECT_EQ(right[1].nLength, 2);
    EXPECT_EQ(right[2].nHeld, 0);
    EXPECT_EQ(right[2].nLength, 1);
    EXPECT_EQ(right[3].nLength, 0);
    // State 7 (up-right) held now; state 9 (any direction) held 3 frames.
    EXPECT_EQ(p.m_aDirRuns[7][0].nHeld, 1);
    EXPECT_EQ(p.m_aDirRuns[9][0].nHeld, 1);
    EXPECT_EQ(p.m_aDirRuns[9][0].nLength, 3);
    // Button state 0 (no button) held now; button 1 held 2 frames before that.
    EXPECT_EQ(p.m_aButtonRuns[0][0].nHeld, 1);
    EXPECT_EQ(p.m_aButtonRuns[1][1].nHeld, 1);
    EXPECT_EQ(p.m_aButtonRuns[1][1].nLength, 2);
}

TEST(PlayerInputKeyRuns, ListKeeps32RunsAndLengthSaturates) {
    cPlayerInput p;
    p.ResetKeyRuns();
    for (int i = 0; i < 40; ++i) {
        p.m_wButton = static_cast<uint16_t>(i % 2);
        p.UpdateKeyRuns();
    }
    // The 40 alternations left 32 runs of length 1; the oldest ones dropped out.
    for (int r = 0; r < KEY_RUNS; ++r) {
        EXPECT_EQ(p.m_aButtonRuns[1][r].nLength, 1) << r;
        EXPECT_EQ(p.m_aButtonRuns[1][r].nHeld, (39 - r) % 2) << r;
    }
    p.m_aButtonRuns[1][0] = cKeyRun{1, INT_MAX};
    p.m_wButton = 1;
    p.UpdateKeyRuns();
    EXPECT_EQ(p.m_aButtonRuns[1][0].nLength, INT_MAX);

    p.ResetKeyRuns();
    for (const auto& history : p.m_aDirRuns)
        for (const cKeyRun& run : history) EXPECT_TRUE(run.nHeld == 0 && run.nLength == 0);
}

TEST(PlayerInputKeyRuns, HeldDirectionStateIndex) {
    EXPECT_EQ(HeldDirState(0), 0);
    EXPECT_EQ(HeldDirState(DIR_LEFT), 1);
    EXPECT_EQ(HeldDirState(DIR_DOWN | DIR_LEFT), 6);
    EXPECT_EQ(HeldDirState(DIR_DOWN | DIR_RIGHT), 8);
    EXPECT_EQ(HeldDirState(DIR_LEFT | DIR_RIGHT), 9);  // no exact state: "any direction"
}

TEST(PlayerInputReset, KeepsConfigurationAndJoystickPolling) {
    cPlayerInput p = MenuRecord();
    p.m_wDir = DIR_LEFT;
    p.m_wButton = 3;
    p.m_bOneShot = 1;
    p.m_bJoyPresent = 1;
    p.m_nKeypad = 4;
    p.RecordHistory();
    p.UpdateKeyRuns();
    p.Reset();
    EXPECT_EQ(p.m_wDir, 0);
    EXPECT_EQ(p.m_wButton, 0);
    EXPECT_EQ(p.m_bOneShot, 0);
    EXPECT_EQ(p.m_nKeypad, 5);
    EXPECT_EQ(p.m_aHistory[0][0].dwCount, 0u);
    EXPECT_EQ(p.m_aDirRuns[1][0].nLength, 0);
    EXPECT_EQ(p.m_nRepeatDelay, 18);
    EXPECT_EQ(p.m_awJoyMap[7], 0x80);
    EXPECT_EQ(p.m_bJoyPresent, 1);
}

}  // namespace
