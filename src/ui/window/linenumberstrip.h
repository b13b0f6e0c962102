#pragma once

#include "display/visiblerows.h"

#include <QStringList>
#include <QWidget>

namespace vorlane {

class CVorlaneView;
class GridEdit;
class GridSurface;

// The line-number strip CLineWnd beside the text: the number of each logical line on the row
// where it starts (none on the rows a wrapped line continues on, none on a row cut off at the
// bottom), in the strip colour; a click selects the line under it, Shift+click and the right
// button extend the selection to it, a drag selects whole lines.
class CLineWnd : public QWidget
{
    Q_OBJECT
public:
    CLineWnd(GridEdit &edit, GridSurface &surface, CVorlaneView &view);

    // Beside the edit's text area, as tall as it.
    void place();
    // The numbers of the last paint, one entry per row on screen (empty on a continuation row).
    const QStringList &shownTexts() const { return m_shown; }
    // The strip row at a y of the strip, or -1 below the last row.
    int rowAt(int y) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    GridEdit &m_edit;
    GridSurface &m_surface;
    CVorlaneView &m_view;
    LineFeedCounter m_lineFeeds;
    QStringList m_shown;
    int m_firstLine = 0; // first visible line at the last paint
    int m_lastRow = -1;  // row of the last click or drag
    static constexpr int kTextLeft = 5;
};

} // namespace vorlane
