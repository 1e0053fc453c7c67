// Player 1's controls for one stage frame, as plain bits: the scene fills
// it from its input record.
#pragma once

#include <cstdint>

struct cStageInput {
    uint16_t wDir = 0;      // 1 left, 2 right, 4 up, 8 down
    uint16_t wButton = 0;   // bit i = button i + 1

    bool operator==(const cStageInput&) const = default;
    template <class V>
    void VisitState(V& v) {
        v("dir", wDir);
        v("button", wButton);
    }
};
