#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorlane {

// Writes pictures of the options, calendar and window-title dialogs into `dir`, printing their
// paths, then calls `done` with whether all were written.
void takeDeskScreenshots(QWidget *owner, const QString &dir, std::function<void(bool)> done);

} // namespace vorlane
