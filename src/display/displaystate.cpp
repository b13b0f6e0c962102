/*
 * Keeps each view's display state and wires the view's refresh and recheck hooks to it.
 * attachDisplay installs one observer, recheckText runs after text changes to see whether any
 * highlight slot matches anywhere, refreshVisibleRows rebuilds the rows on screen and decides
 * whether to repaint, and optionRefresh recomputes the armed flag and the match after settings
 * change. The highlight slots are rebuilt from the settings and searchSlotText each time they are
 * needed.
 */
#include "displaystate.h"

#include "core/vorlaneview.h"

#include <memory>

namespace vorlane {

DisplayState &displayState(CVorlaneView &view)
{
    return view.familyState<DisplayState>();
}

HighlightSlots highlightSlots(CVorlaneView &view)
{
    const ViewSettings &s = view.settings();
    HighlightSlots hs;
    for (int i = 0; i < 10; ++i) {
        const KeywordSetting &k = s.keywords[i];
        hs[i] = {k.text, k.distinguish, k.separate, k.colour};
    }
    // The search slot takes the global distinguish and separate options rather than a keyword
    // row's flags.
    hs[kSearchSlot] = {displayState(view).searchSlotText, s.distinguish, s.separate, s.searchColor};
    return hs;
}

bool highlightsShown(CVorlaneView &view)
{
    return view.settings().highlightArmed && displayState(view).textHasMatch;
}

namespace {

// The display's part in following the view: the whole-text check and the rows on screen.
class DisplayObserver : public ViewObserver
{
public:
    explicit DisplayObserver(CVorlaneView &view) : m_view(view) {}
    void recheckWholeText() override { recheckText(m_view); }
    void refreshVisible() override { refreshVisibleRows(m_view); }

private:
    CVorlaneView &m_view;
};

// Lives as long as the view that owns it (family state), so it never outlives the view.
struct DisplayAttachment
{
    std::unique_ptr<DisplayObserver> observer;
};

} // namespace

void attachDisplay(CVorlaneView &view)
{
    DisplayAttachment &a = view.familyState<DisplayAttachment>();
    // A second attach returns early, so the view never gets two observers.
    if (a.observer)
        return;
    a.observer = std::make_unique<DisplayObserver>(view);
    view.addObserver(a.observer.get());
}

void refreshVisibleRows(CVorlaneView &view)
{
    DisplayState &d = displayState(view);
    std::optional<ScreenLines> lines = view.window().screenLines(d.rowCapacity);
    // When the window cannot give its screen lines, they are derived from the surface with the
    // same row capacity.
    if (!lines)
        lines = surfaceLines(view.surface(), d.rowCapacity);
    d.rows =
        buildVisibleRows(view.surface().text(), *lines, d.rowCapacity, d.lineFeeds, d.textVersion);
    // While highlights are not shown, matchVisible is left as it was and no repaint is made here.
    if (!highlightsShown(view))
        return;
    const bool was = d.matchVisible;
    d.matchVisible = anySlotOccurs(highlightSlots(view), view.settings().oneCharacterKeyWord,
                                   d.rows.joined(), &d.visibleMatchers);
    // A repaint happens when a match is visible now or was before, so new highlights appear and
    // stale ones are cleared; with neither, nothing is repainted.
    if (was || d.matchVisible)
        view.window().repaint();
}

void recheckText(CVorlaneView &view)
{
    DisplayState &d = displayState(view);
    // The version is bumped on every recheck, even when highlighting is disarmed, so rows built
    // afterwards see that the text changed.
    ++d.textVersion;
    if (!view.settings().highlightArmed) {
        d.textHasMatch = false;
        d.wholeText.forget();
        return;
    }
    d.textHasMatch = d.wholeText.check(highlightSlots(view), view.settings().oneCharacterKeyWord,
                                       view.surface().text());
}

void optionRefresh(CVorlaneView &view)
{
    DisplayState &d = displayState(view);
    // When highlights were shown, the rows are refreshed before the recheck; otherwise they are
    // refreshed after it. Either way they are refreshed exactly once.
    const bool wasShown = highlightsShown(view);
    if (wasShown)
        view.RefreshVisible();
    const HighlightSlots hs = highlightSlots(view);
    bool armed = false;
    // Highlighting is armed when any of the eleven slots, the search slot included, has text.
    for (const HighlightSlot &s : hs)
        armed = armed || !s.text.isEmpty();
    view.settings().highlightArmed = armed;
    if (armed) {
        d.textHasMatch =
            d.wholeText.check(hs, view.settings().oneCharacterKeyWord, view.surface().text());
    } else {
        d.textHasMatch = false;
        d.wholeText.forget();
    }
    if (!wasShown)
        view.RefreshVisible();
    // Colours and hs may have changed where nothing else repaints.
    view.window().repaint();
}

} // namespace vorlane
