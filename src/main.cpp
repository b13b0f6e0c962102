// vorlane: the notepad's window.
#include "core/clock.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "platform/commandline.h"
#include "platform/hugeheap.h"
#include "ui/appicon.h"
#include "ui/firstpaint.h"
#include "ui/fonts.h"
#include "ui/mainframe.h"
#include "ui/noteedit.h"
#include "ui/qtports.h"
#include "ui/screenshots.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageBox>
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
    QApplication::setOrganizationName(QStringLiteral("Tobarin Applications"));
    QApplication::setApplicationName(QStringLiteral("vorlane"));
    QApplication::setApplicationVersion(QStringLiteral(VORLANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vorlane"));
    QApplication::setWindowIcon(vorlane::appIcon());
    vorlane::installQtTranslations(app);
    vorlane::registerFontSubstitutions();

    // --help and --version were answered above; the option for pictures is the developers'.
    QCommandLineParser parser;
    QCommandLineOption shots(QStringLiteral("screenshots"),
                             QStringLiteral("Write pictures of the window into DIR and quit."),
                             QStringLiteral("DIR"));
    parser.addOption(shots);
    parser.addPositionalArgument(QStringLiteral("path"),
                                 QStringLiteral("A text file or a folder to start with."));
    parser.process(app);

    vorlane::QSettingsStore store;
    vorlane::QtClipboard clipboard;
    vorlane::CMainFrame frame(store, clipboard);
    QString error;
    if (!frame.startUp(parser.positionalArguments(), &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("vorlane"), error);
        return 1;
    }
    frame.startRecovery();
    // Start-up benchmarks time the process up to the note's first paint.
    if (qEnvironmentVariableIsSet("VORLANE_EXIT_AFTER_FIRST_PAINT"))
        vorlane::exitAfterFirstPaint(frame.edit()->viewport());
    frame.showWindow();
    if (parser.isSet(shots))
        vorlane::takeScreenshots(frame, parser.value(shots));
    else
        frame.offerRecovery();
    return app.exec();
}
