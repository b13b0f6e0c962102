// Sorting by code units at growing note sizes: the time per unit should stay flat as the note grows
// (no cache misses in the comparisons). Counter `per_unit`.
#include "commands/sortlines.h"
#include "corpus.h"

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

void BM_SortLinesByCode(benchmark::State &state)
{
    const QString text = makeCorpus(int(state.range(0)));
    for (auto _ : state) {
        const QString sorted = sortLinesByCode(text, false);
        benchmark::DoNotOptimize(sorted.constData());
    }
    // Seconds per unit (shown as, say, "5.4n").
    state.counters["per_unit"] =
        benchmark::Counter(double(text.size()), benchmark::Counter::kIsIterationInvariantRate
                                                    | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SortLinesByCode)
    ->Arg(1 << 16)
    ->Arg(1 << 18)
    ->Arg(0xFFFFF)
    ->Unit(benchmark::kMillisecond);

} // namespace
