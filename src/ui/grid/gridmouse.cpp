// The grid view's mouse: clicks, double and triple clicks and their drags by words and lines, the
// drag that scrolls, the middle button's primary selection, right-button paste, context menus,
// and drops (files, text, the view's own selection moved or copied).
#include "gridedit.h"

#include "core/clipboard.h"
#include "core/linebreaks.h"
#include "core/vorlaneview.h"
#include "core/wordrange.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QUrl>
#include <algorithm>

namespace vorlane {

namespace {

constexpr int kLineNumberBand = 50;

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

bool GridEdit::rightButtonPastes(const QPoint &pos) const
{
    if (!m_view)
        return false;
    const ViewSettings &set = m_view->settings();
    return set.autoPaste && !(set.showLineNumber && pos.x() < kLineNumberBand);
}

void GridEdit::dragEnterEvent(QDragEnterEvent *e)
{
    dragMoveEvent(e);
}

void GridEdit::dragMoveEvent(QDragMoveEvent *e)
{
    if (localFiles(e->mimeData()).isEmpty() && !e->mimeData()->hasText())
        return;
    if (m_textDrag.isEmpty()) {
        e->acceptProposedAction();
        return;
    }
    // The view's own selection: moved, or copied while Ctrl is held.
    e->setDropAction((e->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
    e->accept();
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
    const int at = offsetAt(e->position().toPoint());
    if (!m_textDrag.isEmpty()) {
        const bool copy = e->modifiers() & Qt::ControlModifier;
        e->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
        e->accept();
        m_textDropped = true;
        const TextRange from = m_textDrag;
        QMetaObject::invokeMethod(
            this, [this, from, at, copy] { dropText(from, at, copy); }, Qt::QueuedConnection);
        return;
    }
    // Dropped text goes in where it was dropped, every unit as it came.
    e->acceptProposedAction();
    const QString text = e->mimeData()->text();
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

bool GridEdit::dropText(TextRange from, int at, bool copy)
{
    const int length = m_model.length();
    from.start = std::clamp(from.start, 0, length);
    from.end = std::clamp(from.end, from.start, length);
    at = std::clamp(at, 0, length);
    const QString all = m_model.text();
    const QString moved = all.mid(from.start, from.end - from.start);
    if (moved.isEmpty())
        return false;
    if (copy) {
        if (qsizetype(length) + moved.size() > kCapacity)
            return false;
        if (!replace(at, at, moved, false))
            return false;
        select(at, at + int(moved.size()));
        return true;
    }
    if (at >= from.start && at <= from.end)
        return false; // dropped onto itself
    // A move is one step: the span from the text to the drop point is written once.
    const int spanStart = std::min(from.start, at);
    const int spanEnd = std::max(from.end, at);
    const QString between =
        at < from.start ? all.mid(at, from.start - at) : all.mid(from.end, at - from.end);
    const QString span = at < from.start ? moved + between : between + moved;
    if (!replace(spanStart, spanEnd, span, false))
        return false;
    const int movedAt = at < from.start ? at : at - int(moved.size());
    select(movedAt, movedAt + int(moved.size()));
    return true;
}

void GridEdit::startTextDrag()
{
    const Selection sel = m_model.selection();
    auto *mime = new QMimeData;
    mime->setText(m_model.text().mid(sel.start, sel.end - sel.start));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    m_mouse = MouseState::Idle;
    m_textDrag = {sel.start, sel.end};
    m_textDropped = false;
    const Qt::DropAction done = drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    // Moved into another program: the text leaves the note.
    if (done == Qt::MoveAction && !m_textDropped)
        replace(m_textDrag.start, m_textDrag.end, QString(), false);
    m_textDrag = {};
}

void GridEdit::offerPrimary()
{
    // The X11 primary selection follows what the user selected, for a middle click elsewhere.
    QClipboard *clip = QGuiApplication::clipboard();
    const Selection sel = m_model.selection();
    if (sel.isEmpty() || !clip->supportsSelection())
        return;
    clip->setText(m_model.text().mid(sel.start, sel.end - sel.start), QClipboard::Selection);
}

void GridEdit::pastePrimary(const QPoint &pos)
{
    QClipboard *clip = QGuiApplication::clipboard();
    if (!clip->supportsSelection())
        return;
    const QString text = normalizeLineBreaks(clip->text(QClipboard::Selection));
    bool atRowEnd = false;
    const int at = offsetAt(pos, &atRowEnd);
    moveCaret(at, false, false, atRowEnd);
    if (text.isEmpty())
        return;
    if (wouldPassCapacity(text)) {
        if (m_view)
            m_view->reportCapacityExceeded();
        return;
    }
    replace(at, at, text, false);
}

TextRange GridEdit::unitRangeAt(const QPoint &pos) const
{
    const int at = offsetAt(pos);
    if (m_dragUnit == DragUnit::Line) {
        const int line = m_model.lineFromOffset(at);
        const int start = m_model.lineStart(line);
        const int end = start + m_model.lineLength(line);
        return {start, line + 1 < m_model.lineCount() ? end + 2 : end};
    }
    const TextRange word = doubleClickWordRange(m_model.text(), characterEndAt(pos));
    return word.isEmpty() ? TextRange{at, at} : word;
}

void GridEdit::mousePressEvent(QMouseEvent *e)
{
    commitComposition();
    if (e->button() == Qt::RightButton && rightButtonPastes(e->position().toPoint()))
        return; // consumed: no context menu while pasting on the right button
    if (e->button() == Qt::MiddleButton) {
        pastePrimary(e->position().toPoint());
        emit inputHandled();
        return;
    }
    if (e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(e);
    // A third click soon after a double-click, where it was: the whole line with its break.
    const QPoint at = e->position().toPoint();
    if (m_doubleClicked.isValid()
        && m_doubleClicked.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (at - m_doubleClickPos).manhattanLength()
               < QGuiApplication::styleHints()->startDragDistance()) {
        m_doubleClicked.invalidate();
        m_dragUnit = DragUnit::Line;
        m_dragOrigin = unitRangeAt(at);
        m_mouse = MouseState::Pressed;
        select(m_dragOrigin.start, m_dragOrigin.end);
        emit inputHandled();
        return;
    }
    m_dragUnit = DragUnit::Character;
    // A press inside the selection may start dragging it away.
    const Selection sel = m_model.selection();
    const int p = offsetAt(at);
    if (!sel.isEmpty() && p > sel.start && p < sel.end && !(e->modifiers() & Qt::ShiftModifier)) {
        m_mouse = MouseState::OnSelection;
        m_dragPos = at;
        if (m_view && m_view->settings().autoCopy)
            m_preClick = {sel.start, sel.end};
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
    const QPoint pos = e->position().toPoint();
    if (m_mouse == MouseState::OnSelection) {
        if ((pos - m_dragPos).manhattanLength()
            >= QGuiApplication::styleHints()->startDragDistance())
            startTextDrag();
        return;
    }
    if (m_view)
        m_view->startSelectionCheck();
    m_mouse = MouseState::Dragging;
    m_dragPos = pos;
    dragTo(m_dragPos);
    // Held outside the text, the drag goes on scrolling the text towards the mouse.
    if (viewport()->rect().contains(m_dragPos))
        m_dragScroll.stop();
    else if (!m_dragScroll.isActive())
        m_dragScroll.start(50, this);
}

void GridEdit::dragTo(const QPoint &pos)
{
    if (m_dragUnit == DragUnit::Character) {
        bool atRowEnd = false;
        const int at = offsetAt(pos, &atRowEnd);
        moveCaret(at, true, false, atRowEnd);
        return;
    }
    // After a double or triple click: whole words or lines, the first one always kept.
    const TextRange r = unitRangeAt(pos);
    if (r.start < m_dragOrigin.start)
        select(m_dragOrigin.end, r.start);
    else
        select(m_dragOrigin.start, std::max(r.end, m_dragOrigin.end));
    ensureCaretVisible();
}

void GridEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        if (m_mouse == MouseState::OnSelection) {
            // A click inside the selection that dragged nothing: the caret goes there.
            bool atRowEnd = false;
            const int at = offsetAt(e->position().toPoint(), &atRowEnd);
            moveCaret(at, false, false, atRowEnd);
        } else if (m_mouse != MouseState::Idle) {
            offerPrimary();
        }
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
    // Otherwise the word is the one of the character under the pointer (its left half too).
    const TextRange range =
        autoCopy && !m_preClick.isEmpty() && m_preClick.start <= p && p <= m_preClick.end
            ? m_preClick
            : doubleClickWordRange(text, characterEndAt(m_doubleClickPos));
    select(range.start, range.end);
    ensureCaretVisible();
    m_dragUnit = DragUnit::Word;
    m_dragOrigin = range;
    m_mouse = MouseState::Pressed;
    if (autoCopy && !range.isEmpty()) {
        const QString word = text.mid(range.start, range.end - range.start);
        m_view->clipboard().setText(word);
        if (e->modifiers() & Qt::ControlModifier) {
            replace(range.start, range.end, QString(), false);
            m_mouse = MouseState::Idle;
        } else {
            m_view->doubleClickCopy = {range.start, range.end};
        }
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

} // namespace vorlane
