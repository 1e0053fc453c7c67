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

// The dialog runs until it finishes (its result comes back) or the window is
// closed (the cancel result, and the close request passed on).
TEST_F(DialogLoop, RunsUntilTheDialogFinishesOrTheWindowCloses) {
    struct cCase {
        int finishAt, closeAt;
        int result, frames, closeRequests;
    } const cases[] = {
        {5, 0, 7, 5, 0},
        {50, 3, -1, 3, 1},
    };
    for (const cCase& c : cases) {
        ResetCloseRequests();
        cCountingDialog dialog(c.finishAt, c.closeAt);
        EXPECT_EQ(RunInGameDialog(dialog, -1, -2), c.result) << c.finishAt;
        EXPECT_EQ(dialog.m_nFrames, c.frames) << c.finishAt;
        EXPECT_EQ(CloseRequestCount(), c.closeRequests) << c.finishAt;
    }
    ResetCloseRequests();
}

}  // namespace
