// The effect pixel operations, each called alone on small surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "effects_test_support.h"
#include "gfx/effects/effect_math.h"
#include "gfx/effects/pixel_ops.h"

using namespace gfxtest;
using namespace fxtest;

namespace {

constexpr uint32_t kBack = 0xFF808080u;

class EffectOps : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(layer.ok());
        DDUseBuiltInPalette();
    }
    cGraphics& g() { return layer.g(); }
    // A w x h surface of the given pixels (row by row).
    void Make(DDSURFACEDATA& sd, int w, int h, std::vector<uint32_t> px, bool keyed = true) {
        SetPixels(sd, w, h, keyed, px);
    }
    Layer layer{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(RuleSets, EffectOps, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Direct3D" : "DirectDraw"; });

// One red channel value per pixel, for the averaging tables.
uint32_t Red(int v) { return 0xFF000000u | (static_cast<uint32_t>(v) << 16); }
int RedOf(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }

// ---- colour change, translucency ----

TEST(EffectChangeColor, LevelsRoundDownAndTheRectangleIsClipped) {
    Layer layer(true);
    const struct {
        int alpha;
        uint32_t want;
    } table[] = {{256, 0xFF102030u}, {0, 0xFFC86432u}, {128, 0xFF6C4231u}, {64, 0xFF9A5331u}};
    for (const auto& row : table) {
        DDSURFACEDATA sd;
        SetPixels(sd, 2, 2, false, std::vector<uint32_t>(4, 0xFF102030u));
        DDChangeColor(&sd, -1, -1, 2, 2, row.alpha, 200, 100, 50);
        EXPECT_EQ(Pixel(sd, 0, 0), row.want) << row.alpha;
        EXPECT_EQ(Pixel(sd, 1, 0), 0xFF102030u);
        EXPECT_EQ(Pixel(sd, 0, 1), 0xFF102030u);
    }
}

TEST_P(EffectOps, ColourChangeKeepsTheOldColourAtTheDegreesWeight) {
    // Entry 241 is white: each channel becomes old x w / 255 + 255 - w.
    const struct {
        int degree, weight;
    } table[] = {{0, 128}, {1, 128}, {2, 64}, {3, 32}, {4, 16}, {9, 16}};
    for (const auto& row : table) {
        EXPECT_EQ(ColourChangeWeight(row.degree), row.weight);
        DDSURFACEDATA src, dst;
        Make(src, 2, 1, {0xFFFF0000u, kClear});
        Make(dst, 2, 1, {kBack, kBack}, false);
        ColourChangeCopy(g(), dst, 0, 0, src, cEffectRect{0, 0, 2, 1}, row.degree, 241, true);
        uint32_t gb = static_cast<uint32_t>(255 - row.weight);
        EXPECT_EQ(Pixel(dst, 0), 0xFFFF0000u | (gb << 8) | gb) << row.degree;
        EXPECT_EQ(Pixel(dst, 1), kBack) << "a transparent pixel is not drawn";
    }
}

TEST_P(EffectOps, TranslucencyIsTheMeanOfSourceAndDestination) {
    DDSURFACEDATA src, dst;
    Make(src, 4, 1, {0xFF000000u, 0xFFFFFFFFu, 0xFF10FF01u, kClear});
    Make(dst, 4, 1, {0xFFFFFFFFu, 0xFF000000u, 0xFF11FF02u, kBack}, false);
    TranslucentCopy(g(), dst, 0, 0, src, cEffectRect{0, 0, 4, 1}, true);
    EXPECT_EQ(dst.pixels, (std::vector<uint32_t>{0xFF7F7F7Fu, 0xFF7F7F7Fu, 0xFF10FF01u, kBack}));
}

// ---- blur ----

TEST_P(EffectOps, BlurCountsOnlyPixelsInsideTheImage) {
    // A one-pixel-wide image: the box meets the image's ends.
    const struct {
        int radius;
        std::vector<int> want;
    } table[] = {{0, {0, 30, 60, 90, 120}}, {1, {15, 30, 60, 90, 105}}, {2, {30, 45, 60, 75, 90}},
                 {50, {60, 60, 60, 60, 60}}};
    for (const auto& row : table) {
        DDSURFACEDATA src, dst;
        Make(src, 3, 5, {kForbidden, Red(0), kForbidden, kForbidden, Red(30), kForbidden, kForbidden, Red(60),
                         kForbidden, kForbidden, Red(90), kForbidden, kForbidden, Red(120), kForbidden});
        Make(dst, 1, 5, std::vector<uint32_t>(5, kBack), false);
        std::vector<uint32_t> scratch;
        ASSERT_TRUE(BlurCopy(g(), dst, 0, 0, src, cEffectRect{1, 0, 1, 5}, row.radius, true, scratch));
        for (int y = 0; y < 5; ++y) EXPECT_EQ(RedOf(Pixel(dst, 0, y)), row.want[y]) << row.radius << " row " << y;
    }
}

TEST_P(EffectOps, KeyedBlurLeavesTransparentPixelsOutAndUndrawn) {
    DDSURFACEDATA src, dst;
    Make(src, 1, 5, {Red(0), Red(30), kClear, Red(90), Red(120)});
    Make(dst, 1, 5, std::vector<uint32_t>(5, kBack), false);
    std::vector<uint32_t> scratch;
    ASSERT_TRUE(BlurCopy(g(), dst, 0, 0, src, cEffectRect{0, 0, 1, 5}, 1, true, scratch));
    EXPECT_EQ(RedOf(Pixel(dst, 0, 0)), 15);
    EXPECT_EQ(RedOf(Pixel(dst, 0, 1)), 15);
    EXPECT_EQ(Pixel(dst, 0, 2), kBack);
    EXPECT_EQ(RedOf(Pixel(dst, 0, 3)), 105);
    EXPECT_EQ(RedOf(Pixel(dst, 0, 4)), 105);
    // A 3 x 3 corner takes the mean of its 2 x 2 neighbourhood.
    Make(src, 3, 3, {Red(0), Red(40), Red(200), Red(80), Red(120), Red(200), Red(200), Red(200), Red(200)});
    Make(dst, 3, 3, std::vector<uint32_t>(9, kBack), false);
    ASSERT_TRUE(BlurCopy(g(), dst, 0, 0, src, cEffectRect{0, 0, 3, 3}, 1, true, scratch));
    EXPECT_EQ(RedOf(Pixel(dst, 0, 0)), 60);
}

// ---- mosaic ----

TEST_P(EffectOps, MosaicFillsEachBlockFromTheAreasCornerWithItsMean) {
    // A 5 x 3 area cut into blocks of 2: full blocks, a column of one and a row of one.
    DDSURFACEDATA src, dst;
    Make(src, 5, 3, {Red(0),  Red(10), Red(20), Red(30), Red(40),   //
                     Red(50), Red(60), Red(70), Red(80), Red(90),   //
                     Red(100), Red(110), Red(120), Red(130), Red(140)});
    Make(dst, 5, 3, std::vector<uint32_t>(15, kBack), false);
    ASSERT_TRUE(MosaicCopy(g(), dst, 0, 0, src, cEffectRect{0, 0, 5, 3}, 2, true));
    const int want[15] = {30, 30, 50, 50, 65, 30, 30, 50, 50, 65, 105, 105, 125, 125, 140};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(RedOf(dst.pixels[i]), want[i]) << i;

    // Keyed: the mean leaves the transparent pixel out, and it stays undrawn.
    Make(src, 2, 2, {Red(10), kClear, Red(20), Red(60)});
    Make(dst, 2, 2, std::vector<uint32_t>(4, kBack), false);
    ASSERT_TRUE(MosaicCopy(g(), dst, 0, 0, src, cEffectRect{0, 0, 2, 2}, 2, true));
    EXPECT_EQ(dst.pixels, (std::vector<uint32_t>{Red(30), kBack, Red(30), Red(30)}));
}

TEST_P(EffectOps, MosaicBlocksStayOnTheAreaWhenItIsCutByTheSurface) {
    // The area starts one pixel left of the destination: its first block
    // (columns -1 and 0) still averages both source columns.
    DDSURFACEDATA src, dst;
    Make(src, 4, 1, {Red(10), Red(30), Red(50), Red(70)});
    Make(dst, 3, 1, std::vector<uint32_t>(3, kBack), false);
    ASSERT_TRUE(MosaicCopy(g(), dst, -1, 0, src, cEffectRect{0, 0, 4, 1}, 2, false));
    EXPECT_EQ(RedOf(Pixel(dst, 0)), 20);
    EXPECT_EQ(RedOf(Pixel(dst, 1)), 60);
    EXPECT_EQ(RedOf(Pixel(dst, 2)), 60);
    // A block of 0 or less is a block of one: the picture unchanged.
    Make(dst, 3, 1, std::vector<uint32_t>(3, kBack), false);
    ASSERT_TRUE(MosaicCopy(g(), dst, 0, 0, src, cEffectRect{0, 0, 3, 1}, 0, false));
    EXPECT_EQ(dst.pixels, (std::vector<uint32_t>{Red(10), Red(30), Red(50)}));
}

// ---- circle copy ----

TEST(EffectCircle, RowHalfWidthsAreTheFlooredRootNarrowedAtTheRadius) {
    // Radius 5, rows 4 .. -5: floor(sqrt(25 - y^2)), at most 4.
    const int want[] = {3, 4, 4, 4, 4, 4, 4, 4, 3, 0};
    for (int y = 4, i = 0; y >= -5; --y, ++i) EXPECT_EQ(CircleHalfWidth(5, y), want[i]) << y;
    EXPECT_EQ(CircleHalfWidth(5, 5), -1);
    EXPECT_EQ(CircleHalfWidth(5, -6), -1);
    EXPECT_EQ(CircleHalfWidth(0, 0), -1);
    EXPECT_EQ(CircleHalfWidth(1, 0), 0);
    EXPECT_EQ(CircleHalfWidth(1, -1), 0);
}

class EffectCircleCopy : public EffectOps {
protected:
    // Copies a circle from a 21 x 21 source (all white) onto a grey 21 x 21
    // destination and counts the white pixels of each row.
    std::vector<int> RowCounts(int radius, int band, cEffectRect limit = {0, 0, 21, 21}) {
        DDSURFACEDATA src, dst;
        Make(src, 21, 21, std::vector<uint32_t>(441, 0xFFFFFFFFu));
        Make(dst, 21, 21, std::vector<uint32_t>(441, kBack), false);
        CircleCopy(g(), dst, 10, 10, src, 10, 10, limit, radius, band, true);
        std::vector<int> counts(21, 0);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) counts[y] += Pixel(dst, x, y) == 0xFFFFFFFFu ? 1 : 0;
        return counts;
    }
};

INSTANTIATE_TEST_SUITE_P(RuleSets, EffectCircleCopy, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Direct3D" : "DirectDraw"; });

TEST_P(EffectCircleCopy, RowsOfTheCircleAndItsBands) {
    std::vector<int> none(21, 0);
    EXPECT_EQ(RowCounts(0, 1), none);
    std::vector<int> one = none;
    one[9] = one[10] = 1;  // rows -1 and 0 of radius 1: one pixel each
    EXPECT_EQ(RowCounts(1, 1), one);
    // Radius 5: rows cy - 5 .. cy + 4 with 2 x half-width + 1 pixels.
    std::vector<int> five = none;
    const int widths[] = {1, 7, 9, 9, 9, 9, 9, 9, 9, 7};
    for (int i = 0; i < 10; ++i) five[5 + i] = widths[i];
    EXPECT_EQ(RowCounts(5, 1), five);
    // Bands of 4 from the last row up: rows 4..1 (middle row 2), 0..-3 (middle
    // -2), -4..-5 (middle -6, held at -5).
    std::vector<int> banded = none;
    for (int y = 1; y <= 4; ++y) banded[10 + y] = 9;
    for (int y = -3; y <= 0; ++y) banded[10 + y] = 9;
    banded[6] = banded[5] = 1;
    EXPECT_EQ(RowCounts(5, 4), banded);
    // A huge radius is cut to the surfaces.
    EXPECT_EQ(RowCounts(1 << 30, 1), std::vector<int>(21, 21));
    // Only the limit is read.
    std::vector<int> limited = none;
    for (int y = 8; y < 12; ++y) limited[y] = 3;
    EXPECT_EQ(RowCounts(100, 1, cEffectRect{9, 8, 3, 4}), limited);
}

// ---- lens ----

TEST_P(EffectOps, LensIsTheIdentityOnItsRimAndMagnifiesInside) {
    // Every source pixel is different; R = 40, D = 30 (R^2 + D^2 = 50^2).
    constexpr int kSide = 101, kC = 50;
    std::vector<uint32_t> px(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) px[i] = 0xFF000000u | static_cast<uint32_t>(i + 1);
    DDSURFACEDATA src, dst;
    Make(src, kSide, kSide, px);
    Make(dst, kSide, kSide, std::vector<uint32_t>(kSide * kSide, kBack), false);
    LensCopy(g(), dst, kC, kC, src, kC, kC, cEffectRect{0, 0, kSide, kSide}, 40, 30, true);
    const int rim[][2] = {{40, 0}, {-40, 0}, {0, 40}, {0, -40}, {24, 32}, {-24, 32}, {24, -32}, {-32, -24}};
    for (const auto& p : rim)
        EXPECT_EQ(Pixel(dst, kC + p[0], kC + p[1]), Pixel(src, kC + p[0], kC + p[1])) << p[0] << "," << p[1];
    // (10, 0): z = sqrt(2500 - 100), a = 10 x 30 / z = 6.12 -> 6; (-10, 0) -> -6.
    EXPECT_EQ(Pixel(dst, kC + 10, kC), Pixel(src, kC + 6, kC));
    EXPECT_EQ(Pixel(dst, kC - 10, kC), Pixel(src, kC - 6, kC));
    EXPECT_EQ(Pixel(dst, kC, kC), Pixel(src, kC, kC));
    // Outside the radius nothing is drawn.
    EXPECT_EQ(Pixel(dst, kC + 29, kC + 29), kBack);
    EXPECT_EQ(Pixel(dst, 0, 0), kBack);

    // Sources outside the readable area are skipped.
    Make(dst, kSide, kSide, std::vector<uint32_t>(kSide * kSide, kBack), false);
    LensCopy(g(), dst, kC, kC, src, kC, kC, cEffectRect{kC, kC, 51, 51}, 40, 30, true);
    EXPECT_EQ(Pixel(dst, kC + 10, kC), Pixel(src, kC + 6, kC));
    EXPECT_EQ(Pixel(dst, kC - 10, kC), kBack);
}

// ---- rotation ----

TEST_P(EffectOps, RotationByZeroIsTheIdentityAndByNinetyTurnsClockwise) {
    // A 5 x 5 area of distinct pixels in a 7 x 7 source, turned about its centre.
    std::vector<uint32_t> px(49);
    for (int i = 0; i < 49; ++i) px[i] = 0xFF000000u | static_cast<uint32_t>(i + 1);
    DDSURFACEDATA src, dst;
    Make(src, 7, 7, px);
    cEffectRect area{1, 1, 5, 5};
    auto at = [&](int x, int y) { return Pixel(src, x, y); };

    Make(dst, 9, 9, std::vector<uint32_t>(81, kBack), false);
    RotateCopy(g(), dst, 4, 4, src, area, 0.0, true);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            bool inside = x >= 2 && x < 7 && y >= 2 && y < 7;
            EXPECT_EQ(Pixel(dst, x, y), inside ? at(x - 1, y - 1) : kBack) << x << "," << y;
        }

    // 90 degrees: what was right of the centre is below it, what was above is right.
    Make(dst, 9, 9, std::vector<uint32_t>(81, kBack), false);
    RotateCopy(g(), dst, 4, 4, src, area, 90.0, true);
    EXPECT_EQ(Pixel(dst, 4, 4), at(3, 3));
    EXPECT_EQ(Pixel(dst, 4, 5), at(4, 3));
    EXPECT_EQ(Pixel(dst, 5, 4), at(3, 2));
    EXPECT_EQ(Pixel(dst, 2, 2), at(1, 5));
    // 180 degrees (a full turn further too).
    for (double deg : {180.0, 540.0}) {
        Make(dst, 9, 9, std::vector<uint32_t>(81, kBack), false);
        RotateCopy(g(), dst, 4, 4, src, area, deg, true);
        EXPECT_EQ(Pixel(dst, 5, 4), at(2, 3)) << deg;
        EXPECT_EQ(Pixel(dst, 3, 3), at(4, 4)) << deg;
    }
}

TEST_P(EffectOps, KeyedRotationSkipsTransparentSources) {
    DDSURFACEDATA src, dst;
    Make(src, 3, 3, {kClear, Red(1), kClear, Red(2), Red(3), Red(4), kClear, Red(5), kClear});
    Make(dst, 3, 3, std::vector<uint32_t>(9, kBack), false);
    RotateCopy(g(), dst, 1, 1, src, cEffectRect{0, 0, 3, 3}, 90.0, true);
    EXPECT_EQ(Pixel(dst, 0, 0), kBack);
    EXPECT_EQ(Pixel(dst, 1, 1), Red(3));
    EXPECT_EQ(Pixel(dst, 2, 1), Red(1));
}

// ---- the arithmetic that decides pixels ----

TEST(EffectMath, SineAtExactAnglesAndWholeSquareRoots) {
    const struct {
        double degrees, sine;
        int fixed;
    } table[] = {{0, 0, 0},       {90, 1, 1024},  {180, 0, 0},        {270, -1, -1024}, {-90, -1, -1024},
                 {450, 1, 1024},  {30, 0.5, 512}, {45, 0.7071067811865476, 724}, {360e6 + 90, 1, 1024}};
    for (const auto& row : table) {
        EXPECT_NEAR(SineDegrees(row.degrees), row.sine, 1e-12) << row.degrees;
        EXPECT_EQ(FixedSine1024(row.degrees), row.fixed) << row.degrees;
    }
    EXPECT_EQ(FixedCosine1024(0), 1024);
    EXPECT_EQ(FixedCosine1024(90), 0);
    EXPECT_EQ(SineDegrees(std::nan("")), 0.0);
    const long long roots[][2] = {{-5, 0}, {0, 0}, {1, 1}, {24, 4}, {25, 5}, {2500, 50}, {(1LL << 62) - 1, 2147483647}};
    for (const auto& r : roots) EXPECT_EQ(IntegerSqrt(r[0]), r[1]) << r[0];
}

// ---- bad input ----

TEST_P(EffectOps, AbsurdParametersDrawWhatTheyCanInsideTheSurfaces) {
    DDSURFACEDATA src, dst;
    Make(src, 8, 8, std::vector<uint32_t>(64, Red(200)));
    Make(dst, 8, 8, std::vector<uint32_t>(64, kBack), false);
    std::vector<uint32_t> scratch;
    const cEffectRect areas[] = {{0, 0, 8, 8}, {-5, -5, 3, 3}, {4, 4, -3, 2}, {-1000000, 3, 2000000, 2},
                                 {2000000000, 2000000000, 5, 5}};
    const int sizes[] = {-1000, -1, 0, 1, 7, 1 << 30, 2147483647};
    for (const cEffectRect& a : areas)
        for (int n : sizes) {
            CircleCopy(g(), dst, n, -n, src, 3, 3, a, n, n, true);
            ColourChangeCopy(g(), dst, n, 0, src, a, n, n, true);
            TranslucentCopy(g(), dst, 0, n, src, a, true);
            BlurCopy(g(), dst, n, n, src, a, n, true, scratch);
            MosaicCopy(g(), dst, -n, 1, src, a, n, true);
            RotateCopy(g(), dst, n, 2, src, a, n * 1.5, true);
            LensCopy(g(), dst, 3, n, src, n, 3, a, n, n, true);
            LensCopy(g(), dst, 3, 3, src, 3, 3, a, n, n, true);
        }
    EXPECT_EQ(dst.pixels.size(), 64u);
    // The same surface as source and destination does nothing where that is not allowed.
    std::vector<uint32_t> before = dst.pixels;
    RotateCopy(g(), dst, 4, 4, dst, cEffectRect{0, 0, 8, 8}, 45.0, false);
    LensCopy(g(), dst, 4, 4, dst, 4, 4, cEffectRect{0, 0, 8, 8}, 8, 2, false);
    CircleCopy(g(), dst, 4, 4, dst, 4, 4, cEffectRect{0, 0, 8, 8}, 8, 1, false);
    EXPECT_EQ(dst.pixels, before);
}

// ---- 8 bits ----

TEST(EffectOps8Bit, BlurAndMosaicAreRefusedWhileMovesWork) {
    Layer layer(false, 8);
    ASSERT_TRUE(layer.ok());
    DDUseBuiltInPalette();
    cGraphics& g = layer.g();
    DDSURFACEDATA src, dst;
    ASSERT_TRUE(DDCreateSurface(&src, 4, 4, true, 1));
    ASSERT_TRUE(DDCreateSurface(&dst, 4, 4, false, 1));
    ASSERT_TRUE(src.IsIndexed());
    for (int i = 0; i < 16; ++i) src.indices[i] = static_cast<uint8_t>(20 + i);
    std::vector<uint32_t> scratch;
    EXPECT_FALSE(BlurCopy(g, dst, 0, 0, src, cEffectRect{0, 0, 4, 4}, 1, true, scratch));
    EXPECT_FALSE(MosaicCopy(g, dst, 0, 0, src, cEffectRect{0, 0, 4, 4}, 2, true));
    EXPECT_EQ(dst.indices, std::vector<uint8_t>(16, 0));
    RotateCopy(g, dst, 2, 2, src, cEffectRect{0, 0, 4, 4}, 0.0, true);
    EXPECT_EQ(dst.indices, src.indices);
    // Translucency between two palette colours takes the nearest entry: black
    // and white give a grey of the grey ramp.
    std::fill(src.indices.begin(), src.indices.end(), static_cast<uint8_t>(216));
    std::fill(dst.indices.begin(), dst.indices.end(), static_cast<uint8_t>(239));
    TranslucentCopy(g, dst, 0, 0, src, cEffectRect{0, 0, 1, 1}, true);
    const PALETTEENTRY& e = g.m_aPalette[dst.indices[0]];
    EXPECT_NEAR(e.peRed, 127, 6);
    EXPECT_EQ(dst.indices[1], 239);
}

}  // namespace
