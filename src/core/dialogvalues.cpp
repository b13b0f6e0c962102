/*
 * Helpers that read dialog answers given by name: applyAnswers sets each named field and then runs
 * the dialog's own validation, stopping at the first failure with a message in error; the flag,
 * digit and range checks back the field makers of the header.
 */
#include "dialogvalues.h"

namespace vorlane {

bool applyAnswers(DialogValues &values, const QList<std::pair<QString, QString>> &answers,
                  QString &error)
{
    // Answers apply in list order, so a later answer for the same name overwrites an earlier one;
    // fields set before a failure stay set.
    for (const auto &[name, value] : answers) {
        if (!values.fieldNames().contains(name)) {
            error = QStringLiteral("dialog %1 has no field '%2' (fields: %3)")
                        .arg(values.dialogName(), name, values.fieldNames().join(u", "));
            return false;
        }
        if (!values.setField(name, value)) {
            error =
                QStringLiteral("bad value '%1' for %2.%3").arg(value, values.dialogName(), name);
            return false;
        }
    }
    // Validation runs only after every answer is taken, as OK would check the finished dialog.
    const QString refusal = values.validate();
    if (!refusal.isEmpty()) {
        error =
            QStringLiteral("dialog %1 refused the answers: %2").arg(values.dialogName(), refusal);
        return false;
    }
    return true;
}

bool parseFlag(const QString &value, bool &out)
{
    // Only "1" and "0" count as digits, while the words match in any case, so "TRUE" gives true;
    // anything else leaves out unchanged.
    if (value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0)
        out = true;
    else if (value == u"0" || value.compare(u"false", Qt::CaseInsensitive) == 0)
        out = false;
    else
        return false;
    return true;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool isDigitsOnly(const QString &value)
{
    for (QChar c : value) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString unsignedRangeRefusal(const QString &text, int min, int max)
{
    // An empty field is refused here, before the range check.
    if (text.isEmpty() || !isDigitsOnly(text))
        return QStringLiteral("正の整数を入力してください。");
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok); // digits only: fails just on overflow
    // With min 1 and max 99, "0" is refused with the range message, while "abc" got the
    // positive-integer one above.
    if (!ok || n < qulonglong(min) || n > qulonglong(max))
        return QStringLiteral("%1 から %2 までの整数を入力してください。").arg(min).arg(max);
    return {};
}

} // namespace vorlane
