// The grid view (the text drawn on the column grid by the program itself) on the long-line
// workload: the same rows as the window's long-line benchmark, each up to the repaint of the
// text, with the ten keywords highlighted. The view alone: no status bar or line-number strip.
#include "longlinetext.h"

#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

// A bare GridEdit with no main window. The text is the long-line workload minus ten units; it is
// pasted over everything at construction and again by each paste().
struct GridWindow
{
    GridEdit edit{viewFont()};
    QString text;

    GridWindow(int lines, bool wrap) : text(longlinetext::longLines(lines).chopped(10))
    {
        edit.resize(1000, 700);
        edit.setWrapping(wrap);
        edit.setHighlights(longlinetext::keywords());
        edit.show();
        edit.setFocus();
        QApplication::processEvents();
        paste();
    }
    void paste()
    {
        // Selecting 0 to -1 takes in the whole text, so each paste replaces the note with the same
        // text and its length stays fixed between iterations.
        edit.model().setSelection(0, -1);
        edit.model().replaceSelection(text);
        edit.ensureCaretVisible();
        paint();
    }
    void paint()
    {
        // Queued events are handled first, and then the viewport is painted at once rather than
        // scheduled.
        QApplication::processEvents();
        edit.viewport()->repaint();
    }
    void key(int k, const QString &t = {})
    {
        // Only a press is sent, no release.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, t);
        QApplication::sendEvent(&edit, &press);
        paint();
    }
    void caretAt(int offset)
    {
        edit.model().setSelection(offset, offset);
        edit.ensureCaretVisible();
        paint();
    }
};

// Four runs: 1 and 10 lines, each without and with wrapping.
void gridArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "wrap"});
    for (int lines : {1, 10})
        for (int wrap : {0, 1})
            b->Args({lines, wrap});
    b->Unit(benchmark::kMillisecond);
}

void BM_GridLinePaste(benchmark::State &state)
{
    GridWindow w(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        w.paste();
}
BENCHMARK(BM_GridLinePaste)->Apply(gridArgs)->Iterations(3);

void BM_GridLineEnd(benchmark::State &state)
{
    GridWindow w(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        // Moving the caret back to 0 is untimed, so only End and its repaint count.
        state.PauseTiming();
        w.caretAt(0);
        state.ResumeTiming();
        w.key(Qt::Key_End);
    }
}
BENCHMARK(BM_GridLineEnd)->Apply(gridArgs);

void BM_GridLineKeystroke(benchmark::State &state)
{
    GridWindow w(int(state.range(0)), state.range(1) != 0);
    // Offset 50,000 lies inside the first line in both cases: one line holds 1,048,575 units, and
    // each of ten lines holds (1,048,575 - 18) / 10 = 104,855.
    w.caretAt(50'000);
    int n = 0;
    for (auto _ : state) {
        // Every other key takes the character back.
        if (n++ % 2)
            w.key(Qt::Key_Backspace);
        else
            w.key(Qt::Key_A, QStringLiteral("a"));
    }
}
BENCHMARK(BM_GridLineKeystroke)->Apply(gridArgs);

void BM_GridLinePageDown(benchmark::State &state)
{
    GridWindow w(int(state.range(0)), state.range(1) != 0);
    w.caretAt(0);
    int n = 0;
    for (auto _ : state)
        w.key((n++ / 20) % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
}
BENCHMARK(BM_GridLinePageDown)->Apply(gridArgs);

// The next occurrence of the search string after the caret, selected and scrolled to.
void BM_GridLineQuickSearch(benchmark::State &state)
{
    GridWindow w(int(state.range(0)), state.range(1) != 0);
    w.caretAt(50'000);
    const QString needle = longlinetext::searchString();
    for (auto _ : state) {
        // Each search starts at the end of the previous match. The search string begins every 11 ×
        // 20 = 220 units of a line, so the next match is about that far away.
        const int from = w.edit.model().selection().end;
        const int at = int(w.edit.model().text().indexOf(needle, from));
        w.edit.model().setSelection(at, at + int(needle.size()));
        w.edit.ensureCaretVisible();
        w.paint();
    }
}
BENCHMARK(BM_GridLineQuickSearch)->Apply(gridArgs);

void BM_GridLineWrapSwitch(benchmark::State &state)
{
    // Wrapping starts as the opposite of the argument, so the timed switch turns it to the
    // argument's value: wrap = 1 times going from unwrapped to wrapped.
    GridWindow w(int(state.range(0)), state.range(1) == 0);
    w.caretAt(50'000);
    for (auto _ : state) {
        w.edit.setWrapping(!w.edit.wrapping());
        w.paint();
        state.PauseTiming();
        // Switched back untimed, so each iteration starts from the same state.
        w.edit.setWrapping(!w.edit.wrapping());
        w.paint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridLineWrapSwitch)->Apply(gridArgs)->Iterations(5);

} // namespace
