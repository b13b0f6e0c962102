// Each command of the table on the capacity-size note (or the largest standard note its result
// fits, counter `units`), through the view and the memory surface,
// nothing selected (whole text), as the user meets it: every dialog accepted with answers that
// make it do its work, the guide line shown for the commands that cut or pad at it, the clipboard
// holding a few lines. Counters: `wrote` is 1 when the command left an undo step (a row with 0
// measured nothing), `refused` is 1 when the result did not fit the note.
#include "commands/allcommands.h"
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/dialoghost.h"
#include "core/memoryeditsurface.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/timerhost.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "display/infodialog.h"

#include <QHash>
#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

// The answers each dialog gets; a dialog not listed is accepted with its defaults.
const QHash<QString, QList<QPair<QString, QString>>> &answers()
{
    static const QHash<QString, QList<QPair<QString, QString>>> table = {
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

struct AnsweringDialogs : DialogHost
{
    bool run(DialogValues &values) override
    {
        if (dynamic_cast<const InformationValues *>(&values))
            return false; // it only shows; the work is done before it opens
        for (const auto &[field, value] : answers().value(values.dialogName())) {
            if (!values.setField(field, value))
                return false;
        }
        return values.validate().isEmpty();
    }
    void message(const QString &) override {}
    bool ask(const QString &) override { return false; }
};

struct NoTimers : TimerHost
{
    void start(int, int) override {}
    void stop(int) override {}
};

const QString &corpus(int units)
{
    static QHash<int, QString> made;
    auto it = made.find(units);
    if (it == made.end())
        it = made.insert(units, makeCorpus(units));
    return *it;
}

void runCommand(benchmark::State &state, int id)
{
    MemoryEditSurface surface;
    MemorySettingsStore store;
    store.writeInt(QStringLiteral("Options"), QStringLiteral("showLine"), 1);
    store.writeInt(QStringLiteral("Options"), QStringLiteral("posLine"), 40);
    FixedPitchMeasurer measurer;
    MemoryClipboard clipboard;
    clipboard.setText(QStringLiteral("クリップ\r\nボード\tx\r\n"));
    AnsweringDialogs dialogs;
    NoTimers timers;
    CVorlaneView view({surface, store, measurer, clipboard, dialogs, timers});
    setUpView(view);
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
    MemoryEditSurface surface;
    MemorySettingsStore store;
    FixedPitchMeasurer measurer;
    MemoryClipboard clipboard;
    AnsweringDialogs dialogs;
    NoTimers timers;
    CVorlaneView view({surface, store, measurer, clipboard, dialogs, timers});
    setUpView(view);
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
