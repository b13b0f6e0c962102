#pragma once

#include "core/dialoghost.h"

namespace vorlane {

// The one-line input box CSearchDlg (dialog 135): a caption-less box of 107 x 14 dialog units
// holding only the edit field 1028. Enter accepts it, Esc cancels it. It opens on the text its
// command gives it (the last search string, the remembered pad string).
class SearchValues : public DialogValues
{
public:
    static constexpr int kDialogId = 135;
    static constexpr int kTextEdit = 1028;
    static constexpr int kWidthDialogUnits = 107;
    static constexpr int kHeightDialogUnits = 14;

    SearchValues() = default;
    explicit SearchValues(QString initial) : text(std::move(initial)) {}

    QString dialogName() const override { return QStringLiteral("CSearchDlg"); }
    QStringList fieldNames() const override { return {QStringLiteral("text")}; }
    QString field(const QString &name) const override { return name == u"text" ? text : QString(); }
    bool setField(const QString &name, const QString &value) override
    {
        if (name != u"text")
            return false;
        text = value;
        return true;
    }

    QString text;
};

} // namespace vorlane
