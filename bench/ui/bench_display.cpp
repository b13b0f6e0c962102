// The display on a capacity-size note in the window, eleven highlight strings and the
// line-number strip on: a key press up to the repaint (no string matching, then one matching on
// screen) and scrolling one page.
#include "core/clipboard.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "corpus.h"
#include "display/displaystate.h"
#include "support/ui/windowfixture.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/displaywindow.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vorlane;

namespace {

// Eleven strings: indexes 0 to 9 become the profile's keyWord0 to keyWord9, and index 10 fills the
// search slot. Index 0 is also written into the note when a match on screen is wanted.
const char16_t *kAbsent[] = {u"zqxw", u"Qzzy", u"vvvq", u"ぬゑゐ", u"鬱鬱", u"xqz",
                             u"jjjj", u"Kqq",  u"ゑゑ", u"@@@",    u"qqqq"};

// Ten highlight strings in the profile and an eleventh searched for, none of them in the note.
QHash<QString, QVariant> highlightSettings(bool wrap)
{
    QHash<QString, QVariant> settings = {{"wordWrap", wrap ? 1 : 0}};
    for (int i = 0; i < 10; ++i) {
        settings.insert(QStringLiteral("keyWord%1").arg(i), QString::fromUtf16(kAbsent[i]));
        // The separate flag is on for i = 2 and i = 6 only, so two of the ten keywords carry it.
        settings.insert(QStringLiteral("separate%1").arg(i), i % 4 == 2 ? 1 : 0);
    }
    return settings;
}

struct HighlightWindow : WindowFixture
{
    HighlightWindow(bool matchOnScreen, bool wrap)
        : WindowFixture({.settings = highlightSettings(wrap), .size = QSize(1000, 700)})
    {
        QApplication::processEvents();
        GridSurface &s = frame->surface();
        // The capacity is 0xFFFFF = 1,048,575 units, so the note starts at 1,048,567.
        s.load(makeCorpus().chopped(8)); // room to type
        displayState(frame->view()).searchSlotText = QString::fromUtf16(kAbsent[10]);
        const int mid = s.length() / 2;
        if (matchOnScreen) {
            // The four units at the middle are replaced by keyword 0, which puts one match 20
            // units before the caret placed next.
            s.setSelection(mid, mid + 4);
            s.replaceSelection(QString::fromUtf16(kAbsent[0]));
        }
        s.setSelection(mid + 20, mid + 20);
        s.scrollCaret();
        optionRefresh(frame->view());
        QApplication::processEvents();
    }
};

// Arg 0 or 1 picks the fixture without or with a match on screen. Each iteration sends one key,
// refreshes the status bar, and synchronously repaints the text and, when present, the line-number
// strip.
void BM_TypeToRepaintHighlighted(benchmark::State &state)
{
    HighlightWindow w(state.range(0) != 0, false);
    GridEdit *edit = w.frame->edit();
    int n = 0;
    for (auto _ : state) {
        // Even iterations type 'a' and odd ones take it back, so the length swings between two
        // values under the capacity.
        const bool back = (n++ % 2) != 0;
        QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backspace : Qt::Key_A, Qt::NoModifier,
                        back ? QString() : QStringLiteral("a"));
        QApplication::sendEvent(edit, &press);
        w.frame->updateStatus();
        edit->viewport()->repaint();
        // strip() can return null, and then only the text area is painted.
        if (auto *strip = w.frame->display().strip())
            strip->repaint();
    }
    // Read after the loop, this records whether a highlight match was in view, which shows that
    // the two arguments really differ.
    state.counters["matchOnScreen"] = displayState(w.frame->view()).matchVisible;
}
BENCHMARK(BM_TypeToRepaintHighlighted)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("matchOnScreen")
    ->Unit(benchmark::kMillisecond);

void BM_ScrollPageHighlighted(benchmark::State &state)
{
    HighlightWindow w(true, state.range(0) != 0);
    GridEdit *edit = w.frame->edit();
    QScrollBar *bar = edit->verticalScrollBar();
    int n = 0;
    for (auto _ : state) {
        // Iterations 0-19 page down, 20-39 page up, and so on, so the view swings over twenty
        // pages around the middle.
        bar->triggerAction((n++ / 20) % 2 ? QAbstractSlider::SliderPageStepSub
                                          : QAbstractSlider::SliderPageStepAdd);
        edit->viewport()->repaint();
        if (auto *strip = w.frame->display().strip())
            strip->repaint();
    }
}
BENCHMARK(BM_ScrollPageHighlighted)->Arg(0)->Arg(1)->ArgName("wrap")->Unit(benchmark::kMillisecond);

} // namespace
