// The code notation commands on notes dense with codes (the standard workload holds almost none),
// and the Shift JIS and number sorts and the line tools on 100,000 short lines.
#include "commands/codenotation.h"
#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "support/viewfixture.h"

#include <QUrl>
#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

// Repeats `piece` up to the capacity.
QString filled(const QString &piece)
{
    // Reserving the full capacity up front lets the appends below grow the string without
    // reallocating.
    QString out;
    out.reserve(kCapacity);
    // Appends a whole piece only while it still fits, so the result never exceeds kCapacity and
    // falls short of it by less than one piece.
    while (out.size() + piece.size() <= kCapacity)
        out += piece;
    return out;
}

// Runs `id` on `text` with [anchor, caret) selected, reloading before every run.
void run(benchmark::State &state, int id, const QString &text, int anchor = 0, int caret = 0)
{
    // The fixture is built once per benchmark; only the note text and the selection are reset
    // between runs.
    ViewFixture f;
    MemoryEditSurface &surface = f.surface;
    CVorlaneView &view = *f.view;
    for (auto _ : state) {
        // Loading and selecting happen with the clock paused, so only execute is timed. Reloading
        // matters because each command rewrites the note, and the next run would otherwise start
        // from the already converted text.
        state.PauseTiming();
        surface.load(text);
        surface.setSelection(anchor, caret);
        state.ResumeTiming();
        // When execute returns false, the benchmark is marked skipped rather than reporting the
        // time of a command that did nothing.
        if (!view.execute(id))
            state.SkipWithError("the command did not run");
        benchmark::DoNotOptimize(surface.length());
    }
    // Reports the input size in UTF-16 code units, so rows of different texts can be compared per
    // unit.
    state.counters["units"] = double(text.size());
}

void denseNcr(benchmark::State &s)
{
    // Function-level statics build the text once, on the first run, and every later repetition
    // reuses it.
    static const QString text = filled(encodeNcr(corpus().left(4000)));
    run(s, ID_DECODE_NCR, text);
}

void denseUPlus(benchmark::State &s)
{
    static const QString text = filled(QStringLiteral("U+3042 U+1F600 u+41 U+D800 "));
    run(s, ID_DECODE_U_PLUS, text);
}

void densePercentUtf8(benchmark::State &s)
{
    static const QString text =
        filled(QString::fromLatin1(QUrl::toPercentEncoding(corpus().left(4000))));
    run(s, ID_DECODE_PERCENT_UTF8, text);
}

void densePercentEuc(benchmark::State &s)
{
    static const QString text = filled(QStringLiteral("%A4%A2%B0%A1%8E%B1%41%C6%FC%A9%A1 "));
    run(s, ID_DECODE_PERCENT_EUC, text);
}

void encodeSelection(benchmark::State &s)
{
    // The largest selection whose references still fit the note.
    const QString &text = corpus();
    run(s, ID_ENCODE_NCR, text, 0, 110000);
}

void unicodeInputAfterLongRun(benchmark::State &s)
{
    // The lengths add up to exactly kCapacity: (kCapacity − 100000) + 99999 zeros + one 'A'. The
    // caret goes at the very end, just after the 'A'.
    static const QString text = corpus().left(kCapacity - 100000) + QString(99999, u'0') + u'A';
    run(s, ID_UNICODE_INPUT_TO_CHAR, text, int(text.size()), int(text.size()));
}

const QString &shortLines()
{
    // Built once and shared by all five line-command benchmarks below.
    static const QString text = makeShortLines(100000);
    return text;
}

void linesCommand(benchmark::State &s, int id)
{
    run(s, id, shortLines());
}

} // namespace

BENCHMARK(denseNcr)->Unit(benchmark::kMillisecond);
BENCHMARK(denseUPlus)->Unit(benchmark::kMillisecond);
BENCHMARK(densePercentUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(densePercentEuc)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(unicodeInputAfterLongRun)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linesCommand, SORT_100k_lines, int(ID_SORT_ASCENDING))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linesCommand, SORT_JIS_100k_lines, int(ID_SORT_JIS_ASCENDING))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linesCommand, SORT_NUMBER_100k_lines, int(ID_SORT_NUMBER_ASCENDING))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linesCommand, DELETE_DUPLICATES_100k_lines, int(ID_DELETE_DUPLICATE_LINES))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linesCommand, REVERSE_100k_lines, int(ID_REVERSE_LINES))
    ->Unit(benchmark::kMillisecond);
