#pragma once

#include <QString>

namespace vorlane {

class CMainFrame;

// Pictures of the note's view at the touches a user sees first: an input method converting a
// clause ("view-composing.png"), a selection over rows of mixed widths ("view-selection.png"), and
// Hebrew and Arabic text with a selection ("view-rtl.png"). The note's text is put back after.
bool takeViewShots(CMainFrame &frame, const QString &dir);

} // namespace vorlane
