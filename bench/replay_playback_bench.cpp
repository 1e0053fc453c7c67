// Playing back the longest replay of tests/fixtures/replays (demo stages)
// through the stage scene, headless: each iteration is one scene frame (the
// replay's input, the simulation's sub-steps and the whole DrawStage), the
// replay starting again at its end as playback does. Reported: scene
// frames and play frames per second. Goal: at least 2000 frames a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frame/frame_services.h"
#include "app/play/play_session.h"
#include "app/play/replay_services.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/stage/stage_scene.h"
#include "data/database.h"
#include "data/game_path.h"
#include "data/stage/common_palette_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "data/user/replay_file.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "input/input_fake_devices.h"
#include "stage/effects/stage_effect_tables.h"
#include "stage/world/stage_world.h"
#include "support/test_runtime.h"

namespace fs = std::filesystem;

namespace {

// The replay of the fixtures with the most frames ("" when there is none).
std::string LongestFixtureReplay() {
    // The folder comes from the source tree, not the working directory, so this runs before the
    // benchmark changes to the demo game's folder.
    const fs::path folder = fs::path(QUORVEL_SOURCE_DIR) / "tests" / "fixtures" / "replays";
    std::string best;
    int64_t bestFrames = 0;
    std::error_code ec;
    // With an error code the iterator does not throw: a missing folder gives an empty loop, and ""
    // is returned.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!IsReplayFileName(entry.path().filename().string())) continue;
        cStageData stage;
        cReplayData recording;
        cPlayData start;
        // Files that fail to load are skipped; the stage and start data are read only because
        // loading a replay fills them too.
        if (LoadReplayFile(entry.path().string(), stage, recording, start) != eUserFileLoad::Loaded) continue;
        // The comparison is strict, so a tie keeps the first file met and a replay of zero frames
        // is never chosen.
        if (recording.Frames() > bestFrames) {
            bestFrames = recording.Frames();
            best = entry.path().string();
        }
    }
    return best;
}

void BM_ReplayPlaybackDemo(benchmark::State& state) {
    const std::string replay = LongestFixtureReplay();
    const fs::path demo = fs::path(QUORVEL_BUILD_DIR) / "games" / "demo";
    const fs::path previous = fs::current_path();
    // The game's data paths such as "data\\System.dat" are relative, so the built demo game
    // becomes the working directory, and the path cache is forgotten after each change.
    fs::current_path(demo);
    ForgetGamePathCache();
    host::Options o;
    o.headless = true;
    auto h = host::CreateHeadlessHost(o);
    host::Install(h.get());
    {
        cFakeInputDevices keys;
        cTestRuntime runtime;
        runtime.WithInput(keys).WithScenes(CreateScene);
        cRuntime& rt = *runtime;
        rt.pDatabase = std::make_shared<cDatabase>();
        rt.pDatabase->LoadAll();
        rt.pDatabase->BuildDerivedTables();
        rt.pEffectTables = std::make_shared<cStageEffectTables>();
        rt.pEffectTables->Prepare(*rt.pDatabase);
        rt.pCommonPalette = std::make_shared<cCommonPaletteData>();
        rt.pCommonPalette->LoadFile(COMMON_PALETTE_PATH);
        rt.pSystemData->LoadFile("data\\System.dat");
        rt.Session().m_nGameMode = REPLAY_GAME_MODE;
        rt.Session().m_nPlayKind = REPLAY_PLAY_KIND;
        if (replay.empty() || !LoadReplayForPlay(rt, replay, ePathTrust::Player)) {
            state.SkipWithError("no replay of the fixtures loaded");
        } else {
            state.SetLabel(fs::path(replay).filename().string());
            rt.Scenes().m_nScene = SCENE_STAGE;
            rt.Scenes().m_nPrevScene = SCENE_TITLE;
            // One scene frame with SCENE_STAGE requested makes the stage scene current, which the
            // cast then fetches.
            rt.Scenes().Frame();
            auto* stage = dynamic_cast<cStageScene*>(rt.Scenes().Current());
            int64_t playFrames = 0;
            // Starting from the world's count makes the first iteration count only its own play
            // frames.
            int last = stage ? stage->World().m_nPlayFrames : 0;
            for (auto _ : state) {
                stage->Run();
                const int now = stage->World().m_nPlayFrames;
                // When the replay starts again from its end the count drops, and only rises are
                // added: last 500, now 3 adds nothing; now 5 then adds 2.
                if (now > last) playFrames += now - last;
                last = now;
            }
            // One item is one scene frame, so items per second reads as scene frames per second.
            state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
            // kIsRate divides the total play frames by the measured time.
            state.counters["play_frames_per_second"] =
                benchmark::Counter(static_cast<double>(playFrames), benchmark::Counter::kIsRate);
        }
        rt.Scenes().DestroyAll();
        GfxShutDown(false);
    }
    host::Install(nullptr);
    // The directory is restored so later benchmarks in the same program see the original one.
    fs::current_path(previous);
    ForgetGamePathCache();
}
BENCHMARK(BM_ReplayPlaybackDemo)->Unit(benchmark::kMicrosecond);

}  // namespace
