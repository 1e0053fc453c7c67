// Drawing of a character's image through its character effect: what each
// kind shows, at its own size and enlarged, and the last frame of every kind
// as a golden hash of a sprite drawn in code.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/log.h"
#include "effects_test_support.h"
#include "gfx/effects/chara_effect_draw.h"
#include "stage/effects/chara_effect_state.h"

using namespace gfxtest;
using namespace fxtest;

namespace {

// Runs each test under both settings of Layer's flag. Layer is built as a member before SetUp
// checks it. SetUp then installs the built-in palette, draws the sprite sheet and makes an 80 x 80
// backdrop.
class CharaEffects : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(layer.ok());
        DDUseBuiltInPalette();
        MakeSheet(sheet);
        MakeBackdrop(backdrop, 80, 80);
    }
    // The sprite drawn at its own size at (20, 20), or twice as large at (8, 8).
    cCharaEffectImage Image(bool giant) {
        cCharaEffectImage im;
        im.pSheet = &sheet;
        im.nX = im.nY = giant ? 8 : 20;
        im.nWidth = im.nHeight = giant ? 64 : 32;
        im.dScale = giant ? 2.0 : 1.0;
        return im;
    }
    // Refills the backdrop first, so each hash covers exactly one drawing. The scratch buffer
    // carries over from one draw to the next.
    void Draw(const cCharaEffectPose& pose, bool giant = false) {
        FillPattern(backdrop);
        DrawCharaEffect(&backdrop, Image(giant), pose, scratch);
    }
    Layer layer{GetParam()};
    DDSURFACEDATA sheet, backdrop;
    cEffectScratch scratch;
};

// Names the true instance Direct3D and the false one DirectDraw in test output.
INSTANTIATE_TEST_SUITE_P(RuleSets, CharaEffects, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Direct3D" : "DirectDraw"; });

// Each row's params are recorded as effect data, and the state's final pose is drawn at own size
// and enlarged. kCharaNone and kCharaBlink share hashes, because the blink's last frame shows the
// plain image. The two rotations agree at own size but not enlarged.
TEST_P(CharaEffects, LastFrameOfEveryKindAtOwnSizeAndEnlarged) {
    const struct {
        int kind;
        std::vector<int32_t> params;
        uint64_t golden, goldenGiant;
    } table[] = {
        {kCharaNone, {}, 0xd9587b9022fe01a1ull, 0xc3885f3aeff2d23eull},
        {kCharaBurst, {5, 0, 6}, 0x7a2deebe57d272e1ull, 0x7dc54783568769edull},
        {kCharaSplitHorizontal, {5, 0, 5, 4}, 0x05686863950ee184ull, 0x04103a9e684fbe4dull},
        {kCharaSplitVertical, {5, 0, 5, 3}, 0x4ce0d0c4198dc4ceull, 0xbc459b40d0e56befull},
        {kCharaWaveHorizontal, {5, 0, 4, 2, 2}, 0xbe6d6fba38b091d0ull, 0x0b92ea6584764dedull},
        {kCharaWaveVertical, {5, 0, 4, 3, 1}, 0xcbc83dedf76e06a3ull, 0x3fd29a8e8422dbb3ull},
        {kCharaBlink, {10, 5}, 0xd9587b9022fe01a1ull, 0xc3885f3aeff2d23eull},
        {kCharaRotateA, {10, 0, 30}, 0xb014157aee6ef8d0ull, 0x868e5f002ea58a03ull},
        {kCharaRotateB, {10, 0, 30}, 0xb014157aee6ef8d0ull, 0xc18241cc43303d09ull},
        {kCharaCardTurn, {10, 0, 37}, 0xc57461751668ad08ull, 0xca60fe7fdc66a688ull},
        {kCharaCircle, {5, 32, 11, 2}, 0xc7d0230ec8c6f96eull, 0x0688523a7fc4dbb0ull},
        {kCharaZoom, {10, 32, 48}, 0x3aa8e9087427f926ull, 0x6802d1c00f4c9069ull},
        {kCharaLens, {10, 100, 8, 3, -2}, 0x040d53036c273826ull, 0x65cfb753764864bdull},
        {kCharaColourChange, {10, 1, 3, 200}, 0x1f963909f89a39b1ull, 0x5252754687693f7eull},
        {kCharaTranslucent, {10, 9999}, 0x9cd31cbddb4ad257ull, 0x94da84aa7faea538ull},
        {kCharaMosaic, {10, 1, 5}, 0xee7563ce2b021c6full, 0x49a2f1f1ea44a62aull},
        {kCharaBlur, {10, 1, 2}, 0x0d759e7a98aeda2bull, 0xf144f4071cc1707cull},
    };
    for (const auto& row : table) {
        cCharaEffectPose pose =
            LastPose<cCharaEffectState, cCharaEffectPose>(Record<cCharaEffectData>(row.kind, row.params));
        for (bool giant : {false, true}) {
            Draw(pose, giant);
            uint64_t hash = ColourHash(backdrop);
            uint64_t want = giant ? row.goldenGiant : row.golden;
            EXPECT_EQ(hash, want) << "character kind " << row.kind << (giant ? " enlarged" : "");
            // Nothing of the sheet's neighbouring cell is ever read.
            EXPECT_FALSE(Shows(backdrop, kForbidden)) << "character kind " << row.kind;
        }
    }
}

// A hidden blink must leave the freshly filled pattern untouched. The translucent kind matches the
// plain image until bTranslucent is set.
TEST_P(CharaEffects, BlinkAndTranslucencyFollowTheirPhase) {
    Draw(cCharaEffectPose{});
    uint64_t plain = ColourHash(backdrop);
    cCharaEffectPose pose;
    pose.nKind = kImageBlink;
    pose.bHidden = true;
    Draw(pose);
    // The "nothing drawn" hash is taken from a fresh fill, not from the hidden draw, so the
    // comparison two lines on is independent.
    FillPattern(backdrop);
    uint64_t nothing = ColourHash(backdrop);
    Draw(pose);
    EXPECT_EQ(ColourHash(backdrop), nothing);
    pose.bHidden = false;
    Draw(pose);
    EXPECT_EQ(ColourHash(backdrop), plain);
    pose.nKind = kImageTranslucent;
    Draw(pose);
    EXPECT_EQ(ColourHash(backdrop), plain);
    pose.bTranslucent = true;
    Draw(pose);
    EXPECT_NE(ColourHash(backdrop), plain);
}

// The card turn narrows and widens the image every quarter turn (16 dots
// for a 32-dot image) and shows the mirrored image between its edge-on moments.
TEST_P(CharaEffects, CardTurnNarrowsWidensAndShowsTheBack) {
    // The back face is the sheet cell stretched with source x 32 and width -32, which mirrors it
    // horizontally.
    Draw(cCharaEffectPose{});
    uint64_t front = ColourHash(backdrop);
    FillPattern(backdrop);
    DDBltStretch(&backdrop, 20, 20, 32, 32, &sheet, 32, 0, -32, 32, 1);
    uint64_t back = ColourHash(backdrop);
    // Whole turns show the front and half turns the back (32 dots apart, -32 too). Values 15 and
    // 48 are edge-on front; 16 and 47 are edge-on back.
    const struct {
        double value;
        bool full, mirrored;
    } table[] = {{0, true, false}, {32, true, true}, {64, true, false}, {96, true, true}, {-32, true, true},
                 {15, false, false}, {16, false, true}, {47, false, true}, {48, false, false}};
    for (const auto& row : table) {
        cCharaEffectPose pose;
        pose.nKind = kImageCardTurn;
        pose.dValue = row.value;
        Draw(pose);
        uint64_t h = ColourHash(backdrop);
        if (row.full) {
            EXPECT_EQ(h, row.mirrored ? back : front) << row.value;
        } else {
            // Edge-on: two dots wide at x + 15, sampling columns 8 and 24
            // of the image, or 23 and 7 of the mirrored one.
            EXPECT_EQ(Pixel(backdrop, 35, 36), Pixel(sheet, row.mirrored ? 23 : 8, 16)) << row.value;
            EXPECT_EQ(Pixel(backdrop, 36, 36), Pixel(sheet, row.mirrored ? 7 : 24, 16)) << row.value;
            // Columns 34 and 37 must still show the pattern, proving the edge-on image is exactly
            // two dots wide.
            EXPECT_EQ(Pixel(backdrop, 34, 36), PatternPixel(34, 36)) << row.value;
            EXPECT_EQ(Pixel(backdrop, 37, 36), PatternPixel(37, 36)) << row.value;
        }
    }
}

// Whatever the pose holds, drawing stays inside the surfaces and never
// reads the sheet's neighbouring cell, at any place of the image.
TEST_P(CharaEffects, AbsurdPosesDrawWhatTheyCan) {
    // Includes NaN and huge magnitudes, with counts from negative to 1 << 30. Kinds -1 and 17 lie
    // outside the table's kinds.
    const double values[] = {-1e12, -33, -1, 0, 1, 31, 1e12, std::nan("")};
    const int counts[] = {-5, 0, 1, 1 << 30};
    for (int kind = -1; kind <= 17; ++kind)
        for (double v : values)
            for (int n : counts)
                for (bool giant : {false, true}) {
                    cCharaEffectPose pose;
                    pose.nKind = kind;
                    pose.dValue = v;
                    pose.nCount = n;
                    pose.nRoughness = n;
                    pose.nPhase = n;
                    pose.nLensX = n;
                    pose.nLensY = -n;
                    pose.nColour = n;
                    pose.bTranslucent = true;
                    cCharaEffectImage im = Image(giant);
                    // At x -40 the image starts left of the backdrop (24 columns visible when
                    // enlarged), and at y 60 it runs past the 80-row bottom edge.
                    im.nX = -40;
                    im.nY = 60;
                    FillPattern(backdrop);
                    DrawCharaEffect(&backdrop, im, pose, scratch);
                    // The ASSERT ends the test at the first pose that reads the forbidden cell.
                    ASSERT_FALSE(Shows(backdrop, kForbidden)) << kind << " " << v << " " << n;
                }
}

// On an 8-bit layer, blur and mosaic must each draw the sheet unchanged in every frame. The log
// must hold exactly two lines, so each refusal is logged once per kind, not once per frame.
TEST(CharaEffects8Bit, BlurAndMosaicAreRefusedOnceAndDrawThePlainImage) {
    TempGameDir dir;
    ASSERT_TRUE(ReportLogOpen("Report_Game.txt"));
    Layer layer(false, 8);
    ASSERT_TRUE(layer.ok());
    DDUseBuiltInPalette();
    DDSURFACEDATA sheet, dst;
    ASSERT_TRUE(DDCreateSurface(&sheet, 32, 32, true, 1));
    ASSERT_TRUE(DDCreateSurface(&dst, 32, 32, false, 1));
    // Index 30 everywhere in the sheet, and index 1 refilled in the destination each frame, so
    // equal indices show a full plain copy.
    std::fill(sheet.indices.begin(), sheet.indices.end(), static_cast<uint8_t>(30));
    cEffectScratch scratch;
    cCharaEffectImage im;
    im.pSheet = &sheet;
    for (int kind : {kImageBlur, kImageMosaic})
        for (int frame = 0; frame < 3; ++frame) {
            std::fill(dst.indices.begin(), dst.indices.end(), static_cast<uint8_t>(1));
            cCharaEffectPose pose;
            pose.nKind = kind;
            pose.dValue = 3;
            DrawCharaEffect(&dst, im, pose, scratch);
            EXPECT_EQ(dst.indices, sheet.indices);
        }
    // Reads the whole report log into one string.
    std::ifstream in(ReportLogPath());
    std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(log, "8ビットぼかしは不可能！\n8ビットモザイクは不可能！\n");
}

}  // namespace
