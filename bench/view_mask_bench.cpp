// The hero's view over a whole 640 x 480 frame, with the hole's surface made
// once before (goal: under 1 ms per frame), and the tint's frame blend.
#include <benchmark/benchmark.h>

#include "support/test_runtime.h"
#include "gfx/dd.h"
#include "gfx/view_mask.h"

namespace {

// range(0): the radius; range(1): 1 for a disc, 0 for a square.
void BM_ViewMask(benchmark::State& state) {
    cTestRuntime rt;
    DDINITPARAM p;
    DDInit(p, nullptr, nullptr, 0);
    DDUseBuiltInPalette();
    DDSURFACEDATA* frame = DDBackBuffer();
    const int radius = static_cast<int>(state.range(0));
    const bool disc = state.range(1) != 0;
    {
        DDSURFACEDATA hole;
        if (disc) BuildViewHole(&hole, radius, 16);
        int x = 0;
        for (auto _ : state) {
            // The hero walks: the box moves every frame.
            DrawViewMask(frame, 320 - radius + (x++ % 64) - 32, 240 - radius, radius, disc ? &hole : nullptr, 16);
            benchmark::ClobberMemory();
        }
        DDReleaseSurface(&hole);
    }
    DDRelease();
}
BENCHMARK(BM_ViewMask)->Args({64, 1})->Args({160, 1})->Args({640, 1})->Args({160, 0})->Unit(benchmark::kMicrosecond);

void BM_TintBlend(benchmark::State& state) {
    cTestRuntime rt;
    DDINITPARAM p;
    DDInit(p, nullptr, nullptr, 0);
    DDUseBuiltInPalette();
    DDSURFACEDATA* frame = DDBackBuffer();
    for (auto _ : state) {
        DDChangeColor(frame, 0, 0, 640, 480, 127, 255, 0, 0);
        benchmark::ClobberMemory();
    }
    DDRelease();
}
BENCHMARK(BM_TintBlend)->Unit(benchmark::kMicrosecond);

}  // namespace
