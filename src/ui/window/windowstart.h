#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QApplication;

namespace vorlane {

class CMainFrame;

// What every program that opens the notepad's window does first: the application's names and
// icon, Qt's own texts in Japanese, the installed faces standing in for the Windows face names.
void setUpWindowApplication(QApplication &app, const QString &version);

// Points where a program adds to the window's start (the picture tool, the start-up benchmark).
struct WindowHooks
{
    std::function<void(CMainFrame &)> beforeShow;
    // Runs once the window shows, in place of the offer of notes left by ended processes.
    std::function<void(CMainFrame &)> shown;
};

// Opens the window on `paths` (a text file or a folder) and runs it until it closes: the
// program's exit status. A start that fails shows why and returns 1.
int runWindow(const QStringList &paths, const WindowHooks &hooks = {});

} // namespace vorlane
