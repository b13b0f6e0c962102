/*
 * Gives the fixed texts of the dialog buttons and of the case and separated-words check boxes,
 * each built from a string literal on every call.
 */
#include "dialogfields.h"

namespace vorlane {

QString okButtonText()
{
    return QStringLiteral("OK");
}

QString runButtonText()
{
    return QStringLiteral("実行");
}

QString cancelButtonText()
{
    return QStringLiteral("キャンセル");
}

QString backButtonText()
{
    return QStringLiteral("戻る");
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
