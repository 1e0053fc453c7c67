// The stage scene driven frame by frame through the scene manager, with keys
// on a fake keyboard: what follows the hero's death, pause and resume, the
// result flow's hand-over, and the wait loop on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/frame/frame_services.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/progress.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/stage/stage_scene.h"
#include "app/scenes/stage/stage_wait.h"
#include "core/close_request.h"
#include "core/log.h"
#include "data/database.h"
#include "data/game_folder.h"
#include "data/stage/stage_data.h"
#include "data/stage_test_support.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "host/vk_codes.h"
#include "input/input_fake_devices.h"
#include "input/input_system.h"
#include "stage/world/stage_world.h"
#include "support/test_runtime.h"

namespace {

namespace vk = host::vk;
constexpr int kZ = vk::KeyA + ('Z' - 'A'), kX = vk::KeyA + ('X' - 'A');

// The small stage with its floor lethal (the hero dies as he lands), or solid.
cStageData FloorStage(bool lethal) {
    cStageData s = SmallStage();
    s.m_vCharas.resize(1);  // the hero alone
    for (cBlockData& b : s.m_vBlocks) b.m_nHitType = lethal ? 2 : 1;
    s.m_bStartBanner2 = 0;
    return s;
}

class StageScene : public cGameFolderTest {
protected:
    void SetUp() override {
        cGameFolderTest::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::string(QUORVEL_BUILD_DIR) + "/games/demo/bmp", "bmp",
                              std::filesystem::copy_options::recursive, ec);
        host::Options o;
        o.headless = true;
        host_ = host::CreateHeadlessHost(o);
        host::Install(host_.get());
        runtime.WithInput(keys_).WithScenes(CreateScene);
        ResetCloseRequests();
        SetPlayDataLimits(*runtime);
    }
    void TearDown() override {
        runtime->pSceneManager->DestroyAll();
        GfxShutDown(false);
        host::Install(nullptr);
        cGameFolderTest::TearDown();
    }

    // Enters the stage from the title in game mode `mode` with `lives` left.
    void Enter(const cStageData& stage, int mode, int lives) {
        cRuntime& rt = *runtime;
        rt.Stages().pristine = stage;
        rt.Stages().RestoreWorking();
        rt.Session().m_nGameMode = mode;
        rt.Session().m_nPlayKind = mode <= 1 ? PLAY_STORY : mode == 2 ? PLAY_CHALLENGE : PLAY_FREE;
        rt.Play().SetStagePath("data\\stg4\\small.stg4_576");
        rt.Play().m_nLivesAtStart = lives + 1;  // entering uses one
        Sm().m_nScene = SCENE_STAGE;
        Sm().m_nPrevScene = SCENE_TITLE;
    }

    cSceneManager& Sm() { return runtime->Scenes(); }
    cStageScene* Stage() { return dynamic_cast<cStageScene*>(Sm().Current()); }
    int State() { return Stage() ? Stage()->m_nState : -99; }
    bool RunUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Sm().Frame();
        }
        return done();
    }
    bool Reach(int state) { return RunUntil([&] { return State() == state; }); }

    cFakeInputDevices keys_;
    std::unique_ptr<host::Host> host_;
    cTestRuntime runtime;
};

// What the hero's death leads to: the story's continue menu, the game-over
// screen without lives, or a restart at once (one life fewer).
TEST_F(StageScene, HeroDeathLeadsToContinueGameOverOrRestart) {
    struct Case {
        int mode;
        int lives;
        int storyContinue;
        int state;      // after the death
        int livesLeft;  // then
    } cases[] = {
        {0, 2, 1, STAGE_CONTINUE, 1},
        {0, 2, 0, STAGE_BANNER, 1},
        {0, 0, 1, STAGE_GAME_OVER, 0},
        {3, 1, 1, STAGE_BANNER, 0},
        {2, 0, 0, STAGE_GAME_OVER, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.lives * 10 + c.storyContinue);
        runtime->System().m_bStoryContinue = c.storyContinue;
        Enter(FloorStage(true), c.mode, c.lives);
        ASSERT_TRUE(Reach(STAGE_PLAY));
        EXPECT_EQ(runtime->Play().m_nLives, c.lives);
        ASSERT_TRUE(RunUntil([&] { return State() != STAGE_PLAY; }));
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(runtime->Play().m_nLives, c.livesLeft);
        if (c.state == STAGE_BANNER) {
            // A new attempt: the hero lives again.
            EXPECT_FALSE(Stage()->World().HeroDead());
        }
        Sm().DestroyAll();
    }
}

// The continue menu returns to the map with the mark that keeps the stage
// from opening by itself; the game-over screen goes to the title.
TEST_F(StageScene, ContinueMenuAndGameOverHandOver) {
    runtime->System().m_bStoryContinue = 1;
    Enter(FloorStage(true), 0, 2);
    ASSERT_TRUE(Reach(STAGE_CONTINUE));
    keys_.Press(vk::Down);
    Sm().Frame();
    keys_.Release(vk::Down);
    Sm().Frame();
    keys_.Press(kZ);
    Sm().Frame();
    keys_.Release(kZ);
    ASSERT_TRUE(RunUntil([&] { return Sm().m_nScene != SCENE_STAGE; }));
    EXPECT_EQ(Sm().m_nScene, SCENE_WORLDMAP);
    EXPECT_EQ(runtime->Play().m_bContinueReturn, 1);
    EXPECT_EQ(Sm().m_nFrameRate, 60);

    Sm().DestroyAll();
    Enter(FloorStage(true), 0, 0);
    ASSERT_TRUE(Reach(STAGE_GAME_OVER));
    // A button held as the screen opens would count only once let go.
    Sm().Frame();
    keys_.Press(kZ);
    ASSERT_TRUE(RunUntil([&] { return Sm().m_nScene != SCENE_STAGE; }));
    EXPECT_EQ(Sm().m_nScene, SCENE_TITLE);
}

// A clear adds the stage to the totals, shows the result screen and, once
// its banner has grown and the player confirms, hands the stage to the
// result flow (a story stage: its flag set, back to the map).
TEST_F(StageScene, ClearShowsTheResultAndHandsOverToTheResultFlow) {
    cRuntime& rt = *runtime;
    cStageData stage = FloorStage(false);
    stage.m_bTimeLimit = 1;
    stage.m_nTimeLimit = 100;
    Enter(stage, 0, 2);
    rt.Play().m_nStage = 3;
    ASSERT_TRUE(Reach(STAGE_PLAY));
    for (int i = 0; i < 70; ++i) Sm().Frame();
    rt.Play().m_nStageScore = 250;
    Stage()->World().m_nEndRequest = END_CLEAR;
    ASSERT_TRUE(RunUntil([&] { return State() != STAGE_PLAY; }));
    ASSERT_EQ(State(), STAGE_RESULT);
    EXPECT_EQ(rt.Play().m_nTotalScore, 250);
    EXPECT_EQ(rt.Play().m_nTimeSum, 99);  // one second has gone
    EXPECT_GT(rt.Play().m_nClearTimeSum, 0);
    keys_.Press(kZ);  // too early: the banner is still growing
    for (int i = 0; i < 10; ++i) Sm().Frame();
    EXPECT_EQ(State(), STAGE_RESULT);
    keys_.Release(kZ);
    for (int i = 0; i < 50; ++i) Sm().Frame();
    EXPECT_EQ(Stage()->m_nResultCounter, 200);
    keys_.Press(kZ);
    ASSERT_TRUE(RunUntil([&] { return Sm().m_nScene != SCENE_STAGE; }));
    EXPECT_EQ(Sm().m_nScene, SCENE_WORLDMAP);
    EXPECT_EQ(rt.Play().Flag(3), 1);
}

// Pause and resume come back to the exact state, and the button that closed
// the menu stays away from the hero until it is let go.
TEST_F(StageScene, PauseAndResumeKeepTheStateAndHoldTheButtonBack) {
    Enter(FloorStage(false), 3, 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    for (int i = 0; i < 5; ++i) Sm().Frame();
    const int playFrames = Stage()->World().m_nPlayFrames;
    keys_.Press(vk::Space);
    Sm().Frame();
    keys_.Release(vk::Space);
    ASSERT_EQ(State(), STAGE_PAUSE);
    EXPECT_EQ(Stage()->m_nSavedState, STAGE_PLAY);
    for (int i = 0; i < 10; ++i) Sm().Frame();
    EXPECT_EQ(Stage()->World().m_nPlayFrames, playFrames);  // frozen
    keys_.Press(kX);  // cancel resumes
    Sm().Frame();
    EXPECT_EQ(State(), STAGE_PLAY);
    Sm().Frame();
    EXPECT_EQ(Stage()->World().m_nPlayFrames, playFrames + 1);
    EXPECT_EQ(Stage()->World().m_input.wButton & 2u, 0u);  // still held: not the hero's
    keys_.Release(kX);
    Sm().Frame();
    keys_.Press(kX);
    Sm().Frame();
    EXPECT_EQ(Stage()->World().m_input.wButton & 2u, 2u);  // pressed anew
    keys_.Release(kX);

    // Quitting from the pause menu goes to the title.
    keys_.Press(vk::Space);
    Sm().Frame();
    keys_.Release(vk::Space);
    ASSERT_EQ(State(), STAGE_PAUSE);
    keys_.Press(vk::Up);
    Sm().Frame();
    keys_.Release(vk::Up);
    Sm().Frame();
    keys_.Press(kZ);
    ASSERT_TRUE(RunUntil([&] { return Sm().m_nScene != SCENE_STAGE; }));
    EXPECT_EQ(Sm().m_nScene, SCENE_TITLE);
}

// Drawing reads the model and never changes it: frames drawn in every
// flag combination, with a screen and a character effect running, leave the
// whole-state hash as it was.
TEST_F(StageScene, DrawingNeverChangesTheModel) {
    cRuntime& rt = *runtime;
    cCharaEffectData none, blink;
    blink.m_nKind = 6;
    blink.m_nParam[0] = 10;
    blink.m_nParam[1] = 3;
    cScrEffectData noScreen, shake;
    shake.m_nKind = 2;
    shake.m_nParam[0] = 10;
    shake.m_nParam[1] = 4;
    shake.m_nParam[2] = 2;
    rt.pDatabase = std::make_shared<cDatabase>();
    rt.pDatabase->m_CharaEffect = {none, blink};
    rt.pDatabase->m_ScrEffect = {noScreen, shake};
    rt.pDatabase->BuildDerivedTables();
    Enter(FloorStage(false), 3, 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    cStageWorld& w = Stage()->World();
    w.StartCharaEffect(*w.Hero(), 1, 0, true);
    w.StartScreenEffect(1, 0, true);
    for (int i = 0; i < 7; ++i) Sm().Frame();
    const uint64_t before = w.StateHash();
    for (int mask = 0; mask < 16; ++mask) {
        cDrawStageFlags f;
        f.bFull = mask & 1;
        f.bFrozen = mask & 2;
        f.bPlayTiming = mask & 4;
        f.bBottomLine = mask & 8;
        Stage()->DrawStage(f);
    }
    EXPECT_EQ(w.StateHash(), before);
    EXPECT_TRUE(w.m_screenEffect.Active());
}

// A background picture, a character image and an effect picture that are
// missing: the stage plays without them, with one report line per cause.
TEST_F(StageScene, MissingPicturesAreLeftOutWithOneLineEach) {
    ASSERT_TRUE(ReportLogOpen((std::filesystem::current_path() / "Report_Game.txt").string()));
    cRuntime& rt = *runtime;
    rt.pDatabase = std::make_shared<cDatabase>();
    cBmpCharaExcData image;
    image.m_strFile = "bmp\\chara_sp\\Missing.bmp";
    rt.pDatabase->m_BmpCharaExc = {image, image};
    cStageData stage = FloorStage(false);
    cStageBackData back;
    back.m_strFile = "bmp\\back\\Missing.bmp";
    stage.m_vBacks = {back};
    cCharaData shown = stage.m_palette.vCharas[1];
    shown.m_bComputer = 1;
    shown.m_nGraphicSheet = 4;
    shown.m_nGraphic = 7;  // past the image database
    shown.m_nX = 6;
    shown.m_nY = 13;
    stage.m_vCharas.push_back(shown);
    Enter(stage, 3, 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    for (int i = 0; i < 30; ++i) Sm().Frame();
    EXPECT_EQ(State(), STAGE_PLAY);
    std::ifstream in(ReportLogPath());
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("background picture bmp\\back\\Missing.bmp of layer 1 did not load"), 1u) << log;
    EXPECT_EQ(count("専用bmp bmp\\chara_sp\\Missing.bmp 読み込み失敗！"), 2u) << log;  // two entries name it
    EXPECT_EQ(count("graphic 7 of sheet 4 shows no picture"), 1u) << log;
    EXPECT_TRUE(boxes.empty());
}

// The wait loop alone, over a stage that counts its frozen draws and lets
// the test press keys frame by frame.
class cCountingStage final : public cStageWaitHost {
public:
    std::function<void(int drawn)> onDraw;
    int drawn = 0;
    int keyEnded = 0;
    int abortAfter = -1;
    void DrawFrozen(DDSURFACEDATA*) override {
        ++drawn;
        if (onDraw) onDraw(drawn);
    }
    bool Aborted() const override { return abortAfter >= 0 && drawn >= abortAfter; }
    void KeyEnded() override { ++keyEnded; }
};

TEST_F(StageScene, WaitLoopCountsGraceAndAbort) {
    cRuntime& rt = *runtime;
    ASSERT_TRUE(FrameEnsureDrawingLayer(rt));
    struct Case {
        const char* name;
        int kind;
        bool key;
        int count;
        bool noDelay;
        int pressFrom, pressTo;  // button 1 held on these draws (0: never)
        int drawn;               // draws before the loop ended
        int keyEnded;
    } cases[] = {
        {"count 0 ends at once without drawing", 0, false, 0, false, 0, 0, 0, 0},
        {"count 3 draws three frames", 0, false, 3, false, 0, 0, 3, 0},
        {"a message ignores the button for ten frames", 1, true, 0, false, 1, 4, 11, 1},
        {"without the delay the first press ends it", 1, true, 0, true, 2, 4, 1, 1},
        {"a held button must be let go first", 0, true, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cCountingStage stage;
        keys_.keys.clear();
        stage.onDraw = [&](int drawn) {
            // The keys of the next frame.
            const int next = drawn + 1;
            if (c.pressFrom > 0 && next >= c.pressFrom && next <= c.pressTo) keys_.Press(kZ);
            else keys_.Release(kZ);
            // A message waiting for its key: pressed again after the grace.
            if (c.kind == 1 && !c.noDelay && next == 12) keys_.Press(kZ);
            if (drawn > 40) stage.abortAfter = 0;
        };
        if (c.pressFrom == 1) keys_.Press(kZ);
        rt.Input().Player1().m_wButton = 0;
        if (c.key && c.pressFrom == 0) {
            // Held as the wait starts (the frame's read saw it) and
            // throughout: never a new press; aborted.
            keys_.Press(kZ);
            rt.Input().ReadFrame();
            stage.abortAfter = 20;
        }
        const long framesBefore = host_->FrameNumber();
        const eWaitEnd end = RunStageWait(rt, MakeStageWait(c.kind, c.key, c.count, c.noDelay), stage);
        if (c.key && c.pressFrom == 0) {
            EXPECT_EQ(end, eWaitEnd::Aborted);
            EXPECT_EQ(stage.keyEnded, 0);
            continue;
        }
        EXPECT_EQ(end, eWaitEnd::Done);
        EXPECT_EQ(stage.drawn, c.drawn);
        EXPECT_EQ(stage.keyEnded, c.keyEnded);
        EXPECT_EQ(host_->FrameNumber() - framesBefore, c.drawn + 1);
        EXPECT_FALSE(rt.closeHooks.bStageWaiting.load());
    }
}

// A key wait ends on a new press of the confirm button as the keyboard
// gives it, whatever the hero's record says: a button still down from the
// frame before the wait must be let go first (the one that closed the message
// before a held one, which the stage keeps from the hero), and in a replay
// the recording's buttons are no key of the viewer's.
TEST_F(StageScene, WaitLoopWantsANewPressOfTheKeyAsRead) {
    cRuntime& rt = *runtime;
    ASSERT_TRUE(FrameEnsureDrawingLayer(rt));
    struct Case {
        const char* name;
        bool heldAtStart;      // the frame's read before the wait saw Z
        uint16_t heroButtons;  // player 1's record as the stage left it
        const char* keys;      // Z on the wait's frames 1, 2, ... ('Z' down, '.' up)
        int drawn;             // draws before the loop ended
    } cases[] = {
        {"held and kept from the hero: let go, then pressed", true, 0, "ZZZ.Z", 4},
        {"held and the hero's too: let go, then pressed", true, 1, "ZZ.Z", 3},
        {"a replay's button is not the viewer's: the first press ends it", false, 1, "Z", 0},
        {"up as the wait starts: the first press ends it", false, 0, ".Z", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string keys = c.keys;
        auto setKeys = [&](int frame) {
            if (frame <= static_cast<int>(keys.size()) && keys[static_cast<size_t>(frame - 1)] == 'Z')
                keys_.Press(kZ);
            else
                keys_.Release(kZ);
        };
        keys_.keys.clear();
        if (c.heldAtStart) keys_.Press(kZ);
        rt.Input().ReadFrame();
        rt.Input().Player1().m_wButton = c.heroButtons;
        cCountingStage stage;
        stage.onDraw = [&](int drawn) {
            setKeys(drawn + 1);
            if (drawn > 40) stage.abortAfter = 0;
        };
        setKeys(1);
        EXPECT_EQ(RunStageWait(rt, MakeStageWait(1, true, 0, true), stage), eWaitEnd::Done);
        EXPECT_EQ(stage.drawn, c.drawn);
        EXPECT_EQ(stage.keyEnded, 1);
    }

    // Two held messages in a row: the press that ends the first is still
    // down as the second begins (the stage's record of it is the hero's,
    // who does not get it), so the second waits for the next press.
    keys_.keys.clear();
    rt.Input().ReadFrame();
    rt.Input().Player1().m_wButton = 0;
    int frame = 0;
    const std::string script = ".ZZZZ.Z";
    auto next = [&] {
        ++frame;
        if (frame <= static_cast<int>(script.size()) && script[static_cast<size_t>(frame - 1)] == 'Z')
            keys_.Press(kZ);
        else
            keys_.Release(kZ);
    };
    cCountingStage first, second;
    first.onDraw = second.onDraw = [&](int) { next(); };
    next();
    ASSERT_EQ(RunStageWait(rt, MakeStageWait(1, true, 0, true), first), eWaitEnd::Done);
    EXPECT_EQ(frame, 2);  // ended by the press on frame 2
    next();  // the stage's frame between the two: Z still down
    rt.Input().ReadFrame();
    next();
    ASSERT_EQ(RunStageWait(rt, MakeStageWait(1, true, 0, true), second), eWaitEnd::Done);
    EXPECT_EQ(frame, 7);  // not while Z stays down, only on its next press
    EXPECT_EQ(second.drawn, 3);
}

// A close request while the wait loop runs ends the loop first (the close
// path sets the stage's abort flag instead of closing); the stage then asks
// to close again from its next play frame.
TEST_F(StageScene, CloseDuringTheWaitEndsItAndTheStageAsksAgain) {
    Enter(FloorStage(false), 3, 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    cRuntime& rt = *runtime;
    std::thread closer([&rt] {
        while (!rt.closeHooks.bStageWaiting.load()) std::this_thread::yield();
        rt.closeHooks.bStageAbort.store(true);
    });
    const int before = CloseRequestCount();
    EXPECT_EQ(Stage()->Wait(0, false, 1000000, false), eWaitEnd::Aborted);
    closer.join();
    EXPECT_FALSE(rt.closeHooks.bStageWaiting.load());
    EXPECT_EQ(CloseRequestCount(), before);
    Sm().Frame();
    EXPECT_EQ(CloseRequestCount(), before + 1);
}

}  // namespace
