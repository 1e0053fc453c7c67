/*
 * Keeps each key's run history. Every frame, Update either lengthens the newest run or starts a
 * new one, shifting older runs back and dropping the oldest. Run reads one entry with clamped
 * indices.
 */
#include "stage/conditions/key_runs.h"

#include <climits>

#include "input/player_input.h"

void cKeyRunHistory::Reset() {
    for (auto& runs : m_aRuns)
        for (cKeyRunEntry& r : runs) r = cKeyRunEntry{};
}

void cKeyRunHistory::Update(uint16_t dir, uint16_t buttons) {
    for (int k = 0; k < KEY_STATES; ++k) {
        const int held = (k < KEY_DIR_STATES ? DirStateHeld(k, dir)
                                                   : ButtonStateHeld(k - KEY_DIR_STATES, buttons))
                             ? 1
                             : 0;
        cKeyRunEntry* runs = m_aRuns[k];
        if (runs[0].nHeld == held) {
            // A run that stays in one state grows up to INT_MAX and stops there.
            if (runs[0].nLength < INT_MAX) ++runs[0].nLength;
            continue;
        }
        for (int i = KEY_RUN_COUNT - 1; i > 0; --i) runs[i] = runs[i - 1];
        runs[0] = cKeyRunEntry{held, 1};
    }
}

const cKeyRunEntry& cKeyRunHistory::Run(int key, int run) const {
    // Out-of-range keys and runs clamp to the nearest valid entry instead of failing.
    if (key < 0) key = 0;
    if (key >= KEY_STATES) key = KEY_STATES - 1;
    if (run < 0) run = 0;
    if (run >= KEY_RUN_COUNT) run = KEY_RUN_COUNT - 1;
    return m_aRuns[key][run];
}
