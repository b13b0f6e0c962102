#pragma once

#include "core/wordrange.h"
#include "keyrouter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <memory>
#include <vector>

namespace vorlane {

class CVorlaneView;
class QtEditSurface;
class ScreenSpan;

// The view's window: the edit field with the mouse and key rules of the notepad in front of the
// widget's own handling (accelerator keys, typed-character keys, Tab block indent, the selection
// watch, word selection on double-click with automatic copy, paste on right double-click).
// Keys reach the window's commands through the KeyRouter it is given; everything else it tells
// the window goes out as signals.
class NoteEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit NoteEdit(KeyRouter &keys, QWidget *parent = nullptr);
    ~NoteEdit() override;

    // The view and the surface over this field, made after it; attached before any input.
    void attach(CVorlaneView &view, QtEditSurface &surface);

    enum class MouseState { Idle, Pressed, Dragging };

    // Painting around the text, for the display layer: `paintBelowText` paints over the cleared
    // background before the text is drawn (highlights, the alarm colour: fill the background
    // yourself), `paintAboveText` after it (the guide line). Both paint on the viewport.
    std::function<void(QPainter &, const QRect &)> paintBelowText;
    std::function<void(QPainter &, const QRect &)> paintAboveText;
    // Room at the left of the text for the line-number strip (0: none).
    // (Set only when it changes: setting the margins lays out the whole text again.)
    void setLeftStrip(int width)
    {
        if (viewportMargins().left() != width)
            setViewportMargins(width, 0, 0, 0);
    }
    // The blocks on screen and where they stand in the viewport, for the display layer.
    QTextBlock topBlock() const { return firstVisibleBlock(); }
    QRectF blockArea(const QTextBlock &block) const
    {
        return blockBoundingGeometry(block).translated(contentOffset());
    }
    // Line `line` of `block` as far as it is on screen, when it is a long row: the text, the
    // highlights and the caret of a long row are drawn from it. Null for a row of usual length.
    const ScreenSpan *screenSpan(const QTextBlock &block, int line) const;
    // Whether the input method is composing text here (preedit text shown, not yet committed).
    bool isComposing() const { return m_composing; }

signals:
    // Input was handled (a key, a click, a committed text): the status bar follows soon.
    void inputHandled();
    // The input method began or ended composing: the status bar's colour follows at once.
    void compositionChanged();
    // The notepad's context menu is asked for at `globalPos`.
    void contextMenuWanted(const QPoint &globalPos);
    // Local files were dropped on the field (sent after the drag has ended).
    void filesDropped(const QStringList &paths);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The widget's painting of the text, except that a long row is drawn from its span.
    void paintText(QPaintEvent *event);
    bool longRowShown() const;

    // Right-button handling is taken over for pasting (autoPaste, outside the line-number band).
    bool rightButtonPastes(const QPoint &pos) const;
    void leftPress(QMouseEvent *event, bool pasteOnClick);
    bool wouldPassCapacity(const QString &typed) const;

    KeyRouter &m_keys;
    CVorlaneView *m_view = nullptr;
    QtEditSurface *m_surface = nullptr;
    MouseState m_mouse = MouseState::Idle;
    TextRange m_preClick;
    bool m_composing = false;
    // What a span was laid out from: the same row of the same text, laid out alike, between the
    // same x.
    struct SpanKey
    {
        int block, line, change, start, length;
        qreal width, height, left, right;
        QFont font;
        bool operator==(const SpanKey &) const = default;
    };
    struct KeptSpan
    {
        SpanKey key;
        std::unique_ptr<ScreenSpan> span;
        int paint; // the last paint that drew it
    };
    // The spans of the long rows of the last paint: a paint that shows the same rows (a caret
    // blink, a selection) draws them again without laying them out.
    mutable std::vector<KeptSpan> m_spans;
    int m_paint = 0;
    int m_change = 0; // counts the changes of the text
};

} // namespace vorlane
