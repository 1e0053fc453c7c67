/*
 * Checks the table of system surfaces and DDLoadSystemSurfaces. The loader walks a list of table
 * indices and makes each surface from its bitmap, or as a blank of the table's size. BoxRecorder
 * swaps in a message-box handler that records each text and returns true, so failures are captured
 * instead of shown. Tests build the table with InitSystemSurfaceTable, change some entries and
 * load an index list. They then check sizes, pixels, messages and close requests. The last two
 * tests run the whole GfxStartUp and GfxShutDown sequence.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/close_request.h"
#include "core/error_box.h"
#include "gfx/gfx_startup.h"
#include "gfx/system_surfaces.h"
#include "gfx_test_support.h"
#include "text/sjis_text.h"

using namespace gfxtest;

namespace {

struct BoxRecorder {
    std::vector<std::string> texts;
    BoxRecorder() {
        SetMessageBoxHandler([this](const std::string& text, const std::string&, eBoxKind) {
            texts.push_back(text);
            return true;
        });
    }
    // The handler captures `this`, so it must be cleared before the recorder is destroyed.
    ~BoxRecorder() { SetMessageBoxHandler(nullptr); }
};

TEST(SystemSurfaces, TableEntries) {
    SURFACETABLE t[kSystemSurfaceCount];
    InitSystemSurfaceTable(t);
    EXPECT_STREQ(t[0].szFileName, "bmp\\plt\\Palette.bmp");
    EXPECT_EQ(t[5].nMirrorW, 32);
    EXPECT_STREQ(t[5].szFileName, "bmp\\Character1.bmp");
    EXPECT_TRUE(t[7].bOptional);
    EXPECT_EQ(t[21].nMirrorW, 16);
    EXPECT_TRUE(t[3].bDDOnly);
    EXPECT_FALSE(t[45].bKeyed);
    EXPECT_STREQ(t[68].szFileName, "E");
    EXPECT_EQ(t[63].nHeight, 960);
    EXPECT_FALSE(t[66].bKeyed);
    // The table stores Shift-JIS names, so the UTF-8 literal is converted before comparing.
    EXPECT_EQ(std::string(t[56].szFileName), Utf8ToSjis("背景その2.bmp"));
}

TEST(SystemSurfaces, LoadingFailuresAndOptionalEntries) {
    TempGameDir dir;
    BoxRecorder boxes;
    // Cleared so the close-request count checked later reflects only this test.
    ResetCloseRequests();
    Layer layer(true);
    SURFACETABLE t[kSystemSurfaceCount];
    InitSystemSurfaceTable(t);
    // One slot per table entry; the loader writes slot i for index i.
    std::vector<DDSURFACEDATA> sd(kSystemSurfaceCount);
    dir.Write("bmp/Accessory.bmp", MakeBmp24(8, 8, std::vector<uint32_t>(64, 0x123456)));

    // An optional entry that is missing is skipped; a blank one is made.
    const int ok[] = {48, 49, 65};
    EXPECT_TRUE(DDLoadSystemSurfaces(t, sd.data(), ok, 3));
    EXPECT_TRUE(sd[48].IsEmpty());
    EXPECT_EQ(sd[49].nWidth, 8);
    EXPECT_EQ(sd[65].nWidth, 640);
    EXPECT_TRUE(boxes.texts.empty());

    // A missing entry that is not optional stops the list with its message.
    const int bad[] = {45, 49};
    EXPECT_FALSE(DDLoadSystemSurfaces(t, sd.data(), bad, 2));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "bmp\\Window.bmp の読み込みに失敗！");
    EXPECT_TRUE(sd[49].IsEmpty() == false);

    // A corrupt bitmap fails the same way.
    dir.Write("bmp/Window.bmp", std::vector<uint8_t>{'B', 'M', 1, 2, 3});
    // A count of 1 loads only entry 45, now a five-byte file with no complete header.
    EXPECT_FALSE(DDLoadSystemSurfaces(t, sd.data(), bad, 1));
    EXPECT_EQ(boxes.texts.back(), "bmp\\Window.bmp の読み込みに失敗！");

    // A blank surface that cannot be made: out of memory and a close request.
    t[66].nWidth = 1 << 20;
    const int blank[] = {66};
    EXPECT_FALSE(DDLoadSystemSurfaces(t, sd.data(), blank, 1));
    EXPECT_EQ(boxes.texts.back(), "メモリが不足しています！");
    EXPECT_GE(CloseRequestCount(), 1);
    for (auto& s : sd) DDReleaseSurface(&s);
}

TEST(SystemSurfaces, MirrorCellsAndDirectDrawOnlyEntries) {
    TempGameDir dir;
    // Two cells of 2 pixels: (1 2)(3 4) mirror to (2 1)(4 3).
    dir.Write("bmp/Shot.bmp", MakeBmp24(4, 1, {1, 2, 3, 4}));
    for (bool d3d : {true, false}) {
        SCOPED_TRACE(d3d ? "Direct3D" : "DirectDraw");
        Layer layer(d3d);
        SURFACETABLE t[kSystemSurfaceCount];
        InitSystemSurfaceTable(t);
        // A mirror width of 2 makes entries 21 and 39 flip each 2-pixel cell.
        t[21].nMirrorW = 2;
        t[39].nMirrorW = 2;
        std::vector<DDSURFACEDATA> sd(kSystemSurfaceCount);
        const int list[] = {20, 21, 38, 39};
        ASSERT_TRUE(DDLoadSystemSurfaces(t, sd.data(), list, 4));
        std::vector<uint32_t> plain = {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u};
        std::vector<uint32_t> mirrored = {0xFF000002u, 0xFF000001u, 0xFF000004u, 0xFF000003u};
        EXPECT_EQ(sd[20].pixels, plain);
        EXPECT_EQ(sd[21].pixels, mirrored);
        // Under Direct3D a DirectDraw-only entry only learns its size.
        EXPECT_EQ(sd[38].nWidth, 4);
        // Under Direct3D, entry 38 has its width of 4 but no pixels; under DirectDraw it has both.
        EXPECT_EQ(sd[38].pixels.empty(), d3d);
        for (auto& s : sd) DDReleaseSurface(&s);
    }
}

TEST(SystemSurfaces, StartUpWithTheBuiltInPaletteAndShutDown) {
    TempGameDir dir;
    cLayerStateScope state;
    GFXSTARTUP p;
    // The built-in palette lets startup go on with no Palette.bmp in the game folder.
    p.bBuiltInPaletteWhenMissing = true;
    ASSERT_TRUE(GfxStartUp(p));
    ASSERT_NE(AppFont(1), nullptr);
    EXPECT_EQ(DigitStrip(2)->nWidth, 320);
    // Index 70 gives no surface.
    EXPECT_EQ(SystemSurface(70), nullptr);
    DDFill(DDBackBuffer(), 240);
    // The FPS text is drawn at (495, 463), away from pixel 0, so the corner still shows the fill
    // colour after the present.
    AppFont(1)->DrawTextF(DDBackBuffer(), 495, 463, "FPS%2d(%2d)", 60, 3);
    EXPECT_TRUE(DDPresent());
    ASSERT_EQ(GfxReady()->m_aFrame.size(), 640u * 480u);
    EXPECT_EQ(GfxReady()->m_aFrame[0], 0xFF182060u);
    GfxShutDown();
    // After shutdown the layer is gone, so GfxReady returns null.
    EXPECT_EQ(GfxReady(), nullptr);
}

TEST(SystemSurfaces, AbsentPaletteFailsANormalStartUp) {
    TempGameDir dir;
    cLayerStateScope state;
    GFXSTARTUP p;
    // Without the built-in palette flag, a missing palette bitmap makes startup fail.
    EXPECT_FALSE(GfxStartUp(p));
}

}  // namespace
