#pragma once

#include <QString>
#include <functional>

namespace vorlane {

class CMainFrame;

// A picture of the display aids: keywords in three colours with the search highlight, the guide
// line and the line-number strip, with wrapping on. Calls `done` with whether it was written.
void takeDisplayScreenshot(CMainFrame &frame, const QString &dir,
                           const std::function<void(bool)> &done);

} // namespace vorlane
