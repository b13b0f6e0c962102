#pragma once

#include <QAbstractSpinBox>

namespace vorlane {

// A digits-only field with an up-down control attached: the arrows step the number within their
// range, while the field keeps whatever digits are typed or set, in range or not, so that the
// dialog's own check judges them (a spin box would clamp a stored 250 to its maximum or refuse the
// last digit of a typed "201").
class UpDownField : public QAbstractSpinBox
{
    Q_OBJECT
public:
    UpDownField(int min, int max, QWidget *parent = nullptr);

    QString digits() const;
    void setDigits(const QString &digits);
    void setNumber(int n) { setDigits(QString::number(n)); }

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_min;
    int m_max;
};

} // namespace vorlane
