/*
 * Supplies the dialog texts, field tables and checks for the three line insertion dialogs. Each
 * fields() table is built once, as a function-local static, and binds a field name to a member,
 * with its range for numbers or its count for choices. SequentialNumberValues checks its start
 * text before the generic checks of DescribedValues. InsertValues reads its string from the
 * profile key "stringIns" when constructed and writes the same key in accept().
 */
#include "lineinsertvalues.h"

#include "core/dialogfields.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"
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

const FieldTable<SequentialNumberValues> &SequentialNumberValues::fields()
{
    using V = SequentialNumberValues;
    // Built once on first use; the digit count is bounded by kMinDigits and kMaxDigits, so
    // digits() later reads a value in that range once validation passed.
    static const FieldTable<V> table = {
        textField<V>("start", &V::startText),
        numberField<V>("digits", kMinDigits, kMaxDigits, &V::digitsText),
        flagField<V>("zeros", &V::zeros),
        flagField<V>("hex", &V::hex),
        flagField<V>("lower", &V::lower),
    };
    return table;
}

QString SequentialNumberValues::validate() const
{
    // The start refusal wins: a start "abc" with a digit count "20" reports only the start, and
    // the inherited check runs only once the start text is accepted.
    const QString start = startNumberRefusal(startText, hex);
    return start.isEmpty() ? DescribedValues::validate() : start;
}

// ---- CInsertDlg ----

InsertValues::InsertValues(const SettingsStore &store)
    : string(readStringSetting(store, "stringIns"))
{}

void InsertValues::accept(SettingsStore &store) const
{
    // The same key the constructor reads, so the next InsertValues opens with this string.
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

const FieldTable<InsertValues> &InsertValues::fields()
{
    using V = InsertValues;
    // The choice count of 2 matches the two Position values, LineStart 0 and LineEnd 1.
    static const FieldTable<V> table = {
        textField<V>("string", &V::string),
        choiceField<V>("position", 2, &V::position),
    };
    return table;
}

QString InsertValues::refusal() const
{
    // Only an empty string is refused; any other string, blanks included, passes.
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

const FieldTable<EmptyLinesValues> &EmptyLinesValues::fields()
{
    using V = EmptyLinesValues;
    // count() reads this text, so it lies in kMinCount to kMaxCount only after validation.
    static const FieldTable<V> table = {
        numberField<V>("count", kMinCount, kMaxCount, &V::countText),
    };
    return table;
}

} // namespace vorlane
