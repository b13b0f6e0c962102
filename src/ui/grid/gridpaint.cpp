// The grid view's painting: the rows on screen, each laid out only as far as it shows, a piece
// between two tabs at a time, each piece placed at the x its line's geometry gives it.
#include "gridedit.h"
#include "ui/window/cellgrid.h"
#include "ui/window/fontmeasurer.h"
#include "ui/window/placeholders.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace vorlane {

namespace {
constexpr int kMargin = 4;
// Pieces laid out and kept between paints at most.
constexpr size_t kKeptPieces = 1024;

} // namespace

const QTextLayout &GridEdit::pieceLayout(int offset, QStringView units, bool rightToLeft) const
{
    const PieceKey key{offset, int(units.size()), rightToLeft};
    if (auto it = m_pieces.find(key); it != m_pieces.end())
        return *it->second;
    if (m_pieces.size() >= kKeptPieces)
        m_pieces.clear();
    const QString shown = shownText(units);
    QList<QTextLayout::FormatRange> formats;
    // A right-to-left run is shaped whole, as it was measured: no padding to the columns.
    for (const CellGrid::PaddedCluster &c :
         rightToLeft ? QList<CellGrid::PaddedCluster>() : m_grid->paddedClusters(shown)) {
        QTextCharFormat f;
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing(c.room);
        formats.append({int(c.start), int(c.length), f});
    }
    if (hasPlaceholders(units)) {
        QTextCharFormat placeholder;
        placeholder.setForeground(palette().color(QPalette::PlaceholderText));
        for (int i = 0; i < units.size(); ++i) {
            if (!placeholderFor(units[i]).isNull())
                formats.append({i, 1, placeholder});
        }
    }
    auto layout = std::make_unique<QTextLayout>(shown, m_drawFont);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(1e7);
    layout->endLayout();
    return *m_pieces.emplace(key, std::move(layout)).first->second;
}

void GridEdit::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), palette().base());
    if (paintBelowText)
        paintBelowText(p, event->rect());
    const auto composing = preeditLayout();
    const int shift = preeditShift(composing.get());
    const int rows = viewport()->height() / m_rowHeight + 1;
    const int top = topRow();
    for (int i = 0; i < rows && top + i < rowCount(); ++i) {
        const int y = i * m_rowHeight;
        if (y + m_rowHeight <= event->rect().top() || y > event->rect().bottom())
            continue;
        paintRow(p, screenRow(top + i, y), shift);
    }
    if (composing)
        paintPreedit(p, *composing);
    if (paintAboveText)
        paintAboveText(p, event->rect());
}

void GridEdit::drawPiece(QPainter &p, const QTextLayout &layout, QPointF at,
                         const QRect &band) const
{
    p.setPen(palette().color(QPalette::Text));
    if (band.isEmpty()) {
        layout.draw(&p, at);
        return;
    }
    // The layout's own selection would be painted at its line's height, which is taller than a
    // row: over the glyphs of the rows above and below. The band is painted a row high instead.
    p.save();
    p.setClipRegion(QRegion(viewport()->rect()).subtracted(band), Qt::IntersectClip);
    layout.draw(&p, at);
    p.restore();
    p.fillRect(band, palette().highlight());
    p.save();
    p.setClipRect(band, Qt::IntersectClip);
    p.setPen(palette().color(QPalette::HighlightedText));
    layout.draw(&p, at);
    p.restore();
}

void GridEdit::paintRun(QPainter &p, const ScreenRow &row, const LineGeometry::VisualRun &run,
                        int left, int shift) const
{
    const LineGeometry &g = geometry(row.line);
    const int lineStart = m_model.lineStart(row.line);
    const QString text = m_model.text();
    const Selection sel = m_model.selection();
    const int y = row.rect.top();
    const qreal baseline = y + m_ascent;
    const int selFrom = sel.start - lineStart;
    const int selTo = sel.end - lineStart;
    const int from = std::max(row.from - lineStart, run.start);
    const int to = std::min(row.to - lineStart, run.end);
    if (from >= to)
        return;
    if (run.rightToLeft) {
        // Shaped whole (Arabic joined), its logical end at the run's left.
        const int x0 = left + run.left + g.x(run.end);
        const QTextLayout &layout =
            pieceLayout(lineStart + run.start,
                        QStringView(text).sliced(lineStart + run.start, run.end - run.start), true);
        const int a = std::max(selFrom, run.start);
        const int b = std::min(selTo, run.end);
        const QRect band = a < b ? QRect(x0 - g.x(b), y, g.x(b) - g.x(a), m_rowHeight) : QRect();
        drawPiece(p, layout, QPointF(left + run.left, baseline - layout.lineAt(0).ascent()), band);
        return;
    }
    const int cp = sel.caret() - lineStart;
    auto xOf = [&](int u) {
        return left + run.left + g.x(u) - g.x(run.start) + (shift > 0 && u >= cp ? shift : 0);
    };
    for (int piece = from; piece < to;) {
        // A piece ends at a tab, and at the caret while something is being composed there.
        int pieceEnd = piece;
        while (pieceEnd < to && text[lineStart + pieceEnd] != u'\t'
               && !(shift > 0 && pieceEnd == cp && pieceEnd > piece))
            ++pieceEnd;
        if (pieceEnd > piece) {
            const QStringView units = QStringView(text).sliced(lineStart + piece, pieceEnd - piece);
            const QTextLayout &layout = pieceLayout(lineStart + piece, units);
            const int a = std::max(selFrom, piece);
            const int b = std::min(selTo, pieceEnd);
            const QRect band = a < b ? QRect(xOf(a), y, xOf(b) - xOf(a), m_rowHeight) : QRect();
            drawPiece(p, layout, QPointF(xOf(piece), baseline - layout.lineAt(0).ascent()), band);
            const int labelled = hasPlaceholders(units) ? pieceEnd : piece;
            for (int i = piece; i < labelled; ++i) {
                const int u = lineStart + i;
                const bool on = i >= selFrom && i < selTo;
                const QPalette &pal = palette();
                paintPlaceholderLabel(
                    p, QRect(xOf(i), y, xOf(i + 1) - xOf(i), m_rowHeight), text[u],
                    on ? pal.highlightedText().color() : pal.placeholderText().color(),
                    on ? pal.highlight().color() : pal.base().color());
            }
        }
        if (pieceEnd < to && text[lineStart + pieceEnd] == u'\t') {
            // A tab: its room, selected as the characters around it.
            if (pieceEnd >= selFrom && pieceEnd < selTo)
                p.fillRect(QRect(xOf(pieceEnd), y, xOf(pieceEnd + 1) - xOf(pieceEnd), m_rowHeight),
                           palette().highlight());
            piece = pieceEnd + 1;
        } else {
            piece = pieceEnd;
        }
    }
}

void GridEdit::paintRow(QPainter &p, const ScreenRow &row, int shift) const
{
    const LineGeometry &g = geometry(row.line);
    const int lineStart = m_model.lineStart(row.line);
    const int left = kMargin - (m_wrap ? 0 : horizontalScrollBar()->value());
    const Selection sel = m_model.selection();
    const int lineEnd = lineStart + g.length();
    const int caret = sel.caret();
    const bool caretHere =
        caret >= lineStart && caret <= lineEnd && placeOf(caret, m_caretAtRowEnd).row == row.row;
    const int cp = caret - lineStart;
    // What an input method is composing stands at the caret and pushes the rest of the row right.
    if (!caretHere || m_preedit.isEmpty() || g.isBidi())
        shift = 0;
    for (const LineGeometry::VisualRun &run : g.visualRuns(row.row))
        paintRun(p, row, run, left, shift);
    // A selection that goes on past the line's end shows one column of it there.
    const int y = row.rect.top();
    if (row.row == g.rowCount() - 1 && sel.start <= lineEnd && sel.end > lineEnd) {
        const int end = left + g.x(g.length()) - g.rowLeft(row.row) + shift;
        p.fillRect(QRect(end, y, m_measurer->referenceWidth(), m_rowHeight), palette().highlight());
    }
    if (caretHere && m_preedit.isEmpty() && m_caretShown && hasFocus())
        p.fillRect(QRect(left + g.visualX(row.row, cp), y, 1, m_rowHeight), palette().text());
}

} // namespace vorlane
