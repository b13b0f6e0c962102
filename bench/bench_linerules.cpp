// Removing repeated lines anywhere, the natural sort, and encoding a note for a Shift_JIS or
// EUC-JP save, on the capacity-size note and on many short lines.
#include "commands/naturalsort.h"
#include "commands/repeatedlines.h"
#include "corpus.h"
#include "document/namedencodings.h"

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

// About 110,000 short lines in the capacity, many of them repeated.
const QString &shortLines()
{
    static const QString text = makeShortLines(110000).left(0xFFFFF);
    return text;
}

const QString &capacityNote()
{
    return corpus();
}

void rule(benchmark::State &state, QString (*apply)(QStringView), const QString &(*input)())
{
    const QString &text = input();
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(text).size());
}

void encode(benchmark::State &state, TextEncoding encoding)
{
    // Only characters both encodings hold, so the whole note is written.
    QString text = corpus();
    const EncodedText probe = encodeAs(text, encoding);
    for (qsizetype at : probe.firstMissing)
        text[at] = u'?';
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeAs(text, encoding).bytes.size());
}

} // namespace

BENCHMARK_CAPTURE(rule, repeated_capacity_note, deleteRepeatedLines, capacityNote)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rule, repeated_short_lines, deleteRepeatedLines, shortLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rule, natural_capacity_note, sortLinesNaturally, capacityNote)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rule, natural_short_lines, sortLinesNaturally, shortLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, encode_shift_jis_capacity_note, TextEncoding::ShiftJis)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, encode_euc_jp_capacity_note, TextEncoding::EucJp)
    ->Unit(benchmark::kMillisecond);
