/*
 * Takes screenshots of three dialogs one after another through nested callbacks: each dialog is
 * loaded, shown, grabbed 400 ms later, saved, closed and scheduled for deletion before the next
 * one starts. A shared Shots object holds the values the dialogs edit, the folder and the running
 * result, and each pending callback keeps it alive until done is called.
 */
#include "deskscreenshots.h"

#include "desk/calendar.h"
#include "desk/options.h"
#include "desk/windowtitles.h"
#include "ui/dialogs/calendardlg.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/optiondlg.h"
#include "ui/dialogs/titlebarsdlg.h"

#include <QDir>
#include <QListWidget>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace vorlane {

namespace {

// One dialog after another: each is shown, grabbed after a moment and closed.
struct Shots : std::enable_shared_from_this<Shots>
{
    QWidget *owner;
    QString dir;
    std::function<void(bool)> done;
    // Starts true and stays false from the first failed save on.
    bool ok = true;
    CalendarValues calendar;
    OptionValues options;
    TitlebarsValues titles;

    void grab(ToolDialog *dialog, const QString &name, std::function<void()> next)
    {
        dialog->load();
        dialog->show();
        auto self = shared_from_this();
        // The timer is tied to the dialog, so its callback is dropped if the dialog is destroyed
        // first; self keeps Shots alive over the wait.
        QTimer::singleShot(400, dialog, [self, dialog, name, next] {
            const QString path = QDir(self->dir).absoluteFilePath(name);
            const bool saved = dialog->grab().save(path);
            std::printf("%s%s\n", saved ? "" : "screenshot failed: ", qPrintable(path));
            std::fflush(stdout);
            self->ok &= saved;
            dialog->close();
            dialog->deleteLater();
            next();
        });
    }
};

} // namespace

void takeDeskScreenshots(QWidget *owner, const QString &dir, std::function<void(bool)> done)
{
    auto s = std::make_shared<Shots>();
    s->owner = owner;
    s->dir = dir;
    s->done = std::move(done);
    s->calendar.era = 5;
    s->calendar.year = 6;
    s->calendar.month = 1;
    s->options.tabButton = 1;
    s->options.font1 = QStringLiteral("IPAGothic");
    s->options.font2 = QStringLiteral("IPAMincho");
    s->options.lineOption = QStringLiteral("+");
    s->options.editFolder = QDir::homePath();
    // Copied into each continuation, since the function returns before any grab takes place.
    const DialogContext context{owner, {}};
    s->grab(new COptionDlg(s->options, context), QStringLiteral("options-dialog.png"),
            [s, context] {
                s->grab(new CCalendarDlg(s->calendar, context),
                        QStringLiteral("calendar-dialog.png"), [s, context] {
                            auto *titles = new CTitlebarsDlg(s->titles, context);
                            // Show a selection, as the user would before writing.
                            QTimer::singleShot(100, titles, [titles] {
                                if (titles->list()->count() > 0)
                                    titles->list()->item(0)->setSelected(true);
                            });
                            s->grab(titles, QStringLiteral("window-titles-dialog.png"),
                                    [s] { s->done(s->ok); });
                        });
            });
}

} // namespace vorlane
