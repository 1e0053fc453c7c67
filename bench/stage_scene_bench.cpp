// One play frame of the busiest demo stage through the stage scene: input,
// the simulation's sub-steps and the whole DrawStage onto the back buffer
// (backgrounds, blocks, characters, effects). Goal: under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/frame/frame_services.h"
#include "app/play/play_session.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/stage/stage_scene.h"
#include "data/database.h"
#include "data/game_path.h"
#include "data/project_loader.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "input/input_fake_devices.h"
#include "stage/world/stage_world.h"
#include "support/test_runtime.h"

namespace fs = std::filesystem;

namespace {

// cave-2 has the most characters of the demo (27), over 110 x 15 blocks.
constexpr const char* kBusiestStage = "data\\stg4\\cave-2.stg4_576";

void BM_StageFrameDemo(benchmark::State& state) {
    const fs::path demo = fs::path(QUORVEL_BUILD_DIR) / "games" / "demo";
    const fs::path previous = fs::current_path();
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
        rt.pCommonPalette = std::make_shared<cCommonPaletteData>();
        rt.pCommonPalette->LoadFile(COMMON_PALETTE_PATH);
        rt.pSystemData->LoadFile("data\\System.dat");
        if (LoadStageForPlay(rt.Stages(), kBusiestStage, false, rt.PlayLoadContext()) != 1) {
            state.SkipWithError("the demo game's stage did not load");
        } else {
            // A test play: no banner, unlimited lives.
            rt.Session().m_nGameMode = 3;
            rt.Session().m_nPlayKind = PLAY_FREE;
            rt.Session().m_bDirectStart = 1;
            rt.Play().m_nLivesAtStart = rt.Play().m_nLives = UNLIMITED_LIVES;
            rt.Scenes().m_nScene = SCENE_STAGE;
            rt.Scenes().m_nPrevScene = SCENE_TITLE;
            rt.Scenes().Frame();
            auto* stage = dynamic_cast<cStageScene*>(rt.Scenes().Current());
            while (stage && stage->m_nState != STAGE_PLAY) stage->Run();
            // The hero walks right, as a player would.
            keys.Press(0x27);
            for (auto _ : state) {
                stage->Run();
                benchmark::DoNotOptimize(stage->World().m_nPlayFrames);
            }
        }
        rt.Scenes().DestroyAll();
        GfxShutDown(false);
    }
    host::Install(nullptr);
    fs::current_path(previous);
    ForgetGamePathCache();
}
BENCHMARK(BM_StageFrameDemo)->Unit(benchmark::kMicrosecond);

}  // namespace
