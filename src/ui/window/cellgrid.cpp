#include "cellgrid.h"

#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace vorlane {

CellGrid::CellGrid(const QFont &font)
    : m_font(font),
      m_metrics(font),
      m_raw(QRawFont::fromFont(font)),
      m_column(std::max(1, qRound(m_metrics.horizontalAdvance(QLatin1Char('m'))))),
      m_known(std::make_unique<std::array<unsigned char, 0x10000>>())
{
    m_known->fill(0);
}

bool CellGrid::onGrid(QChar unit) const
{
    unsigned char &known = (*m_known)[unit.unicode()];
    if (known == 0) {
        bool on = unit == u'\t';
        if (!on && !unit.isSurrogate() && m_raw.isValid() && m_raw.supportsCharacter(unit)) {
            const QList<quint32> glyphs = m_raw.glyphIndexesForString(QString(unit));
            const QList<QPointF> advances =
                glyphs.isEmpty()
                    ? QList<QPointF>()
                    : m_raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
            const qreal w = advances.isEmpty() ? -1 : advances.first().x();
            on = w >= 0 && std::abs(w / m_column - std::round(w / m_column)) < 1e-3;
        }
        known = on ? 1 : 2;
    }
    return known == 1;
}

qsizetype CellGrid::nextOffGrid(QStringView text, qsizetype from) const
{
    const qsizetype n = text.size();
    while (from < n && onGrid(text[from]))
        ++from;
    return from;
}

QList<CellGrid::PaddedCluster> CellGrid::paddedClusters(QStringView text) const
{
    QList<PaddedCluster> out;
    const qsizetype n = text.size();
    qsizetype i = nextOffGrid(text, 0);
    if (i >= n)
        return out;
    // The cluster boundaries of the whole text are found once, only when something is off.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (i < n) {
        finder.setPosition(i);
        qsizetype start = finder.isAtBoundary() ? i : finder.toPreviousBoundary();
        start = std::max<qsizetype>(0, start);
        finder.setPosition(i);
        qsizetype end = finder.toNextBoundary();
        if (end <= i)
            end = i + 1;
        const qreal room = roomAfter(text.sliced(start, end - start));
        if (room > 0)
            out.append({start, end - start, room});
        i = nextOffGrid(text, end);
    }
    return out;
}

qreal CellGrid::roomAfter(QStringView cluster) const
{
    const QString key = cluster.toString();
    const auto it = m_room.constFind(key);
    if (it != m_room.constEnd())
        return it.value();
    const qreal w = m_metrics.horizontalAdvance(key);
    // A glyph a hair wider than whole columns (rounding of scaled metrics) stays in them.
    const qreal columns = std::ceil(w / m_column - 1.0 / 64);
    const qreal room = std::max<qreal>(0, columns * m_column - w);
    m_room.insert(key, room);
    return room;
}

CellPadding::CellPadding(QTextDocument *document, std::shared_ptr<const CellGrid> grid)
    : QObject(document), m_doc(document), m_grid(std::move(grid))
{
    connect(m_doc, &QTextDocument::contentsChange, this, &CellPadding::onContentsChange);
    onContentsChange(0, 0, m_doc->characterCount());
}

namespace {

// Marks a block whose layout carries padding, so a block that never had any is left alone
// without creating its layout.
class PaddedBlock : public QTextBlockUserData
{
};

} // namespace

void CellPadding::onContentsChange(int position, int, int added)
{
    const int end = position + added;
    QTextBlock b = m_doc->findBlock(position);
    if (!b.isValid())
        return;
    // The blocks' text is read in one piece: a whole-text change covers tens of thousands of
    // blocks, and most of them need nothing.
    const int from = b.position();
    const QTextBlock last = m_doc->findBlock(end);
    const int to =
        last.isValid() ? last.position() + last.length() - 1 : m_doc->characterCount() - 1;
    QTextCursor range(m_doc);
    range.setPosition(from);
    range.setPosition(std::max(from, to), QTextCursor::KeepAnchor);
    const QString text = range.selectedText();
    for (int pos = from; b.isValid() && pos <= end; pos += b.length(), b = b.next()) {
        const qsizetype at = pos - from;
        const qsizetype length = b.length() - 1;
        const QString own = at + length <= text.size() ? QString() : b.text();
        const QStringView blockText =
            own.isNull() ? QStringView(text).sliced(at, length) : QStringView(own);
        const QList<CellGrid::PaddedCluster> padded = m_grid->paddedClusters(blockText);
        const bool had = dynamic_cast<PaddedBlock *>(b.userData()) != nullptr;
        if (padded.isEmpty() && !had)
            continue;
        QList<QTextLayout::FormatRange> ranges;
        ranges.reserve(padded.size());
        for (const CellGrid::PaddedCluster &c : padded) {
            QTextCharFormat f;
            f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            f.setFontLetterSpacing(c.room);
            ranges.append({int(c.start), int(c.length), f});
        }
        b.layout()->setFormats(ranges);
        if (padded.isEmpty())
            b.setUserData(nullptr);
        else if (!had)
            b.setUserData(new PaddedBlock);
        // Inside the document's change notice this only widens the range it lays out again.
        m_doc->markContentsDirty(pos, b.length());
    }
}

} // namespace vorlane
