#pragma once

#include "dialoghost.h"

#include <QList>
#include <utility>

namespace vorlane {

// A dialog that only shows something: its caption and its fields, each by a stable name with its
// text as displayed. It takes no answers; the headless runner reports what it showed.
class InformationValues : public DialogValues
{
public:
    using Fields = QList<std::pair<QString, QString>>;
    virtual QString caption() const = 0;
    virtual Fields shownFields() const = 0;

    QStringList fieldNames() const override { return {}; }
    QString field(const QString &name) const override
    {
        for (const auto &[key, text] : shownFields()) {
            if (key == name)
                return text;
        }
        return {};
    }
    bool setField(const QString &, const QString &) override { return false; }
};

} // namespace vorlane
