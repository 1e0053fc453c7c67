// The largest maps a stage can have: the block grid holds at most 2^24
// cells, its rows padded to a power of two, with a margin of 20 blocks
// around the map. So 4076 x 4076 blocks (4096 x 4096 cells) is the largest
// square, and 65516 x 236 (65536 x 256 cells) the widest map whose every
// column a placed block can still name. Each iteration reads the stage from
// its file bytes, sets it up (SetStage: grid, characters, items) and plays
// one frame at hit-judgement level 19. Goal: under 1 s for the whole.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/data_file.h"
#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_file_kinds.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"
#include "bench_stage_world.h"

namespace {

cStageData LargestStage(int width, int height) {
    cStageData s = BenchStage(width, height, 19, 3);
    s.m_palette.vCharas[2].m_nGraphic = 16;
    // A floor along the whole bottom, a ledge every 16 blocks, and a walker
    // on every 8th column of the floor.
    for (int x = 0; x < width; ++x) {
        PlaceBlock(s, x, height - 1);
        if (x % 16 < 6) PlaceBlock(s, x, height - 6);
    }
    cCharaData hero = s.m_palette.vCharas[1];
    hero.m_nX = 2;
    hero.m_nY = static_cast<uint16_t>(height - 2);
    s.m_vCharas.push_back(hero);
    for (int x = 8; x < width; x += 8) {
        cCharaData c = s.m_palette.vCharas[2];
        c.m_nX = static_cast<uint16_t>(x);
        c.m_nY = static_cast<uint16_t>(height - 2);
        s.m_vCharas.push_back(c);
    }
    s.RecomputeDerived();
    return s;
}

std::vector<uint8_t> StageBytes(int width, int height) {
    cStageFile file;
    file.stage = LargestStage(width, height);
    cDataWriter w(true);
    SaveDataContent(w, file);
    return w.Bytes();
}

void BM_LargestMapLoadAndFirstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const std::vector<uint8_t> bytes = StageBytes(width, height);
    cDatabase db;
    cSystemData system;
    cCommonPaletteData common;
    long long cells = 0;
    size_t charas = 0;
    for (auto _ : state) {
        cDataReader r;
        r.OpenMemory(bytes, "largest", true);
        auto pristine = std::make_unique<cStageData>();
        pristine->Load(r);
        if (r.Failed()) {
            state.SkipWithError(r.Error().c_str());
            break;
        }
        auto working = std::make_unique<cStageData>(*pristine);
        cPlayData play;
        play.NewGame(3, false);
        cStageContext ctx{&db, &system, &play, working.get(), pristine.get(), &common, nullptr};
        auto world = std::make_unique<cStageWorld>(ctx);
        cSetStageOptions o;
        o.seed = 1;
        if (!world->SetStage(o)) {
            state.SkipWithError(world->m_strSetUpError.c_str());
            break;
        }
        world->StageFrame(cStageInput{});
        cells = world->m_grid.CellCount();
        charas = world->m_charas.Size();
        state.PauseTiming();  // freeing half a gigabyte is not part of the start
        world.reset();
        state.ResumeTiming();
    }
    state.counters["grid_cells"] = static_cast<double>(cells);
    state.counters["charas"] = static_cast<double>(charas);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_LargestMapLoadAndFirstFrame)
    ->ArgNames({"w", "h"})
    ->Args({4076, 4076})
    ->Args({65516, 236})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
