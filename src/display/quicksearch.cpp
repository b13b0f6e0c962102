/*
 * Runs the quick search commands, which find the next or previous occurrence of a string, counted
 * from the selection, and select it, wrapping round the text when needed. The string comes from
 * the caller, from the search dialog, or from pointedString. QuickSearch cuts the string at a line
 * break and records it as the last search; with search highlighting on, it also becomes the search
 * slot's text. The Matcher is built from the view's case and word options. A backward search runs
 * a Matcher on the character-reversed text and pattern and maps the positions back. Each find
 * command first ends a standing status message.
 */
#include "quicksearch.h"

#include "core/charclass.h"
#include "core/clipboard.h"
#include "core/columns.h"
#include "core/dialoghost.h"
#include "core/matcher.h"
#include "core/searchvalues.h"
#include "core/settingsstore.h"
#include "core/viewtimers.h"
#include "core/vorlaneview.h"
#include "displaystate.h"

#include <algorithm>

namespace vorlane {

namespace {

// A standing status message ends when the next search starts.
void clearStatusMessage(CVorlaneView &view)
{
    // A nonzero code means a message is standing; running the status timer's handler now ends it.
    if (view.statusMessageCode() != 0)
        view.onTimer(kStatusTimer);
}

// The search string when none is given: the selection, the last search string, or the
// clipboard's text unless it is the whole note.
QString pointedString(CVorlaneView &view, const QString &text, const Selection &sel)
{
    if (sel.start < sel.end)
        return text.mid(sel.start, sel.end - sel.start);
    DisplayState &d = displayState(view);
    if (!d.lastSearch.isEmpty())
        return d.lastSearch;
    const QString clip = view.clipboard().text();
    // Clipboard text equal to the whole note gives an empty string, which QuickSearch treats as
    // nothing to search.
    return clip == text ? QString() : clip;
}

void selectMatch(CVorlaneView &view, const QString &text, int h, int length, bool acceptBeforeMark)
{
    // occurrenceEnd reads only the acceptBeforeMark flag and the length passed in, so the
    // pattern's characters here are blanks.
    const SlotPattern p{QString(length, u' '), acceptBeforeMark};
    const int end = occurrenceEnd(text, h, p, length);
    EditSurface &s = view.surface();
    s.setSelection(h, end);
    s.scrollCaret();
    view.startSelectionCheck();
    if (view.settings().showLine)
        view.window().repaint();
    optionRefresh(view);
}

void finish(CVorlaneView &view, int code)
{
    view.showStatusMessage(code);
    optionRefresh(view);
}

void runInput(CVorlaneView &view, SearchDirection direction)
{
    clearStatusMessage(view);
    DisplayState &d = displayState(view);
    SearchValues values(d.lastSearch);
    if (!view.dialogs().run(values))
        return;
    // An empty dialog text forgets the last search and, with highlighting on, clears the search
    // slot.
    if (!values.text.isEmpty()) {
        QuickSearch(view, values.text, direction);
        return;
    }
    d.lastSearch.clear();
    if (view.settings().searchHighlight) {
        d.searchSlotText.clear();
        optionRefresh(view);
    }
}

void toggleOption(CVorlaneView &view, bool &option, const QString &key)
{
    option = !option;
    // The new value is stored under key in kOptions as 1 or 0.
    view.store().writeInt(kOptions, key, option ? 1 : 0);
    optionRefresh(view);
}

} // namespace

void QuickSearch(CVorlaneView &view, const QString &input, SearchDirection direction)
{
    EditSurface &s = view.surface();
    const QString text = s.text();
    const int n = int(text.size());
    // Texts shorter than two units are not searched.
    if (n < 2)
        return;
    const Selection sel = s.selection();
    QString p = input.isEmpty() ? pointedString(view, text, sel) : input;
    if (p.isEmpty())
        return;
    qsizetype br = p.indexOf(u'\r');
    if (br < 0)
        br = p.indexOf(u'\n');
    if (br >= 0) {
        // A break more than two units before the end means the string spans lines, and nothing is
        // searched. A later break is cut off along with what follows: "abc\r\n" becomes "abc",
        // while "ab\ncd" is refused.
        if (br < p.size() - 2)
            return; // spans lines
        p.truncate(br);
        if (p.isEmpty())
            return;
    }
    const int length = int(p.size());
    DisplayState &d = displayState(view);
    // The string is recorded even if it turns out not to occur.
    d.lastSearch = p;
    if (view.settings().searchHighlight)
        d.searchSlotText = p;

    const ViewSettings &set = view.settings();
    const SlotPattern sp = slotPattern(p, set.oneCharacterKeyWord);
    const bool abm = sp.acceptBeforeMark;
    if (direction == SearchDirection::Forward) {
        const Matcher forward(set.distinguish, set.separate, sp.pattern, abm);
        // Starting at sel.start + 1 skips the occurrence that the selection already starts at.
        int h = forward.find(text, sel.start + 1);
        if (h >= 0) {
            selectMatch(view, text, h, length, abm);
            return;
        }
        h = forward.find(text, 0);
        if (h < 0) {
            finish(view, kSearchNotFound);
        } else if (h == sel.start) {
            finish(view, kSearchOnlyThis);
        } else {
            view.showStatusMessage(kSearchWrappedTop);
            selectMatch(view, text, h, length, abm);
        }
        return;
    }

    const QString reversed = ReverseCharacters(text);
    const QString pattern = ReverseCharacters(sp.pattern);
    const Matcher backward(set.distinguish, set.separate, pattern, abm);
    // Where a match found at v of the reversed text starts in the text.
    auto startInText = [&](int v) {
        // A match of length units at v in the reversed text ends at n - v in the text. For
        // example, with n = 20, v = 4 and length 3, it starts at 13.
        if (!abm)
            return n - v - length;
        // The occurrence's length comes from what follows the reversed match: 2 units after a
        // mark, 3 after a selector pair, and 1 otherwise.
        const int after = v + int(pattern.size());
        if (after < n && isAttachedMark(reversed[after]))
            return n - v - 2;
        if (supplementarySelectorAt(reversed, after))
            return n - v - 3;
        return n - v - 1;
    };
    // u is where the selected occurrence starts in the reversed text. For example, with n = 20,
    // selection start 5 and length 3, u = 12 and the search begins at 13.
    const int u = n - (sel.start + length);
    // Near the end of the text u goes below 0: search from the end rather than report a wrap.
    int v = backward.find(reversed, std::max(0, u + 1));
    if (v >= 0) {
        selectMatch(view, text, startInText(v), length, abm);
        return;
    }
    v = backward.find(reversed, 0);
    if (v < 0) {
        finish(view, kSearchNotFound);
    } else if (v == u) {
        finish(view, kSearchOnlyThis);
    } else {
        view.showStatusMessage(kSearchWrappedEnd);
        selectMatch(view, text, startInText(v), length, abm);
    }
}

void onQuickFindNext(CVorlaneView &view)
{
    clearStatusMessage(view);
    QuickSearch(view, QString(), SearchDirection::Forward);
}

void onQuickFindPrev(CVorlaneView &view)
{
    clearStatusMessage(view);
    QuickSearch(view, QString(), SearchDirection::Backward);
}

void onFindNextInput(CVorlaneView &view)
{
    runInput(view, SearchDirection::Forward);
}

void onFindPrevInput(CVorlaneView &view)
{
    runInput(view, SearchDirection::Backward);
}

void onFindMatchCase(CVorlaneView &view)
{
    toggleOption(view, view.settings().distinguish, QStringLiteral("distinguish"));
}

void onFindSeparated(CVorlaneView &view)
{
    toggleOption(view, view.settings().separate, QStringLiteral("separate"));
}

} // namespace vorlane
