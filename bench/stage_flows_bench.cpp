// Flows under load: one play frame of a generated stage with 1000 walking
// characters at hit-judgement level 19 (nine sub-steps a frame), each
// running three flows with conditions: a patrol that turns at walls and
// ledges while the hero is within reach, code that counts on every
// sub-step while the character is healthy, and a hop on the player's
// button. Goal: under 8 ms a frame, and no allocation in a frame
// ("allocations" is per frame; the counting operator new is the one of
// code_expression_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>

#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/kind_names.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"
#include "bench_stage_world.h"

long long BenchAllocationCount();

namespace {

cCommandData Command(int kind, int tenths, bool parallel = false) {
    cCommandData c;
    c.m_nKind = static_cast<uint8_t>(kind);
    c.m_nWaitBase = static_cast<int16_t>(tenths);
    c.m_bParallel = parallel ? 1 : 0;
    return c;
}

cConditionData Condition(int type, int compare, int value) {
    cConditionData c;
    c.m_nType = static_cast<uint8_t>(type);
    c.m_nCompare = static_cast<uint8_t>(compare);
    c.m_nValue = value;
    return c;
}

std::vector<cFlowData> WalkerFlows() {
    cFlowData patrol;
    cConditionData near = Condition(7, 0, 40);  // within 40 hbl of the hero, either side
    patrol.m_vConditions = {near, Condition(2, 2, 0)};
    cCommandData walk = Command(CMD_MOVE_TURN_AT_EDGE, 3);
    walk.m_oMove.emplace();
    walk.m_oMove->m_nSpeed = 12;
    patrol.m_vCommands = {walk};

    cFlowData counting;
    cConditionData healthy = Condition(4, 2, 50);  // HP at least half of max HP
    healthy.m_nItem = 1;
    healthy.m_bPercent = 1;
    counting.m_vConditions = {healthy, Condition(3, 5, 1000000)};
    cCommandData code = Command(CMD_CODE, 2);
    code.m_strText = "my.v1 = ( my.v1 + S2 * 3 ) % 1000 + 1";
    counting.m_vCommands = {code};

    cFlowData hop;
    cKeyCondData button;
    button.m_bAnyLength = 1;
    button.m_vKeys.at(11) = 1;
    hop.m_vKeyConds = {button};
    cCommandData jump = Command(CMD_JUMP, 0);
    jump.m_vParams = {0, 0, 2, 0, 0};
    hop.m_vCommands = {jump, Command(CMD_WAIT, 4)};
    return {patrol, counting, hop};
}

cStageData FlowStage() {
    cStageData s = BenchStage(400, 40, 19, 3);
    const cCharaData& hero = s.m_palette.vCharas[1];
    cCharaData& walker = s.m_palette.vCharas[2];
    walker.m_nGraphic = 16;
    walker.m_nActivityRange = 3;
    walker.m_vFlows = WalkerFlows();
    for (int x = 0; x < 400; ++x) {
        PlaceBlock(s, x, 39);
        if (x % 40 == 0)
            for (int y = 33; y < 39; ++y) PlaceBlock(s, x, y);  // walls every 40 blocks
        if (x % 20 >= 5 && x % 20 < 12) PlaceBlock(s, x, 30);   // ledges
        if (x % 50 >= 10 && x % 50 < 30) PlaceBlock(s, x, 20);
    }
    cCharaData h = hero;
    h.m_nX = 200;
    h.m_nY = 38;
    s.m_vCharas.push_back(h);
    for (int i = 0; i < 1000; ++i) {
        cCharaData c = walker;
        c.m_nX = static_cast<uint16_t>(1 + (i * 7) % 398);
        c.m_nY = static_cast<uint16_t>(10 + (i * 13) % 28);
        s.m_vCharas.push_back(c);
    }
    s.RecomputeDerived();
    return s;
}

struct cFlowsWorld : cBenchStageWorld {
    long frame = 0;

    cFlowsWorld() : cBenchStageWorld(FlowStage()) {}
    void Frame() {
        // Button 1 goes down for half a second every two seconds.
        const uint16_t button = (frame % 120) < 30 ? 1 : 0;
        world->StageFrame(cStageInput{0, button});
        world->Requests().Clear();
        ++frame;
    }
};

void BM_StageFlowsStress(benchmark::State& state) {
    cFlowsWorld s;
    for (int i = 0; i < 120; ++i) s.Frame();  // settle, and every list at its working size
    const long long before = BenchAllocationCount();
    for (auto _ : state) s.Frame();
    const long long allocations = BenchAllocationCount() - before;
    long long running = 0;
    s.world->m_charas.ForEachLive([&](cStageChara& c) {
        for (const cFlow& f : c.m_flows.vFlows) running += f.m_bRunning;
    });
    state.counters["charas"] = static_cast<double>(s.world->m_charas.Size());
    state.counters["substeps"] = s.world->Physics().nSubsteps;
    state.counters["running flows"] = static_cast<double>(running);
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_StageFlowsStress)->Unit(benchmark::kMillisecond);

}  // namespace
