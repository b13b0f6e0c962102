// vorlane: the notepad's window.
#include "core/clock.h"
#include "platform/commandline.h"
#include "platform/hugeheap.h"
#include "ui/window/windowstart.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

// Messages of the toolkit while the application object connects to the display: kept back, and
// shown only when it succeeds. When it fails the toolkit aborts (status 134, in English); the
// program says so plainly instead.
bool g_japanese = false;
QtMessageHandler g_previous = nullptr;
QList<std::tuple<QtMsgType, QByteArray, QString>> g_heldBack; // type, category, text

void holdBackUntilConnected(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(vorlane::noDisplayMessage(g_japanese).toLocal8Bit().constData(), stderr);
        std::_Exit(2);
    }
    g_heldBack.append({type, QByteArray(context.category), text});
}

} // namespace

int main(int argc, char **argv)
{
    // Answered before the application object, which needs a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    g_japanese = QLocale::system().language() == QLocale::Japanese;
    if (const auto answer =
            vorlane::commandLineAnswer(arguments, g_japanese, QStringLiteral(VORLANE_VERSION))) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (vorlane::noDisplayNamed(qEnvironmentVariable("QT_QPA_PLATFORM"),
                                qEnvironmentVariable("DISPLAY"),
                                qEnvironmentVariable("WAYLAND_DISPLAY"))) {
        std::fputs(vorlane::noDisplayMessage(g_japanese).toLocal8Bit().constData(), stderr);
        return 2;
    }
    vorlane::SystemClock::markProgramStart(); // before any window exists
    // The document of a capacity-size note takes tens of megabytes: large pages spare most of the
    // page faults of loading it.
    vorlane::reserveHugePageHeap(64 << 20);
    g_previous = qInstallMessageHandler(holdBackUntilConnected);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previous);
    for (const auto &[type, category, text] : std::as_const(g_heldBack))
        qt_message_output(type, QMessageLogContext(nullptr, 0, nullptr, category.constData()),
                          text);
    g_heldBack.clear();
    vorlane::setUpWindowApplication(app, QStringLiteral(VORLANE_VERSION));

    // --help and --version were answered above; what is left are paths.
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("path"),
                                 QStringLiteral("A text file or a folder to start with."));
    parser.process(app);
    QStringList paths = parser.positionalArguments();
    // As the desktop entry does: one window for each path; this one takes the first.
    if (paths.size() > 1) {
        std::fputs(vorlane::ownWindowsMessage(paths, g_japanese).toLocal8Bit().constData(), stderr);
        for (const QString &other : paths.mid(1))
            QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                    {QStringLiteral("--"), other});
        paths = paths.mid(0, 1);
    }
    return vorlane::runWindow(paths);
}
