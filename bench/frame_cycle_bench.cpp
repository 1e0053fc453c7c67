// The empty frame cycle on the headless host: what a frame costs before any
// scene draws anything (pacing on the virtual clock, switch, present).
#include <benchmark/benchmark.h>

#include "app/frame/scene.h"
#include "app/frame/scene_manager.h"
#include "host/host.h"
#include "support/test_runtime.h"

namespace {
// A scene that only fades in and waits.
class cEmptyScene : public cScene {
public:
    cEmptyScene(int n, cRuntime& rt) : cScene(n, rt) { SetSteps({[] {}}); }
};
}  // namespace

static void BM_EmptyFrameCycle(benchmark::State& state) {
    host::Options options;
    options.headless = true;
    auto h = host::CreateHeadlessHost(options);
    host::Install(h.get());
    {
        cTestRuntime rt;
        rt.WithScenes([](cRuntime& runtime, int n) -> std::unique_ptr<cScene> {
            return std::make_unique<cEmptyScene>(n, runtime);
        });
        for (auto _ : state) benchmark::DoNotOptimize(rt->pSceneManager->Frame());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    host::Install(nullptr);
}
BENCHMARK(BM_EmptyFrameCycle);
