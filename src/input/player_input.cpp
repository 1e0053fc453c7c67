/*
 * Implements a player record's per-frame processing: key repeat on directions, one-shot buttons, a
 * run-length history of past direction and button words, and per-state key run histories.
 * ApplyRepeat compares against the previous frame through m_wDirLog, so it must run once per frame
 * on freshly read directions. RecordHistory and UpdateKeyRuns likewise each advance one frame per
 * call. Reset restores the start state but keeps the repeat timing and the joystick map.
 */
#include "input/player_input.h"

#include <climits>
#include <cstring>

namespace {

// The direction word each exact direction state stands for (state 9, any
// direction, has none).
constexpr uint16_t kDirStateWord[KEY_DIR_STATES - 1] = {
    0,                    // 0 no direction
    DIR_LEFT,             // 1
    DIR_RIGHT,            // 2
    DIR_UP,               // 3
    DIR_DOWN,             // 4
    DIR_UP | DIR_LEFT,    // 5
    DIR_DOWN | DIR_LEFT,  // 6
    DIR_UP | DIR_RIGHT,   // 7
    DIR_DOWN | DIR_RIGHT, // 8
};

// One axis pair of the key repeat. `counter` counts the frames the pair has
// been held as it is now, the frame of the change being frame 1.
void RepeatPair(uint16_t& dir, uint16_t pairMask, bool changed, int& counter, int delay, int interval) {
    // A change of the pair's bits restarts the count and lets the new bits through on this frame.
    if (changed) {
        counter = 1;
        return;
    }
    if (counter < INT_MAX) ++counter;
    // An interval of 0 cannot divide; it means no repeat at all.
    bool due = interval > 0 && counter >= delay && counter % interval == 0;
    // With delay 18 and interval 6, a hold is reported on frames 1, 18, 24, 30, and so on. Every
    // other frame clears the pair's bits.
    if (!due) dir = static_cast<uint16_t>(dir & ~pairMask);
}

// The newest run sits at [0]. The same state lengthens it, while a change shifts the older runs
// down, drops the oldest, and starts a run of 1. A fresh history begins with an unheld zero-length
// run, so an unheld state first lengthens that run.
void PushKeyRun(cKeyRun (&runs)[KEY_RUNS], bool held) {
    int h = held ? 1 : 0;
    if (runs[0].nHeld == h) {
        if (runs[0].nLength < INT_MAX) ++runs[0].nLength;
        return;
    }
    std::memmove(&runs[1], &runs[0], sizeof(cKeyRun) * (KEY_RUNS - 1));
    runs[0] = cKeyRun{h, 1};
}

}  // namespace

// For example, DOWN|RIGHT gives 6 + 3 = 9 and UP|LEFT gives 4 - 3 = 1.
int KeypadDirection(uint16_t dir) {
    int pad = (dir & DIR_LEFT) ? 4 : (dir & DIR_RIGHT) ? 6 : 5;
    if (dir & DIR_UP)
        pad -= 3;
    else if (dir & DIR_DOWN)
        pad += 3;
    return pad;
}

bool DirStateHeld(int state, uint16_t dir) {
    uint16_t d = dir & 0xF;
    // State 9 matches any direction bits, including opposite pairs such as LEFT|RIGHT.
    if (state == KEY_DIR_STATES - 1) return d != 0;
    if (state < 0 || state >= KEY_DIR_STATES - 1) return false;
    return d == kDirStateWord[state];
}

bool ButtonStateHeld(int state, uint16_t buttons) {
    // State 0 means none of the eight buttons; bits above them are ignored.
    if (state == 0) return (buttons & 0xFF) == 0;
    if (state < 1 || state > INPUT_BUTTONS) return false;
    return (buttons & (1u << (state - 1))) != 0;
}

// Exact states are tested before 9, so LEFT|RIGHT gives 9 while UP|LEFT gives 5.
int HeldDirState(uint16_t dir) {
    for (int s = 0; s < KEY_DIR_STATES; ++s)
        if (DirStateHeld(s, dir)) return s;
    return 0;
}

// The raw bits are logged before RepeatPair may clear them, so the next frame compares against
// what was held rather than what was reported.
void cPlayerInput::ApplyRepeat() {
    uint16_t raw = m_wDir & 0xF;
    m_wDirLog = static_cast<uint16_t>((m_wDirLog << 4) | raw);
    uint16_t previous = (m_wDirLog >> 4) & 0xF;
    const uint16_t horizontal = DIR_LEFT | DIR_RIGHT, vertical = DIR_UP | DIR_DOWN;
    RepeatPair(m_wDir, horizontal, (raw & horizontal) != (previous & horizontal), m_nRepeatX, m_nRepeatDelay,
               m_nRepeatInterval);
    RepeatPair(m_wDir, vertical, (raw & vertical) != (previous & vertical), m_nRepeatY, m_nRepeatDelay,
               m_nRepeatInterval);
}

// Walks the masked buttons from the lowest. With the latch clear, the first held button sets the
// latch and leaves every bit as read, so buttons pressed together all report that frame. With the
// latch set, every masked bit is cleared.
void cPlayerInput::MakeOneShot(int mask) {
    uint16_t m = static_cast<uint16_t>(mask == 0 ? 0xFF : (mask & 0xFF));
    uint16_t heldAtStart = m_wButton & m;
    for (int i = 0; i < INPUT_BUTTONS; ++i) {
        uint16_t bit = static_cast<uint16_t>(1u << i);
        if (!(m & bit)) continue;
        if (m_bOneShot) {
            m_wButton = static_cast<uint16_t>(m_wButton & ~bit);
        } else if (m_wButton & bit) {
            // This press is reported; the latch keeps every masked button
            // quiet until all of them have been let go.
            m_bOneShot = 1;
            return;
        }
    }
    // The latch is released only on a frame when no masked button is held.
    if (heldAtStart)
        m_wButton = static_cast<uint16_t>(m_wButton & ~m);
    else
        m_bOneShot = 0;
}

// Each channel's current run is at index newest in a ring. An equal value adds a frame, and a new
// value advances newest and overwrites the oldest run. The mask keeps a stray index inside the
// ring.
void cPlayerInput::RecordHistory() {
    const uint16_t values[2] = {m_wDir, m_wButton};
    for (int ch = 0; ch < 2; ++ch) {
        int& newest = m_anHistoryNewest[ch];
        newest &= INPUT_HISTORY_RUNS - 1;
        cInputRun& run = m_aHistory[ch][newest];
        if (run.wValue == values[ch]) {
            if (run.dwCount < UINT32_MAX) ++run.dwCount;
        } else {
            newest = (newest + 1) % INPUT_HISTORY_RUNS;
            m_aHistory[ch][newest] = cInputRun{values[ch], 1};
        }
    }
}

// Any channel other than 1 reads directions. Suppose the runs, newest first, last 3 and then 5
// frames. For framesBack 4, k = 5 exceeds 3, leaving k = 2, which falls in the older run.
uint16_t cPlayerInput::HistoryValue(int channel, int framesBack) const {
    int ch = channel == 1 ? 1 : 0;
    int index = m_anHistoryNewest[ch] & (INPUT_HISTORY_RUNS - 1);
    // 64 bits: frames back + 1 must not overflow for any int.
    long long k = static_cast<long long>(framesBack) + 1;
    for (int step = 0; step < INPUT_HISTORY_RUNS; ++step) {
        const cInputRun& run = m_aHistory[ch][index];
        if (static_cast<long long>(run.dwCount) >= k) break;
        k -= run.dwCount;
        index = (index + INPUT_HISTORY_RUNS - 1) % INPUT_HISTORY_RUNS;
    }
    return m_aHistory[ch][index].wValue;
}

void cPlayerInput::ClearHistory() {
    for (auto& channel : m_aHistory)
        for (auto& run : channel) run = cInputRun{};
    m_anHistoryNewest[0] = m_anHistoryNewest[1] = 0;
}

void cPlayerInput::UpdateKeyRuns() {
    // Every state is pushed on every call, held or not, so all 19 histories stay aligned frame by
    // frame.
    for (int s = 0; s < KEY_DIR_STATES; ++s) PushKeyRun(m_aDirRuns[s], DirStateHeld(s, m_wDir));
    for (int s = 0; s < KEY_BUTTON_STATES; ++s) PushKeyRun(m_aButtonRuns[s], ButtonStateHeld(s, m_wButton));
}

void cPlayerInput::ResetKeyRuns() {
    for (auto& history : m_aDirRuns)
        for (auto& run : history) run = cKeyRun{};
    for (auto& history : m_aButtonRuns)
        for (auto& run : history) run = cKeyRun{};
}

void cPlayerInput::SetRepeat(int delay, int interval) {
    m_nRepeatDelay = delay;
    m_nRepeatInterval = interval;
}

void cPlayerInput::InitButtonMap() {
    // Identity map: for example, joystick bit 3 becomes button 4.
    for (int i = 0; i < INPUT_BUTTONS; ++i) m_awJoyMap[i] = static_cast<uint16_t>(1u << i);
}

void cPlayerInput::ResetState() {
    m_wDir = 0;
    m_wButton = 0;
    m_wDirLog = 0;
    m_nKeypad = 5;
    m_nRepeatX = 0;
    m_nRepeatY = 0;
    m_bOneShot = 0;
}

void cPlayerInput::Reset() {
    ResetState();
    ClearHistory();
    ResetKeyRuns();
}
