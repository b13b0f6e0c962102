// The highlight checks on the capacity-size note with eleven highlight strings: the whole-text
// check from scratch, the check after typing one character, and one walk over a screenful.
#include "core/vorlaneview.h"
#include "corpus.h"
#include "display/displaystate.h"
#include "display/highlightmatch.h"
#include "display/wholetextcheck.h"
#include "support/viewfixture.h"

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

// Eleven strings that occur nowhere in the corpus, in every matching mode: case-insensitive
// letters (the unit-by-unit scan), case-sensitive, separated words, kana and kanji.
HighlightSlots absentSlots()
{
    HighlightSlots hs;
    const char16_t *texts[] = {u"zqxw", u"Qzzy", u"vvvq", u"ぬゑゐ", u"鬱鬱", u"xqz",
                               u"jjjj", u"Kqq",  u"ゑゑ", u"@@@",    u"qqqq"};
    for (int i = 0; i < kHighlightSlots; ++i) {
        hs[i].text = QString::fromUtf16(texts[i]);
        hs[i].matchCase = i % 3 == 1;
        hs[i].separated = i % 4 == 2;
    }
    return hs;
}

void BM_WholeTextCheckFresh(benchmark::State &state)
{
    const HighlightSlots hs = absentSlots();
    for (auto _ : state) {
        WholeTextCheck check;
        benchmark::DoNotOptimize(check.check(hs, false, corpus()));
    }
}
BENCHMARK(BM_WholeTextCheckFresh)->Unit(benchmark::kMillisecond);

// Typing one character through the view: the change notification runs the whole-text check and
// the refresh. Arg 1: one keyword matches on screen as well.
void BM_RecheckAfterTyping(benchmark::State &state)
{
    ViewFixture f;
    const HighlightSlots hs = absentSlots();
    for (int i = 0; i < 10; ++i)
        f.setString(QStringLiteral("keyWord%1").arg(i), hs[i].text);
    f.rebuild();
    MemoryEditSurface &surface = f.surface;
    CVorlaneView &view = *f.view;
    displayState(view).searchSlotText = hs[10].text;
    surface.load(corpus().chopped(8)); // room to type
    const int mid = surface.length() / 2;
    if (state.range(0)) {
        surface.setSelection(mid, mid + 4);
        surface.replaceSelection(hs[0].text);
    }
    surface.setSelection(mid + 20, mid + 20);
    surface.scrollCaret();
    optionRefresh(view);
    int n = 0;
    for (auto _ : state) {
        if (n++ % 2)
            surface.undo();
        else
            surface.typeText(QStringLiteral("a"));
        benchmark::DoNotOptimize(displayState(view).textHasMatch);
    }
    state.counters["match"] = displayState(view).matchVisible;
}
BENCHMARK(BM_RecheckAfterTyping)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("onScreen")
    ->Unit(benchmark::kMicrosecond);

} // namespace
