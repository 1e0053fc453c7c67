// Loading and saving a large stage (MB/s of file bytes): 100 000 placed
// blocks and 5 000 characters, each with flows of several commands, read
// the way the runtime reads it (conversions, inheritance, validation).
#include <benchmark/benchmark.h>

#include <memory>

#include "data/data_file.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_file_kinds.h"

namespace {

// The 100 000 blocks fill rows 0 to 99 and columns 0 to 999, taking palette blocks 1 to 7 in turn;
// for example, i = 1234 sits at (234, 1) and copies palette block 2. Each block inherits from the
// stage palette entry of the same index, with every inherit group set to 1, so loading goes
// through inheritance.
cStageData LargeStage() {
    cStageData s;
    s.m_nWidth = 1000;
    s.m_nHeight = 200;
    // Palette entry 0 is left at its defaults; the fills use entries 1 and up only.
    s.m_palette.vBlocks.resize(8);
    s.m_palette.vCharas.resize(8);
    s.m_palette.vItems.resize(4);
    for (int i = 1; i < 8; ++i) s.m_palette.vBlocks[i].m_nGraphic = static_cast<int16_t>(i);
    s.m_vBlocks.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        cBlockData b = s.m_palette.vBlocks[1 + i % 7];
        b.m_strName = "block";
        b.m_nX = static_cast<uint16_t>(i % 1000);
        b.m_nY = static_cast<uint16_t>(i / 1000);
        b.m_nInheritFrom = INHERIT_STAGE;
        b.m_nInheritIndex = static_cast<int16_t>(1 + i % 7);
        b.m_vInherit.assign(BLOCK_INHERIT_GROUPS, 1);
        s.m_vBlocks.push_back(std::move(b));
    }
    // One flow is copied into every character. It has one condition, one key condition and four
    // commands: a first command of kind 2 that carries a move and no parameters, then three of
    // kind 22 with 18 parameters each, all equal to k.
    cFlowData flow;
    flow.m_vConditions.resize(1);
    flow.m_vKeyConds.resize(1);
    for (int k = 0; k < 4; ++k) {
        cCommandData c;
        c.m_nKind = static_cast<uint8_t>(k == 0 ? 2 : 22);
        if (k == 0) c.m_oMove.emplace();
        c.m_vParams.assign(k == 0 ? 0 : 18, k);
        flow.m_vCommands.push_back(c);
    }
    s.m_vCharas.reserve(5000);
    // The 5 000 characters fill rows 0 to 4, with three flows each, which makes 15 000 flows and
    // 60 000 commands.
    for (int i = 0; i < 5000; ++i) {
        cCharaData c;
        c.m_strName = "enemy";
        c.m_nGraphic = 16;
        c.m_nX = static_cast<uint16_t>(i % 1000);
        c.m_nY = static_cast<uint16_t>(i / 1000);
        c.m_vFlows.assign(3, flow);
        s.m_vCharas.push_back(std::move(c));
    }
    // Only the first character is set to 0 here; every other one keeps the default value of
    // m_bComputer.
    s.m_vCharas[0].m_bComputer = 0;
    return s;
}

// The file is built once, on first use, and shared by all three benchmarks. Each of them counts
// its throughput against this size.
const std::vector<uint8_t>& LargeStageBytes() {
    static const std::vector<uint8_t> bytes = [] {
        cStageFile file;
        file.stage = LargeStage();
        cDataWriter w(true);
        SaveDataContent(w, file);
        return w.Bytes();
    }();
    return bytes;
}

void BM_LoadStage(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = LargeStageBytes();
    for (auto _ : state) {
        // Only Load is timed. Making the reader and the empty stage, and destroying the loaded one
        // through `reset`, happen while timing is paused.
        state.PauseTiming();
        cDataReader r;
        r.OpenMemory(bytes, "bench", true);
        auto stage = std::make_unique<cStageData>();
        state.ResumeTiming();
        stage->Load(r);
        if (r.Failed()) state.SkipWithError(r.Error().c_str());
        benchmark::DoNotOptimize(stage.get());
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_SaveStage(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = LargeStageBytes();
    cDataReader r;
    r.OpenMemory(bytes, "bench", true);
    cStageData stage;
    // The stage is loaded once, untimed, and each iteration then saves the whole record into a new
    // writer.
    stage.Load(r);
    for (auto _ : state) {
        cDataWriter w(true);
        stage.Save(w);
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_CopyStage(benchmark::State& state) {
    // The restart of a stage copies the pristine record over the working one.
    const std::vector<uint8_t>& bytes = LargeStageBytes();
    cDataReader r;
    r.OpenMemory(bytes, "bench", true);
    cStageData stage;
    stage.Load(r);
    cStageData work;
    for (auto _ : state) {
        // Throughput is counted against the file size, although nothing is read here, so the copy
        // can be compared with the load in the same MB/s.
        work = stage;
        benchmark::DoNotOptimize(&work);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

BENCHMARK(BM_LoadStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyStage)->Unit(benchmark::kMillisecond);

}  // namespace
