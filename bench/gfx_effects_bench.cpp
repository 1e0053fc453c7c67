// Screen effects over a whole 640 x 480 frame, one benchmark per kind, each
// at the middle of a run of the kind's default record (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "support/test_runtime.h"
#include "gfx/dd.h"
#include "gfx/effects/screen_effect_draw.h"
#include "stage/effects/scr_effect_state.h"

namespace {

struct cKindCase {
    const char* name;
    int kind;
    std::vector<int32_t> params;  // the kind's defaults
};

const cKindCase kCases[] = {
    {"move", kScrMove, {10, 0, 0, 640, 0}},
    {"shake_h", kScrShakeHorizontal, {10, 4, 4}},
    {"shake_v", kScrShakeVertical, {10, 4, 4}},
    {"split_h", kScrSplitHorizontal, {10, 0, 640, 15}},
    {"split_v", kScrSplitVertical, {10, 0, 480, 20}},
    {"wave_h", kScrWaveHorizontal, {10, 0, 640, 4, 8}},
    {"wave_v", kScrWaveVertical, {10, 0, 480, 4, 10}},
    {"blink", kScrBlink, {10, 10}},
    {"rotate", kScrRotate, {10, 0, 1440}},
    {"circle", kScrCircle, {10, 640, 0, 8}},
    {"zoom", kScrZoom, {10, 640, 1280}},
    {"lens", kScrLens, {10, 1500, 5, 0, 0}},
    {"mosaic", kScrMosaic, {10, 1, 60}},
};

void BM_ScreenEffects(benchmark::State& state) {
    const cKindCase& c = kCases[state.range(0)];
    cTestRuntime rt;
    DDINITPARAM p;
    DDInit(p, nullptr, nullptr, 0);
    DDUseBuiltInPalette();
    DDSURFACEDATA* frame = DDBackBuffer();
    for (int y = 0; y < frame->nHeight; ++y)
        for (int x = 0; x < frame->nWidth; ++x)
            frame->Row(y)[x] = 0xFF000000u | static_cast<uint32_t>(x * 2654435761u ^ y * 40503u);
    cScrEffectData record;
    record.m_nKind = c.kind;
    for (size_t i = 0; i < c.params.size(); ++i) record.m_nParam[i] = c.params[i];
    cScrEffectState effect = cScrEffectState::Prepare(record, 1, false);
    // The middle of the run (for the blink, a hidden stretch).
    for (int i = 0; i < 30; ++i) effect.Step();
    cScreenEffectPose pose;
    effect.FillPose(pose);
    cScreenEffectView view;  // the hero in the middle of the screen
    {
        // Its work surfaces belong to the layer and go before it.
        cEffectScratch scratch;
        for (auto _ : state) {
            DrawScreenEffect(frame, pose, view, scratch);
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(c.name);
    DDRelease();
}
BENCHMARK(BM_ScreenEffects)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

}  // namespace
