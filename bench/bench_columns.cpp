// The column commands as the user meets them (guide line shown, caret inside a line, the N-th
// blank dialog accepted), and the measuring helpers on one capacity-size line, where measuring
// every prefix again would be quadratic.
#include "commands/tabspace.h"
#include "core/columns.h"
#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "support/viewfixture.h"

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

void runColumnCommand(benchmark::State &state, int id, const char *direction)
{
    ViewFixture f;
    // Both settings are written before rebuild, so the view is built with the guide line shown.
    f.setInt(QStringLiteral("showLine"), 1);
    f.setInt(QStringLiteral("posLine"), 40);
    f.rebuild();
    // Every dialog, under the "*" key, is accepted with a count of 3 and the case's direction.
    f.dialogs.standing.insert(QStringLiteral("*"),
                              {{QStringLiteral("count"), QStringLiteral("3")},
                               {QStringLiteral("direction"), QString::fromLatin1(direction)}});
    MemoryEditSurface &surface = f.surface;
    CVorlaneView &view = *f.view;
    for (auto _ : state) {
        state.PauseTiming();
        surface.load(corpus());
        surface.setSelection(30, 30); // the caret inside the first line
        state.ResumeTiming();
        if (!view.execute(id))
            state.SkipWithError("command did not run");
        benchmark::DoNotOptimize(surface.length());
    }
}

// One line of the whole capacity: letters, wide characters, spaces, tabs.
const QString &longLine()
{
    // makeCorpus writes line breaks only as "\r\n" and turns a final lone '\r' into 'x'. Removing
    // the pairs therefore leaves a single line about the size of the corpus.
    static const QString line = [] {
        QString s = corpus();
        s.remove(QLatin1String("\r\n"));
        return s;
    }();
    return line;
}

void BM_FindColumnCut_longLine(benchmark::State &state)
{
    FixedPitchMeasurer m;
    const ColumnMeasure columns(m, 8);
    // The column comes from the benchmark argument. 72 is near the start of the line, and 1 << 30
    // (1,073,741,824) lies far past any column this line reaches.
    const int column = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(columns.FindColumnCut(longLine(), column));
}
BENCHMARK(BM_FindColumnCut_longLine)->Arg(72)->Arg(1 << 30)->Unit(benchmark::kMillisecond);

void BM_SpacesToTabs_longLine(benchmark::State &state)
{
    FixedPitchMeasurer m;
    const ColumnMeasure columns(m, 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(spacesToTabs(longLine(), columns));
}
BENCHMARK(BM_SpacesToTabs_longLine)->Unit(benchmark::kMillisecond);

void BM_TabsToSpaces_longLine(benchmark::State &state)
{
    FixedPitchMeasurer m;
    const ColumnMeasure columns(m, 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(tabsToSpaces(longLine(), columns));
}
BENCHMARK(BM_TabsToSpaces_longLine)->Unit(benchmark::kMillisecond);

void registerAll()
{
    // Each row is a benchmark name, a command id and the direction answer handed to the N-th blank
    // dialog. "0" and "1" give the two directions of ID_DELETE_FROM_NTH_SPACE.
    const struct
    {
        const char *name;
        int id;
        const char *direction;
    } cases[] = {
        {"columns/ID_DELETE_AFTER_GUIDE", ID_DELETE_AFTER_GUIDE, "0"},
        {"columns/ID_DELETE_BEFORE_GUIDE", ID_DELETE_BEFORE_GUIDE, "0"},
        {"columns/ID_DELETE_AFTER_CARET_COLUMN", ID_DELETE_AFTER_CARET_COLUMN, "0"},
        {"columns/ID_DELETE_BEFORE_CARET_COLUMN", ID_DELETE_BEFORE_CARET_COLUMN, "0"},
        {"columns/ID_DELETE_FROM_NTH_SPACE/after", ID_DELETE_FROM_NTH_SPACE, "0"},
        {"columns/ID_DELETE_FROM_NTH_SPACE/before", ID_DELETE_FROM_NTH_SPACE, "1"},
    };
    for (const auto &c : cases) {
        const int id = c.id;
        const char *direction = c.direction;
        // The lambda captures id and direction by value because the cases array is gone once
        // registerAll returns. direction points at a string literal, which lives for the whole
        // program.
        benchmark::RegisterBenchmark(c.name, [id, direction](benchmark::State &s) {
            runColumnCommand(s, id, direction);
        })->Unit(benchmark::kMillisecond);
    }
}

// The comma expression runs registerAll during static initialization, so the benchmarks exist
// before the benchmark library's main lists them.
const int registered = (registerAll(), 0);

} // namespace
