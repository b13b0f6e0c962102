/*
 * Shared dialog texts and number-field checks. A refusal is a message text, and an empty string
 * means the input is accepted.
 */
#include "dialogfields.h"

namespace vorlane {

QString okButtonText()
{
    return QStringLiteral("実行");
}

QString cancelButtonText()
{
    return QStringLiteral("キャンセル");
}

QString matchCaseText()
{
    return QStringLiteral("大文字・小文字を区別する");
}

QString separatedOnlyText()
{
    return QStringLiteral("前後分離文字列のみ対象");
}

// An empty string passes, so callers must test emptiness on their own, as unsignedRangeRefusal
// does.
bool isDigitsOnly(const QString &value)
{
    for (QChar c : value) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString unsignedRangeRefusal(const QString &text, int min, int max)
{
    if (text.isEmpty() || !isDigitsOnly(text))
        return QStringLiteral("正の整数を入力してください。");
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok); // digits only: fails just on overflow
    // The bounds are compared as unsigned values. Example with [1, 100]: "007" reads as 7 and is
    // accepted, while "0" is refused.
    if (!ok || n < qulonglong(min) || n > qulonglong(max))
        return QStringLiteral("%1 から %2 までの整数を入力してください。").arg(min).arg(max);
    return {};
}

} // namespace vorlane
