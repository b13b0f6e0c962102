/*
 * Sets up the application's names, icon, translations and font substitutions, then runs one main
 * window. The frame starts from the given paths, starts recovery before it is shown, and the event
 * loop runs until the application quits.
 */
#include "windowstart.h"

#include "core/settingsstore.h"
#include "mainframe.h"
#include "qtports.h"
#include "ui/desktop/appicon.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/translations.h"

#include <QApplication>
#include <QMessageBox>

namespace vorlane {

void setUpWindowApplication(QApplication &app, const QString &version)
{
    QApplication::setOrganizationName(QStringLiteral("Tobarin Applications"));
    QApplication::setApplicationName(QStringLiteral("vorlane"));
    QApplication::setApplicationVersion(version);
    QApplication::setDesktopFileName(QStringLiteral("vorlane"));
    QApplication::setWindowIcon(appIcon());
    installQtTranslations(app);
    registerFontSubstitutions();
}

int runWindow(const QStringList &paths, const WindowHooks &hooks)
{
    QSettingsStore store;
    QtClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QString error;
    if (!frame.startUp(paths, &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("vorlane"), error);
        // A failed start shows the error and returns 1 without entering the event loop.
        return 1;
    }
    frame.startRecovery();
    // Recovery has already started here, so a hook sees the frame with its recovery file in place.
    if (hooks.beforeShow)
        hooks.beforeShow(frame);
    frame.showWindow();
    if (hooks.shown)
        hooks.shown(frame);
    else
        frame.offerRecovery();
    return QApplication::exec();
}

} // namespace vorlane
