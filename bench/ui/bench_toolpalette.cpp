// The tool search: opening it (the first time folds every row and makes its items), and one key
// typed into its field up to the repaint of the list.
#include "core/commandids.h"
#include "support/ui/windowfixture.h"
#include "ui/window/mainframe.h"
#include "ui/window/toolpalette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vorlane;

namespace {

void BM_ToolPaletteFirstOpen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<WindowFixture>(WindowOptions{.size = QSize(1000, 700)});
        QApplication::processEvents();
        state.ResumeTiming();
        w->frame->dispatch(ID_TOOL_PALETTE);
        w->frame->toolPalette()->repaint();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToolPaletteFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ToolPaletteReopen(benchmark::State &state)
{
    WindowFixture w({.size = QSize(1000, 700)});
    w.frame->dispatch(ID_TOOL_PALETTE);
    for (auto _ : state) {
        w.frame->toolPalette()->dismiss();
        w.frame->dispatch(ID_TOOL_PALETTE);
        w.frame->toolPalette()->repaint();
    }
}
BENCHMARK(BM_ToolPaletteReopen)->Unit(benchmark::kMillisecond);

// Typing "ctrl" and taking it back, one key per iteration: the list narrows and widens again.
void BM_ToolPaletteKey(benchmark::State &state)
{
    WindowFixture w({.size = QSize(1000, 700)});
    w.frame->dispatch(ID_TOOL_PALETTE);
    ToolPalette *p = w.frame->toolPalette();
    const QString word = QStringLiteral("ctrl");
    int n = 0;
    for (auto _ : state) {
        const int step = n++ % 8;
        const bool back = step >= 4;
        const QString typed = back ? QString() : word.mid(step, 1);
        QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backspace : Qt::Key_A, Qt::NoModifier,
                        typed);
        QApplication::sendEvent(p->searchField(), &press);
        p->list()->viewport()->repaint();
    }
}
BENCHMARK(BM_ToolPaletteKey)->Unit(benchmark::kMillisecond);

} // namespace
