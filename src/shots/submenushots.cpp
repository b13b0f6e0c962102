// Pictures of a submenu open beside its popup, of the view's own edit menu, and of the save-as
// dialog's list of filters.
#include "screenshots.h"

#include "shotpictures.h"
#include "ui/dialogs/filepickers.h"
#include "ui/grid/gridedit.h"
#include "ui/window/mainframe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <memory>

namespace vorlane {

// The entry is found by exact text among the popup's actions, and the last match wins. The popup
// opens under its menu-bar title and gets 100 ms to lay out before the entry's geometry is read;
// the submenu then gets 200 ms before the composite is grabbed.
bool takeSubmenuShot(CMainFrame &frame, int popupIndex, const QString &submenuTitle,
                     const QString &dir, const QString &name)
{
    QMenu *top = frame.popup(popupIndex);
    QAction *entry = nullptr;
    // A null popup is iterated as an empty list and falls through to the false return.
    for (QAction *a : top ? top->actions() : QList<QAction *>()) {
        if (a->menu() && a->text() == submenuTitle)
            entry = a;
    }
    if (!entry)
        return false;
    const QRect item = frame.menuBar()->actionGeometry(top->menuAction());
    top->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
    waitFor(100);
    top->setActiveAction(entry);
    entry->menu()->popup(top->mapToGlobal(top->actionGeometry(entry).topRight()));
    waitFor(200);
    const bool ok = savePicture(
        composed(frame.grab(), frame.mapToGlobal(QPoint(0, 0)), {top, entry->menu()}), dir, name);
    entry->menu()->hide();
    top->hide();
    return ok;
}

bool takeEditMenuShot(CMainFrame &frame, const QString &dir)
{
    // The unique_ptr deletes the created menu when the function returns, the early false return
    // included.
    std::unique_ptr<QMenu> menu(frame.edit()->createEditMenu());
    QAction *entry = nullptr;
    // The last entry that has a submenu is the one opened.
    for (QAction *a : menu->actions()) {
        if (a->menu())
            entry = a;
    }
    if (!entry)
        return false;
    QWidget *view = frame.edit()->viewport();
    // Opened at (60, 40) inside the viewport, as a context menu would be.
    menu->popup(view->mapToGlobal(QPoint(60, 40)));
    waitFor(100);
    menu->setActiveAction(entry);
    entry->menu()->popup(menu->mapToGlobal(menu->actionGeometry(entry).topRight()));
    waitFor(200);
    const bool ok = savePicture(
        composed(frame.grab(), frame.mapToGlobal(QPoint(0, 0)), {menu.get(), entry->menu()}), dir,
        QStringLiteral("edit-menu-unicode.png"));
    entry->menu()->hide();
    menu->hide();
    return ok;
}

bool takeSaveAsFiltersShot(CMainFrame &frame, const QString &dir)
{
    SaveAsDialog dialog(&frame, QStringLiteral("無題.txt"), frame.document().bom);
    dialog.resize(760, 460);
    dialog.show();
    waitFor(200);
    // Found by object name; without it, no picture is written.
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!combo)
        return false;
    combo->showPopup();
    waitFor(200);
    // The open list lives in a top-level window of its own, so that window, not the view, is
    // painted over the dialog's grab.
    QWidget *list = combo->view()->window();
    const bool ok = savePicture(composed(dialog.grab(), dialog.mapToGlobal(QPoint(0, 0)), {list}),
                                dir, QStringLiteral("save-as-filters.png"));
    combo->hidePopup();
    dialog.hide();
    return ok;
}

} // namespace vorlane
