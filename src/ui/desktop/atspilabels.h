#pragma once

#include "desk/windowtitles.h"

namespace vorlane {

// The texts of the controls in the window `title` of process `pid`, read from the desktop's
// accessibility tree (AT-SPI on the accessibility bus), in tree order. Nothing when there is no
// accessibility bus or the process does not appear on it.
std::optional<std::vector<WindowText>> accessibleLabels(quint32 pid, const QString &title);

} // namespace vorlane
