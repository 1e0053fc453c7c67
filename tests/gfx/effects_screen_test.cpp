// Drawing of the screen effects through their timing states: what each
// kind shows, and the last frame of every kind as a golden hash of a frame
// drawn in code.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects_test_support.h"
#include "gfx/effects/screen_effect_draw.h"
#include "stage/effects/scr_effect_state.h"

using namespace gfxtest;
using namespace fxtest;

namespace {

// Hero position that Draw puts into every view, so the golden hashes in LastFrameOfEveryKind hold
// only for this point.
constexpr int kHeroX = 300, kHeroY = 200;

// Colour an effect leaves where no part of the frame is drawn: palette entry kEffectFillEntry with
// alpha dropped, so it compares directly with At.
uint32_t FillColour(cGraphics& g) { return g.PalPixel(kEffectFillEntry) & 0xFFFFFFu; }

// Runs every test once per rule set: true builds a Direct3D layer and false a DirectDraw one, as
// the instantiation names them.
class ScreenEffects : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The built-in palette must be in place before FillColour reads the fill entry. The
        // pattern gives each pixel a colour computed from its position, so a moved pixel can be
        // traced back with Pattern.
        ASSERT_TRUE(layer.ok());
        DDUseBuiltInPalette();
        FillPattern(Frame());
    }
    DDSURFACEDATA& Frame() { return *DDBackBuffer(); }
    // At and Pattern both drop alpha, so the same expectations hold under both rule sets.
    uint32_t At(int x, int y) { return Pixel(Frame(), x, y) & 0xFFFFFFu; }
    uint32_t Pattern(int x, int y) { return PatternPixel(x, y) & 0xFFFFFFu; }
    // Only the hero position is set in the view; the background painter stays at its default.
    void Draw(const cScreenEffectPose& pose) {
        cScreenEffectView view;
        view.nHeroX = kHeroX;
        view.nHeroY = kHeroY;
        DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
    }
    Layer layer{GetParam()};
    // Shared by every draw in a test, so it carries nothing between draws that a test relies on.
    cEffectScratch scratch;
};

INSTANTIATE_TEST_SUITE_P(RuleSets, ScreenEffects, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Direct3D" : "DirectDraw"; });

TEST_P(ScreenEffects, LastFrameOfEveryKind) {
    const struct {
        int kind;
        std::vector<int32_t> params;
        uint64_t golden;
    } table[] = {
        {kScrMove, {10, 0, 0, 200, -100}, 0x6544971531e29318ull},
        {kScrShakeHorizontal, {10, 16, 3}, 0xd0bee32516ac5503ull},
        {kScrShakeVertical, {10, 16, 3}, 0xd0bee32516ac5503ull},
        {kScrSplitHorizontal, {10, 0, 40, 7}, 0xc361b1e8c5729751ull},
        {kScrSplitVertical, {10, 0, 30, 9}, 0xd92e0247e71e4fb3ull},
        {kScrWaveHorizontal, {10, 0, 24, 4, 8}, 0x23aae93873c5cdfdull},
        {kScrWaveVertical, {10, 0, 20, 3, 10}, 0xfd2e821ebb5709acull},
        {kScrBlink, {10, 12}, 0xce0e963f59170383ull},
        {kScrRotate, {10, 0, 30}, 0x9b61b63cb83e3252ull},
        {kScrCircle, {10, 640, 150, 8}, 0xd4dbdf0c5120ce99ull},
        {kScrZoom, {10, 640, 1000}, 0x586a307cef64c4d7ull},
        {kScrLens, {10, 1500, 200, 40, -30}, 0x1f48578f39a6db79ull},
        {kScrMosaic, {10, 1, 12}, 0xd515564bb3b49643ull},
    };
    // Each row is expanded by Record into an effect record (at most five parameters) and stepped
    // by LastPose through its whole clock. The frame is refilled first because each draw changes
    // it in place. Both shake rows expect the same hash, so at their last frame the two kinds
    // leave the same picture.
    for (const auto& row : table) {
        FillPattern(Frame());
        Draw(LastPose<cScrEffectState, cScreenEffectPose>(Record<cScrEffectData>(row.kind, row.params)));
        uint64_t hash = ColourHash(Frame());
        EXPECT_EQ(hash, row.golden) << "screen kind " << row.kind;
    }
}


// A shift of (100, 50) moves pattern (0, 0) to (100, 50). Column 99 and row 49 are uncovered and
// show the fill colour.
TEST_P(ScreenEffects, MoveAndShakeUncoverTheFillColour) {
    cScreenEffectPose pose;
    pose.nKind = kScreenMove;
    pose.nShiftX = 100;
    pose.nShiftY = 50;
    Draw(pose);
    EXPECT_EQ(At(100, 50), Pattern(0, 0));
    EXPECT_EQ(At(639, 479), Pattern(539, 429));
    EXPECT_EQ(At(99, 50), FillColour(layer.g()));
    EXPECT_EQ(At(300, 49), FillColour(layer.g()));
    FillPattern(Frame());
    pose.nKind = kScreenShakeVertical;
    pose.nShiftX = 0;
    pose.nShiftY = -3;
    Draw(pose);
    // A vertical shake of -3 lifts the picture, so row 0 shows pattern row 3. Rows 477 to 479 are
    // left uncovered.
    EXPECT_EQ(At(10, 0), Pattern(10, 3));
    EXPECT_EQ(At(10, 477), FillColour(layer.g()));
}

// Bands that do not divide the frame evenly leave a shorter last band, which
// is drawn like the others: at a shift of 0 the frame is whole.
TEST_P(ScreenEffects, SplitsAtRestLeaveTheWholeFrame) {
    // SetUp already filled the pattern, so this hash is the untouched frame. Counts of 479 and
    // 1000 test bands of a single row and more bands than there are rows.
    uint64_t whole = ColourHash(Frame());
    for (int kind : {kScreenSplitHorizontal, kScreenSplitVertical})
        for (int divisions : {2, 7, 9, 479, 1000}) {
            FillPattern(Frame());
            cScreenEffectPose pose;
            pose.nKind = kind;
            pose.nCount = divisions;
            Draw(pose);
            EXPECT_EQ(ColourHash(Frame()), whole) << kind << " / " << divisions;
        }
    // With a shift of 5 the bands alternate direction. Band 0 (rows 0..68) moves right, so At(5,
    // 0) shows pattern (0, 0). Band 1 from row 69 moves left. Band 6 covers rows 414..479, only 66
    // rows, and moves right like band 0.
    cScreenEffectPose pose;
    pose.nKind = kScreenSplitHorizontal;
    pose.nCount = 7;  // bands of 69 rows
    pose.dValue = 5;
    FillPattern(Frame());
    Draw(pose);
    EXPECT_EQ(At(5, 0), Pattern(0, 0));
    EXPECT_EQ(At(0, 69), Pattern(5, 69));
    EXPECT_EQ(At(5, 479), Pattern(0, 479));  // the seventh, shorter band
}

// Stands in for the background layers: it counts calls and, when shown, fills the frame with
// palette entry 241, returning whether it drew.
class cFakeBackgrounds : public cBackgroundPainter {
public:
    bool DrawBackgroundLayers(DDSURFACEDATA* frame) override {
        ++calls;
        if (shown) DDFill(frame, 241);
        return shown;
    }
    bool shown = true;
    int calls = 0;
};

// When not hidden, blink leaves the frame as it is and never calls the painter. When hidden, it
// calls the painter: white from entry 241 while the layers are shown, and the fill colour once the
// painter reports nothing.
TEST_P(ScreenEffects, BlinkShowsTheBackgroundLayersOrTheFillColour) {
    cFakeBackgrounds backgrounds;
    cScreenEffectView view;
    view.pBackgrounds = &backgrounds;
    cScreenEffectPose pose;
    pose.nKind = kScreenBlink;
    uint64_t whole = ColourHash(Frame());
    DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
    EXPECT_EQ(ColourHash(Frame()), whole);
    EXPECT_EQ(backgrounds.calls, 0);
    pose.bHidden = true;
    DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
    EXPECT_EQ(At(0, 0), 0xFFFFFFu);
    backgrounds.shown = false;
    DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
    EXPECT_EQ(At(0, 0), FillColour(layer.g()));
    EXPECT_EQ(backgrounds.calls, 2);
}

// With the view left default and a value of 1280, the frame shows the 320 x 240 window starting at
// (160, 120), one source pixel per two destination pixels. With the hero at (630, 5) the window is
// pushed back inside the screen, to x 320..639 and y 0..239.
TEST_P(ScreenEffects, ZoomAroundTheHeroKeptInsideTheScreen) {
    cScreenEffectPose pose;
    pose.nKind = kScreenZoom;
    pose.dValue = 1280;  // twice
    cScreenEffectView view;
    DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
    EXPECT_EQ(At(0, 0), Pattern(160, 120));
    EXPECT_EQ(At(2, 2), Pattern(161, 121));
    FillPattern(Frame());
    view.nHeroX = 630;
    view.nHeroY = 5;
    DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
    EXPECT_EQ(At(0, 0), Pattern(320, 0));
    EXPECT_EQ(At(639, 479), Pattern(639, 239));
    // Half the width: the whole frame at half size, centred (each pixel
    // sampled at its centre).
    FillPattern(Frame());
    // At 320 the whole frame shrinks into x 160..479, y 120..359 wherever the hero is. Destination
    // pixel 160 samples at its centre, 0.5 of a destination pixel, which is source 1, so At(160,
    // 120) shows Pattern(1, 1).
    pose.dValue = 320;
    DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
    EXPECT_EQ(At(160, 120), Pattern(1, 1));
    EXPECT_EQ(At(0, 0), FillColour(layer.g()));
    EXPECT_EQ(At(479, 359), Pattern(639, 479));
    EXPECT_EQ(At(480, 360), FillColour(layer.g()));
}

// A default pose has a value of 0, so rotation by zero must reproduce the frame hash exactly. A
// circle with value 2000 and roughness 8 must do the same.
TEST_P(ScreenEffects, RotationByZeroAndAnOpenCircleLeaveTheFrame) {
    uint64_t whole = ColourHash(Frame());
    cScreenEffectPose pose;
    pose.nKind = kScreenRotate;
    Draw(pose);
    EXPECT_EQ(ColourHash(Frame()), whole);
    pose.nKind = kScreenCircle;
    pose.dValue = 2000;
    pose.nRoughness = 8;
    Draw(pose);
    EXPECT_EQ(ColourHash(Frame()), whole);
}

// Whatever the pose holds, a screen effect stays inside the frame.
TEST_P(ScreenEffects, AbsurdPosesDrawWhatTheyCan) {
    // Kinds -1 and 14 lie on either side of the named kinds. The values include NaN and ±1e12, the
    // counts include negatives and 2^30, and the places lie far off screen on both sides. Only
    // finishing without fault and keeping the 640 x 480 size are checked.
    const double values[] = {-1e12, -1, 0, 640, 1e12, std::nan("")};
    const int counts[] = {-7, 0, 1 << 30};
    const int places[] = {-100000000, 320, 2000000000};
    for (int kind = -1; kind <= 14; ++kind)
        for (double v : values)
            for (int n : counts)
                for (int at : places) {
                    cScreenEffectPose pose;
                    pose.nKind = kind;
                    pose.dValue = v;
                    pose.nShiftX = at;
                    pose.nShiftY = -at;
                    pose.bHidden = true;
                    pose.nPhase = n;
                    pose.nCount = n;
                    pose.nRoughness = n;
                    pose.nLensX = at;
                    pose.nLensY = n;
                    cScreenEffectView view;
                    view.nHeroX = at;
                    view.nHeroY = n;
                    DrawScreenEffect(DDBackBuffer(), pose, view, scratch);
                }
    EXPECT_EQ(Frame().pixels.size(), 640u * 480u);
}

// With the virtual back buffer on, DDBackBuffer draws into m_VirBackBuffer, and the real back
// buffer at (10, 0) stays opaque black. The shifted pattern reaches m_BackBuffer only when the
// virtual buffer is switched off.
TEST(ScreenEffectsVirtual, UnderDirect3DTheEffectWorksOnTheVirtualBackBuffer) {
    Layer layer(true);
    ASSERT_TRUE(layer.ok());
    DDUseBuiltInPalette();
    cGraphics& g = layer.g();
    DDSetVirtualBackBuffer(true);
    FillPattern(g.m_VirBackBuffer);
    cEffectScratch scratch;
    cScreenEffectPose pose;
    pose.nKind = kScreenMove;
    pose.nShiftX = 10;
    DrawScreenEffect(DDBackBuffer(), pose, cScreenEffectView{}, scratch);
    EXPECT_EQ(Pixel(g.m_VirBackBuffer, 10, 0) & 0xFFFFFFu, PatternPixel(0, 0) & 0xFFFFFFu);
    EXPECT_EQ(Pixel(g.m_BackBuffer, 10, 0), 0xFF000000u);
    DDSetVirtualBackBuffer(false);
    EXPECT_EQ(Pixel(g.m_BackBuffer, 10, 0) & 0xFFFFFFu, PatternPixel(0, 0) & 0xFFFFFFu);
}

}  // namespace
