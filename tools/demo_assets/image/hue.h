// A run of palette entries that shade one colour, darkest first.
#pragma once

#include <cstdint>

#include "image/palette.h"

namespace demo {

struct Hue {
    uint8_t first = 1;
    uint8_t count = 1;

    // Entry of a level (clamped to the run).
    uint8_t At(int level) const {
        if (level < 0) level = 0;
        if (level >= count) level = count - 1;
        return static_cast<uint8_t>(first + level);
    }
    int Top() const { return count - 1; }
};

inline Hue HueOf(Ramp ramp) { return ramp == kGreyDark ? Hue{1, 7} : Hue{static_cast<uint8_t>(ramp * 8), 8}; }
inline Hue GreyHue() { return Hue{1, 15}; }
inline Hue InkHue() { return Hue{17, 7}; }

}  // namespace demo
