/*
 * Checks how the drawing layer reads the palette bitmap and colour-set files under each rule set
 * (Direct3D or DirectDraw) and depth, and how it sets the transparent colour. It also checks what
 * reaches the report log on bad input. Each test writes its fixtures into a TempGameDir and starts
 * a Layer. It calls DDLoadPaletteFromFile before DDSetTransmit, then reads the palette, the
 * transmit value and the key index of cGraphics, and PalNumToRGB. Tests that check the log open
 * report_test.txt first and read it back whole with ReadLog.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/log.h"
#include "gfx_test_support.h"

using namespace gfxtest;

namespace {

// A palette bitmap: 16 x 24, the transparent colour in the corner, entry
// 16r + c at (c, 8 + r) with a colour made from its number.
std::vector<uint8_t> PaletteBmp(uint32_t corner) {
    std::vector<uint32_t> px(16 * 24, 0x000000);
    // The top-left pixel holds the transparent colour; the rest of the top 8 rows stay black.
    px[0] = corner;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            uint32_t n = static_cast<uint32_t>(16 * r + c);
            // Entry n gets R = n, G = 255 - n and B = n ^ 0x5A. For n = 17 that is 0x11EE4B, and
            // for n = 200 it is (200, 55, 146).
            px[static_cast<size_t>(8 + r) * 16 + c] = (n << 16) | ((255 - n) << 8) | (n ^ 0x5A);
        }
    return MakeBmp24(16, 24, px);
}

std::string ReadLog() {
    // Reads the whole log from its start, so a find matches any line written so far in this test.
    std::ifstream in(ReportLogPath());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Palette, ReadFromThePaletteBitmapUnderEachRuleAndDepth) {
    TempGameDir dir;
    // The file is written with slashes, while the calls below name it with backslashes, so the
    // load has to reach this file.
    dir.Write("bmp/plt/Palette.bmp", PaletteBmp(0xFF00FF));
    {
        Layer layer(true, 32);
        ASSERT_TRUE(DDLoadPaletteFromFile(nullptr, "bmp\\plt\\Palette.bmp"));
        ASSERT_TRUE(DDSetTransmit("bmp\\plt\\Palette.bmp"));
        EXPECT_EQ(layer.g().m_dwTransmit, 0xFF00FFu);
        // Entry 0 stands for the transparent colour; the others are opaque.
        EXPECT_EQ(PalNumToRGB(0), 0x00FF00FFu);
        // At 32 bits under Direct3D an opaque entry carries alpha 0xFF on top of 0x11EE4B.
        EXPECT_EQ(PalNumToRGB(17), 0xFF11EE4Bu);
        const PALETTEENTRY& e = layer.g().m_aPalette[200];
        EXPECT_EQ(e.peRed, 200);
        EXPECT_EQ(e.peGreen, 55);
        EXPECT_EQ(e.peBlue, 200 ^ 0x5A);
    }
    {
        Layer layer(false, 32);
        ASSERT_TRUE(DDLoadPaletteFromFile(nullptr, "bmp\\plt\\Palette.bmp"));
        ASSERT_TRUE(DDSetTransmit("bmp\\plt\\Palette.bmp"));
        // Under DirectDraw entry 0 keeps its table colour: R 0, G 255, B 0 ^ 0x5A.
        EXPECT_EQ(PalNumToRGB(0), 0x00FF5Au);  // entry 0 is its own colour
    }
    {
        // DirectDraw at 16 bits keeps the channel values of R5G6B5, so an
        // entry shifts straight back into the pixel it came from.
        Layer layer(false, 16);
        ASSERT_TRUE(DDLoadPaletteFromFile(nullptr, "bmp\\plt\\Palette.bmp"));
        ASSERT_TRUE(DDSetTransmit("bmp\\plt\\Palette.bmp"));
        const PALETTEENTRY& e = layer.g().m_aPalette[200];
        EXPECT_EQ(e.peRed, 200 >> 3);
        EXPECT_EQ(e.peGreen, 55 >> 2);
        // Entry 200 gives (200 >> 3) << 11 = 25 << 11, (55 >> 2) << 5 = 13 << 5 and 146 >> 3 = 18.
        uint32_t pixel = ((200u >> 3) << 11) | ((55u >> 2) << 5) | ((200u ^ 0x5A) >> 3);
        EXPECT_EQ(PalNumToRGB(200), pixel);
        // 0xF81F is the corner colour FF00FF in R5G6B5: red 31 << 11 and blue 31.
        EXPECT_EQ(layer.g().m_dwTransmit, 0xF81Fu);
    }
    {
        // Direct3D at 16 bits widens the five-bit channels back to eight.
        Layer layer(true, 16);
        ASSERT_TRUE(DDLoadPaletteFromFile(nullptr, "bmp\\plt\\Palette.bmp"));
        ASSERT_TRUE(DDSetTransmit("bmp\\plt\\Palette.bmp"));
        const PALETTEENTRY& e = layer.g().m_aPalette[200];
        // Red is 25 * 255 / 31 = 205 in integer maths. Green is also cut to five bits, so 55 >> 3
        // = 6 gives 49.
        EXPECT_EQ(e.peRed, (200 >> 3) * 255 / 31);
        EXPECT_EQ(e.peGreen, (55 >> 3) * 255 / 31);
        // 0x7C1F is red 31 << 10 plus blue 31.
        EXPECT_EQ(layer.g().m_dwTransmit, 0x7C1Fu);  // A1R5G5B5
    }
}

TEST(Palette, EightBitsTakesTheColourTableAndKeepsTheStaticColours) {
    TempGameDir dir;
    cBmpRecipe s(16, 24, 8);
    // Table entry i is (i, i, 7), so the entries that keep blue 7 show which ones were taken from
    // the file.
    for (int i = 0; i < 256; ++i) s.table.push_back(static_cast<uint32_t>((i << 16) | (i << 8) | 7));
    s.pixels.assign(16 * 24, 0);
    // Stored rows run bottom-up, so row 23 of the data is the image's top row and its first byte
    // is the corner.
    s.pixels[static_cast<size_t>(23) * 16] = 77;  // top-left corner (bottom-up rows): index 77
    dir.Write("bmp/plt/Palette.bmp", MakeBmp(s));
    Layer layer(false, 8);
    ASSERT_TRUE(DDLoadPaletteFromFile(nullptr, "bmp\\plt\\Palette.bmp"));
    ASSERT_TRUE(DDSetTransmit("bmp\\plt\\Palette.bmp"));
    cGraphics& g = layer.g();
    EXPECT_EQ(g.m_aPalette[100].peRed, 100);
    EXPECT_EQ(g.m_aPalette[100].peBlue, 7);
    // The file would give entry 255 blue 7 and entry 1 red 1; 255 and 128 show these entries were
    // kept from the layer's fixed colours.
    EXPECT_EQ(g.m_aPalette[255].peRed, 255);   // the fixed white
    EXPECT_EQ(g.m_aPalette[255].peBlue, 255);
    EXPECT_EQ(g.m_aPalette[1].peRed, 128);     // the fixed dark red
    EXPECT_EQ(g.m_nKeyIndex, 77);
    // At 8 bits the pixel value of an entry is its own index.
    EXPECT_EQ(PalNumToRGB(77), 77u);
}

TEST(Palette, BadEntryNumbersAndMissingFiles) {
    TempGameDir dir;
    std::string logName = "report_test.txt";
    ASSERT_TRUE(ReportLogOpen(logName));
    Layer layer(true, 32);
    // Entry 0 is given a known value so the out-of-range lookup below can be compared with it.
    layer.g().m_aPalette[0] = PALETTEENTRY{1, 2, 3, 0};
    ASSERT_TRUE(DDSetTransmit(9, 8, 7));
    // Number 256 is one past the table; the lookup returns entry 0's value and logs the bad
    // number.
    EXPECT_EQ(PalNumToRGB(256), PalNumToRGB(0));
    EXPECT_NE(ReadLog().find("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = 256"), std::string::npos);
    // No palette file was written, so both file calls fail and the log names the path that could
    // not be loaded.
    EXPECT_FALSE(DDLoadPaletteFromFile(nullptr, "bmp\\plt\\Palette.bmp"));
    EXPECT_FALSE(DDSetTransmit("bmp\\plt\\Palette.bmp"));
    EXPECT_NE(ReadLog().find("LoadImage Err bmp\\plt\\Palette.bmp"), std::string::npos);
}

TEST(Palette, SixteenBitDirectDrawTransmitFromComponentsIsLogged) {
    TempGameDir dir;
    ASSERT_TRUE(ReportLogOpen("report_test.txt"));
    Layer layer(false, 16);
    // The components (255, 0, 255) become (31, 0, 31), which is 0xF81F, or 63519 in the log line.
    ASSERT_TRUE(DDSetTransmit(255, 0, 255));
    EXPECT_EQ(layer.g().m_dwTransmit, 0xF81Fu);
    std::string log = ReadLog();
    EXPECT_NE(log.find("は未対応！"), std::string::npos);
    EXPECT_NE(log.find("Tr 63519 RGB32(255,0,255) -> RGB16(31,0,31)"), std::string::npos);
}

TEST(Palette, ColourSetFilesUnderTheEightBitRules) {
    TempGameDir dir;
    ASSERT_TRUE(ReportLogOpen("report_test.txt"));
    // An 8-bit DirectDraw layer; entry 100 is set to 1 so any change by a colour set shows.
    Layer layer(false, 8);
    layer.g().m_aPalette[100] = PALETTEENTRY{1, 1, 1, 0};
    // Missing: the palette stays, one line in the log.
    EXPECT_TRUE(DDApplyColourSet(3));
    EXPECT_EQ(layer.g().m_aPalette[100].peRed, 1);
    // The set number is written as two digits, so set 3 is looked for as hbt03.dat.
    EXPECT_NE(ReadLog().find("hbt03.dat"), std::string::npos);
    // Unknown form: the same.
    dir.Write("bmp/hbt/hbt04.dat", std::vector<uint8_t>(10, 0));
    EXPECT_TRUE(DDApplyColourSet(4));
    EXPECT_EQ(layer.g().m_aPalette[100].peRed, 1);
    // 256 entries of four bytes: entries 10 to 245 change, the display follows.
    std::vector<uint8_t> entries;
    // 1024 bytes: entry i is (i, 9, 9, 0), so entry 100 gets red 100 if it is taken.
    for (int i = 0; i < 256; ++i) entries.insert(entries.end(), {static_cast<uint8_t>(i), 9, 9, 0});
    dir.Write("bmp/hbt/hbt05.dat", entries);
    EXPECT_TRUE(DDApplyColourSet(5));
    EXPECT_EQ(layer.g().m_aPalette[100].peRed, 100);
    EXPECT_EQ(layer.g().m_aDisplayPalette[100].peRed, 100);
    EXPECT_EQ(layer.g().m_aPalette[255].peRed, 255);  // a static colour stays
}

TEST(SurfaceLoad, KeyedEightBitSurfaceMapsThroughThePalette) {
    // An 8-bit keyed load should store palette indices instead of colours.
    TempGameDir dir;
    Layer layer(false, 8);
    cGraphics& g = layer.g();
    g.m_aPalette[20] = PALETTEENTRY{255, 0, 0, 0};
    g.m_aPalette[21] = PALETTEENTRY{0, 0, 255, 0};
    // 0xFE0000 is one off entry 20's red in red, yet the test expects index 20, so the lookup
    // takes a near colour and not only an exact one.
    dir.Write("bmp/t.bmp", MakeBmp24(2, 1, {0xFE0000, 0x0000FF}));
    DDSURFACEDATA sd;
    ASSERT_TRUE(DDCreateSurfaceFromFile(&sd, "bmp\\t.bmp", true, 1));
    ASSERT_TRUE(sd.IsIndexed());
    EXPECT_EQ(sd.indices[0], 20);
    EXPECT_EQ(sd.indices[1], 21);
}

}  // namespace
