// Pictures of a submenu open beside its popup, and of the save-as dialog's list of filters.
#include "screenshots.h"

#include "filepickers.h"
#include "mainframe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>

namespace vorlane {

namespace {

// Spins a local event loop for ms milliseconds, so that pending show, layout and paint events are
// processed before a grab.
void settle(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// Prints the path, preceded by a failure notice if saving failed, and flushes at once so a reader
// of stdout sees each line as it happens.
bool savePicture(const QPixmap &pixmap, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).absoluteFilePath(name);
    const bool ok = pixmap.save(path);
    std::printf("%s%s\n", ok ? "" : "screenshot failed: ", qPrintable(path));
    std::fflush(stdout);
    return ok;
}

// `base` (a window at `origin` on the screen) with `popups` painted where they show, on a canvas
// that holds them whole.
QPixmap composed(const QPixmap &base, QPoint origin, const QList<QWidget *> &popups)
{
    // The canvas is the union of the base rect and each popup's rect in base coordinates.
    // Everything is shifted by -area.topLeft(): a popup 10 px left of the window makes the area
    // start at x = -10, so the window is drawn at x = 10.
    QRect area(QPoint(0, 0), base.size());
    for (QWidget *w : popups)
        area |= QRect(w->pos() - origin, w->size());
    QPixmap canvas(area.size());
    // Parts of the canvas that nothing covers show dark gray.
    canvas.fill(Qt::darkGray);
    QPainter p(&canvas);
    p.drawPixmap(-area.topLeft(), base);
    for (QWidget *w : popups)
        p.drawPixmap(w->pos() - origin - area.topLeft(), w->grab());
    return canvas;
}

} // namespace

bool takeSubmenuShot(CMainFrame &frame, int popupIndex, const QString &submenuTitle,
                     const QString &dir, const QString &name)
{
    QMenu *top = frame.popup(popupIndex);
    QAction *entry = nullptr;
    // A missing popup iterates over an empty list and ends in false; if several entries match, the
    // last one is used.
    for (QAction *a : top ? top->actions() : QList<QAction *>()) {
        if (a->menu() && a->text() == submenuTitle)
            entry = a;
    }
    if (!entry)
        return false;
    const QRect item = frame.menuBar()->actionGeometry(top->menuAction());
    // The popup opens under its menu-bar title and the submenu at its entry's top right, which is
    // where a click would place them.
    top->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
    settle(100);
    top->setActiveAction(entry);
    entry->menu()->popup(top->mapToGlobal(top->actionGeometry(entry).topRight()));
    settle(200);
    const bool ok = savePicture(
        composed(frame.grab(), frame.mapToGlobal(QPoint(0, 0)), {top, entry->menu()}), dir, name);
    entry->menu()->hide();
    top->hide();
    return ok;
}

bool takeSaveAsFiltersShot(CMainFrame &frame, const QString &dir)
{
    SaveAsDialog dialog(&frame, QStringLiteral("無題.txt"), frame.document().bom);
    dialog.resize(760, 460);
    dialog.show();
    settle(200);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!combo)
        return false;
    combo->showPopup();
    settle(200);
    // The combo's list sits in its own top-level popup window, so that window is grabbed rather
    // than the view itself.
    QWidget *list = combo->view()->window();
    const bool ok = savePicture(composed(dialog.grab(), dialog.mapToGlobal(QPoint(0, 0)), {list}),
                                dir, QStringLiteral("save-as-filters.png"));
    combo->hidePopup();
    dialog.hide();
    return ok;
}

} // namespace vorlane
