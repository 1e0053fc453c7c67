// One player's controls as the game sees them each frame: direction and
// button bits, the numeric-keypad direction, a short history of states, the
// menu helpers (key repeat, one-shot buttons) and the key run histories that
// the key conditions of flows read.
#pragma once

#include <cstdint>

// Direction bits.
constexpr uint16_t DIR_LEFT = 1, DIR_RIGHT = 2, DIR_UP = 4, DIR_DOWN = 8;

constexpr int INPUT_BUTTONS = 8;          // buttons 1..8 are bits 0..7
constexpr int INPUT_HISTORY_RUNS = 32;    // runs per state-history channel
constexpr int KEY_RUNS = 32;              // runs per key run history
constexpr int KEY_DIR_STATES = 10;        // 0 none, 1..8 exact directions, 9 any direction
constexpr int KEY_BUTTON_STATES = 9;      // 0 no button, 1..8 button n

// One run of the state history: a value held for a number of frames.
struct cInputRun {
    uint16_t wValue = 0;
    uint32_t dwCount = 0;
};

// One run of a key run history: held (1) or not (0) for a number of frames.
struct cKeyRun {
    int nHeld = 0;
    int nLength = 0;
};

class cPlayerInput {
public:
    uint16_t m_wDir = 0;      // DIR_* bits
    uint16_t m_wButton = 0;   // bit i = button i+1
    // Shifted left by 4 every ApplyRepeat with the raw directions in the low
    // 4 bits, so bits 4..7 hold the previous frame's raw directions.
    uint16_t m_wDirLog = 0;
    // State history: channel 0 directions, 1 buttons; a ring of runs each.
    cInputRun m_aHistory[2][INPUT_HISTORY_RUNS] = {};
    int m_anHistoryNewest[2] = {0, 0};
    int m_nKeypad = 5;        // 5 neutral, 4 left, 6 right, 8 down, 2 up, ...
    int m_nRepeatX = 0;       // frames the horizontal pair has been held
    int m_nRepeatY = 0;
    int m_nRepeatDelay = 0;
    int m_nRepeatInterval = 0;
    // Button i+1 is set when the joystick's button word has any bit of mask i.
    uint16_t m_awJoyMap[INPUT_BUTTONS] = {};
    int m_bJoyPresent = 0;
    int m_nJoyRetry = 0;      // frames until a missing joystick is polled again
    int m_bOneShot = 0;       // the one-shot latch of MakeOneShot
    // Key run histories, newest run first.
    cKeyRun m_aDirRuns[KEY_DIR_STATES][KEY_RUNS] = {};
    cKeyRun m_aButtonRuns[KEY_BUTTON_STATES][KEY_RUNS] = {};

    // Menus, every frame: a held direction is reported on its first frame and
    // then on frames delay, delay + interval, ... of the hold.
    void ApplyRepeat();
    // Menus, every frame: each press of a button in `mask` (0 = all eight) is
    // reported once, and no other masked button until all are released.
    void MakeOneShot(int mask);

    // The stage, once per frame: extends the state history.
    void RecordHistory();
    // The state of `channel` (0 directions, 1 buttons) held `framesBack` frames ago.
    uint16_t HistoryValue(int channel, int framesBack) const;
    void ClearHistory();

    // The stage, once per frame after reading: extends the key run histories.
    void UpdateKeyRuns();
    void ResetKeyRuns();

    void SetRepeat(int delay, int interval);
    // Joystick button i (bit i) becomes button i+1.
    void InitButtonMap();

    // Clears what one frame read or the menu helpers left behind: directions,
    // buttons, keypad, direction log, repeat counters and the one-shot latch.
    // Configuration (repeat timing, joystick map) and joystick polling stay.
    void ResetState();
    // ResetState, ClearHistory and ResetKeyRuns: the record as a stage starts it.
    void Reset();
};

// 4 if left, else 6 if right, else 5; then -3 if up, else +3 if down.
int KeypadDirection(uint16_t dir);

// Whether direction state `state` (0..9) or button state (0..8) is held by
// these bits (the rules of the key run histories).
bool DirStateHeld(int state, uint16_t dir);
bool ButtonStateHeld(int state, uint16_t buttons);

// The first direction state (0..9) that the bits hold: 0 for no direction,
// 9 for a combination that is none of the eight exact ones.
int HeldDirState(uint16_t dir);
