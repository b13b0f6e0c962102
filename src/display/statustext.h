#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// A count with a comma before every group of three digits: 1234567 -> "1,234,567".
QString numberText(quint64 n);

// The status pane's message for a status message code, or a null string for codes without one.
QString statusMessageText(int code);

} // namespace vorlane
