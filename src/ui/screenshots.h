#pragma once

#include <QString>

namespace vorlane {

class CMainFrame;

// Writes pictures of the shown window into `dir` (the note, the edit menu open, the status bar
// showing a character code, the save-as dialog, the print preview), prints their paths and quits
// the application.
void takeScreenshots(CMainFrame &frame, const QString &dir);

} // namespace vorlane
