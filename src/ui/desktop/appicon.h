#pragma once

#include <QIcon>

namespace vorlane {

// The program's own icon (the scalable one the desktop entry names), for its windows.
QIcon appIcon();

} // namespace vorlane
