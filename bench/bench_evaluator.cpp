// The evaluator on long expressions: a flat sum, many bracket groups, and a note-sized text
// that fails at its first Japanese character.
#include "calc/evaluator.h"
#include "corpus.h"

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

void evaluate(benchmark::State &state, const QString &expression)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateExpression(expression, false, false));
}

void BM_EvaluateFlatSum(benchmark::State &state)
{
    // "1" followed by 10,000 "+1" terms: 20,001 characters in one flat chain.
    QString s = QStringLiteral("1");
    for (int i = 0; i < 10000; ++i)
        s += QLatin1String("+1");
    evaluate(state, s);
}

void BM_EvaluateGroups(benchmark::State &state)
{
    // Each added group is 18 characters, so the expression grows to 3 + 10,000 × 18 = 180,003
    // characters.
    QString s = QStringLiteral("(1)");
    for (int i = 0; i < 10000; ++i)
        s += QLatin1String("*(SQRT(4)-1)/((1))");
    evaluate(state, s);
}

void BM_EvaluateNote(benchmark::State &state)
{
    evaluate(state, makeCorpus());
}

void BM_EvaluateLinesSumOfNumbers(benchmark::State &state)
{
    QString s;
    // 20,000 lines from "0,234.5\r\n" to "19999,234.5\r\n". Each holds a thousands separator and a
    // decimal point.
    for (int i = 0; i < 20000; ++i)
        s += QStringLiteral("%1,234.5\r\n").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateExpression(s, true, false));
}

} // namespace

BENCHMARK(BM_EvaluateFlatSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateLinesSumOfNumbers)->Unit(benchmark::kMillisecond);
