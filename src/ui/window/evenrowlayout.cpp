#include "evenrowlayout.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace vorlane {

namespace {
// From this length on a block's glyphs stay cached (about 30 bytes a unit).
constexpr int kCacheFrom = 2000;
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
