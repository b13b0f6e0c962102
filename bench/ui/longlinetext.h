#pragma once

// The long-line workload: the capacity note written as one line or as ten lines of 100,000 units,
// mixed Japanese and ASCII, with eleven strings (ten keywords and the search string) that start
// every 20-unit piece.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace longlinetext {

inline const char16_t *kSlots[] = {u"apple",  u"日本語",   u"banana", u"東京都",
                                   u"cherry", u"ひらがな", u"delta",  u"漢字",
                                   u"echo",   u"カタカナ", u"foxtrot"};
// What fills each 20-unit piece after its string.
inline constexpr char16_t kFiller[] = u" 表示 text の行 sample 文字列 line ";

// `lines` lines sharing the capacity between them (CR LF between them).
inline QString longLines(int lines)
{
    constexpr int kCapacity = 0xFFFFF;
    const int perLine = (kCapacity - 2 * (lines - 1)) / lines;
    QString text;
    text.reserve(kCapacity);
    for (int l = 0; l < lines; ++l) {
        if (l > 0)
            text += QLatin1String("\r\n");
        QString line;
        line.reserve(perLine + 20);
        for (int k = 0; line.size() < perLine; ++k) {
            const QString slot = QString::fromUtf16(kSlots[k % 11]);
            line += slot;
            line += QStringView(kFiller).first(20 - slot.size());
        }
        line.truncate(perLine);
        text += line;
    }
    return text;
}

// The ten keywords.
inline QStringList keywords()
{
    QStringList out;
    for (int i = 0; i < 10; ++i)
        out.append(QString::fromUtf16(kSlots[i]));
    return out;
}

inline QString searchString()
{
    return QString::fromUtf16(kSlots[10]);
}

} // namespace longlinetext
