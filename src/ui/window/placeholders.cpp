#include "placeholders.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace vorlane {

QChar placeholderFor(QChar unit)
{
    switch (unit.unicode()) {
    case 0x0000:
    case 0x000A:
    case 0x000D:
    case 0x2028:
    case 0x2029:
        return QChar(0x3000);
    case 0xFDD0: // noncharacters the view keeps for itself
    case 0xFDD1:
        return QChar(0xFFFD);
    default:
        return QChar();
    }
}

QString placeholderLabel(QChar unit)
{
    switch (unit.unicode()) {
    case 0x0000:
        return QStringLiteral("NUL");
    case 0x000A:
        return QStringLiteral("LF");
    case 0x000D:
        return QStringLiteral("CR");
    case 0x2028:
        return QStringLiteral("LS");
    case 0x2029:
        return QStringLiteral("PS");
    default:
        return {};
    }
}

void paintPlaceholderLabel(QPainter &p, const QRect &cell, QChar unit, const QColor &box,
                           const QColor &text)
{
    const QString label = placeholderLabel(unit);
    if (label.isEmpty() || cell.width() < 6 || cell.height() < 6)
        return;
    p.save();
    // A filled box a little inside the cell (two side by side stay apart) with the label in the
    // colour around it: it reads as a sign, not as letters of the text.
    const QRectF area = QRectF(cell).adjusted(1, 2, -1, -2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(box);
    p.drawRoundedRect(area, 2, 2);
    // Any sans-serif face has these letters; bold keeps them legible at a few pixels.
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(6, int(area.height()) - 3));
    const qreal room = area.width() - 2;
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(label) > room * 1.1)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(label);
    p.setFont(font);
    p.setPen(text);
    p.translate(area.center());
    if (width > room && room > 0)
        p.scale(room / width, 1);
    p.drawText(QPointF(-width / 2, metrics.capHeight() / 2), label);
    p.restore();
}

bool hasPlaceholders(QStringView run)
{
    return std::any_of(run.begin(), run.end(), [](QChar c) { return !placeholderFor(c).isNull(); });
}

QString shownText(QStringView run)
{
    QString shown = run.toString();
    for (QChar &c : shown) {
        const QChar p = placeholderFor(c);
        if (!p.isNull())
            c = p;
    }
    return shown;
}

} // namespace vorlane
