// The in-game dialogs' own loop: what reaches the dialog, and what the loop
// passes on to the rest of the program while the dialog has the frames.
#include <gtest/gtest.h>

#include <csignal>

#include "app/dialog/dialog_loop.h"
#include "app/frame/frame_services.h"
#include "core/close_request.h"
#include "gfx/gfx_startup.h"
#include "support/scripted_headless.h"

namespace {

// A dialog that only counts its frames; it finishes with 7 after `finishAt`
// frames and has the window asked to close after `closeAt` (0: never).
class cCountingDialog : public cInGameDialog {
public:
    cCountingDialog(int finishAt, int closeAt) : m_nFinishAt(finishAt), m_nCloseAt(closeAt) {}
    void OnKey(const cDialogInput::cKey&) override {}
    void Draw(DDSURFACEDATA*, const cDialogInput&) override {
        ++m_nFrames;
        if (m_nFrames == m_nCloseAt) std::raise(SIGTERM);  // the headless host's window close
        if (m_nFrames == m_nFinishAt) Finish(7);
    }
    int m_nFrames = 0;

private:
    int m_nFinishAt, m_nCloseAt;
};

class DialogLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCloseRequests();
        // A script keeps the dialog running; the frame limit ends a dialog
        // that never would.
        ASSERT_TRUE(host.Start(runtime, "1000 Z\n", 200));
        ASSERT_TRUE(FrameEnsureDrawingLayer(*runtime));
    }
    void TearDown() override { GfxShutDown(false); }
    cTestRuntime runtime;
    cScriptedHeadless host;
};

TEST_F(DialogLoop, RunsUntilTheDialogFinishes) {
    cCountingDialog dialog(5, 0);
    EXPECT_EQ(RunInGameDialog(dialog, -1, -2), 7);
    EXPECT_EQ(dialog.m_nFrames, 5);
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(DialogLoop, AWindowCloseCancelsTheDialogAndIsPassedOn) {
    cCountingDialog dialog(50, 3);
    EXPECT_EQ(RunInGameDialog(dialog, -1, -2), -1);
    EXPECT_EQ(dialog.m_nFrames, 3);
    EXPECT_EQ(CloseRequestCount(), 1);
    ResetCloseRequests();
}

}  // namespace
