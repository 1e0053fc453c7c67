// The demo game's one colour table. Every picture is drawn in these 256
// entries, so the game keeps one look; "bmp/plt/Palette.bmp" publishes it.
#pragma once

#include <array>
#include <cstdint>

namespace demo {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

using Palette = std::array<Rgb, 256>;

// The palette, built once.
const Palette& GamePalette();

// Entry 0 is the transparent colour (the runtime keys on it).
constexpr uint8_t kClear = 0;
constexpr Rgb kClearRgb{255, 0, 255};

// Fixed entries the runtime itself uses.
constexpr uint8_t kBlack = 16;       // world-map and stage background fill, view mask
constexpr uint8_t kInk = 17;         // outline colour of sprites
constexpr uint8_t kFrameCream = 240; // frame of message windows
constexpr uint8_t kTextWhite = 241;  // text colour of the three fonts

// Eight-step colour ramps, darkest first; ramp r occupies entries 8r .. 8r+7.
enum Ramp : uint8_t {
    kGreyDark = 0,   // 1..7 (entry 0 is the transparent colour)
    kGreyLight = 1,  // 8..15
    kInkRamp = 2,    // 16 black, 17..23 ink to dusk
    kNight = 3,
    kSky = 4,
    kWater = 5,
    kIce = 6,
    kPurple = 7,
    kGrass = 8,
    kForest = 9,
    kLime = 10,
    kPine = 11,
    kDirt = 12,
    kWood = 13,
    kSkin = 14,
    kSand = 15,
    kRed = 16,
    kOrange = 17,
    kGold = 18,
    kPink = 19,
    kStone = 20,
    kSlate = 21,
    kBrick = 22,
    kFire = 23,
    kViolet = 24,
    kRoyal = 25,
    // 208..239: eight groups of four pulsing colours (collision-box display)
    kUiRamp = 30,    // 240 frame, 241 text, 242..245 window navy, 246 pale, 247 gold
    kCrimson = 31,
};

// Entry of shade `level` (0 darkest .. 7 lightest, clamped) of a ramp.
inline uint8_t Shade(Ramp ramp, int level) {
    if (level < 0) level = 0;
    if (level > 7) level = 7;
    int index = ramp * 8 + level;
    return static_cast<uint8_t>(index == 0 ? 1 : index);  // never the transparent entry
}

// The fifteen greys 1..15 as one ramp (0 darkest .. 14 white).
inline uint8_t Grey(int level) {
    if (level < 0) level = 0;
    if (level > 14) level = 14;
    return static_cast<uint8_t>(1 + level);
}

// Entry of group c (0..7) of the pulsing collision-box colours, step k (0..3).
inline uint8_t BoxColour(int group, int step) { return static_cast<uint8_t>(208 + 4 * group + step); }

constexpr uint8_t kNavy0 = 242, kNavy1 = 243, kNavy2 = 244, kNavy3 = 245;
constexpr uint8_t kPaleYellow = 246, kTitleGold = 247;

// Ramp and level of an entry, for shading an existing pixel lighter or darker.
inline int RampOf(uint8_t index) { return index / 8; }
inline int LevelOf(uint8_t index) { return index % 8; }
uint8_t Lighter(uint8_t index, int steps = 1);
uint8_t Darker(uint8_t index, int steps = 1);

}  // namespace demo
