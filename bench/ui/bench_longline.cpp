// The window on the capacity note written as one line and as ten lines of 100,000 units, mixed
// Japanese and ASCII, with eleven highlight strings that match every 20 units and the line-number
// strip on: pasting the whole text, End, a keystroke, a page down, a quick search and switching
// the wrapping, each up to the repaint of the text, the strip and the status bar.
#include "longlinetext.h"

#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "support/ui/windowfixture.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/displaywindow.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

using longlinetext::longLines;

QHash<QString, QVariant> settings(bool wrap)
{
    QHash<QString, QVariant> s = {{"wordWrap", wrap ? 1 : 0}, {"showLineNumber", 1}};
    const QStringList words = longlinetext::keywords();
    for (int i = 0; i < words.size(); ++i)
        s.insert(QStringLiteral("keyWord%1").arg(i), words[i]);
    return s;
}

// The window with the text pasted over everything, the caret in the middle of the first line.
struct LongLineWindow : WindowFixture
{
    LongLineWindow(int lines, bool wrap)
        : WindowFixture({.settings = settings(wrap), .size = QSize(1000, 700)})
    {
        settle();
        displayState(view()).lastSearch = longlinetext::searchString();
        displayState(view()).searchSlotText = longlinetext::searchString();
        clipboard.setText(longLines(lines).chopped(10)); // room to type
        frame->dispatch(ID_PASTE_ALL);
        settle();
        paint();
    }
    // What the window does after an input: the status bar, the text area and the strip drawn.
    void paint()
    {
        QApplication::processEvents();
        frame->updateStatus();
        edit()->viewport()->repaint();
        if (CLineWnd *strip = frame->display().strip())
            strip->repaint();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(edit(), &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods, text);
        QApplication::sendEvent(edit(), &release);
    }
    void caretAt(int offset)
    {
        surface().setSelection(offset, offset);
        surface().scrollCaret();
        paint();
    }
};

// Arguments: lines (1 or 10), wrap (0 or 1).
void longLineArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "wrap"});
    for (int lines : {1, 10})
        for (int wrap : {0, 1})
            b->Args({lines, wrap});
    b->Unit(benchmark::kMillisecond);
}

void BM_LongLinePaste(benchmark::State &state)
{
    LongLineWindow w(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        w.frame->dispatch(ID_PASTE_ALL);
        w.paint();
    }
}
BENCHMARK(BM_LongLinePaste)->Apply(longLineArgs)->Iterations(3);

void BM_LongLineEnd(benchmark::State &state)
{
    LongLineWindow w(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        w.caretAt(0);
        state.ResumeTiming();
        w.key(Qt::Key_End);
        w.paint();
    }
}
BENCHMARK(BM_LongLineEnd)->Apply(longLineArgs);

void BM_LongLineKeystroke(benchmark::State &state)
{
    LongLineWindow w(int(state.range(0)), state.range(1) != 0);
    w.caretAt(50'000);
    int n = 0;
    for (auto _ : state) {
        // Every other key takes the character back.
        if (n++ % 2)
            w.key(Qt::Key_Backspace);
        else
            w.key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        w.paint();
    }
}
BENCHMARK(BM_LongLineKeystroke)->Apply(longLineArgs);

void BM_LongLinePageDown(benchmark::State &state)
{
    LongLineWindow w(int(state.range(0)), state.range(1) != 0);
    w.caretAt(0);
    int n = 0;
    for (auto _ : state) {
        // Twenty pages down, then twenty back up.
        w.key((n++ / 20) % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
        w.paint();
    }
}
BENCHMARK(BM_LongLinePageDown)->Apply(longLineArgs);

void BM_LongLineQuickSearch(benchmark::State &state)
{
    LongLineWindow w(int(state.range(0)), state.range(1) != 0);
    w.caretAt(50'000);
    for (auto _ : state) {
        w.frame->dispatch(ID_QUICK_FIND_NEXT);
        w.paint();
    }
}
BENCHMARK(BM_LongLineQuickSearch)->Apply(longLineArgs);

// Switching the wrapping on (from unwrapped) or off (from wrapped), timed alone.
void BM_LongLineWrapSwitch(benchmark::State &state)
{
    LongLineWindow w(int(state.range(0)), state.range(1) == 0);
    w.caretAt(50'000);
    for (auto _ : state) {
        w.frame->dispatch(ID_WORD_WRAP);
        w.paint();
        state.PauseTiming();
        w.frame->dispatch(ID_WORD_WRAP);
        w.paint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongLineWrapSwitch)->Apply(longLineArgs)->Iterations(5);

// On a 100,000-unit line with two keywords: End and three keystrokes, as one user would.
void BM_LongLineEndAndType(benchmark::State &state)
{
    const QString line = QStringLiteral("apple banana 日本語 ").repeated(100'000 / 16);
    WindowFixture w(
        {.settings = {{"keyWord0", "apple"}, {"keyWord1", "日本語"}}, .size = QSize(1000, 700)});
    auto paint = [&] {
        QApplication::processEvents();
        w.frame->updateStatus();
        w.edit()->viewport()->repaint();
    };
    for (auto _ : state) {
        state.PauseTiming();
        w.clipboard.setText(line);
        w.frame->dispatch(ID_PASTE_ALL);
        paint();
        state.ResumeTiming();
        for (int k : {Qt::Key_End, Qt::Key_A, Qt::Key_B, Qt::Key_C}) {
            const QString t = k == Qt::Key_End ? QString() : QKeySequence(k).toString().toLower();
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, t);
            QApplication::sendEvent(w.edit(), &press);
            paint();
        }
    }
}
BENCHMARK(BM_LongLineEndAndType)->Unit(benchmark::kMillisecond)->Iterations(3);

// A capacity line of one letter, all of it selected, searched for itself: every position begins
// a partial match as long as the line. Arg: the case option (off: the unit-by-unit scan).
void BM_LongLineQuickSearchWholeLine(benchmark::State &state)
{
    WindowFixture w({.settings = {{"distinguish", int(state.range(0))}}, .size = QSize(1000, 700)});
    auto paint = [&] {
        QApplication::processEvents();
        w.frame->updateStatus();
        w.edit()->viewport()->repaint();
    };
    w.clipboard.setText(QString(0xFFFFF, u'x'));
    w.frame->dispatch(ID_PASTE_ALL);
    w.frame->dispatch(ID_EDIT_SELECT_ALL);
    paint();
    for (auto _ : state) {
        w.frame->dispatch(ID_QUICK_FIND_NEXT);
        paint();
    }
    state.counters["selected"] = w.surface().selection().end - w.surface().selection().start;
}
BENCHMARK(BM_LongLineQuickSearchWholeLine)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("matchCase")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
