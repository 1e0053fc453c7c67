// Loading and saving large record lists (MB/s of file bytes): the animation
// database (many small records in child lists), the screen effects (flat
// records with a text) and the system settings (one wide record with lists).
#include <benchmark/benchmark.h>

#include "data/database_records.h"
#include "data/record_filler.h"
#include "data/record_io.h"
#include "data/system_data.h"

namespace {

// Each record is filled from its own seed, i + 1, so the records differ from one another while a
// rerun gives the same list; lists hold up to `maxList` entries and texts up to 16. The list is
// then written with SaveRecordList, and its bytes are the file that the benchmarks below read.
template <class T>
std::vector<uint8_t> GeneratedList(size_t count, int maxList) {
    std::vector<T> list(count);
    for (size_t i = 0; i < count; ++i) {
        cFillOptions o;
        o.seed = static_cast<uint32_t>(i + 1);
        o.maxList = maxList;
        o.maxText = 16;
        FillRecord(list[i], o);
    }
    cDataWriter w(true);
    SaveRecordList(list, w);
    return w.Bytes();
}

template <class T>
void BM_LoadRecordList(benchmark::State& state) {
    // This is built once per record type T, on the first run, so its size comes from that run's
    // argument. Each type registers a single argument below.
    static const std::vector<uint8_t> bytes = GeneratedList<T>(static_cast<size_t>(state.range(0)), 40);
    for (auto _ : state) {
        // Only LoadRecordList is timed. Opening the reader, making the empty list and clearing the
        // filled one are all kept out of the measurement.
        state.PauseTiming();
        cDataReader r;
        r.OpenMemory(bytes, "bench", true);
        std::vector<T> list;
        state.ResumeTiming();
        LoadRecordList(list, r);
        // A reader failure ends this run and reports the reader's own error text.
        if (r.Failed()) state.SkipWithError(r.Error().c_str());
        benchmark::DoNotOptimize(list.data());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    // Throughput counts the file size once per iteration, which gives MB/s of file bytes;
    // "file_MB" gives that size in units of 1e6 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

template <class T>
void BM_SaveRecordList(benchmark::State& state) {
    // The list is loaded once, outside the timed loop. Each iteration writes into a fresh writer,
    // so the output never grows across iterations.
    static const std::vector<uint8_t> bytes = GeneratedList<T>(static_cast<size_t>(state.range(0)), 40);
    std::vector<T> list;
    cDataReader r;
    r.OpenMemory(bytes, "bench", true);
    LoadRecordList(list, r);
    for (auto _ : state) {
        cDataWriter w(true);
        SaveRecordList(list, w);
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

// The load and save of a type share one count, so both generate the same seeded list.
BENCHMARK_TEMPLATE(BM_LoadRecordList, cAnimeData)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SaveRecordList, cAnimeData)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadRecordList, cScrEffectData)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SaveRecordList, cScrEffectData)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadRecordList, cSystemData)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SaveRecordList, cSystemData)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
