/*
 * Builds the game palette once on first use and hands it out by reference, while Lighter and
 * Darker step an index along the shade run it belongs to. Index 0 is the transparent colour, 1 to
 * 15 form a grey run and 17 to 23 a dark ink run. Most other groups of eight are ramps filled by
 * PutRamp, 208 to 239 hold eight groups of four pulsing colours, and a few named entries and one
 * more ramp are set last.
 */
#include "image/palette.h"

namespace demo {
namespace {

Rgb Mix(Rgb a, Rgb b, double t) {
    // Blends each channel linearly and rounds to nearest, so t = 0 gives a and t = 1 gives b.
    auto ch = [t](int x, int y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

// Eight shades through a shadow, a base and a highlight colour; the hue of the
// anchors shifts along the ramp (cool shadows, warm lights) as painters do.
void PutRamp(Palette& p, int ramp, Rgb dark, Rgb mid, Rgb light) {
    for (int i = 0; i < 8; ++i) {
        // Entries 0 to 3 blend dark toward mid at 0, 2/7, 4/7 and 6/7, and entries 4 to 7 blend
        // mid toward light. Entry 0 is exactly dark and entry 7 exactly light, but mid itself
        // never appears exactly.
        double t = i / 7.0;
        p[ramp * 8 + i] = t < 0.5 ? Mix(dark, mid, t * 2.0) : Mix(mid, light, (t - 0.5) * 2.0);
    }
}

Palette Build() {
    Palette p{};
    p[0] = kClearRgb;
    for (int i = 1; i < 16; ++i) {
        // Slightly blue greys read better next to the warm sprites.
        int v = (i - 1) * 255 / 14;
        // v runs from 0 to 255 over entries 1 to 15 in integer steps, and blue is raised 6% of the
        // way toward 255, so entry 1 is (0, 0, 15).
        p[i] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v + (255 - v) * 6 / 100)};
    }
    p[15] = {255, 255, 255};
    p[16] = {0, 0, 0};
    // Seven steps from the first colour to the second, so 17 is exactly the first and 23 exactly
    // the second.
    for (int i = 17; i < 24; ++i) p[i] = Mix({18, 14, 34}, {88, 84, 128}, (i - 17) / 6.0);
    PutRamp(p, kNight, {12, 14, 38}, {40, 52, 112}, {112, 134, 210});
    PutRamp(p, kSky, {44, 78, 160}, {92, 154, 232}, {214, 240, 255});
    PutRamp(p, kWater, {12, 44, 84}, {32, 122, 168}, {156, 232, 240});
    PutRamp(p, kIce, {46, 88, 142}, {124, 192, 232}, {242, 255, 255});
    PutRamp(p, kPurple, {40, 20, 72}, {114, 62, 166}, {222, 184, 250});
    PutRamp(p, kGrass, {22, 58, 42}, {74, 162, 52}, {204, 242, 122});
    PutRamp(p, kForest, {10, 34, 32}, {32, 92, 56}, {112, 172, 94});
    PutRamp(p, kLime, {52, 62, 22}, {146, 176, 42}, {234, 252, 156});
    PutRamp(p, kPine, {10, 40, 52}, {30, 112, 104}, {142, 222, 192});
    PutRamp(p, kDirt, {42, 22, 22}, {124, 74, 42}, {222, 172, 112});
    PutRamp(p, kWood, {52, 26, 16}, {156, 92, 40}, {244, 196, 122});
    PutRamp(p, kSkin, {92, 44, 42}, {224, 150, 112}, {255, 232, 204});
    PutRamp(p, kSand, {102, 72, 42}, {214, 182, 112}, {255, 246, 204});
    PutRamp(p, kRed, {62, 10, 24}, {204, 42, 42}, {255, 172, 142});
    PutRamp(p, kOrange, {92, 32, 12}, {242, 122, 32}, {255, 222, 142});
    PutRamp(p, kGold, {92, 52, 12}, {232, 182, 32}, {255, 250, 192});
    PutRamp(p, kPink, {82, 20, 52}, {222, 82, 152}, {255, 202, 232});
    PutRamp(p, kStone, {42, 36, 38}, {132, 118, 110}, {232, 222, 202});
    PutRamp(p, kSlate, {26, 30, 46}, {102, 112, 134}, {212, 222, 236});
    PutRamp(p, kBrick, {52, 20, 22}, {154, 72, 52}, {242, 172, 132});
    PutRamp(p, kFire, {82, 0, 4}, {242, 82, 0}, {255, 255, 202});
    PutRamp(p, kViolet, {24, 16, 42}, {82, 62, 114}, {182, 162, 212});
    PutRamp(p, kRoyal, {12, 20, 72}, {42, 82, 202}, {172, 202, 255});
    const Rgb box[8] = {{255, 64, 64}, {64, 255, 96}, {72, 120, 255}, {255, 240, 64},
                        {64, 240, 255}, {255, 80, 240}, {255, 255, 255}, {255, 160, 48}};
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k) p[208 + 4 * g + k] = Mix({0, 0, 0}, box[g], 1.0 - 0.15 * k);
    p[kFrameCream] = {250, 236, 192};
    p[kTextWhite] = {255, 255, 255};
    p[kNavy0] = {14, 20, 56};
    p[kNavy1] = {26, 38, 94};
    p[kNavy2] = {44, 62, 132};
    p[kNavy3] = {82, 104, 180};
    p[kPaleYellow] = {255, 252, 176};
    p[kTitleGold] = {255, 204, 72};
    PutRamp(p, kCrimson, {52, 0, 22}, {172, 22, 62}, {255, 142, 172});
    return p;
}

// Ramp 0 holds the transparent entry at index 0, so its first usable shade is 1.
int RampFirst(int ramp) { return ramp == 0 ? 1 : ramp * 8; }

}  // namespace

const Palette& GamePalette() {
    // A function-local static, built once on the first call; C++11 makes that initialisation
    // thread-safe.
    static const Palette palette = Build();
    return palette;
}

uint8_t Lighter(uint8_t index, int steps) {
    if (index == kClear) return index;
    // Clamped to 1..15, so Lighter(14, 3) gives 15.
    if (index < 16) {  // the greys run 1..15 as one ramp
        int v = index + steps;
        return static_cast<uint8_t>(v < 1 ? 1 : v > 15 ? 15 : v);
    }
    // Entries 240 to 247 have no shade run and come back unchanged.
    if (index >= 240 && index < 248) return index;
    if (index >= 208 && index < 240) {  // pulsing groups: brightest is step 0
        // Step 0 is the brightest, so lightening lowers k: Lighter(209, 1) gives step 0 of group
        // 0.
        int group = (index - 208) / 4, k = (index - 208) % 4 - steps;
        return BoxColour(group, k < 0 ? 0 : k > 3 ? 3 : k);
    }
    // Other indices step within their group of eight and clamp at its ends; index 45 lightened by
    // 4 stops at 47.
    int ramp = index / 8, level = index % 8 + steps;
    int first = RampFirst(ramp);
    int v = ramp * 8 + (level < 0 ? 0 : level > 7 ? 7 : level);
    return static_cast<uint8_t>(v < first ? first : v);
}

// Darker is Lighter with negated steps, so both share every clamping rule.
uint8_t Darker(uint8_t index, int steps) { return Lighter(index, -steps); }

}  // namespace demo
