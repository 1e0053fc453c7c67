/*
 * Tints a palette by blending every entry towards one colour: level 0 gives the colour itself, 256
 * leaves the entry unchanged, and other levels are clamped into that range.
 */
#include "gfx/palette_tint.h"

#include <algorithm>

cColourTable BlendPalette(const cColourTable& base, int level, uint8_t red, uint8_t green, uint8_t blue) {
    const int l = std::clamp(level, 0, 256);
    // For example, colour 255, entry 0 and level 128 give (255 * 128 + 0) / 256 = 127.
    auto mix = [l](int colour, int entry) { return static_cast<uint8_t>((colour * (256 - l) + entry * l) / 256); };
    cColourTable out = base;
    for (PALETTEENTRY& e : out) {
        e.peRed = mix(red, e.peRed);
        e.peGreen = mix(green, e.peGreen);
        e.peBlue = mix(blue, e.peBlue);
    }
    return out;
}
