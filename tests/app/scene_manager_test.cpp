#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/frame/scene.h"
#include "app/frame/scene_manager.h"
#include "core/close_request.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "host/host.h"
#include "support/temp_dir.h"
#include "support/test_runtime.h"

namespace {

std::vector<std::string> g_events;

// A scene that records what happens to it and asks for the next scene after
// a number of frames in its one step.
class cProbeScene : public cScene {
public:
    cProbeScene(cRuntime& rt, int n, int next, int framesBeforeRequest, bool throwInInit)
        : cScene(n, rt), m_nNext(next), m_nLeft(framesBeforeRequest), m_bThrow(throwInInit) {
        SetSteps({[this] {
            g_events.push_back("step" + std::to_string(SceneNumber()));
            if (m_nNext >= 0 && --m_nLeft <= 0) RequestScene(m_nNext);
        }});
        g_events.push_back("create" + std::to_string(n));
    }
    ~cProbeScene() override { g_events.push_back("delete" + std::to_string(SceneNumber())); }
    void Init() override {
        g_events.push_back("init" + std::to_string(SceneNumber()));
        if (m_bThrow) throw "scene init failed";
    }

private:
    int m_nNext;
    int m_nLeft;
    bool m_bThrow;
};

class SceneManager : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        ASSERT_TRUE(ReportLogOpen(dir / "Report_Game.txt"));
        ResetCloseRequests();
        ResetExitStatus();
        host::Options o;
        o.headless = true;
        h = host::CreateHeadlessHost(o);
        host::Install(h.get());
    }
    void TearDown() override {
        rt->pSceneManager->DestroyAll();
        host::Install(nullptr);
    }
    TempDir dir;
    std::unique_ptr<host::Host> h;
    cTestRuntime rt;
};

// Fades take as many frames as the drawing layer needs; the order of what
// happens is what matters.
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (out.empty() || out.back() != e) out.push_back(e);
    return out;
}

TEST_F(SceneManager, FadeOutHandsOverAndTheOldSceneIsDeleted) {
    cSceneManager& sm = *rt->pSceneManager;
    sm.SetSceneFactory([](cRuntime& runtime, int n) -> std::unique_ptr<cScene> {
        return std::make_unique<cProbeScene>(runtime, n, n == 0 ? 5 : -1, 2, false);
    });
    for (int i = 0; i < 300 && std::find(g_events.begin(), g_events.end(), "step5") == g_events.end(); ++i)
        ASSERT_EQ(sm.Frame(), 1);
    // The step asks for scene 5 on its second run; the fade-out then hands
    // over, and the next frame deletes scene 0 before it creates scene 5.
    std::vector<std::string> expected = {"create0", "init0", "step0", "delete0", "create5", "init5", "step5"};
    EXPECT_EQ(WithoutRepeats(g_events), expected);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "step0"), 2);
    EXPECT_EQ(sm.m_nScene, 5);
    EXPECT_EQ(sm.m_nPrevScene, 0);
    EXPECT_EQ(sm.Scene(0), nullptr);
}

TEST_F(SceneManager, RequestingTheCurrentSceneKeepsTheObject) {
    cSceneManager& sm = *rt->pSceneManager;
    sm.SetSceneFactory([](cRuntime& runtime, int n) -> std::unique_ptr<cScene> { return std::make_unique<cProbeScene>(runtime, n, n, 1, false); });
    sm.m_nScene = 4;
    sm.m_nPrevScene = 0;
    for (int i = 0; i < 300 && sm.m_nPrevScene != 4; ++i) sm.Frame();
    EXPECT_EQ(sm.m_nPrevScene, 4);
    EXPECT_EQ(sm.m_nScene, 4);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "create4"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "init4"), 1);
}

TEST_F(SceneManager, TextThrownByInitAsksToClose) {
    cSceneManager& sm = *rt->pSceneManager;
    sm.SetSceneFactory([](cRuntime& runtime, int n) -> std::unique_ptr<cScene> { return std::make_unique<cProbeScene>(runtime, n, -1, 0, true); });
    EXPECT_EQ(sm.Frame(), 1);
    EXPECT_EQ(CloseRequestCount(), 1);
    EXPECT_NE(ExitStatus(), 0);
    // The frame goes on: the scene carries on with its fade-in.
    ASSERT_NE(sm.Current(), nullptr);
    EXPECT_GE(sm.Current()->m_nState, 0);
}

TEST_F(SceneManager, FramesArePacedOnTheHostClock) {
    cSceneManager& sm = *rt->pSceneManager;
    sm.SetSceneFactory([](cRuntime& runtime, int n) -> std::unique_ptr<cScene> { return std::make_unique<cProbeScene>(runtime, n, -1, 0, false); });
    uint32_t start = h->NowMs();
    for (int i = 0; i < 61; ++i) sm.Frame();
    EXPECT_EQ(h->NowMs() - start, 60u * 16u);
    sm.m_nFrameRate = 0;  // a stage with a broken rate keeps 60
    sm.Frame();
    EXPECT_EQ(h->NowMs() - start, 61u * 16u);
    // A new rate takes effect from the interval after the next frame.
    sm.m_nFrameRate = 30;
    sm.Frame();
    sm.Frame();
    EXPECT_EQ(h->NowMs() - start, 62u * 16u + 33u);
}

}  // namespace
