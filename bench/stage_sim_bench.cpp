// The stage simulation alone: one play frame of a generated stage with 1000
// walking characters and 100 block characters at hit-judgement level 19
// (nine sub-steps a frame). Between frames the characters get a push left
// or right as their flows would give them, so that walls, floors, platforms
// and riding all take part. Goal: under 8 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"
#include "bench_stage_world.h"

namespace {

cStageData StressStage() {
    cStageData s = BenchStage(400, 40, 19, 4);
    const cCharaData& hero = s.m_palette.vCharas[1];
    cCharaData& walker = s.m_palette.vCharas[2];
    walker.m_nGraphic = 16;
    walker.m_nActivityRange = 3;
    walker.m_nStop = 0;
    cCharaData& block = s.m_palette.vCharas[3];
    block.m_nGraphic = 17;
    block.m_bBlockChara = 1;
    block.m_nActivityRange = 3;
    block.m_nStop = 0;
    for (int x = 0; x < 400; ++x) {
        PlaceBlock(s, x, 39);
        if (x % 40 == 0)
            for (int y = 33; y < 39; ++y) PlaceBlock(s, x, y);  // walls every 40 blocks
        if (x % 20 >= 5 && x % 20 < 12) PlaceBlock(s, x, 30);   // ledges
        if (x % 50 >= 10 && x % 50 < 30) PlaceBlock(s, x, 20);
    }
    cCharaData h = hero;
    h.m_nX = 2;
    h.m_nY = 38;
    s.m_vCharas.push_back(h);
    for (int i = 0; i < 1000; ++i) {
        cCharaData c = walker;
        c.m_nX = static_cast<uint16_t>(1 + (i * 7) % 398);
        c.m_nY = static_cast<uint16_t>(10 + (i * 13) % 28);
        s.m_vCharas.push_back(c);
    }
    for (int i = 0; i < 100; ++i) {
        cCharaData c = block;
        c.m_nX = static_cast<uint16_t>(3 + i * 4);
        c.m_nY = static_cast<uint16_t>(36 - (i % 3) * 8);
        s.m_vCharas.push_back(c);
    }
    s.RecomputeDerived();
    return s;
}

struct cStressWorld : cBenchStageWorld {
    long frame = 0;

    cStressWorld() : cBenchStageWorld(StressStage()) {}
    void Frame() {
        // What the flows would do: every character walks, turning every
        // second; block characters drift the other way.
        if (frame % 60 == 0) {
            const double dir = (frame / 60) % 2 == 0 ? 1.0 : -1.0;
            world->m_charas.ForEachLive([&](cStageChara& c) {
                c.m_dAX = (c.m_bBlockChara ? -0.05 : 0.1) * dir * ((c.m_nSerial % 3) + 1) / 3.0;
            });
        }
        world->StageFrame(cStageInput{});
        world->Requests().Clear();
        ++frame;
    }
};

void BM_StageSimStress(benchmark::State& state) {
    cStressWorld s;
    for (int i = 0; i < 60; ++i) s.Frame();  // settle onto floors and platforms
    for (auto _ : state) s.Frame();
    state.counters["charas"] = static_cast<double>(s.world->m_charas.Size());
    state.counters["substeps"] = s.world->Physics().nSubsteps;
}
BENCHMARK(BM_StageSimStress)->Unit(benchmark::kMillisecond);

}  // namespace
