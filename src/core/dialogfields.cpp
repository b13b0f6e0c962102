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

} // namespace vorlane
