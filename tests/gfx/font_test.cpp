/*
 * Checks the font layer under both rule sets: grid and proportional measuring, caching of
 * double-byte glyphs on first use, identical pixels from the cached and direct paths, and a golden
 * hash of a rendered line. It also covers framed text windows, icon cells that replace lower-case
 * letters, a fallback for unknown faces, and the default font set with its digit strips. Each test
 * builds its own Layer. Text is converted from UTF-8 to Shift_JIS because the font takes byte
 * strings.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/font.h"
#include "gfx/font_setup.h"
#include "gfx_test_support.h"
#include "host/frame_digest.h"
#include "host/png_writer.h"
#include "text/sjis_text.h"

using namespace gfxtest;

namespace {

std::string Sjis(const char* utf8) { return Utf8ToSjis(utf8); }

// Held in a static so the face name is converted once and its c_str stays valid for every Create.
const std::string& Gothic() {
    static const std::string face = Sjis("ＭＳ ゴシック");
    return face;
}

// A fourth argument of 16 makes every character one 16-pixel cell. "ABC" is the widest line at 48,
// and two lines of height 20 give 40. Four double-byte characters likewise measure 4 x 16 = 64.
TEST(Font, MeasuresWithAndWithoutAGrid) {
    Layer layer(true);
    cFont grid;
    ASSERT_TRUE(grid.Create(Gothic().c_str(), 0, 16, 16, 20, 241, nullptr, 1, 240, nullptr, false));
    FONTSIZE s = grid.Measure("ABC\nDE");
    EXPECT_EQ(s.cx, 48);
    EXPECT_EQ(s.cy, 40);
    s = grid.Measure(Sjis("漢字\nかなカナ").c_str());
    EXPECT_EQ(s.cx, 64);

    cFont prop;
    // A fourth argument of 0 gives proportional widths; the line height here is 18.
    ASSERT_TRUE(prop.Create(Gothic().c_str(), 0, 16, 0, 18, 241, nullptr, 1, 240, nullptr, false));
    FONTSIZE one = prop.Measure("AB");
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(one.cy, 18);
    FONTSIZE gap = prop.Measure("AB\n\nAB");
    EXPECT_EQ(gap.cy, 18 + 20 + 18);  // an empty line counts 20
    EXPECT_EQ(gap.cx, one.cx);
}

// The last Create argument true gives the cached path, which starts with 256 pre-rendered glyphs.
// Three characters add two entries, so one was already cached, and a second draw adds none.
TEST(Font, DoubleByteCharactersEnterTheCacheOnFirstUse) {
    Layer layer(true);
    cFont font;
    ASSERT_TRUE(font.Create(Gothic().c_str(), 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, true));
    int before = font.CachedCount();
    EXPECT_EQ(before, 256);  // the pre-rendered set
    DDSURFACEDATA dst;
    ASSERT_TRUE(DDCreateSurface(&dst, 200, 40, false, 1));
    std::string kanji = Sjis("漢字あ");
    font.DrawText(&dst, 0, 0, kanji.c_str());
    EXPECT_EQ(font.CachedCount(), before + 2);
    font.DrawText(&dst, 0, 20, kanji.c_str());
    EXPECT_EQ(font.CachedCount(), before + 2);
    // Under the DirectDraw rules the cache grid is 32 x 30 cells of 16.
    Layer dd(false);
    cFont ddFont;
    ASSERT_TRUE(ddFont.Create(Gothic().c_str(), 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, true));
    EXPECT_EQ(ddFont.m_nFullCols, 32);
    EXPECT_EQ(ddFont.m_nFullRows, 30);
}

// Entry 241 is the ink colour and is set to white, so ink pixels can be counted. More than 40 ink
// pixels shows that both paths drew something and did not just match on an empty picture.
TEST(Font, FastAndDirectDrawingGiveTheSamePicture) {
    for (bool d3d : {true, false}) {
        SCOPED_TRACE(d3d ? "Direct3D" : "DirectDraw");
        Layer layer(d3d);
        layer.g().m_aPalette[241] = PALETTEENTRY{255, 255, 255, 0};
        DDSetTransmit(255, 0, 255);
        cFont fast, slow;
        ASSERT_TRUE(fast.Create(Gothic().c_str(), 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, true));
        ASSERT_TRUE(slow.Create(Gothic().c_str(), 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, false));
        std::string text = Sjis("Aあ漢g");
        DDSURFACEDATA a, b;
        SetPixels(a, 80, 20, false, std::vector<uint32_t>(80 * 20, 0xFF000000u));
        SetPixels(b, 80, 20, false, std::vector<uint32_t>(80 * 20, 0xFF000000u));
        fast.DrawText(&a, 2, 2, text.c_str());
        slow.DrawText(&b, 2, 2, text.c_str());
        EXPECT_EQ(a.pixels, b.pixels);
        int ink = 0;
        for (uint32_t p : a.pixels) ink += p == 0xFFFFFFFFu;
        EXPECT_GT(ink, 40);
    }
}

TEST(Font, GoldenRenderingOfAJapaneseLine) {
    Layer layer(true);
    layer.g().m_aPalette[241] = PALETTEENTRY{255, 255, 255, 0};
    cFont font;
    ASSERT_TRUE(font.Create(Gothic().c_str(), 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, false));
    // Fails early if no face loaded, rather than reporting a changed hash.
    ASSERT_NE(font.Measure("A").cx, 0);
    DDSURFACEDATA dst;
    SetPixels(dst, 160, 16, false, std::vector<uint32_t>(160 * 16, 0xFF000000u));
    font.DrawText(&dst, 0, 0, Sjis("ゲーム開始！").c_str());
    // Monochrome: only the two colours appear.
    for (uint32_t p : dst.pixels) ASSERT_TRUE(p == 0xFF000000u || p == 0xFFFFFFFFu);
    // The IPA Gothic face of fonts-ipafont-gothic 00303 at 16 pixels; set
    // QUORVEL_DUMP_GOLDEN to a PNG path to look at the picture.
    if (const char* dump = std::getenv("QUORVEL_DUMP_GOLDEN")) {
        std::string error;
        host::WritePng(dump, dst.pixels.data(), 160, 16, 160, error);
    }
    EXPECT_EQ(host::HashFrame(dst.pixels.data(), 160, 16, 160), 0x8fca41f4bdba3495ull) << "rendering changed";
}

TEST(Font, TextWindowsCentreAndFrame) {
    Layer layer(true);
    cGraphics& g = layer.g();
    g.m_aPalette[240] = PALETTEENTRY{0, 0, 255, 0};
    DDSURFACEDATA window, dst;
    SetPixels(window, 100, 100, false, std::vector<uint32_t>(100 * 100, 0xFF00FF00u));
    SetPixels(dst, 200, 100, false, std::vector<uint32_t>(200 * 100, 0xFF000000u));
    cFont font;
    ASSERT_TRUE(font.Create(Gothic().c_str(), 0, 16, 16, 16, 241, &window, 1, 240, nullptr, false));
    // An x of 10000 centres the 40 x 20 window: (200 - 40) / 2 = 80, filling x 80..119 and y
    // 30..49. The one-pixel frame in entry 240 (blue) lies at x 79 and 120 and at y 29. Row 28
    // stays black.
    font.DrawWindow(&dst, 10000, 30, 40, 20);
    EXPECT_EQ(Pixel(dst, 80, 30), 0xFF00FF00u);   // (200 - 40) / 2
    EXPECT_EQ(Pixel(dst, 79, 30), 0xFF0000FFu);   // the frame lies outside
    EXPECT_EQ(Pixel(dst, 119, 49), 0xFF00FF00u);
    EXPECT_EQ(Pixel(dst, 120, 49), 0xFF0000FFu);
    EXPECT_EQ(Pixel(dst, 80, 29), 0xFF0000FFu);
    EXPECT_EQ(Pixel(dst, 80, 28), 0xFF000000u);
}

TEST(Font, IconsReplaceLowerCaseLetters) {
    Layer layer(true);
    DDSURFACEDATA icons, dst;
    // A strip of 26 cells, each 4 x 4. Cell i is filled with colour i + 1, so 'c' (cell 2) draws
    // 0xFF000003, and 'd' after a space lands at x 8 in colour 4.
    std::vector<uint32_t> px(26 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 26 * 4; ++x) px[static_cast<size_t>(y) * 104 + x] = 0xFF000000u | static_cast<uint32_t>(x / 4 + 1);
    SetPixels(icons, 104, 4, true, px);
    cFont font;
    ASSERT_TRUE(font.Create(Gothic().c_str(), 0, 4, 4, 4, 241, nullptr, 1, 240, &icons, false));
    SetPixels(dst, 16, 4, false, std::vector<uint32_t>(64, 0xFF000000u));
    font.DrawText(&dst, 0, 0, "c d");
    EXPECT_EQ(Pixel(dst, 0, 0), 0xFF000003u);
    EXPECT_EQ(Pixel(dst, 3, 3), 0xFF000003u);
    EXPECT_EQ(Pixel(dst, 8, 0), 0xFF000004u);
    SetPixels(dst, 16, 4, false, std::vector<uint32_t>(64, 0xFF000000u));
    // With the extra true argument, 'c' no longer draws its icon.
    font.DrawText(&dst, 0, 0, "c", true);
    EXPECT_NE(Pixel(dst, 0, 0), 0xFF000003u);
}

TEST(Font, MissingFaceFallsBackAndBrokenTextDrawsWhatItCan) {
    Layer layer(true);
    cFont font;
    ASSERT_TRUE(font.Create("No Such Face 1234", 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, false));
    EXPECT_NE(font.Measure("A").cx, 0);
    DDSURFACEDATA dst;
    SetPixels(dst, 64, 16, false, std::vector<uint32_t>(64 * 16, 0xFF000000u));
    // A lead byte 0x82 followed by a newline, then a lone 0xFF. The test only requires the draw to
    // finish.
    font.DrawText(&dst, 0, 0, "A\x82\x0A\xFF");
}

TEST(Font, DigitStripsAndCounters) {
    Layer layer(true);
    FONTDESC descs[3];
    DefaultFontDescs(descs);
    cFont fonts[3];
    ASSERT_TRUE(CreateFonts(fonts, descs, 3, nullptr, 1));
    // Mode 2 follows the font setting and mode 0 never uses the cache.
    EXPECT_TRUE(fonts[0].m_bFast);   // mode 2 takes the setting
    EXPECT_FALSE(fonts[2].m_bFast);  // mode 0
    DDSURFACEDATA strips[3];
    ASSERT_TRUE(CreateDigitStrips(strips, descs, 3, fonts));
    EXPECT_EQ(strips[1].nWidth, 160);
    EXPECT_EQ(strips[1].nHeight, 16);
    // Font 0 still holds exactly the pre-rendered set after the strips are made.
    EXPECT_EQ(fonts[0].CachedCount(), 256);
}

}  // namespace
