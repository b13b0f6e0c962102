// The grid view's keys and input methods: keys that move the caret or edit, and the notepad's own
// rules in front of them once the view is attached (accelerators, Tab block indent, the selection
// watch, the keys that type the character-code commands).
#include "gridedit.h"

#include "core/menutree.h"
#include "core/vorlaneview.h"
#include "ui/window/keyrouter.h"
#include "wordruns.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace vorlane {

namespace {

// Whether `text` is something typed: printable characters or a tab.
bool typed(const QString &text)
{
    // Empty text, as from a bare modifier or a function key, is not typing, so the
    // ShortcutOverride check and editKey do not take such keys as text.
    if (text.isEmpty())
        return false;
    // Surrogate halves are let through one by one because neither half of a pair counts as
    // printable on its own; a character outside the BMP therefore still counts as typed.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u'\t' || c.isSurrogate() || c.isPrint(); });
}

// Only the arrows, Home and End count here, not Page Up or Page Down; notepadKey uses this to
// start the view's selection check before editKey moves the caret.
bool isCaretKey(int key)
{
    switch (key) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// The caret moves: the key that moves the caret, the one that extends the selection, and where.
enum class MoveKind {
    NextChar,
    PrevChar,
    NextLine,
    PrevLine,
    RowStart,
    RowEnd,
    Start,
    End,
    NextPage,
    PrevPage,
    NextWord,
    PrevWord
};
// One row pairs the plain move with its selecting form, so movedCaret and movesCaret read the same
// table.
struct Move
{
    QKeySequence::StandardKey move, extend;
    MoveKind kind;
};
// movedCaret walks this table in order and acts on the first row whose move or extend sequence
// matches the key.
constexpr Move kMoves[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, MoveKind::NextChar},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, MoveKind::PrevChar},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, MoveKind::NextLine},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, MoveKind::PrevLine},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, MoveKind::RowStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, MoveKind::RowEnd},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, MoveKind::Start},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, MoveKind::End},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, MoveKind::NextPage},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, MoveKind::PrevPage},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, MoveKind::NextWord},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, MoveKind::PrevWord},
};

// Whether the key moves the caret (or extends the selection) in the view.
bool movesCaret(const QKeyEvent *e)
{
    return std::any_of(std::begin(kMoves), std::end(kMoves),
                       [e](const Move &m) { return e->matches(m.move) || e->matches(m.extend); });
}

} // namespace

// Until this runs, m_keys and m_view are null, and event and keyPressEvent skip the notepad's
// rules and do plain editing only. Scrolling either bar tells the view that the rows on screen
// changed.
void GridEdit::attach(KeyRouter &keys, CVorlaneView &view)
{
    m_keys = &keys;
    m_view = &view;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { m_view->rowsMoved(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { m_view->rowsMoved(); });
}

bool GridEdit::event(QEvent *e)
{
    // Accepting a ShortcutOverride makes Qt send the key to keyPressEvent instead of firing a
    // shortcut. Ignoring it while returning true lets the shortcut system take the key.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        // The notepad's keys win over the view's own (the command's state is brought up to date
        // before the shortcut decides); the keys the view handles itself are kept from shortcuts.
        if (m_keys && m_keys->prepareAccelerator(key)) {
            e->ignore();
            return true;
        }
        // A letter with Alt or Ctrl is no typing: it goes on to the menu bar's mnemonics and the
        // shortcuts.
        const bool plainText =
            typed(key->text())
            && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
        // These keys are kept from shortcuts that share their sequences, so editing and caret keys
        // reach keyPressEvent.
        if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Delete)
            || key->matches(QKeySequence::DeleteStartOfWord)
            || key->matches(QKeySequence::DeleteEndOfWord) || plainText || movesCaret(key)) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

// A true result from notepadKey means the key is finished, whether acted on or swallowed.
// Otherwise editKey does the plain editing, and inputHandled follows only once the view is
// attached.
void GridEdit::keyPressEvent(QKeyEvent *e)
{
    if (m_view && notepadKey(e))
        return;
    editKey(e);
    if (m_view)
        emit inputHandled();
}

// Returns true to consume the key. Enter and printable text are consumed here only when they would
// pass the capacity, which keeps editKey from inserting them.
bool GridEdit::notepadKey(QKeyEvent *e)
{
    CVorlaneView &view = *m_view;
    // The keypad flag is dropped so that keypad keys compare like those on the main keyboard.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Tab and Alt+Tab are left to the window and shortcuts.
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // Shift+Tab often arrives as Backtab, and either one outdents.
        const bool outdent = e->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (view.BlockIndent(outdent)) {
            emit inputHandled();
            return true;
        }
        // When BlockIndent does not take the key, a tab replaces the selection. If it would pass
        // the capacity, nothing is inserted, but the key is still consumed.
        if (!wouldPassCapacity(QStringLiteral("\t"))) {
            const Selection sel = m_model.selection();
            replace(sel.start, sel.end, QStringLiteral("\t"), true);
        }
        emit inputHandled();
        return true;
    }
    if (isCaretKey(e->key()))
        view.startSelectionCheck();
    QString text = e->text();
    // Ctrl+[, Ctrl+\ and Ctrl+] type the control characters 27, 28 and 29, whatever text the
    // platform attached to the key.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (e->key() == Qt::Key_BracketLeft)
            text = QString(QChar(27));
        else if (e->key() == Qt::Key_Backslash)
            text = QString(QChar(28));
        else if (e->key() == Qt::Key_BracketRight)
            text = QString(QChar(29));
    }
    // Only a single UTF-16 unit can map to a command, so a surrogate pair never does. A zero id
    // means no command.
    if (text.size() == 1) {
        if (const int id = commandForTypedChar(text[0])) {
            // This path returns without inputHandled, because keyPressEvent returns early when
            // notepadKey gives true.
            m_keys->dispatch(id);
            return true;
        }
    }
    if (m_keys->isAccelerator(e))
        return true; // its command is disabled: the key does nothing
    // The break is two units, so Enter is refused when two more units would pass the capacity.
    // Otherwise it falls through to editKey.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return wouldPassCapacity(QStringLiteral("\r\n"));
    // Text that is not printable is left to editKey, which accepts tabs and surrogates through
    // typed().
    return !text.isEmpty() && text[0].isPrint() && wouldPassCapacity(text);
}

// Example: with a length of 100 and a 3-unit selection, typing one unit gives 100 - 3 + 1 = 98.
// Reaching exactly kCapacity is allowed, and only going past it is refused. At kCapacity with an
// empty selection, "a" is refused; over a 1-unit selection, it is allowed.
bool GridEdit::wouldPassCapacity(const QString &typed) const
{
    const Selection sel = m_model.selection();
    return qsizetype(m_model.length()) - (sel.end - sel.start) + typed.size() > kCapacity;
}

// Line breaks are the two units "\r\n", so crossing one moves by two. Example: a line starting at
// 0 with length 5 and the caret at 5, going forward, returns 7 if another line follows, and 5 on
// the last line.
int GridEdit::wordStop(int offset, bool forward) const
{
    const int line = m_model.lineFromOffset(offset);
    const int lineStart = m_model.lineStart(line);
    const int length = m_model.lineLength(line);
    const int p = offset - lineStart;
    // Over a line break to the next or the previous line.
    if (forward && p >= length)
        return line + 1 < m_model.lineCount() ? offset + 2 : offset;
    if (!forward && p <= 0)
        return line > 0 ? offset - 2 : offset;
    // The word stops are found within the caret's line only, relative to its start, and lineStart
    // is added back.
    const QString all = m_model.text();
    const QStringView text = QStringView(all).sliced(lineStart, length);
    return lineStart + (forward ? nextWordStop(text, p) : previousWordStop(text, p));
}

// Returns the caret's new offset, or -1 when the key is no caret move. select reports whether the
// selecting form matched.
int GridEdit::movedCaret(QKeyEvent *e, bool &select)
{
    const Selection sel = m_model.selection();
    const int caret = sel.caret();
    using enum MoveKind;
    for (const Move &m : kMoves) {
        select = e->matches(m.extend);
        if (!select && !e->matches(m.move))
            continue;
        // On a wrapped line, one offset can be both the end of a row and the start of the next,
        // and m_caretAtRowEnd picks which row the caret belongs to.
        const RowPlace place = placeOf(caret, m_caretAtRowEnd);
        const int lineStart = m_model.lineStart(place.line);
        const LineGeometry &g = geometry(place.line);
        const int p = caret - lineStart;
        switch (m.kind) {
        case NextChar:
            // Plain Right over a selection only collapses it to its end, and plain Left collapses
            // it to its start.
            if (!select && !sel.isEmpty())
                return sel.end;
            // nextStop steps over a whole unit group in the line's geometry. At the line's end,
            // the caret jumps the two-unit break unless this is the last line.
            if (p < g.length())
                return lineStart + g.nextStop(p);
            return place.line + 1 < m_model.lineCount() ? caret + 2 : caret;
        case PrevChar:
            if (!select && !sel.isEmpty())
                return sel.start;
            if (p > 0)
                return lineStart + g.previousStop(p);
            return place.line > 0 ? caret - 2 : caret;
        case RowStart:
            // Without wrapping, each line is a single row, row 0.
            return lineStart + g.rowStart(m_wrap ? place.row : 0);
        case RowEnd:
            return lineStart + g.rowEnd(m_wrap ? place.row : 0);
        case Start:
            return 0;
        case End:
            return m_model.length();
        case NextWord:
            return wordStop(caret, true);
        case PrevWord:
            return wordStop(caret, false);
        case NextLine:
        case PrevLine:
        case NextPage:
        case PrevPage: {
            // A page is the number of whole rows the viewport holds, at least 1. Example: 300 px
            // at 20 px per row gives 15.
            const int page = std::max(1, viewport()->height() / m_rowHeight);
            const int step = m.kind == NextLine   ? 1
                             : m.kind == PrevLine ? -1
                             : m.kind == NextPage ? page
                                                  : -page;
            // m_goalX keeps the x where a run of vertical moves began, so passing a short line and
            // coming back to a long one returns to that column. moveCaret resets it to -1 for any
            // other move.
            if (m_goalX < 0)
                m_goalX = g.visualX(m_wrap ? place.row : 0, p);
            const int from = displayRow(place);
            // The target row is clamped, so moving up from the first row or down from the last row
            // leaves the caret's row as it is.
            const int to = std::clamp(from + step, 0, rowCount() - 1);
            if (m.kind == NextPage || m.kind == PrevPage)
                verticalScrollBar()->setValue(verticalScrollBar()->value() + (to - from));
            const RowPlace target = placeOfRow(to);
            const LineGeometry &tg = geometry(target.line);
            const int at = tg.positionAt(target.row, m_goalX);
            // Past the end of a wrapped row: the caret stays at the end of that row.
            m_moveAtRowEnd = target.row + 1 < tg.rowCount() && at == tg.rowEnd(target.row);
            return m_model.lineStart(target.line) + at;
        }
        }
    }
    // No table row matched: the key is not a caret move.
    return -1;
}

// With select, the anchor stays and only the caret moves; without it, the selection collapses to
// the caret.
void GridEdit::moveCaret(int caret, bool select, bool keepGoal, bool atRowEnd)
{
    const Selection sel = m_model.selection();
    m_model.setSelection(select ? sel.anchor() : caret, caret);
    m_caretAtRowEnd = atRowEnd;
    if (!keepGoal)
        m_goalX = -1;
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
    emit selectionChanged();
}

void GridEdit::editKey(QKeyEvent *e)
{
    bool select = false;
    const int key = e->key();
    const bool rowEndKey =
        e->matches(QKeySequence::MoveToEndOfLine) || e->matches(QKeySequence::SelectEndOfLine);
    const bool vertical =
        e->matches(QKeySequence::MoveToNextLine) || e->matches(QKeySequence::MoveToPreviousLine)
        || e->matches(QKeySequence::SelectNextLine) || e->matches(QKeySequence::SelectPreviousLine)
        || e->matches(QKeySequence::MoveToNextPage) || e->matches(QKeySequence::MoveToPreviousPage)
        || e->matches(QKeySequence::SelectNextPage) || e->matches(QKeySequence::SelectPreviousPage);
    // Reset here, because only the vertical branch of movedCaret sets it.
    m_moveAtRowEnd = false;
    const int moved = movedCaret(e, select);
    if (moved >= 0) {
        // The row-end flag matters only when wrapping, where End's offset can equal the start of
        // the next row.
        moveCaret(moved, select, vertical, (rowEndKey || (vertical && m_moveAtRowEnd)) && m_wrap);
        if (select)
            offerPrimary();
        return;
    }
    const Selection sel = m_model.selection();
    const int length = m_model.length();
    if (e->matches(QKeySequence::SelectAll)) {
        // this-> is needed because the local bool select hides the member function of that name.
        this->select(0, -1);
        offerPrimary();
        return;
    }
    // Only a plain or Shift+Backspace deletes one step. Other modified Backspaces go on to the
    // checks below.
    if (key == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) {
        if (!sel.isEmpty()) {
            replace(sel.start, sel.end, QString(), true);
        } else if (sel.start > 0) {
            // One character back: a line break or a surrogate pair whole.
            int from = sel.start - 1;
            {
                const QString text = m_model.text();
                // Steps back one more unit when insideLineBreak says from lands inside a break, or
                // when from is the low half of a pair. Example: with a pair at 0 and 1 and the
                // caret at 2, from goes to 0 and both units are removed.
                if (insideLineBreak(text, from)
                    || (text[from].isLowSurrogate() && from > 0
                        && text[from - 1].isHighSurrogate()))
                    --from;
            }
            replace(from, sel.start, QString(), true);
        }
        return;
    }
    if (e->matches(QKeySequence::DeleteStartOfWord) || e->matches(QKeySequence::DeleteEndOfWord)) {
        if (!sel.isEmpty()) {
            replace(sel.start, sel.end, QString(), true);
        } else {
            // A backward stop lies before the caret, so min and max order the range either way.
            const int to = wordStop(sel.start, e->matches(QKeySequence::DeleteEndOfWord));
            replace(std::min(to, sel.start), std::max(to, sel.start), QString(), true);
        }
        return;
    }
    if (e->matches(QKeySequence::Delete)) {
        if (!sel.isEmpty()) {
            replace(sel.start, sel.end, QString(), true);
        } else if (sel.start < length) {
            const int line = m_model.lineFromOffset(sel.start);
            const int lineStart = m_model.lineStart(line);
            const LineGeometry &g = geometry(line);
            const int p = sel.start - lineStart;
            // At a line's end, Delete removes the two-unit break, and std::min keeps the end
            // within the text.
            const int to = p < g.length() ? lineStart + g.nextStop(p) : sel.start + 2;
            replace(sel.start, std::min(to, length), QString(), true);
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The break is written as "\r\n", the two units that the caret steps in movedCaret and
        // wordStop assume.
        replace(sel.start, sel.end, QStringLiteral("\r\n"), true);
        return;
    }
    if (typed(e->text()) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        replace(sel.start, sel.end, e->text(), true);
        return;
    }
    // Keys nothing above takes go to the scroll area, for example for scrolling.
    QAbstractScrollArea::keyPressEvent(e);
}

void GridEdit::inputMethodEvent(QInputMethodEvent *e)
{
    // A commit that would pass the capacity is refused like a typed key; the pre-edit text still
    // follows the input method.
    const Selection sel = m_model.selection();
    // Only a commit that replaces nothing is checked against the capacity. A commit with a
    // replacement length is applied unchecked.
    const bool refused = !e->commitString().isEmpty() && e->replacementLength() == 0
                         && wouldPassCapacity(e->commitString());
    // Composing over a selection takes the selection away first, as typing would.
    if (!e->preeditString().isEmpty() && e->commitString().isEmpty() && !sel.isEmpty())
        replace(sel.start, sel.end, QString(), true);
    if (!refused && (!e->commitString().isEmpty() || e->replacementLength() > 0)) {
        // replacementStart is relative to the selection's start and is clamped into the text. With
        // no replacement length, the commit replaces up to the selection's end.
        const int start = std::clamp(sel.start + e->replacementStart(), 0, m_model.length());
        const int end =
            std::clamp(e->replacementLength() > 0 ? start + e->replacementLength() : sel.end, start,
                       m_model.length());
        replace(start, end, e->commitString(), true);
    }
    // takePreedit refreshes m_preedit from the event, and the composing check below reads it.
    takePreedit(*e);
    viewport()->update();
    e->accept();
    // Input methods on the desktop report no open or closed state, only the text they compose: a
    // composition is what the status bar's colour shows.
    const bool composing = !m_preedit.isEmpty();
    // compositionChanged fires only when composing starts or stops. A commit that leaves that
    // state unchanged emits inputHandled instead.
    if (composing != m_composing) {
        m_composing = composing;
        emit compositionChanged();
    } else if (!refused && !e->commitString().isEmpty()) {
        emit inputHandled();
    }
}

QVariant GridEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const Selection sel = m_model.selection();
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        // Inside the composition while there is one, so the candidates show beside the clause.
        const auto composing = preeditLayout();
        // The rectangle is in viewport coordinates and is shifted by the viewport's position into
        // the widget's own.
        const QRect caret = composing ? preeditCaretRect(*composing) : caretRect();
        return QRectF(caret.translated(viewport()->pos()));
    }
    case Qt::ImFont:
        return m_font;
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection: {
        // The caret's line, as much of it as an input method can use.
        const int line = m_model.lineFromOffset(sel.caret());
        const int start = m_model.lineStart(line);
        // The window is at most 512 units on each side of the caret, within its line, and
        // positions are given relative to its start. Example: with the caret at 1000 in a
        // 3000-unit line starting at 0, the window is 488 to 1512, and the cursor position is 512.
        const int from = std::max(start, sel.caret() - 512);
        const int to = std::min(start + m_model.lineLength(line), sel.caret() + 512);
        if (query == Qt::ImSurroundingText)
            return m_model.text().mid(from, to - from);
        // The selection is returned whole, not cut to the window.
        if (query == Qt::ImCurrentSelection)
            return m_model.text().mid(sel.start, sel.end - sel.start);
        const int at = query == Qt::ImCursorPosition ? sel.caret() : sel.anchor();
        // An anchor outside the window is reported at the window's nearest edge.
        return std::clamp(at, from, to) - from;
    }
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// The caret's blink restarts first, so the caret shows at once on focus, and the view then
// refreshes what is visible.
void GridEdit::focusInEvent(QFocusEvent *e)
{
    restartBlink();
    QAbstractScrollArea::focusInEvent(e);
    if (m_view)
        m_view->RefreshVisible();
}

void GridEdit::focusOutEvent(QFocusEvent *e)
{
    // The caret is hidden and the viewport repainted, so no caret is left drawn while the view is
    // unfocused.
    m_blink.stop();
    m_caretShown = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(e);
}

} // namespace vorlane
