#pragma once

#include <functional>

namespace vorlane {

class CMainFrame;
class ToolDialog;

// Opens every tool dialog the window's commands reach (and the status bar's settings dialog), one
// at a time on a small sample note, hands each to `visit` filled from its values, and cancels
// it. Each dialog is visited once, at the first command that opens it. Commands run as the user
// would run them, so the note changes: meant for tests and screenshots.
void tourToolDialogs(CMainFrame &frame, const std::function<void(ToolDialog &)> &visit);

} // namespace vorlane
