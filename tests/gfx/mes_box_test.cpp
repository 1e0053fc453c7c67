/*
 * Checks that the game's own message box draws into the frame and takes its answer from the
 * keyboard. A ScriptedHost installed as the host stands in for the window. It counts presents,
 * copies each presented 640x480 frame into `shown`, and reports keys as down by a script keyed on
 * the present count. The test starts the layer with the built-in palette and fills the back
 * buffer. It then opens two boxes and checks each answer, the number of frames shown and that the
 * back buffer is restored.
 */
#include <gtest/gtest.h>

#include <set>

#include "gfx/gfx_startup.h"
#include "gfx_test_support.h"
#include "host/host.h"
#include "host/vk_codes.h"

using namespace gfxtest;

namespace {

// A host with a window whose keys follow a script: key k is down from the
// frame (present) number given.
class ScriptedHost : public host::Host {
public:
    // Each pair is (first present number, virtual key); the key reads down from that present on.
    std::vector<std::pair<int, int>> script;  // (from present #, vk)
    int presents = 0;
    std::vector<uint32_t> shown;

    bool IsHeadless() const override { return false; }
    bool OpenWindow(const std::string&, std::string&) override { return true; }
    void SetTitle(const std::string&) override {}
    void ShowWindow() override {}
    void DestroyWindow() override {}
    bool IsFullscreen() const override { return true; }
    void GetWindowSize(int& w, int& h) const override { w = 640, h = 480; }
    host::DisplayInfo GetDisplayInfo() const override { return {}; }
    void SetVSync(bool) override {}
    bool PollEvent(host::Event&) override { return false; }
    void WaitEvent(int) override {}
    void WakeMainThread() override {}
    void ShowPendingFrame() override {}
    uint32_t NowMs() override { return 0; }
    void WaitUntilMs(uint32_t) override {}
    void SleepMs(int) override {}
    void BeginFrame() override {}
    void Present(const uint32_t* pixels, int pitch) override {
        ++presents;
        // The pitch is ignored; the copy always takes 640 * 480 pixels, the size GetWindowSize
        // reports.
        shown.assign(pixels, pixels + 640 * 480);
    }
    long FrameNumber() const override { return presents; }
    bool FrameLimitReached() const override { return false; }
    void SetStateDigest(StateDigest) override {}
    bool IsKeyDown(int vk) const override {
        // A key is down for exactly two presents, s.first and s.first + 1. For example {3, Right}
        // reads down while presents is 3 or 4, so the box sees a press and then a release.
        for (auto& s : script)
            if (s.second == vk && presents >= s.first && presents < s.first + 2) return true;
        return false;
    }
    int JoystickCount() const override { return 0; }
    bool ReadJoystick(int, host::JoystickState&) const override { return false; }
    void StartTextInput() override {}
    void StopTextInput() override {}
    host::MessageBoxResult ShowMessageBox(const std::string&, const std::string&, host::MessageBoxKind) override {
        return host::MessageBoxResult::Ok;
    }
    bool OpenAudio(int, host::AudioCallback, host::AudioFormat&, std::string&) override { return false; }
    void CloseAudio() override {}
    void LockAudio() override {}
    void UnlockAudio() override {}
};

TEST(MesBox, DrawnInTheGameAndAnsweredWithTheKeyboard) {
    TempGameDir dir;
    ScriptedHost h;
    host::Install(&h);
    cLayerStateScope state;
    GFXSTARTUP p;
    p.bBuiltInPaletteWhenMissing = true;
    ASSERT_TRUE(GfxStartUp(p));
    // The buffer is filled with entry 241 and snapshotted, so the box can be shown to restore the
    // frame it drew over.
    DDFill(DDBackBuffer(), 241);
    std::vector<uint32_t> before = DDBackBuffer()->pixels;

    // Right moves to "いいえ", Return answers it.
    h.script = {{3, host::vk::Right}, {6, host::vk::Return}};
    // 2 is the answer of the second button, reached by Right and then Return.
    EXPECT_EQ(DDMesBox("続けますか？", "確認", DDMB_YESNO), 2);
    // Return only reads down from present 6, so the box must keep presenting until then.
    EXPECT_GE(h.presents, 7);
    EXPECT_EQ(DDBackBuffer()->pixels, before);  // the frame comes back
    // The centre of the last shown frame is opaque white, so the box was drawn into the presented
    // frame even though the back buffer comes back unchanged.
    EXPECT_EQ(h.shown[320 + 240 * 640], 0xFFFFFFFFu);

    // The count is reset so the next script's present numbers count from this box's opening.
    h.presents = 0;
    h.script = {{0, host::vk::Return}, {4, 'Z'}};  // held when the box opens: ignored
    EXPECT_EQ(DDMesBox("エラー", "エラー", DDMB_OK), 1);
    EXPECT_GE(h.presents, 5);
    // Shutting down and uninstalling matter because the installed host is a local that dies with
    // the test.
    GfxShutDown();
    host::Install(nullptr);
}

}  // namespace
