#include <gtest/gtest.h>

#include <string>

#include "app/shell/screen_mode.h"
#include "app/shell/system_ini.h"

namespace {

using namespace std::string_literals;

TEST(SystemIni, ReadsKeysUpToTheExitLine) {
    cEnvSettings env;
    ASSERT_EQ(ParseSystemIni("Direct3D=0\r\n"
                             "WindowMode=1 / play in a window\r\n"
                             "\tBpp = 16\n"            // tabs and spaces in a key are skipped; " 16" is an empty value
                             "VSync=0/comment\n"
                             "D3D_FontCache=1\n"
                             "DD_FontCache=0\n"
                             "DD_VideoStretch=1\n"
                             "ShowFps=2\n"
                             "FreeStage=data\\stg4\\cave-1.stg4\n"
                             "Exit\n"
                             "ShowFps=0\n",
                             env),
              1);
    EXPECT_EQ(env.m_nDirect3D, 0);
    EXPECT_EQ(env.m_nWindowMode, 1);
    EXPECT_EQ(env.m_nBpp, 0);
    EXPECT_EQ(env.m_nVSync, 0);
    EXPECT_EQ(env.m_nD3DFontCache, 1);
    EXPECT_EQ(env.m_nDDFontCache, 0);
    EXPECT_EQ(env.m_nDDVideoStretch, 1);
    EXPECT_EQ(env.m_nShowFps, 2);  // nothing after "Exit" is read
    EXPECT_EQ(env.m_szFreeStage, "data\\stg4\\cave-1.stg4");
}

TEST(SystemIni, TerminatorsAndFailures) {
    struct Case {
        std::string text;
        int result;
        int showFps;
    } cases[] = {
        {"ShowFps=0\n", 0, 0},                      // no "Exit": a failed read (the caller keeps the defaults)
        {"ShowFps=0\nExit", 0, 0},                  // "Exit" needs its line feed
        {"ShowFps=0\nExit\r\n", 1, 0},              // the carriage return is skipped in a key
        {"ShowFps=0\0garbage"s, 1, 0},              // a zero byte ends reading
        {"ShowFps=2 Exit\n", 1, 2},                 // the rest of a value's line is read as a key
        {"showfps=0\nExit\n", 1, 1},                // keys are case-sensitive
        {"Unknown=5\nExit\n", 1, 1},
        {"", 0, 1},
        {"ShowFps=3\r\nExit\n", 1, 3},              // a carriage return in a value is harmless to a number
    };
    for (const auto& c : cases) {
        cEnvSettings env;
        EXPECT_EQ(ParseSystemIni(c.text, env), c.result) << c.text;
        EXPECT_EQ(env.m_nShowFps, c.showFps) << c.text;
    }
}

TEST(SystemIni, FreeStageLengthLimits) {
    struct Case {
        size_t length;
        bool taken;
    } cases[] = {{1, false}, {2, true}, {259, true}, {260, false}, {100000, false}};
    for (auto c : cases) {
        cEnvSettings env;
        std::string name(c.length, 'a');
        ASSERT_EQ(ParseSystemIni("FreeStage=" + name + "\nExit\n", env), 1);
        EXPECT_EQ(env.m_szFreeStage, c.taken ? name : "") << c.length;
    }
}

TEST(SystemIni, EndlessKeysAndLinesStayBounded) {
    cEnvSettings env;
    // A megabyte of key without "=" or line feed, then a valid line.
    std::string text(1 << 20, 'K');
    text += "\nShowFps=0\nExit\n";
    EXPECT_EQ(ParseSystemIni(text, env), 1);
    EXPECT_EQ(env.m_nShowFps, 0);
    // More than 10000 lines before "Exit": reading stops without a terminator.
    std::string many;
    for (int i = 0; i < 10001; ++i) many += "x=1\n";
    many += "Exit\n";
    EXPECT_EQ(ParseSystemIni(many, env), 0);
}

TEST(ScreenMode, DepthVSyncAndValidation) {
    struct Case {
        int direct3D, windowMode, bpp, vsync;
        bool fullColour;
        int desktop;
        bool vista;
        bool windowed;
        int outVSync, depth, error;
    } cases[] = {
        // Direct3D
        {1, 1, 0, 2, true, 32, true, true, 1, 32, 0},
        {1, 0, 0, 0, false, 32, true, false, 0, 32, 0},
        {1, 1, 16, 2, true, 32, true, true, 1, 16, 1},   // windowed 16 on a 32-bit desktop
        {1, 0, 16, 1, true, 32, true, false, 1, 16, 0},  // full screen 16 is fine
        {1, 0, 8, 1, false, 32, true, false, 1, 8, 2},   // 8 bits only under DirectDraw
        // DirectDraw
        {0, 1, 0, 2, false, 32, true, true, 0, 32, 0},
        {0, 0, 0, 2, false, 32, true, false, 0, 8, 0},   // not full colour: 8 bits full screen
        {0, 0, 0, 2, true, 32, false, false, 1, 32, 0},  // without composition the blank is waited for
        {0, 0, 8, 2, true, 32, true, false, 0, 8, 2},    // 8 bits in a full-colour project
        {0, 1, 8, 0, false, 32, true, true, 0, 8, 2},    // 8 bits in a window
        {0, 0, 24, 0, false, 32, true, false, 0, 24, 2},
    };
    for (const auto& c : cases) {
        cEnvSettings env;
        env.m_nDirect3D = c.direct3D;
        env.m_nWindowMode = c.windowMode;
        env.m_nBpp = c.bpp;
        env.m_nVSync = c.vsync;
        cScreenMode m = DecideScreenMode(env, c.fullColour, c.desktop, c.vista);
        std::string what = "d3d " + std::to_string(c.direct3D) + " window " + std::to_string(c.windowMode) +
                           " bpp " + std::to_string(c.bpp);
        EXPECT_EQ(m.bWindowed, c.windowed) << what;
        EXPECT_EQ(m.nVSync, c.outVSync) << what;
        EXPECT_EQ(m.nDepth, c.depth) << what;
        EXPECT_EQ(m.nError, c.error) << what;
    }
}

}  // namespace
