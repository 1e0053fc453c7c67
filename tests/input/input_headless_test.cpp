// Keys of a headless input script reach player 1's record through the frame
// cycle's read, and the menu prologue works on that record.
#include <gtest/gtest.h>

#include <string>

#include "app/frame/frame_services.h"
#include "support/scripted_headless.h"

namespace {

class HeadlessInput : public ::testing::Test {
protected:
    void Start(const std::string& script) { ASSERT_TRUE(host.Start(runtime, script)); }
    // One frame as the frame cycle runs it; returns player 1's record.
    const cPlayerInput& Frame(int oneShotMask = -1) {
        host->BeginFrame();
        FrameReadInput(*runtime);
        if (oneShotMask >= 0) SceneInputPrologue(*runtime, oneShotMask);
        return runtime->Input().Player1();
    }

    cTestRuntime runtime;
    cScriptedHeadless host;
};

TEST_F(HeadlessInput, ScriptedKeysReachPlayerOne) {
    Start("2-3 Left+Z\n4 Right+Left+X\n5 Pad:Down+Pad:0\n");
    const cPlayerInput& f1 = Frame();
    EXPECT_EQ(f1.m_wDir, 0);
    EXPECT_EQ(f1.m_wButton, 0);
    const cPlayerInput& f2 = Frame();
    EXPECT_EQ(f2.m_wDir, DIR_LEFT);
    EXPECT_EQ(f2.m_nKeypad, 4);
    EXPECT_EQ(f2.m_wButton, 1);
    Frame();
    const cPlayerInput& f4 = Frame();
    EXPECT_EQ(f4.m_wDir, DIR_LEFT | DIR_RIGHT);
    EXPECT_EQ(f4.m_nKeypad, 5);
    EXPECT_EQ(f4.m_wButton, 2);
    // The script's controller: stick down, button 0 as button 1.
    const cPlayerInput& f5 = Frame();
    EXPECT_EQ(f5.m_wDir, DIR_DOWN);
    EXPECT_EQ(f5.m_wButton, 1);
}

TEST_F(HeadlessInput, MenuPrologueRepeatsAndLatches) {
    Start("1-30 Down+Z\n");
    int moves = 0, selects = 0;
    for (int f = 1; f <= 30; ++f) {
        const cPlayerInput& p = Frame(3);
        moves += (p.m_wDir & DIR_DOWN) ? 1 : 0;
        selects += (p.m_wButton & 1) ? 1 : 0;
    }
    EXPECT_EQ(moves, 4);  // frames 1, 18, 24, 30
    EXPECT_EQ(selects, 1);
}

TEST(HeadlessInputNone, WithoutAnInputSystemTheFrameReadsNothing) {
    cTestRuntime runtime;
    FrameReadInput(*runtime);
    SceneInputPrologue(*runtime, 3);
    EXPECT_EQ(runtime->pInput, nullptr);
}

}  // namespace
