/*
 * Exposes GridEdit to accessibility clients as an editable multi-line text through Qt's text and
 * editable-text interfaces. Reads come from the edit's model (text, length, selection), while
 * every change goes through the edit's select and replace, so the widget repaints, scrolls and
 * emits its signals as for user input. The factory function answers only for widgets whose class
 * is vorlane::GridEdit.
 */
#include "gridaccessible.h"

#include "gridedit.h"

#include <QAccessibleWidget>

namespace vorlane {

namespace {

class GridEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit GridEditAccessible(GridEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    // Clients ask for the text interfaces by type; other types fall back to the widget's own.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(int start, int end) const override
    {
        // Offsets are clamped into the text, and the end to at least the start: on ten units, (-3,
        // 50) gives the whole text and (7, 2) an empty one.
        start = std::clamp(start, 0, characterCount());
        end = std::clamp(end, start, characterCount());
        return model().text().mid(start, end - start);
    }
    int characterCount() const override { return model().length(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? model().text() : QAccessibleWidget::text(t);
    }

    // The caret and the selection (one at most).
    int cursorPosition() const override { return model().selection().caret(); }
    void setCursorPosition(int position) override { edit()->select(position, position); }
    int selectionCount() const override { return model().selection().isEmpty() ? 0 : 1; }
    void selection(int index, int *start, int *end) const override
    {
        // Only index 0 names a selection; any other index, or no selection, reports 0..0.
        const Selection s = model().selection();
        *start = index == 0 && !s.isEmpty() ? s.start : 0;
        *end = index == 0 && !s.isEmpty() ? s.end : 0;
    }
    void addSelection(int start, int end) override { edit()->select(start, end); }
    void removeSelection(int) override
    {
        // Removing the selection collapses it onto the caret.
        const int caret = cursorPosition();
        edit()->select(caret, caret);
    }
    void setSelection(int, int start, int end) override { edit()->select(start, end); }

    // Where characters stand on the screen.
    QRect characterRect(int offset) const override
    {
        const QRect r = edit()->caretRectAt(offset);
        const QRect next = edit()->caretRectAt(offset + 1);
        // The character's width is the step to the next caret on the same row; at a row's end,
        // where the next caret wraps below, it is 1 pixel.
        const int width = next.top() == r.top() ? std::max(1, next.left() - r.left()) : 1;
        return QRect(edit()->viewport()->mapToGlobal(r.topLeft()), QSize(width, r.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->offsetAt(edit()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override
    {
        edit()->select(start, start);
        edit()->ensureCaretVisible();
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        // No text attributes: the run reported is empty at the offset.
        return QString();
    }

    // Editing, as one step each.
    void deleteText(int start, int end) override { edit()->replace(start, end, {}, false); }
    void insertText(int offset, const QString &text) override
    {
        // Passing false uses the model's plain replace rather than its typing path.
        edit()->replace(offset, offset, text, false);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        edit()->replace(start, end, text, false);
    }

private:
    GridEdit *edit() const { return static_cast<GridEdit *>(widget()); }
    const MemoryEditSurface &model() const { return edit()->model(); }
};

} // namespace

QAccessibleInterface *gridEditAccessible(const QString &className, QObject *object)
{
    // Returning null lets Qt try its other factories and built-in interfaces.
    if (className == QLatin1String("vorlane::GridEdit") && object && object->isWidgetType())
        return new GridEditAccessible(static_cast<GridEdit *>(object));
    return nullptr;
}

} // namespace vorlane
