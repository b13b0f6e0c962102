// vorlane: the notepad's window.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tobarin Applications"));
    QApplication::setApplicationName(QStringLiteral("vorlane"));
    vorlane::registerFontSubstitutions();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption shot(QStringLiteral("screenshot"),
                            QStringLiteral("Write a picture of the main window to PATH and quit."),
                            QStringLiteral("PATH"));
    parser.addOption(shot);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A text file to open."));
    parser.process(app);

    vorlane::MainWindow window;
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) {
        QFile f(files.first());
        if (f.open(QIODevice::ReadOnly)) {
            window.setNoteText(QString::fromUtf8(f.readAll()));
            window.setWindowTitle(QFileInfo(f).fileName() + QStringLiteral(" - vorlane"));
        }
    } else {
        window.setNoteText(QApplication::clipboard()->text());
    }
    window.show();

    if (parser.isSet(shot)) {
        const QString path = parser.value(shot);
        QTimer::singleShot(500, &window, [&window, path] {
            QDir().mkpath(QFileInfo(path).absolutePath());
            const bool ok = window.grab().save(path);
            std::printf("%s\n", qPrintable(ok ? QFileInfo(path).absoluteFilePath()
                                             : QStringLiteral("screenshot failed: ") + path));
            QApplication::exit(ok ? 0 : 1);
        });
    }
    return app.exec();
}
