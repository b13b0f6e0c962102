#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorlane {

// The values of one tool dialog: its fields by name, their defaults and their validation, with no
// widgets. The window binds a Qt dialog to it; the headless runner and the tests fill it by name.
class DialogValues
{
public:
    virtual ~DialogValues() = default;
    virtual QString dialogName() const = 0;
    virtual QStringList fieldNames() const = 0;
    virtual QString field(const QString &name) const = 0;
    // False when the field is unknown or the value is not acceptable for it.
    virtual bool setField(const QString &name, const QString &value) = 0;
    // An empty string when the values may be accepted, otherwise the message that refuses them.
    virtual QString validate() const { return {}; }
};

// A check box or radio answer given by name: "1"/"true" or "0"/"false" into `out`; false for
// anything else.
bool parseFlag(const QString &value, bool &out);
QString flagText(bool on);

// Whether `value` holds only the digits 0 to 9 (what a number-only edit field lets through).
bool isDigitsOnly(const QString &value);

// The refusal of a number-only field holding `text` when it must lie in [min, max], or an empty
// string when it is acceptable.
QString unsignedRangeRefusal(const QString &text, int min, int max);

// Fills `values` from answers given by name and checks them as OK would; false with `error` set
// (naming the dialog and the field) for an unknown field, a refused value or a refusal on OK.
bool applyAnswers(DialogValues &values, const QList<std::pair<QString, QString>> &answers,
                  QString &error);

// How a field is answered by name:
// - Text: any string;
// - Flag: a check box, "1"/"true" or "0"/"false";
// - Choice: a radio group, the number of the choice from 0 to `max` (a two-way choice also takes
//   the flag forms);
// - Number: a number-only edit field kept as typed (digits only, possibly empty); validation
//   refuses it outside [min, max] with the platform's messages;
// - Integer: a whole number kept as an int; an answer outside [min, max] is refused at once.
enum class FieldKind : unsigned char { Text, Flag, Choice, Number, Integer };

// One field of a values class: its name, its kind and range, and how to read and write it.
template <class V>
struct FieldSpec
{
    QString name;
    FieldKind kind;
    int min = 0;
    int max = 0;
    std::function<QString(const V &)> get;
    std::function<bool(V &, const QString &)> set;
};

template <class V>
using FieldTable = std::vector<FieldSpec<V>>;

// The member of `v` that a path of member pointers leads to.
template <class T, class... Path>
decltype(auto) memberAt(T &v, Path... path)
{
    return (v.*....*path);
}

// The field makers take the member as a path of member pointers, so that a field may live in a
// nested struct: textField<V>("old", &V::oldString), flagField<V>("matchCase", &V::choices,
// &V::Choices::matchCase).
template <class V, class... Path>
FieldSpec<V> textField(const QString &name, Path... path)
{
    return {name,
            FieldKind::Text,
            0,
            0,
            [=](const V &v) -> QString { return memberAt(v, path...); },
            [=](V &v, const QString &s) {
                memberAt(v, path...) = s;
                return true;
            }};
}

template <class V, class... Path>
FieldSpec<V> flagField(const QString &name, Path... path)
{
    return {name,
            FieldKind::Flag,
            0,
            1,
            [=](const V &v) { return flagText(memberAt(v, path...)); },
            [=](V &v, const QString &s) { return parseFlag(s, memberAt(v, path...)); }};
}

// `count` choices, numbered from 0; the member is an enum or an int.
template <class V, class... Path>
FieldSpec<V> choiceField(const QString &name, int count, Path... path)
{
    return {name,
            FieldKind::Choice,
            0,
            count - 1,
            [=](const V &v) { return QString::number(int(memberAt(v, path...))); },
            [=](V &v, const QString &s) {
                auto &member = memberAt(v, path...);
                using Member = std::remove_reference_t<decltype(member)>;
                bool flag = false;
                if (count == 2 && !isDigitsOnly(s) && parseFlag(s, flag)) {
                    member = Member(flag ? 1 : 0);
                    return true;
                }
                bool ok = false;
                const int n = s.toInt(&ok);
                if (!isDigitsOnly(s) || !ok || n >= count)
                    return false;
                member = Member(n);
                return true;
            }};
}

// A number-only edit field: the member is the QString as typed.
template <class V, class... Path>
FieldSpec<V> numberField(const QString &name, int min, int max, Path... path)
{
    return {name,
            FieldKind::Number,
            min,
            max,
            [=](const V &v) -> QString { return memberAt(v, path...); },
            [=](V &v, const QString &s) {
                if (!isDigitsOnly(s))
                    return false;
                memberAt(v, path...) = s;
                return true;
            }};
}

// A field with rules of its own: `get` gives its text, `set` takes an answer (false refuses it).
// Its checks on OK, if any, go in the class's refusal().
template <class V>
FieldSpec<V> customField(const QString &name, std::function<QString(const V &)> get,
                         std::function<bool(V &, const QString &)> set)
{
    return {name, FieldKind::Text, 0, 0, std::move(get), std::move(set)};
}

// How an integer field reads an answer (false in `ok` refuses it) and shows its member.
using IntParser = int (*)(const QString &text, bool *ok);
using IntText = QString (*)(int value);
inline int plainInt(const QString &text, bool *ok)
{
    return text.toInt(ok);
}
inline QString decimalText(int value)
{
    return QString::number(value);
}

// A whole number kept in an int member: read by `parse`, taken when it lies in [min, max].
template <class V>
FieldSpec<V> intField(const QString &name, int min, int max, int V::*member,
                      IntParser parse = plainInt, IntText text = decimalText)
{
    return {name,
            FieldKind::Integer,
            min,
            max,
            [=](const V &v) { return text(v.*member); },
            [=](V &v, const QString &s) {
                bool ok = false;
                const int n = parse(s, &ok);
                if (!ok || n < min || n > max)
                    return false;
                v.*member = n;
                return true;
            }};
}

// The field names of a table.
template <class V>
QStringList fieldNamesOf(const FieldTable<V> &table)
{
    QStringList names;
    for (const FieldSpec<V> &f : table)
        names << f.name;
    return names;
}

// The base of a values class whose fields are described once, in a table:
//
//     class NSpaceValues : public DescribedValues<NSpaceValues>
//     {
//     public:
//         static constexpr const char *kDialogName = "CNSpaceDlg";
//         static const FieldTable<NSpaceValues> &fields(); // in the .cpp, one line per field
//         ...
//     };
//
// field(), setField(), fieldNames() and the range checks of validate() follow from the table;
// a class with rules of its own (a required string) adds them in `QString refusal() const`.
template <class V>
class DescribedValues : public DialogValues
{
public:
    static QString dialogNameText() { return QString::fromLatin1(V::kDialogName); }
    static QStringList fieldNameList() { return fieldNamesOf(V::fields()); }

    QString dialogName() const override { return dialogNameText(); }
    QStringList fieldNames() const override { return fieldNameList(); }
    QString field(const QString &name) const override
    {
        const FieldSpec<V> *f = find(name);
        return f ? f->get(self()) : QString();
    }
    bool setField(const QString &name, const QString &value) override
    {
        const FieldSpec<V> *f = find(name);
        return f && f->set(static_cast<V &>(*this), value);
    }
    QString validate() const override
    {
        for (const FieldSpec<V> &f : V::fields()) {
            if (f.kind != FieldKind::Number)
                continue;
            const QString refused = unsignedRangeRefusal(f.get(self()), f.min, f.max);
            if (!refused.isEmpty())
                return refused;
        }
        return self().refusal();
    }

    // The class's own rules beyond the number ranges; none by default.
    QString refusal() const { return {}; }

private:
    const V &self() const { return static_cast<const V &>(*this); }
    static const FieldSpec<V> *find(const QString &name)
    {
        for (const FieldSpec<V> &f : V::fields()) {
            if (name == f.name)
                return &f;
        }
        return nullptr;
    }
};

} // namespace vorlane
