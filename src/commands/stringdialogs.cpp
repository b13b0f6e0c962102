/*
 * Holds the values behind three string dialogs: batch convert, batch line delete and delete
 * between strings. Each type reads two strings from the settings store at construction and copies
 * the choices its caller remembers. Its fields are read and written by name through fieldNames,
 * field and setField, and it checks itself in validate. On accept it writes both strings back to
 * the store and hands its choices back to the caller. Captions and labels are fixed texts for the
 * dialog layout.
 */
#include "stringdialogs.h"

#include "core/settingsstore.h"
#include "core/viewsettings.h"
#include "dialogfields.h"

namespace vorlane {

namespace {

// Field names for the two flags that all three dialogs share; fieldNames, field and setField must
// use the same spelling.
const QString kMatchCase = QStringLiteral("matchCase");
const QString kSeparatedOnly = QStringLiteral("separatedOnly");

// The refusal text the delete and between dialogs return when their required string is empty.
QString missingStringMessage()
{
    return QStringLiteral("指定する文字を入力してください");
}

// Every string goes into the kOptions section under the key given as Latin-1 text; the
// constructors read the same keys back through readStringSetting.
void writeString(SettingsStore &store, const char *key, const QString &value)
{
    store.writeString(kOptions, QString::fromLatin1(key), value);
}

} // namespace

// ---- CConvertDlg ----

ConvertValues::ConvertValues(const SettingsStore &store, const Choices &kept)
    : oldString(readStringSetting(store, "stringOld")),
      newString(readStringSetting(store, "stringNew")), choices(kept)
{
}

// Persists the values: the strings go to the store and the edited choices replace the caller's.
// Until this is called, both keep their old values, because the constructor only copied them.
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

// The names listed here are the only ones that field and setField respond to.
QStringList ConvertValues::fieldNames() const
{
    return {QStringLiteral("old"), QStringLiteral("new"), kMatchCase, kSeparatedOnly};
}

QString ConvertValues::field(const QString &name) const
{
    if (name == u"old")
        return oldString;
    if (name == u"new")
        return newString;
    // A flag is shown as text through flagText and read back through parseFlag.
    if (name == kMatchCase)
        return flagText(choices.matchCase);
    if (name == kSeparatedOnly)
        return flagText(choices.separatedOnly);
    // An unknown name yields an empty string instead of failing.
    return {};
}

// A text field takes any value, including an empty one. A flag field returns whatever parseFlag
// reports. An unknown name returns false and changes nothing.
bool ConvertValues::setField(const QString &name, const QString &value)
{
    if (name == u"old")
        oldString = value;
    else if (name == u"new")
        newString = value;
    else if (name == kMatchCase)
        return parseFlag(value, choices.matchCase);
    else if (name == kSeparatedOnly)
        return parseFlag(value, choices.separatedOnly);
    else
        return false;
    return true;
}

// An empty result accepts the values; only the string to find is required, and the replacement may
// be empty.
QString ConvertValues::validate() const
{
    return oldString.isEmpty() ? QStringLiteral("変更前の文字を入力してください") : QString();
}

// ---- CDeleteDlg ----

DeleteValues::DeleteValues(const SettingsStore &store, const Choices &kept)
    : string1(readStringSetting(store, "stringDel")),
      string2(readStringSetting(store, "stringDel2")), choices(kept)
{
}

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

// Anywhere, and any value outside the three cases, falls through to the last text.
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
    return QStringLiteral("どこかに含むとき行を削除");
}

// Maps a position to the id of its radio button, with the same fallback to the anywhere button.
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
    return kAnywhereRadio;
}

QString DeleteValues::invertText()
{
    return QStringLiteral("削除の条件を逆(含まない）にする");
}

QStringList DeleteValues::fieldNames() const
{
    return {QStringLiteral("string"),
            QStringLiteral("string2"),
            QStringLiteral("position"),
            QStringLiteral("invert"),
            kMatchCase,
            kSeparatedOnly};
}

QString DeleteValues::field(const QString &name) const
{
    if (name == u"string")
        return string1;
    if (name == u"string2")
        return string2;
    // The position is shown as its integer value, which is 0, 1 or 2 when set through setField.
    if (name == u"position")
        return QString::number(int(choices.position));
    if (name == u"invert")
        return flagText(choices.invert);
    if (name == kMatchCase)
        return flagText(choices.matchCase);
    if (name == kSeparatedOnly)
        return flagText(choices.separatedOnly);
    return {};
}

bool DeleteValues::setField(const QString &name, const QString &value)
{
    if (name == u"string") {
        string1 = value;
    } else if (name == u"string2") {
        string2 = value;
    } else if (name == u"position") {
        // Only the exact texts 0, 1 and 2 pass, so toInt never yields a value outside Position;
        // "3", " 1" or "01" are refused and leave the choice unchanged.
        if (value != u"0" && value != u"1" && value != u"2")
            return false;
        choices.position = Position(value.toInt());
    } else if (name == u"invert") {
        return parseFlag(value, choices.invert);
    } else if (name == kMatchCase) {
        return parseFlag(value, choices.matchCase);
    } else if (name == kSeparatedOnly) {
        return parseFlag(value, choices.separatedOnly);
    } else {
        return false;
    }
    return true;
}

QString DeleteValues::validate() const
{
    // The second string is optional; only the first must be given.
    return string1.isEmpty() ? missingStringMessage() : QString();
}

// ---- CBetweenTextDlg ----

BetweenTextValues::BetweenTextValues(const SettingsStore &store, const Choices &kept)
    : leading(readStringSetting(store, "stringPrevious")),
      trailing(readStringSetting(store, "stringAfter")), choices(kept)
{
}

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

QStringList BetweenTextValues::fieldNames() const
{
    return {QStringLiteral("leading"), QStringLiteral("trailing"), QStringLiteral("include"),
            kMatchCase, kSeparatedOnly};
}

QString BetweenTextValues::field(const QString &name) const
{
    if (name == u"leading")
        return leading;
    if (name == u"trailing")
        return trailing;
    if (name == u"include")
        return flagText(choices.include);
    if (name == kMatchCase)
        return flagText(choices.matchCase);
    if (name == kSeparatedOnly)
        return flagText(choices.separatedOnly);
    return {};
}

bool BetweenTextValues::setField(const QString &name, const QString &value)
{
    if (name == u"leading")
        leading = value;
    else if (name == u"trailing")
        trailing = value;
    else if (name == u"include")
        return parseFlag(value, choices.include);
    else if (name == kMatchCase)
        return parseFlag(value, choices.matchCase);
    else if (name == kSeparatedOnly)
        return parseFlag(value, choices.separatedOnly);
    else
        return false;
    return true;
}

QString BetweenTextValues::validate() const
{
    // Either string alone is enough; only when both are empty is the shared message returned.
    return leading.isEmpty() && trailing.isEmpty() ? missingStringMessage() : QString();
}

} // namespace vorlane
