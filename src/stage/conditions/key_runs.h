// The player's key run histories as the stage keeps them: for each of the
// ten direction states and nine button states, the last 32 runs of "held"
// and "not held" with their lengths in frames, newest first. The stage
// extends them once per play frame from the input the hero gets (the states
// are held by the rules of the input layer); the key conditions of flows
// read them, and they belong to the stage's state.
#pragma once

#include <cstdint>

#include "input/player_input.h"

constexpr int KEY_RUN_COUNT = KEY_RUNS;
// Key k of a history or a key condition: 0..9 the direction states (0 none,
// 1..8 the exact directions, 9 any), 10..18 the button states (0 none, 1..8).
constexpr int KEY_STATES = KEY_DIR_STATES + KEY_BUTTON_STATES;

struct cKeyRunEntry {
    int32_t nHeld = 0;
    int32_t nLength = 0;
};

class cKeyRunHistory {
public:
    // Key k: 0..9 the direction states, 10..18 the button states.
    cKeyRunEntry m_aRuns[KEY_STATES][KEY_RUN_COUNT] = {};

    void Reset();
    // One frame of input: direction bits (1 left, 2 right, 4 up, 8 down) and button bits.
    void Update(uint16_t dir, uint16_t buttons);
    const cKeyRunEntry& Run(int key, int run) const;

    template <class V>
    void VisitState(V& v) {
        for (auto& runs : m_aRuns)
            for (cKeyRunEntry& r : runs) {
                v("held", r.nHeld);
                v("length", r.nLength);
            }
    }
};
