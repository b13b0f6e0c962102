/*
 * A digits-only spin field that never clamps what is typed or set: validate admits any run of
 * ASCII digits, while stepping and the arrows' enabled state read the digits as a number and keep
 * steps inside min..max.
 */
#include "updownfield.h"

#include <QLineEdit>
#include <algorithm>

namespace vorlane {

namespace {
constexpr int kMaxDigits = 10;
} // namespace

UpDownField::UpDownField(int min, int max, QWidget *parent)
    : QAbstractSpinBox(parent), m_min(min), m_max(max)
{
    setAlignment(Qt::AlignRight);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Ten digits still parse as a qlonglong, so toLongLong succeeds on any full field.
    lineEdit()->setMaxLength(kMaxDigits);
}

QString UpDownField::digits() const
{
    return lineEdit()->text();
}

void UpDownField::setDigits(const QString &digits)
{
    lineEdit()->setText(digits);
}

void UpDownField::stepBy(int steps)
{
    if (steps == 0)
        return;
    bool ok = false;
    const qlonglong now = digits().toLongLong(&ok);
    // From a number out of range, the first step lands on the nearer end of the range.
    const qlonglong next = ok ? now + steps : m_min;
    setNumber(int(std::clamp<qlonglong>(next, m_min, m_max)));
    lineEdit()->selectAll();
}

QValidator::State UpDownField::validate(QString &input, int &) const
{
    for (const QChar c : input) {
        if (c < u'0' || c > u'9')
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled UpDownField::stepEnabled() const
{
    bool ok = false;
    const qlonglong now = digits().toLongLong(&ok);
    // Text that does not parse, such as an empty field, leaves both arrows enabled.
    if (!ok)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    if (now < m_max)
        e |= StepUpEnabled;
    if (now > m_min)
        e |= StepDownEnabled;
    return e;
}

} // namespace vorlane
