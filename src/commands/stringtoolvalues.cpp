/*
 * Holds the same three dialog value types, with table-driven fields. Each type's fields() builds
 * one static table that maps a field name to a member: a text, a flag or a numbered choice.
 * Strings are read from the settings store at construction and written back, with the choices, on
 * accept. refusal gives the message that blocks accepting, and an empty string when the values are
 * acceptable.
 */
#include "stringtoolvalues.h"

#include "core/dialogfields.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"

namespace vorlane {

namespace {

// Shared refusal text for the delete and between dialogs when their required string is empty.
QString missingStringMessage()
{
    return QStringLiteral("指定する文字を入力してください");
}

void writeString(SettingsStore &store, const char *key, const QString &value)
{
    // Strings are stored in the kOptions section, under the same keys the constructors read
    // through readStringSetting.
    store.writeString(kOptions, QString::fromLatin1(key), value);
}

} // namespace

// ---- CConvertDlg ----

ConvertValues::ConvertValues(const SettingsStore &store, const Choices &kept)
    : oldString(readStringSetting(store, "stringOld")),
      newString(readStringSetting(store, "stringNew")),
      choices(kept)
{}

// Persists the two strings and hands the edited choices back. Until this call, the store and the
// caller's choices are untouched, because the constructor only copied them.
void ConvertValues::accept(SettingsStore &store, Choices &kept) const
{
    writeString(store, "stringOld", oldString);
    writeString(store, "stringNew", newString);
    kept = choices;
}

QString ConvertValues::caption()
{
    return QStringLiteral("文字指定一括変換 (削除)");
}

QString ConvertValues::oldLabel()
{
    return QStringLiteral("変換前の文字列");
}

QString ConvertValues::newLabel()
{
    return QStringLiteral("変換後の文字列（空のときは削除）");
}

const FieldTable<ConvertValues> &ConvertValues::fields()
{
    using V = ConvertValues;
    // Built on the first call and shared by every instance. The flag entries reach into the
    // choices member through a second member pointer.
    static const FieldTable<V> table = {
        textField<V>("old", &V::oldString),
        textField<V>("new", &V::newString),
        flagField<V>("matchCase", &V::choices, &Choices::matchCase),
        flagField<V>("separatedOnly", &V::choices, &Choices::separatedOnly),
    };
    return table;
}

QString ConvertValues::refusal() const
{
    // Only the string to find is required; an empty replacement is allowed.
    return oldString.isEmpty() ? QStringLiteral("変更前の文字を入力してください") : QString();
}

// ---- CDeleteDlg ----

DeleteValues::DeleteValues(const SettingsStore &store, const Choices &kept)
    : string1(readStringSetting(store, "stringDel")),
      string2(readStringSetting(store, "stringDel2")),
      choices(kept)
{}

void DeleteValues::accept(SettingsStore &store, Choices &kept) const
{
    writeString(store, "stringDel", string1);
    writeString(store, "stringDel2", string2);
    kept = choices;
}

QString DeleteValues::caption()
{
    return QStringLiteral("文字指定一括行削除");
}

QString DeleteValues::stringLabel()
{
    return QStringLiteral("指定の文字列");
}

QString DeleteValues::string2Label()
{
    return QStringLiteral("OR");
}

QString DeleteValues::positionText(Position p)
{
    switch (p) {
    case AtStart:
        return QStringLiteral("先頭にあるとき行を削除");
    case AtEnd:
        return QStringLiteral("末尾にあるとき行を削除");
    case Anywhere:
        break;
    }
    // Anywhere, and any value outside the cases, falls through to this text.
    return QStringLiteral("どこかに含むとき行を削除");
}

int DeleteValues::positionRadio(Position p)
{
    switch (p) {
    case AtStart:
        return kStartRadio;
    case AtEnd:
        return kEndRadio;
    case Anywhere:
        break;
    }
    // Anything other than AtStart and AtEnd selects the anywhere radio.
    return kAnywhereRadio;
}

QString DeleteValues::invertText()
{
    return QStringLiteral("削除の条件を逆(含まない）にする");
}

const FieldTable<DeleteValues> &DeleteValues::fields()
{
    using V = DeleteValues;
    // position is given three choices, matching the AtStart, AtEnd and Anywhere cases handled
    // above.
    static const FieldTable<V> table = {
        textField<V>("string", &V::string1),
        textField<V>("string2", &V::string2),
        choiceField<V>("position", 3, &V::choices, &Choices::position),
        flagField<V>("invert", &V::choices, &Choices::invert),
        flagField<V>("matchCase", &V::choices, &Choices::matchCase),
        flagField<V>("separatedOnly", &V::choices, &Choices::separatedOnly),
    };
    return table;
}

QString DeleteValues::refusal() const
{
    // The second string is optional.
    return string1.isEmpty() ? missingStringMessage() : QString();
}

// ---- CBetweenTextDlg ----

BetweenTextValues::BetweenTextValues(const SettingsStore &store, const Choices &kept)
    : leading(readStringSetting(store, "stringPrevious")),
      trailing(readStringSetting(store, "stringAfter")),
      choices(kept)
{}

void BetweenTextValues::accept(SettingsStore &store, Choices &kept) const
{
    writeString(store, "stringPrevious", leading);
    writeString(store, "stringAfter", trailing);
    kept = choices;
}

QString BetweenTextValues::caption()
{
    return QStringLiteral("行ごとの指定文字間削除");
}

QString BetweenTextValues::leadingLabel()
{
    return QStringLiteral("前にある文字列");
}

QString BetweenTextValues::trailingLabel()
{
    return QStringLiteral("後ろにある文字列");
}

QString BetweenTextValues::includeText()
{
    return QStringLiteral("前後を含めて削除");
}

const FieldTable<BetweenTextValues> &BetweenTextValues::fields()
{
    using V = BetweenTextValues;
    static const FieldTable<V> table = {
        textField<V>("leading", &V::leading),
        textField<V>("trailing", &V::trailing),
        flagField<V>("include", &V::choices, &Choices::include),
        flagField<V>("matchCase", &V::choices, &Choices::matchCase),
        flagField<V>("separatedOnly", &V::choices, &Choices::separatedOnly),
    };
    return table;
}

QString BetweenTextValues::refusal() const
{
    // Either string alone is enough; only when both are empty are the values refused.
    return leading.isEmpty() && trailing.isEmpty() ? missingStringMessage() : QString();
}

} // namespace vorlane
