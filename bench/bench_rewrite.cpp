// Each command of the table on the capacity-size note (or the largest standard note its result
// fits, counter `units`), through the view and the memory surface,
// nothing selected (whole text), as the user meets it: every dialog accepted with answers that
// make it do its work, the guide line shown for the commands that cut or pad at it, the clipboard
// holding a few lines. Counters: `wrote` is 1 when the command left an undo step (a row with 0
// measured nothing), `refused` is 1 when the result did not fit the note.
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "support/viewfixture.h"

#include <QHash>
#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

// The answers each dialog gets; a dialog not listed ("*") is accepted with its defaults.
// Information dialogs only show: the work is done before they open.
const QHash<QString, QHash<QString, QString>> &answers()
{
    static const QHash<QString, QHash<QString, QString>> table = {
        {QStringLiteral("*"), {}},
        {QStringLiteral("CConvertDlg"), {{"old", "の"}, {"new", "ノ"}}},
        {QStringLiteral("CDeleteDlg"), {{"string", "a"}, {"position", "2"}}},
        {QStringLiteral("CBetweenTextDlg"), {{"leading", "a"}, {"trailing", "e"}}},
        {QStringLiteral("CSequentialNumberDlg"), {{"start", "7"}, {"digits", "4"}, {"zeros", "1"}}},
        {QStringLiteral("CInsertDlg"), {{"string", ">"}, {"position", "1"}}},
        {QStringLiteral("CEmptyLinesDlg"), {{"count", "1"}}},
        {QStringLiteral("CSearchDlg"), {{"text", "。"}}},
        {QStringLiteral("CNSpaceDlg"), {{"count", "2"}, {"direction", "1"}}},
    };
    return table;
}

void runCommand(benchmark::State &state, int id)
{
    ViewFixture f;
    f.setInt(QStringLiteral("showLine"), 1);
    f.setInt(QStringLiteral("posLine"), 40);
    f.rebuild();
    f.clipboard.setText(QStringLiteral("クリップ\r\nボード\tx\r\n"));
    f.dialogs.standing = answers();
    MemoryEditSurface &surface = f.surface;
    CVorlaneView &view = *f.view;
    auto fresh = [&](const QString &note) {
        surface.load(note);
        surface.setSelection(0, 0);
    };
    // The largest standard note whose result fits: a command that lengthens the text is
    // refused at the capacity and would measure only the refusal.
    int units = 0;
    for (int size : {0xFFFFF, 0xFFFFF - 256, 900000, 800000, 640000, 500000}) {
        units = size;
        fresh(corpus(size));
        const int before = view.capacityRefusals();
        view.execute(id);
        if (view.capacityRefusals() == before)
            break;
    }
    const QString &note = corpus(units);
    fresh(note);
    bool wrote = false;
    int refused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A command that left the note as it was needs no fresh copy (loading costs more than
        // many commands do).
        if (surface.canUndo() || surface.text().size() != note.size())
            surface.load(note);
        surface.setSelection(0, 0);
        const int refusalsBefore = view.capacityRefusals();
        state.ResumeTiming();
        view.execute(id);
        benchmark::DoNotOptimize(surface.length());
        state.PauseTiming();
        wrote = surface.canUndo();
        refused = view.capacityRefusals() - refusalsBefore;
        state.ResumeTiming();
    }
    state.counters["units"] = units;
    state.counters["wrote"] = wrote;
    state.counters["refused"] = refused;
}

void registerAll()
{
    ViewFixture f;
    const CVorlaneView &view = *f.view;
    for (const CommandInfo &c : commandTable()) {
        // The external editor is another program: starting it measures nothing of ours.
        if (!view.hasHandler(c.id) || c.id == ID_LAUNCH_EDITOR)
            continue;
        const int id = c.id;
        benchmark::RegisterBenchmark(c.name, [id](benchmark::State &s) {
            runCommand(s, id);
        })->Unit(benchmark::kMillisecond);
    }
}

const int registered = (registerAll(), 0);

} // namespace
