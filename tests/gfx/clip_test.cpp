/*
 * Tests ClipBlt and SampleIndex. ClipBlt trims a blit request to a 100 x 100 destination and a 50
 * x 50 source, which may be scaled or mirrored by a negative source width. It returns whether
 * anything is left and fills a cBltClip with the trimmed destination and source rectangles and a
 * mirror flag. SampleIndex gives the source column for each destination column.
 */
#include <gtest/gtest.h>

#include "gfx/blit_clip.h"

namespace {

// A request (destination and source rectangles), whether it draws, then the expected cBltClip
// fields. The expected fields of non-drawing rows are placeholders that are never compared.
struct ClipCase {
    const char* name;
    int dx, dy, dw, dh, sx, sy, sw, sh;
    bool draws;
    // expected: dx dy vw vh sx sy sw sh mirrorX
    int ex, ey, ew, eh, esx, esy, esw, esh;
    bool mirror;
};

// Destination 100 x 100, source 50 x 50.
const ClipCase kCases[] = {
    {"inside", 10, 10, 20, 20, 5, 5, 20, 20, true, 10, 10, 20, 20, 5, 5, 20, 20, false},
    {"left of the destination", -5, 10, 20, 20, 5, 5, 20, 20, true, 0, 10, 15, 20, 10, 5, 15, 20, false},
    {"above the destination", 10, -7, 20, 20, 5, 5, 20, 20, true, 10, 0, 20, 13, 5, 12, 20, 13, false},
    {"right of the destination", 90, 10, 20, 20, 5, 5, 20, 20, true, 90, 10, 10, 20, 5, 5, 10, 20, false},
    {"below the destination", 10, 95, 20, 20, 5, 5, 20, 20, true, 10, 95, 20, 5, 5, 5, 20, 5, false},
    {"source left of its surface keeps the destination", 10, 10, 20, 20, -5, 0, 20, 20, true, 10, 10, 15, 20, 0, 0,
     15, 20, false},
    {"source past its surface", 10, 10, 20, 20, 40, 45, 20, 20, true, 10, 10, 10, 5, 40, 45, 10, 5, false},
    {"zero width", 10, 10, 0, 20, 0, 0, 0, 20, false, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"negative height", 10, 10, 20, -3, 0, 0, 20, -3, false, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"wholly right of the destination", 100, 0, 20, 20, 0, 0, 20, 20, false, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"wholly left of the destination", -30, 0, 20, 20, 0, 0, 20, 20, false, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"scaled x2 inside", 10, 10, 40, 40, 0, 0, 20, 20, true, 10, 10, 40, 40, 0, 0, 20, 20, false},
    {"scaled x2 left overhang", -10, 0, 40, 40, 0, 0, 20, 20, true, 0, 0, 30, 40, 5, 0, 15, 20, false},
    {"scaled x2 right overhang", 80, 0, 40, 40, 0, 0, 20, 20, true, 80, 0, 20, 40, 0, 0, 10, 20, false},
    {"scaled x0.5 left overhang", -2, 0, 10, 10, 0, 0, 20, 20, true, 0, 0, 8, 10, 4, 0, 16, 20, false},
    {"mirrored", 0, 0, 20, 20, 20, 0, -20, 20, true, 0, 0, 20, 20, 0, 0, 20, 20, true},
    {"mirrored left overhang cuts the source's right end", -10, 0, 40, 20, 20, 0, -20, 20, true, 0, 0, 30, 20, 0, 0,
     15, 20, true},
    {"mirrored right overhang cuts the source's left end", 80, 0, 40, 20, 20, 0, -20, 20, true, 80, 0, 20, 20, 10,
     0, 10, 20, true},
    {"zero source size", 0, 0, 20, 20, 0, 0, 0, 20, false, 0, 0, 0, 0, 0, 0, 0, 0, false},
};

// Worked case "scaled x2 left overhang": dx -10 cuts 10 destination columns, which at 40 over 20
// is 5 source columns, giving vw 30, sx 5, sw 15. A mirrored source drops columns from its right
// end instead, so sx stays 0.
TEST(ClipBlt, FollowsTheLayersRules) {
    for (const ClipCase& c : kCases) {
        SCOPED_TRACE(c.name);
        cBltClip r;
        bool draws = ClipBlt(100, 100, 50, 50, c.dx, c.dy, c.dw, c.dh, c.sx, c.sy, c.sw, c.sh, r);
        ASSERT_EQ(draws, c.draws);
        // Fields are only meaningful when something draws.
        if (!draws) continue;
        EXPECT_EQ(r.dx, c.ex);
        EXPECT_EQ(r.dy, c.ey);
        EXPECT_EQ(r.vw, c.ew);
        EXPECT_EQ(r.vh, c.eh);
        EXPECT_EQ(r.sx, c.esx);
        EXPECT_EQ(r.sy, c.esy);
        EXPECT_EQ(r.sw, c.esw);
        EXPECT_EQ(r.sh, c.esh);
        EXPECT_EQ(r.mirrorX, c.mirror);
        // Nothing is ever written outside the destination.
        EXPECT_GE(r.dx, 0);
        EXPECT_LE(r.dx + r.vw, 100);
        EXPECT_LE(r.dy + r.vh, 100);
    }
}

// Each call pairs a coordinate near INT_MAX or INT_MIN with a size, and their sums overflow int.
// Each must return false.
TEST(ClipBlt, HugeValuesDoNotOverflow) {
    cBltClip r;
    EXPECT_FALSE(ClipBlt(100, 100, 50, 50, 2147483600, 0, 1000, 10, 0, 0, 1000, 10, r));
    EXPECT_FALSE(ClipBlt(100, 100, 50, 50, 0, 0, 10, 10, 2147483600, 0, 10, 10, r));
    EXPECT_FALSE(ClipBlt(100, 100, 50, 50, -2147483600, 0, 2000000000, 10, 0, 0, 1, 10, r));
}

// The results match sampling at destination pixel centres. For 2 source over 4 destination
// columns, (i + 0.5) x 2 / 4 gives 0.25, 0.75, 1.25 and 1.75, floored to 0 0 1 1 past column 10.
// For 4 over 2, (i + 0.5) x 2 gives 1 and 3.
TEST(SampleIndex, PointSamplesAtPixelCentres) {
    // x2: each source pixel twice; mirrored: from the right end.
    int plain[4], mirrored[4];
    for (int i = 0; i < 4; ++i) {
        plain[i] = SampleIndex(i, 10, 2, 4, false);
        mirrored[i] = SampleIndex(i, 10, 2, 4, true);
    }
    EXPECT_EQ(plain[0], 10);
    EXPECT_EQ(plain[1], 10);
    EXPECT_EQ(plain[2], 11);
    EXPECT_EQ(plain[3], 11);
    EXPECT_EQ(mirrored[0], 11);
    EXPECT_EQ(mirrored[3], 10);
    // x0.5 reads every other pixel, starting at the second of each pair.
    EXPECT_EQ(SampleIndex(0, 0, 4, 2, false), 1);
    EXPECT_EQ(SampleIndex(1, 0, 4, 2, false), 3);
}

}  // namespace
