// vorlane-shots: the notepad's window with the developers' additions, pictures of the window
// (`make run` without a display) and the exit after the first paint (the start-up benchmark).
// It is not installed.
#include "core/clock.h"
#include "firstpaint.h"
#include "platform/hugeheap.h"
#include "screenshots.h"
#include "ui/grid/gridedit.h"
#include "ui/window/mainframe.h"
#include "ui/window/windowstart.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char **argv)
{
    vorlane::SystemClock::markProgramStart(); // before any window exists
    vorlane::reserveHugePageHeap(64 << 20);   // as the window program does
    QApplication app(argc, argv);
    vorlane::setUpWindowApplication(app, QStringLiteral(VORLANE_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption shots(QStringLiteral("screenshots"),
                             QStringLiteral("Write pictures of the window into DIR and quit."),
                             QStringLiteral("DIR"));
    parser.addOption(shots);
    parser.addPositionalArgument(QStringLiteral("path"),
                                 QStringLiteral("A text file or a folder to start with."));
    parser.process(app);

    vorlane::WindowHooks hooks;
    // Start-up benchmarks time the process up to the note's first paint.
    if (qEnvironmentVariableIsSet("VORLANE_EXIT_AFTER_FIRST_PAINT")) {
        hooks.beforeShow = [](vorlane::CMainFrame &frame) {
            vorlane::exitAfterFirstPaint(frame.edit()->viewport());
        };
    }
    if (parser.isSet(shots)) {
        hooks.shown = [dir = parser.value(shots)](vorlane::CMainFrame &frame) {
            vorlane::takeScreenshots(frame, dir);
        };
    }
    return vorlane::runWindow(parser.positionalArguments(), hooks);
}
