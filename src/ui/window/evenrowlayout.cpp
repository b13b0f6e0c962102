#include "evenrowlayout.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>

namespace vorlane {

namespace {
// From this length on a block's glyphs stay cached (about 30 bytes a unit).
constexpr int kCacheFrom = 2000;

// Whether `layout`'s formats hold the range that turns the shaping off.
bool isUnshaped(const QTextLayout *layout)
{
    const QList<QTextLayout::FormatRange> formats = layout->formats();
    return !formats.isEmpty() && formats.front().format.hasProperty(QTextFormat::FontStyleStrategy);
}

// Turns the shaping of `block` off when it is long, on again when it is no longer: a range
// over the whole block in front of its other formats (the grid's letter spacing).
void shapeByLength(const QTextBlock &block)
{
    QTextLayout *layout = block.layout();
    const bool unshaped = isUnshaped(layout);
    // Some room between the two, so a line about the length is not shaped again at every key.
    const bool want = block.length() > EvenRowLayout::kUnshapedFrom
                      || (unshaped && block.length() > EvenRowLayout::kUnshapedFrom / 2);
    if (want == unshaped)
        return;
    QList<QTextLayout::FormatRange> formats = layout->formats();
    if (want) {
        QTextCharFormat f;
        f.setFontStyleStrategy(QFont::PreferNoShaping);
        // Past any length the block can reach, so a change inside it needs nothing here.
        formats.prepend({0, 1 << 28, f});
    } else {
        formats.removeFirst();
    }
    layout->setFormats(formats);
}
} // namespace

EvenRowLayout::EvenRowLayout(QTextDocument *document, int rowHeight, qreal ascent)
    : QPlainTextDocumentLayout(document), m_rowHeight(std::max(1, rowHeight)), m_ascent(ascent)
{}

QRectF EvenRowLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid())
        return {};
    QTextLayout *layout = block.layout();
    if (block.length() > kCacheFrom && !layout->cacheEnabled())
        layout->setCacheEnabled(true);
    // The base lays the block out when it has no lines yet.
    const QRectF base = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (!block.isVisible())
        return base;
    const int lines = layout->lineCount();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout->lineAt(i);
        const qreal y = qreal(i) * m_rowHeight + m_ascent - line.ascent();
        if (line.y() != y)
            line.setPosition(QPointF(line.x(), y));
    }
    qreal height = qreal(std::max(1, lines)) * m_rowHeight;
    if (!block.next().isValid())
        height += document()->documentMargin();
    return QRectF(0, 0, base.width(), height);
}

void EvenRowLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // Before the base lays the changed blocks out (at once or when next asked). The formats
    // are set inside the document's change notice, where that only widens the changed range.
    const QTextBlock last = document()->findBlock(from + charsAdded);
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        shapeByLength(b);
        if (b == last)
            break;
    }
    // A change inside one long block: its lines go, and it is laid out when next asked, once.
    // (The base lays it out at once, and a new option or width lays it out again after that.)
    const QTextBlock first = document()->findBlock(from);
    const QTextBlock end = document()->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
    if (first == end && first.length() > kUnshapedFrom && first.isVisible()
        && document()->blockCount() == m_blockCount) {
        first.layout()->clearLayout();
        emit update(QRectF(0., -document()->documentMargin(), 1e9, 1e9));
        return;
    }
    m_blockCount = document()->blockCount();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

int EvenRowLayout::rowHeightOf(const QTextDocument *document)
{
    const auto *layout = qobject_cast<const EvenRowLayout *>(document->documentLayout());
    return layout ? layout->rowHeight() : 0;
}

void useEvenRows(QPlainTextEdit *edit, const QFont &font, int rowHeight)
{
    auto *doc = new QTextDocument(edit);
    doc->setDefaultFont(font);
    doc->setDocumentLayout(new EvenRowLayout(doc, rowHeight, QFontMetricsF(font).ascent()));
    edit->setDocument(doc);
}

} // namespace vorlane
