// The hero's view: where the hole stands for each shape and facing, and the
// window kept inside the mask.
#include <gtest/gtest.h>

#include "stage/presentation/hero_view.h"
#include "stage/presentation/show_world.h"

namespace {

// The mask is the 1280 × 960 area widened by the radius on each side. PlaceViewWindow sets the
// hole and the window from the shape, the hero's screen cell, its cell size and its facing.
cHeroView View(int shape, int radius, int sx, int sy, bool right, int cell = 32) {
    cHeroView v;
    v.bShown = true;
    v.nRadius = radius;
    v.nMaskWidth = 1280 + 2 * radius;
    v.nMaskHeight = 960 + 2 * radius;
    PlaceViewWindow(v, shape, sx, sy, cell, right);
    return v;
}

}  // namespace

// The expected holes work out as follows. Around the hero, the hole is the cell's centre less the
// radius (300 + 16 − 64). In front and facing right, its left edge is at the cell's left edge;
// facing left, its right edge is at the cell's right edge (300 + 32 − 128). It is centred
// vertically (200 + 16 − 64 = 152). A radius of 0 leaves the hole at the cell's centre.
TEST(HeroView, TheHoleStandsOnTheHeroOrInFrontOfIt) {
    struct Case {
        const char* what;
        int shape, radius, sx, sy;
        bool right;
        int holeX, holeY;
    } cases[] = {
        {"circle around the hero", VIEW_CIRCLE, 64, 300, 200, true, 300 + 16 - 64, 200 + 16 - 64},
        {"circle in front, facing right: its left edge at the cell's", VIEW_CIRCLE_FRONT, 64, 300, 200, true, 300, 152},
        {"circle in front, facing left: its right edge at the cell's", VIEW_CIRCLE_FRONT, 64, 300, 200, false, 300 + 32 - 128, 152},
        {"square in front", VIEW_SQUARE_FRONT, 32, 100, 100, true, 100, 100 + 16 - 32},
        {"square around a giant", VIEW_SQUARE, 32, 100, 100, true, 100 + 32 - 32, 100 + 32 - 32},
        {"no hole", VIEW_CIRCLE, 0, 300, 200, true, 316, 216},
    };
    for (const Case& c : cases) {
        // A 64-dot cell is chosen only for "square around a giant": "square in front" starts with
        // 's' too, but its shape is VIEW_SQUARE_FRONT.
        const cHeroView v = View(c.shape, c.radius, c.sx, c.sy, c.right, c.what[0] == 's' && c.shape == VIEW_SQUARE ? 64 : 32);
        EXPECT_EQ(v.HoleX(), c.holeX) << c.what;
        EXPECT_EQ(v.HoleY(), c.holeY) << c.what;
    }
}

// A hero far to the right and above gives nLeft 0 and nTop at nMaskHeight − 480. A hero far to the
// left and below gives the opposite limits, so the window always stays within the mask less the
// 640 × 480 screen.
TEST(HeroView, TheWindowStaysInsideTheMask) {
    // A hero far off the screen: the hole goes no further than the mask allows.
    const cHeroView far = View(VIEW_CIRCLE, 64, 5000, -5000, true);
    EXPECT_EQ(far.nLeft, 0);
    EXPECT_EQ(far.nTop, far.nMaskHeight - 480);
    const cHeroView left = View(VIEW_CIRCLE, 64, -5000, 5000, true);
    EXPECT_EQ(left.nLeft, left.nMaskWidth - 640);
    EXPECT_EQ(left.nTop, 0);
}

// Shape 0 hides the view. VIEW_SQUARE shows it as a square, with radius 80 for sight 5. An unknown
// shape 9 hides it again.
TEST(HeroView, ShownOnlyForAShape) {
    cShowWorld s;
    s.stage.stage.m_vCharas.front().m_nViewShape = 0;
    s.stage.stage.m_vCharas.front().m_nSight = 5;
    ASSERT_TRUE(s.Start());
    EXPECT_FALSE(HeroView(s.W()).bShown);
    s.Hero().m_status.nViewShape = VIEW_SQUARE;
    const cHeroView v = HeroView(s.W());
    EXPECT_TRUE(v.bShown);
    EXPECT_FALSE(v.bCircle);
    EXPECT_EQ(v.nRadius, 80);
    s.Hero().m_status.nViewShape = 9;
    EXPECT_FALSE(HeroView(s.W()).bShown);
}
