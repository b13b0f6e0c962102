// vorlane: the notepad's window.
#include "core/clock.h"
#include "platform/commandline.h"
#include "platform/hugeheap.h"
#include "ui/window/windowstart.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>

int main(int argc, char **argv)
{
    // Answered before the application object, which needs a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer =
            vorlane::commandLineAnswer(arguments, QLocale::system().language() == QLocale::Japanese,
                                       QStringLiteral(VORLANE_VERSION))) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    vorlane::SystemClock::markProgramStart(); // before any window exists
    // The document of a capacity-size note takes tens of megabytes: large pages spare most of the
    // page faults of loading it.
    vorlane::reserveHugePageHeap(64 << 20);
    QApplication app(argc, argv);
    vorlane::setUpWindowApplication(app, QStringLiteral(VORLANE_VERSION));

    // --help and --version were answered above; what is left are paths.
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("path"),
                                 QStringLiteral("A text file or a folder to start with."));
    parser.process(app);
    return vorlane::runWindow(parser.positionalArguments());
}
