/*
 * Handles the display commands: toggling line numbers and wrapping, the guide line dialog and
 * placing the guide at the caret, and the keyword dialog. Each dialog handler copies the settings
 * into a values object, runs the dialog, and on OK writes the answers back into the view settings
 * and the settings store before repainting. The keyword handler ends with optionRefresh, so the
 * armed flag and the whole-text check follow the new slots. registerDisplayCommands binds these
 * handlers and the quick-search handlers, and ties each dialog's values type to its command IDs.
 */
#include "displaycommands.h"

#include "core/columns.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/dialoghost.h"
#include "core/searchvalues.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "displaystate.h"
#include "displayvalues.h"
#include "linenumbers.h"
#include "quicksearch.h"

namespace vorlane {

namespace {

// Switches a layout setting with the text, the selection and the undo kept.
void toggleLayout(CVorlaneView &view, bool &setting, const QString &key)
{
    EditSurface &s = view.surface();
    // The selection is taken before the layout changes and set again after applyLayout, so the
    // anchor and the caret end up where they were, and the caret is then scrolled into view.
    const Selection sel = s.selection();
    setting = !setting;
    view.window().applyLayout();
    view.store().writeInt(kOptions, key, setting ? 1 : 0);
    s.setSelection(sel.anchor(), sel.caret());
    s.scrollCaret();
    view.RefreshVisible();
}

void repaint(CVorlaneView &view)
{
    view.window().repaint();
}

} // namespace

void onLineNumbers(CVorlaneView &view)
{
    toggleLayout(view, view.settings().showLineNumber, QStringLiteral("showLineNumber"));
}

void onWordWrap(CVorlaneView &view)
{
    toggleLayout(view, view.settings().wordWrap, QStringLiteral("wordWrap"));
}

void onGuideLine(CVorlaneView &view)
{
    ViewSettings &set = view.settings();
    const EditSurface &s = view.surface();
    const Selection sel = s.selection();
    GuideLineValues v;
    v.show = set.showLine;
    v.positionText = QString::number(set.posLine);
    v.colour = set.lineColor;
    // The caret's column is offered only when there is text and nothing is selected; otherwise
    // caretColumn keeps its default of 0.
    if (s.length() > 0 && sel.isEmpty())
        v.caretColumn = roundedCaretColumn(s, viewColumns(view), sel.caret());
    if (!view.dialogs().run(v))
        return;
    set.showLine = v.show;
    // position() converts the typed text here; the posLine number field bounds its range between
    // kMinPosition and kMaxPosition.
    set.posLine = v.position();
    view.store().writeInt(kOptions, QStringLiteral("showLine"), set.showLine ? 1 : 0);
    view.store().writeInt(kOptions, QStringLiteral("posLine"), set.posLine);
    // The colour is stored only when it changed, while showLine and posLine are written every
    // time.
    if (v.colour != set.lineColor) {
        set.lineColor = v.colour;
        view.store().writeInt(kOptions, QStringLiteral("lineColor"), set.lineColor);
    }
    repaint(view);
}

void onGuideAtCaret(CVorlaneView &view)
{
    const EditSurface &s = view.surface();
    if (s.length() == 0)
        return;
    // The caret end of the selection decides the column, even when text is selected.
    const int column = roundedCaretColumn(s, viewColumns(view), s.selection().caret());
    // Outside the guide's range (a line start included) nothing changes, as the dialog would
    // refuse the column.
    if (column < kGuideMinColumn || column > kGuideMaxColumn)
        return;
    ViewSettings &set = view.settings();
    set.showLine = true;
    set.posLine = column;
    view.store().writeInt(kOptions, QStringLiteral("showLine"), 1);
    view.store().writeInt(kOptions, QStringLiteral("posLine"), column);
    repaint(view);
}

void onKeywords(CVorlaneView &view)
{
    ViewSettings &set = view.settings();
    DisplayState &d = displayState(view);
    KeywordValues v;
    // The ten keyword rows map one to one, and colour slots 10 and 11 carry the search colour and
    // the line-number colour.
    for (int i = 0; i < 10; ++i) {
        v.keywords[i] = set.keywords[i].text;
        v.distinguish[i] = set.keywords[i].distinguish;
        v.separate[i] = set.keywords[i].separate;
        v.colours[i] = set.keywords[i].colour;
    }
    v.colours[10] = set.searchColor;
    v.colours[11] = set.lineNumberColor;
    v.searchHighlight = set.searchHighlight;
    v.oneCharacterKeyWord = set.oneCharacterKeyWord;
    v.searchText = d.lastSearch;
    if (!view.dialogs().run(v))
        return;

    SettingsStore &store = view.store();
    for (int i = 0; i < 10; ++i) {
        KeywordSetting &k = set.keywords[i];
        // All ten rows are rewritten and stored, changed or not.
        k = {v.keywords[i], v.distinguish[i], v.separate[i], v.colours[i]};
        const QString n = QString::number(i);
        store.writeString(kKeyWords, QStringLiteral("keyWord") + n, k.text);
        store.writeInt(kKeyWords, QStringLiteral("distinguish") + n, k.distinguish ? 1 : 0);
        store.writeInt(kKeyWords, QStringLiteral("separate") + n, k.separate ? 1 : 0);
        store.writeInt(kKeyWords, QStringLiteral("color") + n, k.colour);
    }
    set.searchColor = v.colours[10];
    set.searchHighlight = v.searchHighlight;
    set.oneCharacterKeyWord = v.oneCharacterKeyWord;
    store.writeInt(kOptions, QStringLiteral("searchColor"), set.searchColor);
    store.writeInt(kOptions, QStringLiteral("searchHighlight"), set.searchHighlight ? 1 : 0);
    store.writeInt(kOptions, QStringLiteral("oneCharacterKeyWord"),
                   set.oneCharacterKeyWord ? 1 : 0);
    // Turning highlighting off empties the search slot. Turning it on refills the slot from the
    // last search only when the slot is empty, so existing slot text is kept.
    if (!set.searchHighlight)
        d.searchSlotText.clear();
    else if (d.searchSlotText.isEmpty())
        d.searchSlotText = d.lastSearch;
    set.lineNumberColor = v.colours[11];
    store.writeInt(kOptions, QStringLiteral("lineNumberColor"), set.lineNumberColor);
    // This runs after every setting is in place, so the armed flag and the match check see the new
    // slots and options.
    optionRefresh(view);
}

void registerDisplayCommands(CommandHandlers &handlers)
{
    handlers.bind(ID_KEYWORDS, onKeywords);
    handlers.bind(ID_QUICK_FIND_NEXT, onQuickFindNext);
    handlers.bind(ID_QUICK_FIND_PREV, onQuickFindPrev);
    handlers.bind(ID_FIND_NEXT_INPUT, onFindNextInput);
    handlers.bind(ID_FIND_PREV_INPUT, onFindPrevInput);
    handlers.bind(ID_FIND_MATCH_CASE, onFindMatchCase);
    handlers.bind(ID_FIND_SEPARATED, onFindSeparated);
    handlers.bind(ID_LINE_NUMBERS, onLineNumbers);
    handlers.bind(ID_WORD_WRAP, onWordWrap);
    handlers.bind(ID_GUIDE_LINE, onGuideLine);
    handlers.bind(ID_GUIDE_AT_CARET, onGuideAtCaret);
    // Each dialog's values type is tied to the commands that open it; SearchValues serves both
    // find-input commands.
    handlers.describeDialog<KeywordValues>({ID_KEYWORDS});
    handlers.describeDialog<GuideLineValues>({ID_GUIDE_LINE});
    handlers.describeDialog<SearchValues>({ID_FIND_NEXT_INPUT, ID_FIND_PREV_INPUT});
}

} // namespace vorlane
