// What an input method composes, shown at the caret as the toolkit's edit fields show it: with the
// input method's own formats (the clause being converted stands out), wrapped at the view's width
// while wrapping is on, the caret inside it kept on screen.
#include "gridedit.h"
#include "ui/window/fontmeasurer.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QtMath>

namespace vorlane {

namespace {
constexpr int kMargin = 4;
} // namespace

void GridEdit::takePreedit(const QInputMethodEvent &e)
{
    m_preedit = e.preeditString();
    m_preeditCursor = int(m_preedit.size());
    m_preeditFormats.clear();
    for (const QInputMethodEvent::Attribute &a : e.attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = std::clamp(a.start, 0, int(m_preedit.size()));
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat f = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (f.isValid() && a.length > 0)
                m_preeditFormats.append({a.start, a.length, f});
        }
    }
    m_preeditWidth =
        m_preedit.isEmpty() ? 0 : qCeil(QFontMetricsF(m_font).horizontalAdvance(m_preedit));
    updateScrollRanges();
    ensureCaretVisible();
}

std::unique_ptr<QTextLayout> GridEdit::preeditLayout() const
{
    if (m_preedit.isEmpty())
        return nullptr;
    auto layout = std::make_unique<QTextLayout>(m_preedit, m_font);
    // Backgrounds are painted a row high by the view itself, not the layout's line high.
    QList<QTextLayout::FormatRange> formats = m_preeditFormats;
    for (QTextLayout::FormatRange &f : formats)
        f.format.clearBackground();
    layout->setFormats(formats);
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WrapAnywhere : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    const QRect caret = caretRectAt(m_model.selection().caret());
    const int right = kMargin + wrapWidth();
    int x = caret.x();
    int y = caret.y();
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        if (m_wrap) {
            // Too little room left in the caret's row: the composition starts on the next one.
            if (right - x < 2 * m_measurer->referenceWidth() && x > kMargin) {
                x = kMargin;
                y += m_rowHeight;
            }
            line.setLineWidth(std::max(1, right - x));
        } else {
            line.setLineWidth(1e7);
        }
        line.setPosition(QPointF(x, y + m_ascent - line.ascent()));
        x = kMargin;
        y += m_rowHeight;
    }
    layout->endLayout();
    return layout;
}

int GridEdit::preeditRowTop(const QTextLine &line) const
{
    return qRound(line.y() + line.ascent()) - m_ascent;
}

QRect GridEdit::preeditCaretRect(const QTextLayout &layout) const
{
    const QTextLine line = layout.lineForTextPosition(m_preeditCursor);
    if (!line.isValid())
        return caretRect();
    return QRect(qRound(line.cursorToX(m_preeditCursor)), preeditRowTop(line), 1, m_rowHeight);
}

int GridEdit::preeditShift(const QTextLayout *layout) const
{
    // The rest of the caret's row moves right to make room for the composition's first row.
    if (!layout || layout->lineCount() == 0)
        return 0;
    const QTextLine first = layout->lineAt(0);
    if (preeditRowTop(first) != caretRect().y())
        return 0;
    return qCeil(first.naturalTextWidth());
}

void GridEdit::paintPreedit(QPainter &p, const QTextLayout &layout) const
{
    const QRect caret = caretRect();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int top = preeditRowTop(line);
        // The rows a wrapped composition reaches are its own while it lasts.
        if (top != caret.y())
            p.fillRect(QRect(0, top, viewport()->width(), m_rowHeight), palette().base());
        const int lineStart = line.textStart();
        const int lineEnd = lineStart + line.textLength();
        for (const QTextLayout::FormatRange &f : m_preeditFormats) {
            if (!f.format.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            const int a = std::max(f.start, lineStart);
            const int b = std::min(f.start + f.length, lineEnd);
            if (a >= b)
                continue;
            const int x1 = qRound(line.cursorToX(a));
            const int x2 = qRound(line.cursorToX(b));
            p.fillRect(QRect(std::min(x1, x2), top, std::abs(x2 - x1), m_rowHeight),
                       f.format.background());
        }
        if (m_preeditFormats.isEmpty()) {
            // No formats from the input method: the whole composition underlined.
            p.setPen(palette().color(QPalette::Text));
            const int x = qRound(line.x());
            p.drawLine(x, top + m_rowHeight - 1, x + qCeil(line.naturalTextWidth()),
                       top + m_rowHeight - 1);
        }
    }
    p.setPen(palette().color(QPalette::Text));
    layout.draw(&p, QPointF(0, 0));
    if (m_caretShown && hasFocus())
        p.fillRect(preeditCaretRect(layout), palette().text());
}

void GridEdit::commitComposition()
{
    if (!m_composing)
        return;
    // The input method commits what it composes; one that does not (or none at all) leaves the
    // text the user saw, which the view keeps.
    QGuiApplication::inputMethod()->commit();
    if (!m_composing)
        return;
    QInputMethodEvent keep;
    keep.setCommitString(m_preedit);
    inputMethodEvent(&keep);
    QGuiApplication::inputMethod()->reset();
}

} // namespace vorlane
