#pragma once

#include <QString>
#include <functional>

namespace vorlane {

class CMainFrame;

// A picture of the display aids: keywords in three colours with the search highlight, the guide
// line and the line-number strip, with wrapping on, then the long-line pictures. Calls `done` with
// whether they were written.
void takeDisplayScreenshot(CMainFrame &frame, const QString &dir,
                           const std::function<void(bool)> &done);

// Pictures of a line of a million units with the keywords highlighted, unwrapped
// ("long-line-unwrapped.png") and wrapped ("long-line-wrapped.png").
void takeLongLineScreenshots(CMainFrame &frame, const QString &dir,
                             const std::function<void(bool)> &done);

} // namespace vorlane
