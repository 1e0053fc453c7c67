/*
 * Checks the blit, fill, number and colour-change calls of the graphics layer, mostly once under
 * Direct3D and once under DirectDraw, on tiny surfaces whose pixels are compared one by one. Each
 * test makes a Layer for the chosen renderer and, where keys matter, sets the transparent colour
 * with DDSetTransmit. Surfaces come from SetPixels, or from a bitmap written into a TempGameDir
 * and loaded. The cases pin down where the two renderers differ: palette entry zero, vertex
 * colours, colour changes and locking.
 */
#include <gtest/gtest.h>

#include "gfx_test_support.h"

using namespace gfxtest;

namespace {

// kKey is the colour that DDSetTransmit(0xFF, 0x00, 0xFF) makes transparent. The destinations
// start filled with kBack, so a pixel that reads kBack was not drawn.
constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kA = 0xFF112233, kB = 0xFF445566, kBack = 0xFF808080;

// A 4 x 1 bitmap: A, key, B, key, loaded keyed.
void LoadKeyedStrip(TempGameDir& dir, DDSURFACEDATA& sd) {
    // The 24-bit bitmap has no alpha, so the colours are written without their top byte. The
    // surface is loaded keyed.
    dir.Write("bmp/strip.bmp", MakeBmp24(4, 1, {kA & 0xFFFFFF, kKey, kB & 0xFFFFFF, kKey}));
    ASSERT_TRUE(DDCreateSurfaceFromFile(&sd, "bmp\\strip.bmp", true, 0));
}

// The last DDBlt argument picks the keyed copy (1) or the opaque one (0). Copying the 4-pixel
// strip to x 1 puts A and B at 1 and 3, leaves the key pixels at 2 and 4 as background, and never
// touches pixel 0.
TEST(Blit, KeyedCopySkipsTheTransparentColourUnderBothRules) {
    for (bool d3d : {true, false}) {
        SCOPED_TRACE(d3d ? "Direct3D" : "DirectDraw");
        TempGameDir dir;
        Layer layer(d3d);
        ASSERT_TRUE(layer.ok());
        ASSERT_TRUE(DDSetTransmit(0xFF, 0x00, 0xFF));
        DDSURFACEDATA src, dst;
        LoadKeyedStrip(dir, src);
        SetPixels(dst, 6, 1, false, std::vector<uint32_t>(6, kBack));

        DDBlt(&dst, 1, 0, 4, 1, &src, 0, 0, 1);
        EXPECT_EQ(Pixel(dst, 0), kBack);
        EXPECT_EQ(Pixel(dst, 1), kA);
        EXPECT_EQ(Pixel(dst, 2), kBack);
        EXPECT_EQ(Pixel(dst, 3), kB);
        EXPECT_EQ(Pixel(dst, 4), kBack);

        // An opaque copy of a keyed surface equals a plain copy: the
        // transparent colour shows.
        DDBlt(&dst, 1, 0, 4, 1, &src, 0, 0, 0);
        EXPECT_EQ(Pixel(dst, 2) & 0xFFFFFF, kKey);
        EXPECT_EQ(Pixel(dst, 4) & 0xFFFFFF, kKey);
        DDReleaseSurface(&src);
        DDReleaseSurface(&dst);
    }
}

// The sprite is palette index 0 with index 5 in its second pixel. In a keyed copy, Direct3D treats
// entry 0 as transparent, while DirectDraw draws its colour 10, 20, 30 as 0xFF0A141E. Entry 5,
// that is 200, 100, 50, gives 0xFFC86432 under both.
TEST(Blit, PaletteEntryZeroIsTransparentOnlyUnderDirect3D) {
    for (bool d3d : {true, false}) {
        SCOPED_TRACE(d3d ? "Direct3D" : "DirectDraw");
        Layer layer(d3d);
        cGraphics& g = layer.g();
        g.m_aPalette[0] = PALETTEENTRY{10, 20, 30, 0};
        g.m_aPalette[5] = PALETTEENTRY{200, 100, 50, 0};
        ASSERT_TRUE(DDSetTransmit(0xFF, 0x00, 0xFF));
        DDSURFACEDATA sprite, dst;
        ASSERT_TRUE(DDCreateSurface(&sprite, 2, 1, true, 1));
        DDFill(&sprite, 0);
        DDFillRect(&sprite, 1, 0, 1, 1, 5);
        SetPixels(dst, 2, 1, false, std::vector<uint32_t>(2, kBack));
        DDBlt(&dst, 0, 0, 2, 1, &sprite, 0, 0, 1);
        EXPECT_EQ(Pixel(dst, 0), d3d ? kBack : 0xFF0A141Eu);
        EXPECT_EQ(Pixel(dst, 1), 0xFFC86432u);
    }
}

// Under DirectDraw a keyed copy skips the key only when the source is marked keyed. With bKeyed
// false, the key colour is copied through; once bKeyed is set, that pixel leaves the background.
TEST(Blit, DirectDrawKeyedCopyOfAPlainSurfaceCopiesEverything) {
    Layer layer(false);
    ASSERT_TRUE(DDSetTransmit(0xFF, 0x00, 0xFF));
    DDSURFACEDATA src, dst;
    SetPixels(src, 2, 1, false, {0xFF000000u | kKey, kA});
    SetPixels(dst, 2, 1, false, {kBack, kBack});
    DDBlt(&dst, 0, 0, 2, 1, &src, 0, 0, 1);
    EXPECT_EQ(Pixel(dst, 0) & 0xFFFFFF, kKey);
    src.bKeyed = true;
    SetPixels(dst, 2, 1, false, {kBack, kBack});
    DDBlt(&dst, 0, 0, 2, 1, &src, 0, 0, 1);
    EXPECT_EQ(Pixel(dst, 0), kBack);
    EXPECT_EQ(Pixel(dst, 1), kA);
}

// Stretching 4 source pixels over 8 doubles each one. A negative source width reads leftward from
// x 4, giving key, B, key, A.
TEST(Blit, StretchScalesAndMirrorsWithKeys) {
    for (bool d3d : {true, false}) {
        SCOPED_TRACE(d3d ? "Direct3D" : "DirectDraw");
        TempGameDir dir;
        Layer layer(d3d);
        ASSERT_TRUE(DDSetTransmit(0xFF, 0x00, 0xFF));
        DDSURFACEDATA src, dst;
        LoadKeyedStrip(dir, src);
        SetPixels(dst, 8, 1, false, std::vector<uint32_t>(8, kBack));
        DDBltStretch(&dst, 0, 0, 8, 1, &src, 0, 0, 4, 1, 1);
        std::vector<uint32_t> want = {kA, kA, kBack, kBack, kB, kB, kBack, kBack};
        EXPECT_EQ(dst.pixels, want);

        SetPixels(dst, 8, 1, false, std::vector<uint32_t>(8, kBack));
        DDBltStretch(&dst, 0, 0, 4, 1, &src, 4, 0, -4, 1, 1);  // mirrored: key, B, key, A
        std::vector<uint32_t> mirrored = {kBack, kB, kBack, kA, kBack, kBack, kBack, kBack};
        EXPECT_EQ(dst.pixels, mirrored);

        // Mirrored and partly left of the destination: the right end of the
        // source is what falls off.
        SetPixels(dst, 8, 1, false, std::vector<uint32_t>(8, kBack));
        // This copy is opaque, starting at x -1. Destination -1 would take source pixel 3, the
        // key, so that pixel falls off; destination 0 gets B and destination 2 gets A.
        DDBltStretch(&dst, -1, 0, 4, 1, &src, 4, 0, -4, 1, 0);
        EXPECT_EQ(Pixel(dst, 0), kB);
        EXPECT_EQ(Pixel(dst, 2), kA);
    }
}

// Each source pixel holds its index y*4 + x. Drawn at (-1, -2), only the lower-right 3 x 2 part
// shows: destination (x, y) reads source (x+1, y+2), so (0, 0) gets 9 and (2, 1) gets 15. Column 3
// and rows from 2 keep the background.
TEST(Blit, PartlyOutsideDrawsTheMatchingPartOnly) {
    Layer layer(true);
    DDSURFACEDATA src, dst;
    std::vector<uint32_t> px;
    for (int i = 0; i < 16; ++i) px.push_back(0xFF000000u | static_cast<uint32_t>(i));
    SetPixels(src, 4, 4, false, px);
    SetPixels(dst, 4, 4, false, std::vector<uint32_t>(16, kBack));
    DDBlt(&dst, -1, -2, 4, 4, &src, 0, 0, 0);
    EXPECT_EQ(Pixel(dst, 0, 0), 0xFF000009u);  // source (1, 2)
    EXPECT_EQ(Pixel(dst, 2, 1), 0xFF00000Fu);  // source (3, 3)
    EXPECT_EQ(Pixel(dst, 3, 0), kBack);
    EXPECT_EQ(Pixel(dst, 0, 2), kBack);
}

// The copy overlaps its source shifted right by one. A forward pixel-by-pixel copy would repeat
// the first pixel along the row; the expected 1, 1, 2, 3 shows the old pixels are read.
TEST(Blit, CopyWithinOneSurfaceReadsTheOldPixels) {
    Layer layer(true);
    DDSURFACEDATA sd;
    SetPixels(sd, 4, 1, false, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u});
    DDBlt(&sd, 1, 0, 3, 1, &sd, 0, 0, 0);
    std::vector<uint32_t> want = {0xFF000001u, 0xFF000001u, 0xFF000002u, 0xFF000003u};
    EXPECT_EQ(sd.pixels, want);
}

// The source channels are 0x80, 0x60, 0x40. Modulating by 0x80 halves them to 0x40, 0x30, 0x20.
// Adding 0xA0 saturates the first two and gives 0xE0. Subtracting 0x70 leaves 0x10 and clamps the
// rest at 0. White at half alpha keeps the source colour, and blending it over black halves it.
TEST(BltEx, VertexColourAndColourOperationsUnderDirect3D) {
    Layer layer(true);
    DDSURFACEDATA src, dst;
    SetPixels(src, 1, 1, false, {0xFF806040u});
    struct Case {
        const char* name;
        uint32_t colour;
        int op;
        uint32_t want;
    };
    const Case cases[] = {
        {"modulate", 0xFF808080u, DDCOLOROP_MODULATE, 0xFF403020u},
        {"add saturates", 0xFFA0A0A0u, DDCOLOROP_ADD, 0xFFFFFFE0u},
        {"subtract clamps at zero", 0xFF707070u, DDCOLOROP_SUBTRACT, 0xFF100000u},
        {"half alpha over black", 0x80FFFFFFu, DDCOLOROP_MODULATE, 0xFF403020u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPixels(dst, 1, 1, false, {0xFF000000u});
        DDBLTEXPARAM p;
        p.dwColor = c.colour;
        p.nColorOp = c.op;
        DDBltEx(&dst, 0, 0, 1, 1, &src, 0, 0, 1, 1, 1, p);
        uint32_t got = Pixel(dst, 0);
        // Only the three colour channels are compared, each within one step of the expected value.
        for (int sh = 0; sh <= 16; sh += 8)
            EXPECT_NEAR(static_cast<int>((got >> sh) & 0xFF), static_cast<int>((c.want >> sh) & 0xFF), 1);
    }
}

// The same add under DirectDraw leaves the copied pixel exactly as the source.
TEST(BltEx, DirectDrawIgnoresTheVertexColour) {
    Layer layer(false);
    DDSURFACEDATA src, dst;
    SetPixels(src, 1, 1, false, {0xFF806040u});
    SetPixels(dst, 1, 1, false, {0xFF000000u});
    DDBLTEXPARAM p;
    p.dwColor = 0x10203040u;
    p.nColorOp = DDCOLOROP_ADD;
    DDBltEx(&dst, 0, 0, 1, 1, &src, 0, 0, 1, 1, 0, p);
    EXPECT_EQ(Pixel(dst, 0), 0xFF806040u);
}

// The frame colours only the border (corner, right edge, bottom edge) and leaves the middle.
// Palette entry 3, that is 1, 2, 3, reads back as 0xFF010203.
TEST(Fill, FramesAndClipping) {
    Layer layer(false);
    layer.g().m_aPalette[3] = PALETTEENTRY{1, 2, 3, 0};
    DDSURFACEDATA sd;
    SetPixels(sd, 5, 5, false, std::vector<uint32_t>(25, kBack));
    DDFrameRect(&sd, 0, 0, 5, 5, 1, 3);
    EXPECT_EQ(Pixel(sd, 0, 0), 0xFF010203u);
    EXPECT_EQ(Pixel(sd, 4, 2), 0xFF010203u);
    EXPECT_EQ(Pixel(sd, 2, 4), 0xFF010203u);
    EXPECT_EQ(Pixel(sd, 2, 2), kBack);
    DDFillRect(&sd, -3, 3, 100, 100, 3);  // clipped to the surface
    EXPECT_EQ(Pixel(sd, 2, 3), 0xFF010203u);
    DDFillRect(&sd, 1, 1, 0, 3, 0);  // zero width: nothing
    EXPECT_EQ(Pixel(sd, 1, 1), kBack);
}

// The strip's digit d is the pixel holding d + 1, so each destination value names the digit drawn
// there. 42 in 5 places is right-aligned: the first three places stay black, and 4 and 2 land at 3
// and 4 as 5 and 3. Centred, 7 skips half of the 4 unused places and lands at 2 as 8.
TEST(BltNumber, ShiftsShortNumbersRight) {
    Layer layer(true);
    DDSURFACEDATA digits, dst;
    std::vector<uint32_t> px;
    for (int d = 0; d < 10; ++d) px.push_back(0xFF000000u | static_cast<uint32_t>(d + 1));
    SetPixels(digits, 10, 1, false, px);
    SetPixels(dst, 6, 1, false, std::vector<uint32_t>(6, 0xFF000000u));
    DDBltNumber(&dst, 0, 0, 1, 1, &digits, 0, 0, 0, 42, 5, false);
    std::vector<uint32_t> want = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000005u, 0xFF000003u, 0xFF000000u};
    EXPECT_EQ(dst.pixels, want);
    SetPixels(dst, 6, 1, false, std::vector<uint32_t>(6, 0xFF000000u));
    DDBltNumber(&dst, 0, 0, 1, 1, &digits, 0, 0, 0, 7, 5, true);  // centred: half of 4
    EXPECT_EQ(Pixel(dst, 2), 0xFF000008u);
}

// Under Direct3D, level 256 leaves the pixel unchanged, while level 0 sets the given colour inside
// the 1 x 1 rectangle only, and the surface refuses a lock. Under DirectDraw the colour change
// does nothing and a lock exposes the pixels.
TEST(ChangeColor, LevelsAndTheDirectDrawRules) {
    {
        Layer layer(true);
        DDSURFACEDATA sd;
        SetPixels(sd, 2, 1, false, {0xFF102030u, 0xFF102030u});
        DDChangeColor(&sd, 0, 0, 1, 1, 256, 200, 200, 200);
        EXPECT_EQ(Pixel(sd, 0), 0xFF102030u);
        DDChangeColor(&sd, 0, 0, 1, 1, 0, 200, 100, 50);
        EXPECT_EQ(Pixel(sd, 0), 0xFFC86432u);
        EXPECT_EQ(Pixel(sd, 1), 0xFF102030u);
        DDLOCKDATA lock;
        EXPECT_FALSE(DDLock(&sd, lock));
    }
    {
        Layer layer(false);
        DDSURFACEDATA sd;
        SetPixels(sd, 1, 1, false, {0xFF102030u});
        DDChangeColor(&sd, 0, 0, 1, 1, 0, 200, 100, 50);
        EXPECT_EQ(Pixel(sd, 0), 0xFF102030u);
        DDLOCKDATA lock;
        ASSERT_TRUE(DDLock(&sd, lock));
        EXPECT_EQ(lock.lpPixels[0], 0xFF102030u);
    }
}

}  // namespace
