#pragma once

#include <QString>

namespace vorlane {

// A count with a comma before every group of three digits: 1234567 -> "1,234,567".
QString numberText(quint64 n);

} // namespace vorlane
