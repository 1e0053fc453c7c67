// The stage scene over a small stage, driven frame by frame through the
// scene manager with keys on a fake keyboard, with attempts recorded and the
// save request answered by the test: each request is noted with the
// stage's state as it stood while the dialog was open, and the recording is
// written to a file the test names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/progress.h"
#include "app/play/replay_services.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/stage/stage_scene.h"
#include "core/close_request.h"
#include "core/requests.h"
#include "data/game_folder.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_store.h"
#include "data/stage_test_support.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "host/vk_codes.h"
#include "input/input_fake_devices.h"
#include "input/input_system.h"
#include "stage/world/stage_world.h"
#include "support/test_runtime.h"

class cReplayScene : public cGameFolderTest {
protected:
    static constexpr int kZ = host::vk::KeyA + ('Z' - 'A');
    static constexpr int kX = host::vk::KeyA + ('X' - 'A');
    static constexpr int kF1 = host::vk::F1, kF2 = host::vk::F1 + 1;

    // What the save request saw.
    struct cSaveCall {
        int buffer = -1;
        int playFrames = -1;         // the stage's play-frame counter meanwhile
        uint64_t stateHash = 0;      // and its state
        int64_t recordedFrames = -1; // the frames of buffer 0 meanwhile
    };

    void SetUp() override {
        cGameFolderTest::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::string(QUORVEL_BUILD_DIR) + "/games/demo/bmp", "bmp",
                              std::filesystem::copy_options::recursive, ec);
        MakeDir("user_data/rpl4");
        host::Options o;
        o.headless = true;
        host_ = host::CreateHeadlessHost(o);
        host::Install(host_.get());
        runtime.WithInput(keys).WithScenes(CreateScene);
        ResetCloseRequests();
        SetPlayDataLimits(*runtime);
        runtime->System().m_bReplay = 1;
        SetRequestServerThread();
        SetRequestHandler(UM_SAVEREPLAY, [this](long buffer, long) {
            cSaveCall call;
            call.buffer = static_cast<int>(buffer);
            if (Stage()) {
                call.playFrames = Stage()->World().m_nPlayFrames;
                call.stateHash = Stage()->World().StateHash();
            }
            call.recordedFrames = runtime->pReplay[0] ? runtime->pReplay[0]->Frames() : -1;
            saves.push_back(call);
            if (savePath.empty()) return 0;
            return WriteReplay(*runtime, call.buffer, savePath) ? 1 : 0;
        });
    }
    void TearDown() override {
        SetRequestHandler(UM_SAVEREPLAY, nullptr);
        ClearRequestServerThread();
        runtime->pSceneManager->DestroyAll();
        GfxShutDown(false);
        host::Install(nullptr);
        cGameFolderTest::TearDown();
    }

    // The small stage with a solid floor, the hero and a walker, without banners.
    static cStageData Stage1() {
        cStageData s = SmallStage();
        s.m_bStartBanner2 = 0;
        return s;
    }

    // Enters `stage` from the title in game mode `mode` (3 free play, 4 replay).
    void Enter(const cStageData& stage, int mode) {
        cRuntime& rt = *runtime;
        rt.Stages().pristine = stage;
        rt.Stages().RestoreWorking();
        rt.Session().m_nGameMode = mode;
        rt.Session().m_nPlayKind = mode == 4 ? REPLAY_PLAY_KIND : PLAY_FREE;
        rt.Play().SetStagePath("data\\stg4\\small.stg4_576");
        rt.Play().m_nLivesAtStart = 4;
        EnterScene();
    }
    void EnterScene() {
        Sm().m_nScene = SCENE_STAGE;
        Sm().m_nPrevScene = SCENE_TITLE;
    }

    cSceneManager& Sm() { return runtime->Scenes(); }
    cStageScene* Stage() { return dynamic_cast<cStageScene*>(Sm().Current()); }
    int State() { return Stage() ? Stage()->m_nState : -99; }
    int PlayFrames() { return Stage() ? Stage()->World().m_nPlayFrames : -1; }
    bool RunUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Sm().Frame();
        }
        return done();
    }
    bool Reach(int state) { return RunUntil([&] { return State() == state; }); }

    // Plays `frames` frames holding keys that change every few frames (the
    // hero's input differs from frame to frame), noting the state hash after
    // each play frame.
    std::vector<uint64_t> PlayWithKeys(int frames) {
        std::vector<uint64_t> hashes;
        const int pattern[] = {host::vk::Right, host::vk::Right, kZ, host::vk::Left, kX, 0};
        for (int f = 0; f < frames; ++f) {
            keys.keys.clear();
            if (int k = pattern[(f / 3) % 6]) keys.Press(k);
            Sm().Frame();
            hashes.push_back(Stage()->World().StateHash());
        }
        keys.keys.clear();
        return hashes;
    }
    // One frame with `vk` held, then let go.
    void Tap(int vk) {
        keys.Press(vk);
        Sm().Frame();
        keys.Release(vk);
    }

    cFakeInputDevices keys;
    std::unique_ptr<host::Host> host_;
    cTestRuntime runtime;
    std::vector<cSaveCall> saves;
    std::string savePath;  // where the save request writes ("": it writes nothing)
};
