#pragma once

#include "highlightmatch.h"
#include "linenumbers.h"
#include "visiblerows.h"
#include "wholetextcheck.h"

#include <QString>

namespace vorlane {

class CVorlaneView;

// The view's display state: the search slot, the highlight flags and the rows on screen (the
// window repaints and lays out through the view's window port). Lives as long as the view.
struct DisplayState
{
    QString lastSearch;     // the string searched last; every search sets it
    QString searchSlotText; // the search slot's text (empty while searchHighlight is off)

    bool textHasMatch = false; // some non-empty slot occurs in the whole text
    bool matchVisible = false; // ... in the rows on screen
    VisibleRows rows;
    int rowCapacity = 40; // whole rows on screen; the window keeps it current

    quint64 textVersion = 0; // counts changes of the text
    LineFeedCounter lineFeeds;
    WholeTextCheck wholeText;
    // The slots' matchers for the check of the rows on screen, kept between refreshes.
    MatcherCache visibleMatchers;
    LineSpan stripAnchor; // the line of the last plain click in the line-number strip
};

DisplayState &displayState(CVorlaneView &view);

// The eleven slots: the ten keywords and the search slot with the search options.
HighlightSlots highlightSlots(CVorlaneView &view);

// Highlighting armed (some slot has text) and a match somewhere in the text: only then are
// highlights painted.
bool highlightsShown(CVorlaneView &view);

// Makes the view's refresh and whole-text recheck run the display's.
void attachDisplay(CVorlaneView &view);

// The refresh: rebuilds the rows on screen and repaints when a match is or was visible there.
void refreshVisibleRows(CVorlaneView &view);
// After every change of the text: whether some slot occurs anywhere (the refresh follows).
void recheckText(CVorlaneView &view);
// After a slot or an option changed: the armed flag and the whole-text check anew.
void optionRefresh(CVorlaneView &view);

} // namespace vorlane
