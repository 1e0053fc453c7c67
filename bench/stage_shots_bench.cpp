// Shots under load: one play frame of a generated stage with 200 characters
// in four groups, each firing a burst of four piercing shots every two
// seconds that fly for five seconds, so that about 2000 shots are in the
// air, at hit-judgement level 19 (nine sub-steps a frame). Hits are tested
// everywhere (not only on the screen), on the shot-check schedule of the
// argument (0: every sub-step). Goal: under 8 ms a frame, and no allocation
// in a frame ("allocations" is per frame; the counting operator new is the
// one of code_expression_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>

#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/ed_shot.h"
#include "data/stage/kind_names.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"
#include "bench_stage_world.h"

long long BenchAllocationCount();

namespace {

constexpr int kWidth = 120, kHeight = 40, kCharas = 200;

// A burst of four shots that pierce, pass through blocks and live 5 s.
cCommandData Burst() {
    cCommandData c = TimedCommand(CMD_SHOT, 0);
    cEdShot e;
    e.m_nCount = 4;
    e.m_nFormation = 4;
    e.m_nAngleStep = 17;
    e.m_nSeries = 0;
    e.m_nSpeed = 15;
    e.m_bUserGroup = 1;
    e.m_nBlockMode = 1;
    e.m_bPierce = 1;
    e.m_nDamage = 1;
    e.m_bLifetime = 1;
    e.m_nLifetime = 50;
    c.m_oShot = e;
    return c;
}

cStageData ShotStage(int shotCheckLevel) {
    cStageData s = BenchStage(kWidth, kHeight, 19, 3);
    s.m_nShotCheckLevel = shotCheckLevel;
    s.m_bHitOnScreenOnly = 0;
    s.m_nCharaInvincible = 0;
    for (cStageSubData& rule : s.m_sub)
        for (int32_t& side : rule.m_bSide) side = 0;
    const cCharaData& hero = s.m_palette.vCharas[1];
    cCharaData& shooter = s.m_palette.vCharas[2];
    shooter.m_nGraphic = 16;
    shooter.m_nActivityRange = 3;
    shooter.m_nMaxHP = 999999;
    shooter.m_nFlying = 1;
    cFlowData fire;
    fire.m_vCommands = {Burst(), TimedCommand(CMD_WAIT, 20)};
    shooter.m_vFlows = {fire};
    for (int x = 0; x < kWidth; ++x) PlaceBlock(s, x, kHeight - 1);
    cCharaData h = hero;
    h.m_nX = 2;
    h.m_nY = kHeight - 2;
    s.m_vCharas.push_back(h);
    for (int i = 0; i < kCharas; ++i) {
        cCharaData c = shooter;
        c.m_nX = static_cast<uint16_t>(4 + (i * 7) % (kWidth - 8));
        c.m_nY = static_cast<uint16_t>(4 + (i * 13) % (kHeight - 8));
        c.m_nGroup = static_cast<uint8_t>(1 + i % 4);
        s.m_vCharas.push_back(c);
    }
    s.RecomputeDerived();
    return s;
}

struct cShotsWorld : cBenchStageWorld {

    explicit cShotsWorld(int shotCheckLevel) : cBenchStageWorld(ShotStage(shotCheckLevel)) {}
    void Frame() {
        world->StageFrame(cStageInput{});
        world->Requests().Clear();
    }
};

void BM_StageShotsStress(benchmark::State& state) {
    cShotsWorld s(static_cast<int>(state.range(0)));
    for (int i = 0; i < 600; ++i) s.Frame();  // the shots reach their steady number, every list its size
    const long long before = BenchAllocationCount();
    size_t shots = 0;
    for (auto _ : state) {
        s.Frame();
        shots += s.world->m_shots.Size();
    }
    const long long allocations = BenchAllocationCount() - before;
    const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["charas"] = static_cast<double>(s.world->m_charas.Size());
    state.counters["shots"] = static_cast<double>(shots) / frames;
    state.counters["substeps"] = s.world->Physics().nSubsteps;
    state.counters["allocations"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_StageShotsStress)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
