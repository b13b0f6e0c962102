/*
 * Groups the digits by inserting commas from the right, so earlier insert positions stay valid.
 */
#include "numbertext.h"

namespace vorlane {

QString numberText(quint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits;
}

} // namespace vorlane
