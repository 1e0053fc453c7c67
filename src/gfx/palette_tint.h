// The screen tint under the palette rules: every entry of the stage's base
// palette blended towards a colour, (colour x (256 - level) + base x level)
// / 256 per channel, then shown as the display palette.
#pragma once

#include <cstdint>

#include "gfx/graphics.h"

cColourTable BlendPalette(const cColourTable& base, int level, uint8_t red, uint8_t green, uint8_t blue);
