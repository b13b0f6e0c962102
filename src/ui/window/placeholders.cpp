#include "placeholders.h"

#include <algorithm>

namespace vorlane {

QChar placeholderFor(QChar unit)
{
    switch (unit.unicode()) {
    case 0x0000:
        return QChar(0x2400); // ␀
    case 0x000A:
        return QChar(0x240A); // ␊
    case 0x000D:
        return QChar(0x240D); // ␍
    case 0x2028:
        return QChar(0x2424); // ␤
    case 0x2029:
        return QChar(0x204B); // ⁋
    case 0xFDD0:              // the document's own frame markers
    case 0xFDD1:
        return QChar(0xFFFD);
    default:
        return QChar();
    }
}

bool isPlaceholderGlyph(QChar c)
{
    switch (c.unicode()) {
    case 0x2400:
    case 0x240A:
    case 0x240D:
    case 0x2424:
    case 0x204B:
    case 0xFFFD:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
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
