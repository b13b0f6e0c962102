/*
 * Values behind three insertion dialogs. Each exposes its fields by name as text, and setField
 * refuses unknown names and malformed values. validate gives a refusal message or an empty string.
 * Flags are written with flagText and read with parseFlag. Only InsertValues reads its string from
 * the settings store and writes it back there.
 */
#include "insertdialogs.h"

#include "core/settingsstore.h"
#include "core/viewsettings.h"
#include "dialogfields.h"
#include "lineinsert.h"

namespace vorlane {

// ---- CSequentialNumberDlg ----

QString SequentialNumberValues::caption()
{
    return QStringLiteral("行頭に連番付加");
}

QString SequentialNumberValues::startLabel()
{
    return QStringLiteral("開始番号");
}

QString SequentialNumberValues::digitsLabel()
{
    return QStringLiteral("最小桁数");
}

QString SequentialNumberValues::zerosText()
{
    return QStringLiteral("桁数まで先頭を0で埋める");
}

QString SequentialNumberValues::hexText()
{
    return QStringLiteral("16進数");
}

QString SequentialNumberValues::lowerText()
{
    return QStringLiteral("小文字");
}

QStringList SequentialNumberValues::fieldNames() const
{
    return {QStringLiteral("start"), QStringLiteral("digits"), QStringLiteral("zeros"),
            QStringLiteral("hex"), QStringLiteral("lower")};
}

QString SequentialNumberValues::field(const QString &name) const
{
    if (name == u"start")
        return startText;
    if (name == u"digits")
        return digitsText;
    if (name == u"zeros")
        return flagText(zeros);
    if (name == u"hex")
        return flagText(hex);
    if (name == u"lower")
        return flagText(lower);
    return {};
}

bool SequentialNumberValues::setField(const QString &name, const QString &value)
{
    // The start text is stored as typed. It is checked only by validate, because its form depends
    // on the hex flag, which may be set later.
    if (name == u"start") {
        startText = value;
    } else if (name == u"digits") {
        // A digits value that is not digits only is refused at once, and the field keeps its old
        // text.
        if (!isDigitsOnly(value))
            return false;
        digitsText = value;
    } else if (name == u"zeros") {
        return parseFlag(value, zeros);
    } else if (name == u"hex") {
        return parseFlag(value, hex);
    } else if (name == u"lower") {
        return parseFlag(value, lower);
    } else {
        return false;
    }
    return true;
}

QString SequentialNumberValues::validate() const
{
    // The start number is checked first, in the base the hex flag chooses. The digit range is
    // reported only once the start is acceptable, so one message shows at a time.
    const QString start = startNumberRefusal(startText, hex);
    return start.isEmpty() ? unsignedRangeRefusal(digitsText, kMinDigits, kMaxDigits) : start;
}

// ---- CInsertDlg ----

InsertValues::InsertValues(const SettingsStore &store)
    : string(readStringSetting(store, "stringIns"))
{}

void InsertValues::accept(SettingsStore &store) const
{
    // The string is written under the same key that the constructor reads back.
    store.writeString(kOptions, QStringLiteral("stringIns"), string);
}

QString InsertValues::caption()
{
    return QStringLiteral("行頭/行末に指定文字付加");
}

QString InsertValues::stringLabel()
{
    return QStringLiteral("付加する文字列");
}

QString InsertValues::positionText(Position p)
{
    return p == LineStart ? QStringLiteral("行の先頭に記入") : QStringLiteral("行の末尾に記入");
}

QStringList InsertValues::fieldNames() const
{
    return {QStringLiteral("string"), QStringLiteral("position")};
}

QString InsertValues::field(const QString &name) const
{
    if (name == u"string")
        return string;
    // The position is written as its enum's integer value, and setField reads it back as a flag.
    if (name == u"position")
        return QString::number(int(position));
    return {};
}

bool InsertValues::setField(const QString &name, const QString &value)
{
    if (name == u"string") {
        string = value;
        return true;
    }
    if (name == u"position") {
        bool end = false;
        if (!parseFlag(value, end))
            return false;
        // A true flag selects the line end and a false one the line start.
        position = end ? LineEnd : LineStart;
        return true;
    }
    return false;
}

QString InsertValues::validate() const
{
    return string.isEmpty() ? QStringLiteral("付加する文字を入力してください") : QString();
}

// ---- CEmptyLinesDlg ----

QString EmptyLinesValues::caption()
{
    return QStringLiteral("空行を追加");
}

QString EmptyLinesValues::countLabel()
{
    return QStringLiteral("追加する空行の数");
}

QStringList EmptyLinesValues::fieldNames() const
{
    return {QStringLiteral("count")};
}

QString EmptyLinesValues::field(const QString &name) const
{
    return name == u"count" ? countText : QString();
}

bool EmptyLinesValues::setField(const QString &name, const QString &value)
{
    // An empty count passes here because isDigitsOnly accepts it, and validate refuses it later.
    if (name != u"count" || !isDigitsOnly(value))
        return false;
    countText = value;
    return true;
}

QString EmptyLinesValues::validate() const
{
    return unsignedRangeRefusal(countText, kMinCount, kMaxCount);
}

} // namespace vorlane
