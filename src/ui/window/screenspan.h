#pragma once

#include <QTextBlock>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace vorlane {

// The part of a long row that is on screen, laid out alone. Every question to a line of the
// widget's layout (an x, a cursor position, drawing it) walks the whole line, so on a line of a
// million units each costs milliseconds; the span answers the same questions for the part on
// screen at the cost of that part. It starts at a cursor position of the row and is laid out from
// the x where that position stands, tab stops included, with the block's formats (the grid's
// letter spacing, the placeholders' colour).
class ScreenSpan
{
public:
    // Rows up to this length are drawn and measured by the widget's layout itself.
    static constexpr int kLongRow = 1024;

    // Line `line` of `block` between layout x `left` and `right`.
    ScreenSpan(const QTextBlock &block, int line, qreal left, qreal right, const QFont &font);

    int from() const { return m_from; }
    int to() const { return m_to; }
    // The layout x of block position `p`, clamped to the span.
    qreal x(int p) const;
    // Draws the span as the block's layout would be drawn at `blockOffset`, with `selections`
    // in block positions, and the cursor at block position `cursor` (-1: none).
    void draw(QPainter &p, const QPointF &blockOffset,
              const QList<QTextLayout::FormatRange> &selections, const QRectF &clip, int cursor,
              int cursorWidth) const;

private:
    int m_from = 0;
    int m_to = 0;
    qreal m_dx = 0; // the row line's x
    std::unique_ptr<QTextLayout> m_layout;
};

} // namespace vorlane
