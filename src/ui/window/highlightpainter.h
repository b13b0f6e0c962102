#pragma once

#include "display/highlightmatch.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace vorlane {

class CVorlaneView;
class GridEdit;
class GridSurface;

// A stored colour (0x00BBGGRR) as a QColor.
QColor bgrColour(int bgr);

// Paints the keyword and search highlights under the text and the guide line over it, from the
// rows on screen, so a match follows the text wherever it is drawn (wrapped or not, scrolled, tabs
// expanded) and a match across a wrap point is painted on both rows.
class HighlightPainter
{
public:
    HighlightPainter(GridEdit &edit, GridSurface &surface, CVorlaneView &view);

    void paintHighlights(QPainter &p, const QRect &dirty) const;
    void paintGuideLine(QPainter &p) const;
    // The guide line's x in the viewport, or -1 when none is drawn.
    int guideLineViewportX() const;

private:
    GridEdit &m_edit;
    GridSurface &m_surface;
    CVorlaneView &m_view;
    mutable MatcherCache m_matchers;
};

} // namespace vorlane
