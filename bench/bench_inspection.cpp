// The looking tools: the character count detail of the capacity-size note, and the letter shape
// viewer stepping one character at a time through a long line of emoji sequences, marks and
// surrogate pairs (each step: the next character, the viewer's texts and the status bar's).
#include "core/cp932.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "display/statusindicator.h"
#include "inspect/countdetail.h"
#include "inspect/lettershape.h"
#include "inspect/lettershapeviewer.h"
#include "support/viewfixture.h"

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

void BM_CountDetail_CapacityNote(benchmark::State &state)
{
    ViewFixture f(corpus());
    for (auto _ : state)
        runCountDetail(*f.view);
}
BENCHMARK(BM_CountDetail_CapacityNote)->Unit(benchmark::kMillisecond);

void BM_LetterShape_StepForward(benchmark::State &state)
{
    const QString line = makeMixedLine();
    ViewSettings settings;
    Cp932Codec codec;
    StatusCounting counting;
    FixedPitchMeasurer measurer;
    const RunWidth width = [&measurer](QStringView run) { return measurer.width(run); };
    int at = 0;
    qint64 steps = 0;
    for (auto _ : state) {
        auto span = stepForward(line, at);
        if (!span)
            span = stepForward(line, 0);
        at = span->end;
        const QStringView selected = QStringView(line).mid(span->start, span->end - span->start);
        LetterShapeValues values;
        values.fill(settings, letterShapeText(selected).toString(), false, codec);
        benchmark::DoNotOptimize(letterShapeAvailable(selected, width));
        benchmark::DoNotOptimize(indicatorText(line, span->start, span->end, counting, width));
        benchmark::DoNotOptimize(
            lineColumnText(line, span->end, 0, false, width, measurer.referenceWidth()));
        ++steps;
    }
    state.counters["steps"] = double(steps);
}
BENCHMARK(BM_LetterShape_StepForward)->Unit(benchmark::kMicrosecond);

} // namespace
