// The hero's view over the frame: the disc's rows, the hole's surface, and
// the darkness around its box wherever the box stands.
#include <gtest/gtest.h>

#include "gfx/palette_tint.h"
#include "gfx/view_mask.h"
#include "gfx_test_support.h"

using gfxtest::Layer;

namespace {

// The palette entry used for the darkness.
constexpr uint32_t kFill = 16;

// Counts the frame's pixels that are not the darkness.
int Open(DDSURFACEDATA& frame, const cGraphics& g) {
    int n = 0;
    for (int y = 0; y < frame.nHeight; ++y)
        for (int x = 0; x < frame.nWidth; ++x) n += frame.Row(y)[x] != g.PalPixel(kFill) ? 1 : 0;
    return n;
}

}  // namespace

TEST(ViewMask, DiscRowsAreTheWholeSquareRoots) {
    struct Case {
        int r, y, half;
    } cases[] = {{5, 0, 5}, {5, 3, 4}, {5, -3, 4}, {5, 4, 3}, {5, 5, 0}, {5, -5, 0}, {5, 6, 0}, {64, 0, 64},
                 {64, 63, 11}, {0, 0, 0}, {640, 639, 35}};
    // The half width is floor(sqrt(r*r - y*y)), and 0 once |y| >= r. For example r 64, y 63 gives
    // sqrt(127), which is 11, and r 640, y 639 gives sqrt(1279), which is 35.
    for (const Case& c : cases) EXPECT_EQ(ViewDiscHalfWidth(c.r, c.y), c.half) << c.r << " " << c.y;
}

TEST(ViewMask, TheHoleKeepsADiscOpen) {
    for (bool d3d : {true, false}) {
        Layer layer(d3d);
        ASSERT_TRUE(layer.ok());
        DDUseBuiltInPalette();
        DDSURFACEDATA hole;
        // A radius of 4 gives an 8x8 surface whose row j is disc row j - 4.
        ASSERT_TRUE(BuildViewHole(&hole, 4, kFill));
        ASSERT_EQ(hole.nWidth, 8);
        // Row 0 (disc row -4) is dark; the middle row is open from column 0.
        const std::vector<int> openPerRow = {0, 4, 6, 6, 8, 6, 6, 4};
        for (int j = 0; j < 8; ++j) {
            int open = 0;
            for (int x = 0; x < 8; ++x) open += layer.g().IsTransparent(hole.Row(j)[x]) ? 1 : 0;
            EXPECT_EQ(open, openPerRow[static_cast<size_t>(j)]) << "row " << j << (d3d ? " Direct3D" : " DirectDraw");
        }
        DDSURFACEDATA none;
        // A radius of 0 makes no hole.
        EXPECT_FALSE(BuildViewHole(&none, 0, kFill));
        DDReleaseSurface(&hole);
    }
}

TEST(ViewMask, DarknessAroundTheBoxWhereverItStands) {
    Layer layer(true);
    ASSERT_TRUE(layer.ok());
    DDUseBuiltInPalette();
    DDSURFACEDATA* frame = DDBackBuffer();
    DDSURFACEDATA hole;
    ASSERT_TRUE(BuildViewHole(&hole, 64, kFill));
    int disc = 0;
    // The disc's open pixels, row by row over y from -64 to 63. Each half width is capped at 64 so
    // a row never counts wider than the 128-pixel box.
    for (int j = 0; j < 128; ++j) disc += 2 * std::min(ViewDiscHalfWidth(64, j - 64), 64);
    struct Case {
        const char* what;
        int x, y, r;
        bool circle;
        int open;
    } cases[] = {
        {"a disc on the screen", 100, 100, 64, true, disc},
        {"a square on the screen", 100, 100, 64, false, 128 * 128},
        {"a square half off the left edge", -64, 0, 64, false, 64 * 128},
        {"a box far off the screen", 5000, -5000, 64, false, 0},
        {"no hole", 100, 100, 0, false, 0},
    };
    for (const Case& c : cases) {
        // Every pixel is reset to entry 200 first, so anything the mask does not darken counts as
        // open.
        DDFillRect(frame, 0, 0, 640, 480, 200);
        DrawViewMask(frame, c.x, c.y, c.r, c.circle ? &hole : nullptr, kFill);
        EXPECT_EQ(Open(*frame, layer.g()), c.open) << c.what;
    }
    DDReleaseSurface(&hole);
}

TEST(PaletteTint, EntriesBlendTowardsTheColour) {
    cColourTable base{};
    base[3] = {100, 0, 200, 0};
    // A weight of 256 keeps the base entry, 0 takes the colour, and 128 goes halfway: red 100
    // towards 0 gives 50.
    const cColourTable same = BlendPalette(base, 256, 255, 255, 255);
    EXPECT_EQ(same[3].peRed, 100);
    EXPECT_EQ(same[3].peBlue, 200);
    const cColourTable full = BlendPalette(base, 0, 255, 10, 0);
    EXPECT_EQ(full[3].peRed, 255);
    EXPECT_EQ(full[3].peGreen, 10);
    const cColourTable half = BlendPalette(base, 128, 0, 0, 0);
    EXPECT_EQ(half[3].peRed, 50);
    EXPECT_EQ(half[3].peBlue, 100);
}
