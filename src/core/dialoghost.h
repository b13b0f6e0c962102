#pragma once

#include <QString>
#include <QStringList>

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
inline bool parseFlag(const QString &value, bool &out)
{
    if (value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0)
        out = true;
    else if (value == u"0" || value.compare(u"false", Qt::CaseInsensitive) == 0)
        out = false;
    else
        return false;
    return true;
}

inline QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Runs dialogs and message boxes for the view.
class DialogHost
{
public:
    virtual ~DialogHost() = default;
    // Shows the dialog on `values`; true when the user accepted it (the values are updated).
    virtual bool run(DialogValues &values) = 0;
    // A message box with an OK button.
    virtual void message(const QString &text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask(const QString &text) = 0;
    // A question with Yes, No and Cancel.
    enum class Choice { Yes, No, Cancel };
    virtual Choice askYesNoCancel(const QString &text) { return ask(text) ? Choice::Yes : Choice::No; }
};

} // namespace vorlane
