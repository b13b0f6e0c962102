#include "nspacevalues.h"

namespace vorlane {

QString NSpaceValues::caption()
{
    return QStringLiteral("N個目のスペース・タブ以降(前)を削除");
}

QString NSpaceValues::countLabel()
{
    return QStringLiteral("個目のスペース・タブ");
}

QString NSpaceValues::directionLabel(Direction d)
{
    return d == DeleteAfter ? QStringLiteral("以降を削除") : QStringLiteral("以前を削除");
}

QString NSpaceValues::okText()
{
    return QStringLiteral("実行");
}

QString NSpaceValues::cancelText()
{
    return QStringLiteral("キャンセル");
}

QStringList NSpaceValues::fieldNames() const
{
    return {QStringLiteral("count"), QStringLiteral("direction")};
}

QString NSpaceValues::field(const QString &name) const
{
    if (name == u"count")
        return countText;
    if (name == u"direction")
        return QString::number(int(direction));
    return {};
}

bool NSpaceValues::setField(const QString &name, const QString &value)
{
    if (name == u"count") {
        for (QChar c : value) {
            if (c < u'0' || c > u'9')
                return false;
        }
        countText = value;
        return true;
    }
    if (name == u"direction") {
        if (value == u"0")
            direction = DeleteAfter;
        else if (value == u"1")
            direction = DeleteBefore;
        else
            return false;
        return true;
    }
    return false;
}

QString NSpaceValues::validate() const
{
    if (countText.isEmpty())
        return QStringLiteral("正の整数を入力してください。");
    bool ok = false;
    const qulonglong n = countText.toULongLong(&ok); // digits only: fails just on overflow
    if (!ok || n < qulonglong(kMinCount) || n > qulonglong(kMaxCount))
        return QStringLiteral("%1 から %2 までの整数を入力してください。")
            .arg(kMinCount)
            .arg(kMaxCount);
    return {};
}

} // namespace vorlane
