/*
 * Adapts the grid view to the edit-surface interface: text, length, loading and undo go straight
 * to the view's model, while selection changes, replacements, caret scrolling and all line
 * questions go through the view, whose display rows serve as lines. The object is parented to the
 * view and relays each textChanged from it through notifyChanged.
 */
#include "gridsurface.h"

#include "gridedit.h"

namespace vorlane {

GridSurface::GridSurface(GridEdit *edit) : QObject(edit), m_edit(edit)
{
    connect(edit, &GridEdit::textChanged, this, [this] { notifyChanged(); });
}

QString GridSurface::text() const
{
    return m_edit->model().text();
}

int GridSurface::length() const
{
    return m_edit->model().length();
}

bool GridSurface::load(const QString &text)
{
    return m_edit->model().load(text);
}

Selection GridSurface::selection() const
{
    return m_edit->model().selection();
}

void GridSurface::setSelection(int anchor, int caret)
{
    m_edit->select(anchor, caret);
}

void GridSurface::scrollCaret()
{
    m_edit->ensureCaretVisible();
}

bool GridSurface::replaceSelection(const QString &text)
{
    // Both replace the current selection's [start, end); they differ only in the flag handed to
    // replace, false here and true in typeText.
    const Selection sel = selection();
    return m_edit->replace(sel.start, sel.end, text, false);
}

bool GridSurface::typeText(const QString &text)
{
    const Selection sel = selection();
    return m_edit->replace(sel.start, sel.end, text, true);
}

bool GridSurface::undo()
{
    return m_edit->model().undo();
}

void GridSurface::forgetUndo()
{
    m_edit->model().forgetUndo();
}

bool GridSurface::canUndo() const
{
    return m_edit->model().canUndo();
}

int GridSurface::lineCount() const
{
    return m_edit->rowCount();
}

int GridSurface::lineStart(int line) const
{
    // A negative line asks for the row that holds the caret.
    if (line < 0)
        line = m_edit->rowOfOffset(selection().caret());
    return m_edit->rowStartOffset(line);
}

int GridSurface::lineLength(int line) const
{
    return m_edit->rowLength(line);
}

int GridSurface::lineFromOffset(int offset) const
{
    // A negative offset asks for the row of the selection's start, not of its caret.
    return m_edit->rowOfOffset(offset < 0 ? selection().start : offset);
}

int GridSurface::firstVisibleLine() const
{
    return m_edit->topRow();
}

void GridSurface::scrollLines(int count)
{
    m_edit->scrollRows(count);
}

} // namespace vorlane
