// The window's costs on a capacity-size note (offscreen platform unless a display is set):
// typing a character up to the repaint, reading the whole text, rewriting it, loading it.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/cp932.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "inspect/lettershape.h"
#include "inspect/lettershapeviewer.h"
#include "platform/hugeheap.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/lettershapedlg.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace vorlane;

namespace {

// The window on the capacity-size note, the caret in its middle.
struct Window : WindowFixture
{
    explicit Window(bool wrap)
        : WindowFixture({.settings = {{"wordWrap", wrap ? 1 : 0}}, .size = QSize(1000, 700)})
    {
        QApplication::processEvents();
        frame->surface().load(makeCorpus());
        const int mid = frame->surface().length() / 2;
        frame->surface().setSelection(mid, mid);
        frame->surface().scrollCaret();
        QApplication::processEvents();
    }
};

void BM_TypeToRepaint(benchmark::State &state)
{
    Window w(state.range(0) != 0);
    GridEdit *edit = w.frame->edit();
    int n = 0;
    for (auto _ : state) {
        // Stay under the capacity: every other key takes the character back.
        const bool back = (n++ % 2) != 0;
        QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backspace : Qt::Key_A, Qt::NoModifier,
                        back ? QString() : QStringLiteral("a"));
        QApplication::sendEvent(edit, &press);
        w.frame->updateStatus();
        edit->viewport()->repaint();
    }
}
BENCHMARK(BM_TypeToRepaint)->Arg(0)->Arg(1)->ArgName("wrap")->Unit(benchmark::kMillisecond);

void BM_ReadWholeText(benchmark::State &state)
{
    Window w(false);
    for (auto _ : state) {
        const QString t = w.frame->surface().text();
        benchmark::DoNotOptimize(t.constData()[t.size() / 2]);
    }
}
BENCHMARK(BM_ReadWholeText)->Unit(benchmark::kMicrosecond);

void BM_ReadAfterTyping(benchmark::State &state)
{
    Window w(false);
    GridSurface &s = w.frame->surface();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (n++ % 2)
            s.undo();
        else
            s.typeText(QStringLiteral("x"));
        state.ResumeTiming();
        const QString t = s.text();
        benchmark::DoNotOptimize(t.constData()[t.size() / 2]);
    }
}
BENCHMARK(BM_ReadAfterTyping)->Unit(benchmark::kMicrosecond);

// Replacing the whole text (argument 0), and undoing that replacement (argument 1), each timed
// alone.
void BM_ReplaceWholeText(benchmark::State &state)
{
    Window w(false);
    GridSurface &s = w.frame->surface();
    const QString other = makeCorpus(0xFFFFF, 2);
    const bool undo = state.range(0) != 0;
    for (auto _ : state) {
        if (undo)
            state.PauseTiming();
        s.setSelection(0, -1);
        s.replaceSelection(other);
        QApplication::processEvents();
        if (undo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        s.undo();
        QApplication::processEvents();
        if (!undo)
            state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceWholeText)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("undo")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_LoadWholeText(benchmark::State &state)
{
    Window w(false);
    const QString corpus = makeCorpus();
    for (auto _ : state)
        w.frame->surface().load(corpus);
}
BENCHMARK(BM_LoadWholeText)->Unit(benchmark::kMillisecond)->Iterations(5);

// A column tool over the whole note, measured in the view font, with its undo.
void BM_CaretColumnCut(benchmark::State &state)
{
    Window w(false);
    GridSurface &s = w.frame->surface();
    for (auto _ : state) {
        s.setSelection(40, 40);
        w.frame->dispatch(int(state.range(0)));
        QApplication::processEvents();
        state.PauseTiming();
        s.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CaretColumnCut)
    ->Arg(ID_DELETE_AFTER_CARET_COLUMN)
    ->Arg(ID_DELETE_BEFORE_CARET_COLUMN)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// One "▷" of the letter shape viewer on a 10,000-character line of emoji sequences, marks and
// surrogate pairs: the next character, its selection and the status bar, and the viewer opened
// on it and painted.
void BM_LetterShapeStep(benchmark::State &state)
{
    WindowFixture w({.size = QSize(1000, 700)});
    CMainFrame &frame = *w.frame;
    GridSurface &surface = frame.surface();
    surface.load(makeMixedLine());
    surface.setSelection(0, 0);
    QApplication::processEvents();
    Cp932Codec codec;
    int at = 0;
    for (auto _ : state) {
        const QString text = surface.text();
        auto span = stepForward(text, at);
        if (!span)
            span = stepForward(text, 0);
        at = span->end;
        surface.setSelection(span->start, span->end);
        surface.scrollCaret();
        frame.updateStatus();
        benchmark::DoNotOptimize(frame.view().isEnabled(ID_LETTER_SHAPE));
        LetterShapeValues values;
        values.fill(
            frame.view().settings(),
            letterShapeText(QStringView(text).mid(span->start, span->end - span->start)).toString(),
            false, codec);
        CLetterShapeDlg dialog(values, &frame);
        dialog.load();
        benchmark::DoNotOptimize(dialog.area()->grab());
    }
}
BENCHMARK(BM_LetterShapeStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns about window hints on every show; keep the figures readable.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtWarningMsg || !msg.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    // The heap as the notepad's own start sets it up: without it every layout of a long line
    // pays the page faults of buffers of tens of megabytes afresh.
    reserveHugePageHeap(64 << 20);
    QApplication app(argc, argv);
    registerFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
