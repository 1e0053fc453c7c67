// The empty frame cycle on the headless host: what a frame costs before any
// scene draws anything (pacing on the virtual clock, switch, present).
#include <benchmark/benchmark.h>

#include "app/frame/env_settings.h"
#include "app/frame/scene.h"
#include "app/frame/scene_manager.h"
#include "core/runtime.h"
#include "host/host.h"

namespace {
// A scene that only fades in and waits.
class cEmptyScene : public cScene {
public:
    explicit cEmptyScene(int n) : cScene(n) { SetSteps({[] {}}); }
};
}  // namespace

static void BM_EmptyFrameCycle(benchmark::State& state) {
    host::Options options;
    options.headless = true;
    auto h = host::CreateHeadlessHost(options);
    host::Install(h.get());
    cScopedRuntime rt;
    rt->pEnv = std::make_shared<cEnvSettings>();
    rt->pEnv->m_nShowFps = 0;
    rt->pSceneManager = std::make_shared<cSceneManager>();
    rt->pSceneManager->SetSceneFactory([](int n) -> std::unique_ptr<cScene> { return std::make_unique<cEmptyScene>(n); });
    for (auto _ : state) benchmark::DoNotOptimize(rt->pSceneManager->Frame());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    rt->pSceneManager->DestroyAll();
    host::Install(nullptr);
}
BENCHMARK(BM_EmptyFrameCycle);
