#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// The status pane's message for a status message code, or a null string for codes without one.
QString statusMessageText(int code);

} // namespace vorlane
