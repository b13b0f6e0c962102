// The string tools and the line insertion commands on the capacity note, as the user meets them
// (dialog accepted, guide line shown, nothing selected), and batch replace of a one-letter
// pattern at growing occurrence counts, which must stay linear.
#include "commands/batchreplace.h"
#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "support/viewfixture.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using namespace vorlane;

namespace {

using Answers = std::vector<std::pair<QString, QString>>;

void runCommand(benchmark::State &state, int id, const Answers &answers, int posLine)
{
    ViewFixture f;
    f.setInt(QStringLiteral("showLine"), 1);
    // The guide column comes from the case. It defaults to 72 through Case::posLine.
    f.setInt(QStringLiteral("posLine"), posLine);
    f.rebuild();
    // operator[] creates the "*" entry when it is missing. insert then overwrites any field of the
    // same name, so a later answer wins over an earlier one.
    QHash<QString, QString> &fields = f.dialogs.standing[QStringLiteral("*")];
    for (const auto &[name, value] : answers)
        fields.insert(name, value);
    MemoryEditSurface &surface = f.surface;
    CVorlaneView &view = *f.view;
    // The index just past the first '\n' at or after the middle of the corpus, which is the start
    // of a line. If there is no such '\n', indexOf gives -1 and middle becomes 0.
    const int middle = corpus().indexOf(u'\n', corpus().size() / 2) + 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Reloaded with the clock paused, because every command here rewrites the note and the
        // next run must see the original.
        surface.load(corpus());
        // Only the empty-line insertion is given a caret, placed at that line start in the middle
        // of the note.
        if (id == ID_ADD_EMPTY_LINES)
            surface.setSelection(middle, middle);
        state.ResumeTiming();
        if (!view.execute(id))
            state.SkipWithError("the command did not run");
        benchmark::DoNotOptimize(surface.length());
    }
}

// One registered benchmark: its name, command id, dialog answers and guide column. Only
// BreakAtGuide/10 (10) and PadMatchingLines (200) override the default guide column of 72.
struct Case
{
    const char *name;
    int id;
    Answers answers;
    int posLine = 72;
};

void registerAll()
{
    // Several cases share one command id with different answers, so each answer set exercises a
    // distinct path of the same command.
    const std::vector<Case> cases = {
        {"BatchReplace/plain", ID_BATCH_REPLACE, {{"old", "a"}, {"new", "xy"}, {"matchCase", "1"}}},
        {"BatchReplace/caseless", ID_BATCH_REPLACE, {{"old", "alpha"}, {"new", "ALPHA!"}}},
        {"BatchReplace/separated",
         ID_BATCH_REPLACE,
         {{"old", "int"}, {"new", "long"}, {"separatedOnly", "1"}}},
        {"BatchDeleteLines/anywhere",
         ID_BATCH_DELETE_LINES,
         {{"string", "Beta"}, {"position", "2"}}},
        {"BatchDeleteLines/endOr",
         ID_BATCH_DELETE_LINES,
         {{"string", "(x)"}, {"string2", "　"}, {"position", "1"}, {"invert", "1"}}},
        {"BatchDeleteLines/fullWidth",
         ID_BATCH_DELETE_LINES,
         {{"string", "%%%全角%%%"}, {"position", "2"}}},
        {"DeleteBetween/pairs", ID_DELETE_BETWEEN, {{"leading", "("}, {"trailing", ")"}}},
        {"DeleteBetween/leadingOnly",
         ID_DELETE_BETWEEN,
         {{"leading", "a"}, {"trailing", ""}, {"separatedOnly", "1"}}},
        {"DeleteBetween/trailingOnly", ID_DELETE_BETWEEN, {{"leading", ""}, {"trailing", "\t"}}},
        {"QuoteLines", ID_QUOTE_LINES, {}},
        {"NumberLines", ID_NUMBER_LINES, {{"digits", "6"}, {"zeros", "1"}, {"hex", "1"}}},
        {"AddToLines/start", ID_ADD_TO_LINES, {{"string", "// "}}},
        {"AddToLines/end", ID_ADD_TO_LINES, {{"string", ";"}, {"position", "1"}}},
        {"AddEmptyLines/1000", ID_ADD_EMPTY_LINES, {{"count", "1000"}}},
        {"DuplicateLines", ID_DUPLICATE_LINES, {}},
        {"BreakAtGuide/72", ID_BREAK_AT_GUIDE, {}},
        {"BreakAtGuide/10", ID_BREAK_AT_GUIDE, {}, 10},
        {"PadToGuide", ID_PAD_TO_GUIDE, {}},
        {"PadMatchingLines", ID_PAD_MATCHING_LINES, {{"text", " "}}, 200},
    };
    for (const Case &c : cases) {
        // c is captured by value, copying the whole Case including its answers, because the cases
        // vector is destroyed when registerAll returns.
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State &s) {
            runCommand(s, c.id, c.answers, c.posLine);
        })->Unit(benchmark::kMillisecond);
    }
}

// Runs registerAll at static initialization, before the benchmark library's main starts.
const int registered = (registerAll(), 0);

// One-letter pattern occurring state.range(0) times; the time per occurrence must not grow.
void replaceOneLetter(benchmark::State &state, bool matchCase, bool separated)
{
    // N copies of "a " give 2N units with N occurrences of 'a'. For example, N = 12,500 gives
    // 25,000 units.
    const QString text = QStringLiteral("a ").repeated(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy is made outside the timing for every run, so each replacement starts from
        // the untouched text.
        QString t = text;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReplaceWithOptions(matchCase, separated, t, u"a", u"bc"));
    }
    // Paired with Complexity(oN) below, this lets the library fit the times against N and report
    // how close they stay to linear.
    state.SetComplexityN(state.range(0));
}

void BM_ReplaceOneLetter_plain(benchmark::State &state)
{
    replaceOneLetter(state, true, false);
}
void BM_ReplaceOneLetter_scan(benchmark::State &state)
{
    replaceOneLetter(state, false, true);
}
// With multiplier 2 the arguments are 12,500, 25,000, 50,000 and 100,000 occurrences.
BENCHMARK(BM_ReplaceOneLetter_plain)
    ->RangeMultiplier(2)
    ->Range(12500, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ReplaceOneLetter_scan)
    ->RangeMultiplier(2)
    ->Range(12500, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
