// The grid view's input: keys that move the caret or edit, input methods, the mouse, and the
// notepad's own rules in front of them once the view is attached (accelerators, Tab block indent,
// the selection watch, word selection on double-click with automatic copy, paste on the right
// button, dropped files).
#include "gridedit.h"

#include "core/clipboard.h"
#include "core/menutree.h"
#include "core/vorlaneview.h"
#include "core/wordrange.h"
#include "ui/window/keyrouter.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <algorithm>

namespace vorlane {

namespace {

// Whether `text` is something typed: printable characters or a tab.
bool typed(const QString &text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u'\t' || c.isSurrogate() || c.isPrint(); });
}

constexpr int kLineNumberBand = 50;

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
struct Move
{
    QKeySequence::StandardKey move, extend;
    MoveKind kind;
};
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

// The local files of a drop, in the order given.
QStringList localFiles(const QMimeData *source)
{
    QStringList files;
    if (source && source->hasUrls()) {
        for (const QUrl &url : source->urls()) {
            if (url.isLocalFile())
                files << url.toLocalFile();
        }
    }
    return files;
}

} // namespace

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
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        // The notepad's keys win over the view's own (the command's state is brought up to date
        // before the shortcut decides); the keys the view handles itself are kept from shortcuts.
        if (m_keys && m_keys->prepareAccelerator(key)) {
            e->ignore();
            return true;
        }
        if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Delete)
            || key->matches(QKeySequence::DeleteStartOfWord)
            || key->matches(QKeySequence::DeleteEndOfWord) || typed(key->text())
            || movesCaret(key)) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void GridEdit::keyPressEvent(QKeyEvent *e)
{
    if (m_view && notepadKey(e))
        return;
    editKey(e);
    if (m_view)
        emit inputHandled();
}

bool GridEdit::notepadKey(QKeyEvent *e)
{
    CVorlaneView &view = *m_view;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool outdent = e->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (view.BlockIndent(outdent)) {
            emit inputHandled();
            return true;
        }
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
    if (text.size() == 1) {
        if (const int id = commandForTypedChar(text[0])) {
            m_keys->dispatch(id);
            return true;
        }
    }
    if (m_keys->isAccelerator(e))
        return true; // its command is disabled: the key does nothing
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return wouldPassCapacity(QStringLiteral("\r\n"));
    return !text.isEmpty() && text[0].isPrint() && wouldPassCapacity(text);
}

bool GridEdit::wouldPassCapacity(const QString &typed) const
{
    const Selection sel = m_model.selection();
    return qsizetype(m_model.length()) - (sel.end - sel.start) + typed.size() > kCapacity;
}

bool GridEdit::rightButtonPastes(const QPoint &pos) const
{
    if (!m_view)
        return false;
    const ViewSettings &set = m_view->settings();
    return set.autoPaste && !(set.showLineNumber && pos.x() < kLineNumberBand);
}

void GridEdit::dragEnterEvent(QDragEnterEvent *e)
{
    if (!localFiles(e->mimeData()).isEmpty() || e->mimeData()->hasText())
        e->acceptProposedAction();
}

void GridEdit::dragMoveEvent(QDragMoveEvent *e)
{
    if (!localFiles(e->mimeData()).isEmpty() || e->mimeData()->hasText())
        e->acceptProposedAction();
}

void GridEdit::dropEvent(QDropEvent *e)
{
    // Dropped files are not opened: their information lines go in at the caret's line, which the
    // drop point does not move. Queued, so the drag source is released before a dialog shows.
    const QStringList files = localFiles(e->mimeData());
    if (!files.isEmpty()) {
        e->acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, files] { emit filesDropped(files); }, Qt::QueuedConnection);
        return;
    }
    if (!e->mimeData()->hasText())
        return;
    // Dropped text goes in where it was dropped, every unit as it came.
    e->acceptProposedAction();
    const QString text = e->mimeData()->text();
    const int at = offsetAt(e->position().toPoint());
    QMetaObject::invokeMethod(
        this,
        [this, text, at] {
            moveCaret(std::min(at, m_model.length()), false);
            if (wouldPassCapacity(text)) {
                if (m_view)
                    m_view->reportCapacityExceeded(); // say why nothing was dropped
                return;
            }
            replace(at, at, text, true);
        },
        Qt::QueuedConnection);
}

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
    // The word boundaries near the caret only: a long line is not searched whole.
    constexpr int kReach = 256;
    const QString all = m_model.text();
    const int from = forward ? p : std::max(0, p - kReach);
    const int to = forward ? std::min(length, p + kReach) : p;
    const QStringView piece = QStringView(all).sliced(lineStart + from, to - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, piece.data(), piece.size());
    auto blank = [&piece](qsizetype i) { return piece[i].isSpace(); };
    qsizetype at;
    if (forward) {
        // To the start of the next word: past this word, then past the blanks after it.
        at = finder.toNextBoundary();
        while (at > 0 && at < piece.size() && blank(at))
            at = finder.toNextBoundary();
        if (at < 0)
            at = piece.size();
    } else {
        // To the start of this word, or of the one before the blanks before the caret.
        finder.toEnd();
        at = finder.toPreviousBoundary();
        while (at > 0 && blank(at))
            at = finder.toPreviousBoundary();
        if (at < 0)
            at = 0;
    }
    return lineStart + from + int(at);
}

int GridEdit::movedCaret(QKeyEvent *e, bool &select)
{
    const Selection sel = m_model.selection();
    const int caret = sel.caret();
    using enum MoveKind;
    for (const Move &m : kMoves) {
        select = e->matches(m.extend);
        if (!select && !e->matches(m.move))
            continue;
        const RowPlace place = placeOf(caret, m_caretAtRowEnd);
        const int lineStart = m_model.lineStart(place.line);
        const LineGeometry &g = geometry(place.line);
        const int p = caret - lineStart;
        switch (m.kind) {
        case NextChar:
            if (!select && !sel.isEmpty())
                return sel.end;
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
            const int page = std::max(1, viewport()->height() / m_rowHeight);
            const int step = m.kind == NextLine   ? 1
                             : m.kind == PrevLine ? -1
                             : m.kind == NextPage ? page
                                                  : -page;
            if (m_goalX < 0)
                m_goalX = g.x(p) - g.rowLeft(m_wrap ? place.row : 0);
            const int from = displayRow(place);
            const int to = std::clamp(from + step, 0, rowCount() - 1);
            if (m.kind == NextPage || m.kind == PrevPage)
                verticalScrollBar()->setValue(verticalScrollBar()->value() + (to - from));
            const RowPlace target = placeOfRow(to);
            return m_model.lineStart(target.line)
                   + geometry(target.line).positionAt(target.row, m_goalX);
        }
        }
    }
    return -1;
}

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
    const int moved = movedCaret(e, select);
    if (moved >= 0) {
        moveCaret(moved, select, vertical, rowEndKey && m_wrap);
        return;
    }
    const Selection sel = m_model.selection();
    const int length = m_model.length();
    if (e->matches(QKeySequence::SelectAll)) {
        this->select(0, -1);
        return;
    }
    if (key == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) {
        if (!sel.isEmpty()) {
            replace(sel.start, sel.end, QString(), true);
        } else if (sel.start > 0) {
            // One character back: a line break or a surrogate pair whole.
            int from = sel.start - 1;
            {
                const QString text = m_model.text();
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
            const int to = p < g.length() ? lineStart + g.nextStop(p) : sel.start + 2;
            replace(sel.start, std::min(to, length), QString(), true);
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        replace(sel.start, sel.end, QStringLiteral("\r\n"), true);
        return;
    }
    if (typed(e->text()) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        replace(sel.start, sel.end, e->text(), true);
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void GridEdit::inputMethodEvent(QInputMethodEvent *e)
{
    // A commit that would pass the capacity is refused like a typed key; the pre-edit text still
    // follows the input method.
    const Selection sel = m_model.selection();
    const bool refused = !e->commitString().isEmpty() && e->replacementLength() == 0
                         && wouldPassCapacity(e->commitString());
    // Composing over a selection takes the selection away first, as typing would.
    if (!e->preeditString().isEmpty() && e->commitString().isEmpty() && !sel.isEmpty())
        replace(sel.start, sel.end, QString(), true);
    if (!refused && (!e->commitString().isEmpty() || e->replacementLength() > 0)) {
        const int start = std::clamp(sel.start + e->replacementStart(), 0, m_model.length());
        const int end =
            std::clamp(e->replacementLength() > 0 ? start + e->replacementLength() : sel.end, start,
                       m_model.length());
        replace(start, end, e->commitString(), true);
    }
    m_preedit = e->preeditString();
    m_preeditCursor = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute &a : e->attributes()) {
        if (a.type == QInputMethodEvent::Cursor)
            m_preeditCursor = a.start;
    }
    viewport()->update();
    e->accept();
    // Input methods on the desktop report no open or closed state, only the text they compose: a
    // composition is what the status bar's colour shows.
    const bool composing = !m_preedit.isEmpty();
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
    case Qt::ImCursorRectangle:
        return QRectF(caretRect().translated(viewport()->pos()));
    case Qt::ImFont:
        return m_font;
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection: {
        // The caret's line, as much of it as an input method can use.
        const int line = m_model.lineFromOffset(sel.caret());
        const int start = m_model.lineStart(line);
        const int from = std::max(start, sel.caret() - 512);
        const int to = std::min(start + m_model.lineLength(line), sel.caret() + 512);
        if (query == Qt::ImSurroundingText)
            return m_model.text().mid(from, to - from);
        if (query == Qt::ImCurrentSelection)
            return m_model.text().mid(sel.start, sel.end - sel.start);
        const int at = query == Qt::ImCursorPosition ? sel.caret() : sel.anchor();
        return std::clamp(at, from, to) - from;
    }
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void GridEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && rightButtonPastes(e->position().toPoint()))
        return; // consumed: no context menu while pasting on the right button
    if (e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(e);
    // A third click soon after a double-click, where it was: the whole line.
    const QPoint at = e->position().toPoint();
    if (m_doubleClicked.isValid()
        && m_doubleClicked.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (at - m_doubleClickPos).manhattanLength()
               < QGuiApplication::styleHints()->startDragDistance()) {
        m_doubleClicked.invalidate();
        const int line = m_model.lineFromOffset(offsetAt(at));
        const int start = m_model.lineStart(line);
        select(start, start + m_model.lineLength(line));
        emit inputHandled();
        return;
    }
    leftPress(e, false);
    emit inputHandled();
}

void GridEdit::leftPress(QMouseEvent *e, bool pasteOnClick)
{
    m_mouse = MouseState::Pressed;
    if (m_view)
        m_view->startSelectionCheck();
    const Selection before = m_model.selection();
    if (pasteOnClick && m_view && m_view->settings().autoPaste) {
        // Pasted over the selection when the click is inside it, else at the click.
        bool atRowEnd = false;
        const int at = offsetAt(e->position().toPoint(), &atRowEnd);
        if (before.isEmpty() || at < before.start || at > before.end)
            moveCaret(at, false, false, atRowEnd);
        const QString clip = m_view->clipboard().text();
        if (!clip.isEmpty() && !wouldPassCapacity(clip)) {
            const Selection sel = m_model.selection();
            replace(sel.start, sel.end, clip, false);
        }
        m_mouse = MouseState::Idle;
        return;
    }
    if (m_view && m_view->settings().autoCopy)
        m_preClick = {before.start, before.end};
    bool atRowEnd = false;
    const int at = offsetAt(e->position().toPoint(), &atRowEnd);
    moveCaret(at, e->modifiers() & Qt::ShiftModifier, false, atRowEnd);
}

void GridEdit::mouseMoveEvent(QMouseEvent *e)
{
    if (m_mouse == MouseState::Idle || !(e->buttons() & Qt::LeftButton))
        return;
    if (m_view)
        m_view->startSelectionCheck();
    m_mouse = MouseState::Dragging;
    m_dragPos = e->position().toPoint();
    dragTo(m_dragPos);
    // Held outside the text, the drag goes on scrolling the text towards the mouse.
    if (viewport()->rect().contains(m_dragPos))
        m_dragScroll.stop();
    else if (!m_dragScroll.isActive())
        m_dragScroll.start(50, this);
}

void GridEdit::dragTo(const QPoint &pos)
{
    bool atRowEnd = false;
    const int at = offsetAt(pos, &atRowEnd);
    moveCaret(at, true, false, atRowEnd);
}

void GridEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_mouse = MouseState::Idle;
        m_dragScroll.stop();
    }
    emit inputHandled();
}

void GridEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        if (rightButtonPastes(e->position().toPoint()))
            leftPress(e, true);
        emit inputHandled();
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    m_doubleClicked.start();
    m_doubleClickPos = e->position().toPoint();
    const QString text = m_model.text();
    if (text.isEmpty())
        return;
    if (m_view)
        m_view->startSelectionCheck();
    const int p = m_model.selection().end;
    const bool autoCopy = m_view && m_view->settings().autoCopy;
    // With automatic copy, a double-click inside the selection the first click found copies it.
    const TextRange range =
        autoCopy && !m_preClick.isEmpty() && m_preClick.start <= p && p <= m_preClick.end
            ? m_preClick
            : doubleClickWordRange(text, p);
    select(range.start, range.end);
    ensureCaretVisible();
    if (autoCopy && !range.isEmpty()) {
        const QString word = text.mid(range.start, range.end - range.start);
        m_view->clipboard().setText(word);
        if (e->modifiers() & Qt::ControlModifier)
            replace(range.start, range.end, QString(), false);
        else
            m_view->doubleClickCopy = {range.start, range.end};
    }
    emit inputHandled();
}

void GridEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (e->reason() == QContextMenuEvent::Mouse && rightButtonPastes(e->pos()))
        return;
    if (m_view && m_view->settings().unicodeMenu) {
        QMenu *menu = createEditMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        return;
    }
    emit contextMenuWanted(e->globalPos());
}

void GridEdit::wheelEvent(QWheelEvent *e)
{
    QAbstractScrollArea::wheelEvent(e);
    if (m_view)
        m_view->RefreshVisible();
}

void GridEdit::focusInEvent(QFocusEvent *e)
{
    restartBlink();
    QAbstractScrollArea::focusInEvent(e);
    if (m_view)
        m_view->RefreshVisible();
}

void GridEdit::focusOutEvent(QFocusEvent *e)
{
    m_blink.stop();
    m_caretShown = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(e);
}

} // namespace vorlane
