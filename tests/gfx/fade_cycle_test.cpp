#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gfx/colour_cycle.h"
#include "gfx_test_support.h"

using namespace gfxtest;

namespace {

int CallsUntilDone(bool in, double step) {
    PALETTEENTRY* pal = GfxReady()->m_aPalette.data();
    for (int n = 1; n <= 1000; ++n) {
        bool done = in ? DDFadeIn(pal, 0, 255, 0, 0, 0, step, false) : DDFadeOut(pal, 0, 255, 0, 0, 0, step, false);
        if (done) return n;
    }
    return -1;
}

TEST(Fade, CompletesOnTheCallThatPassesTheEnd) {
    for (bool d3d : {true, false}) {
        SCOPED_TRACE(d3d ? "Direct3D" : "DirectDraw");
        Layer layer(d3d);
        // 0, 10, ... 90 are drawn; the call that moves past 90 reports the end.
        EXPECT_EQ(CallsUntilDone(true, 10), 10);
        EXPECT_EQ(CallsUntilDone(false, 10), 10);
        EXPECT_EQ(CallsUntilDone(true, 30), 4);
        EXPECT_EQ(CallsUntilDone(true, 100), 1);
        // A step that could never finish ends the fade at once.
        EXPECT_EQ(CallsUntilDone(false, 0), 1);
    }
}

TEST(Fade, LevelsPerRuleSet) {
    {
        // Direct3D: a black quad with alpha 255 x (1 - sin angle); the first
        // call of a fade-in draws black.
        Layer layer(true);
        DDSURFACEDATA* bb = DDBackBuffer();
        std::fill(bb->pixels.begin(), bb->pixels.end(), 0xFFC08040u);
        PALETTEENTRY* pal = layer.g().m_aPalette.data();
        DDFadeIn(pal, 0, 255, 255, 255, 255, 30, true);
        EXPECT_EQ(bb->pixels[0] & 0xFFFFFF, 0u);
        std::fill(bb->pixels.begin(), bb->pixels.end(), 0xFFC08040u);
        DDFadeIn(pal, 0, 255, 255, 255, 255, 30, false);  // sin 30 = 0.5: alpha 127
        EXPECT_NEAR(static_cast<int>((bb->pixels[0] >> 16) & 0xFF), 0xC0 * 128 / 255, 1);
    }
    {
        // DirectDraw, 32 bits: the snapshot blended towards the colour.
        Layer layer(false);
        DDSURFACEDATA* bb = DDBackBuffer();
        std::fill(bb->pixels.begin(), bb->pixels.end(), 0xFF000000u);
        PALETTEENTRY* pal = layer.g().m_aPalette.data();
        DDFadeOut(pal, 0, 255, 0, 0, 0, 30, true);  // sin 90: the frame itself
        EXPECT_EQ(bb->pixels[5], 0xFF000000u);
        std::fill(bb->pixels.begin(), bb->pixels.end(), 0xFFFFFFFFu);  // drawn after the start: not seen
        DDFadeOut(pal, 0, 255, 200, 100, 0, 30, false);  // sin 60
        int level = static_cast<int>(std::sin(60.0 * 3.14159265358979323846 / 180.0) * 256.0);
        EXPECT_EQ((bb->pixels[5] >> 16) & 0xFF, static_cast<uint32_t>((256 - level) * 200 / 256));
    }
    {
        // DirectDraw, 8 bits: the palette entries blend, the pixels stay.
        Layer layer(false, 8);
        cGraphics& g = layer.g();
        g.m_aPalette[100] = PALETTEENTRY{200, 100, 50, 0};
        DDFadeIn(g.m_aPalette.data(), 10, 245, 0, 0, 0, 30, true);
        EXPECT_EQ(g.m_aDisplayPalette[100].peRed, 0);
        DDFadeIn(g.m_aPalette.data(), 10, 245, 0, 0, 0, 30, false);
        int level = static_cast<int>(std::sin(30.0 * 3.14159265358979323846 / 180.0) * 256.0);
        EXPECT_EQ(g.m_aDisplayPalette[100].peRed, 200 * level / 256);
        EXPECT_EQ(g.m_aPalette[100].peRed, 200);
    }
}

TEST(ColourCycle, Direct3DLevelsPingPongAndTheKindAdvances) {
    Layer layer(true);
    cColourCycle& cc = layer.g().m_ColourCycle;
    CycleColours(100, false);
    // Each entry shows the level from before the step.
    EXPECT_EQ(cc.Entry(1).dwColor, 0xFF000000u);
    EXPECT_EQ(cc.Entry(1).nBlend, 7);
    EXPECT_EQ(cc.Entry(2).nBlend, 10);
    CycleColours(100, false);
    EXPECT_EQ(cc.Entry(1).dwColor, 0xFF646464u);
    EXPECT_EQ(cc.Entry(3).dwColor, 0xFF640000u);
    EXPECT_EQ(cc.Entry(7).dwColor, 0xFF640019u);  // (c6, 0, c6 / 4)
    EXPECT_EQ(cc.Entry(8).dwColor, 0xFF190064u);
    CycleColours(100, false);  // 300 would pass 255: stays 200 and turns
    EXPECT_EQ(cc.m_anLevel[0], 200);
    EXPECT_TRUE(cc.m_abFalling[0]);
    CycleColours(100, false);  // 100
    EXPECT_EQ(cc.m_anLevel[0], 100);
    CycleColours(100, false);  // 0 would be reached: stays 100, turns, kind advances
    EXPECT_EQ(cc.m_anLevel[8], 100);
    EXPECT_FALSE(cc.m_abFalling[8]);
    EXPECT_EQ(cc.m_nKind, 1);
    CycleColours(100, false);
    EXPECT_EQ(cc.Entry(9).dwColor, 0xFF006400u);  // kind 1: green
    EXPECT_EQ(cc.Entry(0).dwColor, 0u);
}

TEST(ColourCycle, EightBitPaletteRotatesEverySixthCall) {
    Layer layer(false, 8);
    cGraphics& g = layer.g();
    for (int i = 0; i < 4; ++i) g.m_aPalette[208 + i] = PALETTEENTRY{static_cast<uint8_t>(i), 0, 0, 0};
    for (int n = 0; n < 5; ++n) CycleColours(10, true);
    EXPECT_EQ(g.m_aPalette[208].peRed, 0);
    CycleColours(10, true);
    EXPECT_EQ(g.m_aPalette[208].peRed, 1);
    EXPECT_EQ(g.m_aPalette[211].peRed, 0);
    EXPECT_EQ(g.m_aDisplayPalette[211].peRed, 0);
    EXPECT_EQ(g.m_aDisplayPalette[208].peRed, 1);
    // Switched off: nothing moves.
    for (int n = 0; n < 12; ++n) CycleColours(10, false);
    EXPECT_EQ(g.m_aPalette[208].peRed, 1);
}

}  // namespace
