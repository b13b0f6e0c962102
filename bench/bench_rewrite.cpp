// Each rewriting command on the capacity-size note, through the view and the memory surface,
// nothing selected (whole text).
#include "commands/allcommands.h"
#include "core/clipboard.h"
#include "core/commandtable.h"
#include "core/dialoghost.h"
#include "core/memoryeditsurface.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/timerhost.h"
#include "core/vorlaneview.h"
#include "corpus.h"

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

struct NoDialogs : DialogHost
{
    bool run(DialogValues &) override { return false; }
    void message(const QString &) override {}
    bool ask(const QString &) override { return false; }
};

struct NoTimers : TimerHost
{
    void start(int, int) override {}
    void stop(int) override {}
};

const QString &corpus()
{
    static const QString text = makeCorpus();
    return text;
}

void runCommand(benchmark::State &state, int id)
{
    MemoryEditSurface surface;
    MemorySettingsStore store;
    FixedPitchMeasurer measurer;
    MemoryClipboard clipboard;
    NoDialogs dialogs;
    NoTimers timers;
    CVorlaneView view({surface, store, measurer, clipboard, dialogs, timers});
    setUpView(view);
    for (auto _ : state) {
        state.PauseTiming();
        surface.load(corpus());
        state.ResumeTiming();
        view.execute(id);
        benchmark::DoNotOptimize(surface.length());
    }
}

void registerAll()
{
    MemoryEditSurface surface;
    MemorySettingsStore store;
    FixedPitchMeasurer measurer;
    MemoryClipboard clipboard;
    NoDialogs dialogs;
    NoTimers timers;
    CVorlaneView view({surface, store, measurer, clipboard, dialogs, timers});
    setUpView(view);
    for (const CommandInfo &c : commandTable()) {
        if (!view.hasHandler(c.id))
            continue;
        const int id = c.id;
        benchmark::RegisterBenchmark(c.name, [id](benchmark::State &s) { runCommand(s, id); })
            ->Unit(benchmark::kMillisecond);
    }
}

const int registered = (registerAll(), 0);

} // namespace
