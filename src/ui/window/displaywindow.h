#pragma once

#include "display/visiblerows.h"
#include "highlightpainter.h"
#include "linenumberstrip.h"

#include <QObject>
#include <QPointer>

namespace vorlane {

class CVorlaneView;
class GridEdit;
class GridSurface;

// The display around the edit field: the highlights under the text, the guide line over it, the
// line-number strip beside it and the wrapping, following the view's settings and its display
// state (the window's side of the refresh).
class DisplayWindow : public QObject
{
    Q_OBJECT
public:
    DisplayWindow(GridEdit &edit, GridSurface &surface, CVorlaneView &view);
    ~DisplayWindow() override;

    // Wrapping and the strip as the settings say; the text, the selection and the undo stay.
    void applyLayout();
    // Repaints the text area and the strip.
    void repaint();
    // The rows on screen (the view's refresh reads them).
    ScreenLines screenLines(int capacity) const;

    CLineWnd *strip() const { return m_strip; }
    const HighlightPainter &painter() const { return m_painter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateRowCapacity();

    GridEdit &m_edit;
    GridSurface &m_surface;
    CVorlaneView &m_view;
    HighlightPainter m_painter;
    QPointer<CLineWnd> m_strip;
};

} // namespace vorlane
