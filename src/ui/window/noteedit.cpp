#include "noteedit.h"

#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/menutree.h"
#include "core/vorlaneview.h"
#include "qteditsurface.h"
#include "screenspan.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QUrl>

namespace vorlane {

namespace {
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
} // namespace

NoteEdit::NoteEdit(KeyRouter &keys, QWidget *parent) : QPlainTextEdit(parent), m_keys(keys)
{
    setObjectName(QStringLiteral("view"));
    setTabChangesFocus(false);
    setCenterOnScroll(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { ++m_change; });
}

void NoteEdit::attach(CVorlaneView &view, QtEditSurface &surface)
{
    m_view = &view;
    m_surface = &surface;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { m_view->rowsMoved(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { m_view->rowsMoved(); });
}

bool NoteEdit::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        // The notepad's keys win over the widget's own bindings (Ctrl+Z, Ctrl+K, Shift+Ins ...);
        // the command's state is brought up to date before the shortcut decides.
        if (m_keys.prepareAccelerator(key)) {
            e->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

void NoteEdit::keyPressEvent(QKeyEvent *e)
{
    CVorlaneView &view = *m_view;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Tab && !(mods & (Qt::ControlModifier | Qt::AltModifier)))
        || (e->key() == Qt::Key_Backtab && !(mods & (Qt::ControlModifier | Qt::AltModifier)))) {
        const bool outdent = e->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (view.BlockIndent(outdent)) {
            emit inputHandled();
            return;
        }
        if (!wouldPassCapacity(QStringLiteral("\t")))
            m_surface->typeText(QStringLiteral("\t"));
        ensureCursorVisible();
        return;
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
            m_keys.dispatch(id);
            return;
        }
    }
    if (m_keys.isAccelerator(e))
        return; // its command is disabled: the key does nothing
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (wouldPassCapacity(QStringLiteral("\r\n")))
            return;
    } else if (!text.isEmpty() && text[0].isPrint() && wouldPassCapacity(text)) {
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
    emit inputHandled();
}

void NoteEdit::inputMethodEvent(QInputMethodEvent *e)
{
    // A commit that would pass the capacity is refused like a typed key; the pre-edit text still
    // follows the input method.
    const bool refused = !e->commitString().isEmpty() && e->replacementLength() == 0
                         && wouldPassCapacity(e->commitString());
    {
        QtEditSurface::InputMethodScope scope(*m_surface);
        if (refused) {
            QInputMethodEvent rest(e->preeditString(), e->attributes());
            QPlainTextEdit::inputMethodEvent(&rest);
        } else {
            QPlainTextEdit::inputMethodEvent(e);
        }
    }
    // Input methods on the desktop (ibus, fcitx) report no open or closed state through Qt, only
    // the text they compose: a composition is what the status bar's colour shows.
    const bool composing = !e->preeditString().isEmpty();
    if (composing != m_composing) {
        m_composing = composing;
        emit compositionChanged();
    } else if (!refused && !e->commitString().isEmpty()) {
        emit inputHandled();
    }
}

bool NoteEdit::wouldPassCapacity(const QString &typed) const
{
    const EditSurface &s = *m_surface;
    const Selection sel = s.selection();
    return qsizetype(s.length()) - (sel.end - sel.start) + typed.size() > kCapacity;
}

bool NoteEdit::rightButtonPastes(const QPoint &pos) const
{
    const ViewSettings &set = m_view->settings();
    return set.autoPaste && !(set.showLineNumber && pos.x() < kLineNumberBand);
}

void NoteEdit::leftPress(QMouseEvent *e, bool pasteOnClick)
{
    CVorlaneView &view = *m_view;
    EditSurface &s = *m_surface;
    m_mouse = MouseState::Pressed;
    view.startSelectionCheck();
    if (pasteOnClick && view.settings().autoPaste) {
        const Selection before = s.selection();
        QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->globalPosition(),
                          Qt::LeftButton, Qt::LeftButton, e->modifiers());
        QPlainTextEdit::mousePressEvent(&press);
        const Selection now = s.selection();
        if (before.start < before.end && now.isEmpty() && now.start >= before.start
            && now.start <= before.end)
            s.setSelection(before.start, before.end);
        const QString clip = view.clipboard().text();
        if (!clip.isEmpty())
            s.replaceSelection(clip);
        m_mouse = MouseState::Idle;
        return;
    }
    if (view.settings().autoCopy) {
        const Selection sel = s.selection();
        m_preClick = {sel.start, sel.end};
    }
    QPlainTextEdit::mousePressEvent(e);
}

void NoteEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && rightButtonPastes(e->position().toPoint()))
        return; // consumed: no context menu while autoPaste is on
    if (e->button() == Qt::LeftButton) {
        leftPress(e, false);
        emit inputHandled();
        return;
    }
    QPlainTextEdit::mousePressEvent(e);
}

void NoteEdit::mouseMoveEvent(QMouseEvent *e)
{
    if (m_mouse != MouseState::Idle) {
        m_view->startSelectionCheck();
        if (m_mouse == MouseState::Pressed)
            m_mouse = MouseState::Dragging;
    }
    QPlainTextEdit::mouseMoveEvent(e);
}

void NoteEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && rightButtonPastes(e->position().toPoint())) {
        QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->globalPosition(),
                            Qt::LeftButton, Qt::NoButton, e->modifiers());
        QPlainTextEdit::mouseReleaseEvent(&release);
        return;
    }
    if (e->button() == Qt::LeftButton) {
        if (m_mouse == MouseState::Dragging)
            viewport()->update();
        m_mouse = MouseState::Idle;
    }
    QPlainTextEdit::mouseReleaseEvent(e);
    emit inputHandled();
}

void NoteEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        if (rightButtonPastes(e->position().toPoint()))
            leftPress(e, true);
        emit inputHandled();
        return;
    }
    if (e->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(e);
        return;
    }
    CVorlaneView &view = *m_view;
    EditSurface &s = *m_surface;
    view.startSelectionCheck();
    const QString text = s.text();
    if (text.isEmpty())
        return;
    const int p = s.selection().end;
    const bool autoCopy = view.settings().autoCopy;
    TextRange range;
    if (autoCopy && !m_preClick.isEmpty() && m_preClick.start <= p && p <= m_preClick.end)
        range = m_preClick;
    else
        range = doubleClickWordRange(text, p);
    s.setSelection(range.start, range.end);
    s.scrollCaret();
    if (autoCopy && !range.isEmpty()) {
        if (e->modifiers() & Qt::ControlModifier) {
            view.clipboard().setText(text.mid(range.start, range.end - range.start));
            s.replaceSelection(QString());
        } else {
            view.doubleClickCopy = {range.start, range.end};
            view.clipboard().setText(text.mid(range.start, range.end - range.start));
        }
    }
    emit inputHandled();
}

void NoteEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (e->reason() == QContextMenuEvent::Mouse && rightButtonPastes(e->pos()))
        return;
    if (m_view->settings().unicodeMenu) {
        QPlainTextEdit::contextMenuEvent(e);
        return;
    }
    emit contextMenuWanted(e->globalPos());
}

void NoteEdit::wheelEvent(QWheelEvent *e)
{
    QPlainTextEdit::wheelEvent(e);
    m_view->RefreshVisible();
}

void NoteEdit::focusInEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusInEvent(e);
    m_view->RefreshVisible();
}

void NoteEdit::paintEvent(QPaintEvent *e)
{
    ++m_paint;
    if (paintBelowText) {
        // The widget then draws only the text over what was painted here.
        viewport()->setAutoFillBackground(false);
        QPainter p(viewport());
        p.fillRect(e->rect(), palette().color(QPalette::Base));
        paintBelowText(p, e->rect());
    }
    paintText(e);
    if (paintAboveText) {
        QPainter p(viewport());
        paintAboveText(p, e->rect());
    }
    std::erase_if(m_spans, [this](const KeptSpan &k) { return k.paint != m_paint; });
}

void NoteEdit::resizeEvent(QResizeEvent *e)
{
    // Unwrapped, a row does not depend on the width: the widget would still lay every line out
    // again for a new width (a scroll bar coming or going, the window resized), which on a long
    // line costs a third of a second. Only the text's width is taken from the layout's width,
    // as the larger of the two: while a line is wider than the viewport before and after, the
    // layout keeps its width. Turning the wrapping on gives the layout the width anew.
    const qreal widest = document()->documentLayout()->documentSize().width();
    if (lineWrapMode() == NoWrap && e->oldSize().width() != e->size().width()
        && widest > std::max(e->oldSize().width(), e->size().width())) {
        QResizeEvent sameWidth(e->size(), QSize(e->size().width(), e->oldSize().height()));
        QPlainTextEdit::resizeEvent(&sameWidth);
        return;
    }
    QPlainTextEdit::resizeEvent(e);
}

void NoteEdit::insertFromMimeData(const QMimeData *source)
{
    // Drops and the widget's own paste go through the surface, so every unit arrives unchanged.
    // A drop runs inside the widget's own edit block: insert once that block has ended.
    if (!source || !source->hasText())
        return;
    const QString text = source->text();
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (wouldPassCapacity(text))
                m_view->reportCapacityExceeded(); // say why nothing was pasted
            else
                m_surface->typeText(text);
        },
        Qt::QueuedConnection);
}

namespace {

// The local files of a drop or a paste, in the order given.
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

bool NoteEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void NoteEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void NoteEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void NoteEdit::dropEvent(QDropEvent *event)
{
    // Dropped files are not opened: their information lines go in at the caret's line, which the
    // drop point does not move. Queued, so the drag source is released before a dialog shows.
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, files] { emit filesDropped(files); }, Qt::QueuedConnection);
}

} // namespace vorlane
