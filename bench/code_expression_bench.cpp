// Code expressions: a typical text compiled once and evaluated many times,
// and the same text evaluated on its text for comparison. The counter
// "allocations" is per evaluation; compiled code must stay at 0.
//
// Allocations are counted by replacing the global operator new of this
// benchmark binary; other benchmarks may read the count through
// BenchAllocationCount() instead of replacing it again.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "stage/code/code_text_eval.h"
#include "stage/code/compiled_code.h"
#include "stage/code/memory_code_host.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

long long BenchAllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

// The replaced new takes its memory from malloc, so free is its match; the
// compiler cannot see that through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr const char* kTypicalCode = "C10 = ( tg.hp * 100 ) / tg.mhp";

struct cBenchWorld {
    cMemoryCodeHost host;
    cMemoryChara self, target;

    cBenchWorld() {
        host.recordEvents = false;
        target.statuses[static_cast<int>(eCharaStatus::HP)] = 40;
        target.statuses[static_cast<int>(eCharaStatus::MaxHP)] = 80;
        self.target = &target;
    }
};

template <class Evaluate>
void RunEvaluations(benchmark::State& state, Evaluate&& evaluate) {
    cBenchWorld world;
    const long long before = BenchAllocationCount();
    for (auto _ : state) {
        cCodeContext context(world.host, &world.self);
        benchmark::DoNotOptimize(evaluate(context));
    }
    const long long allocations = BenchAllocationCount() - before;
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    if (world.host.common[10] != 50) state.SkipWithError("the code computed a wrong value");
}

void BM_CodeExpression(benchmark::State& state) {
    cCompiledCode code(kTypicalCode);
    RunEvaluations(state, [&](cCodeContext& context) { return code.Evaluate(context); });
}
BENCHMARK(BM_CodeExpression);

void BM_CodeExpressionOnText(benchmark::State& state) {
    RunEvaluations(state, [](cCodeContext& context) { return EvalText(kTypicalCode, context); });
}
BENCHMARK(BM_CodeExpressionOnText);

}  // namespace
