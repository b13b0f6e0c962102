#include "screenshots.h"

#include "core/commandids.h"
#include "core/cp932.h"
#include "core/vorlaneview.h"
#include "deskscreenshots.h"
#include "dialogtour.h"
#include "displayscreenshots.h"
#include "inspect/countdetail.h"
#include "inspect/lettershapeviewer.h"
#include "shotpictures.h"
#include "ui/dialogs/countdlg.h"
#include "ui/dialogs/fontdlg.h"
#include "ui/dialogs/lettershapedlg.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"
#include "viewshots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace vorlane {

namespace {

// The frame with an open popup painted where it shows (popups are windows of their own).
QPixmap withPopup(CMainFrame &frame, QMenu *menu, QMenu *submenu)
{
    // The frame's grab holds no popup, since each menu is a window of its own, so every visible
    // popup is drawn over it at its position mapped into frame coordinates; any part past the
    // frame's edge is clipped.
    QPixmap base = frame.grab();
    QPainter p(&base);
    for (QMenu *m : {menu, submenu}) {
        // Null or hidden menus are skipped, so the caller may pass a null submenu when the popup
        // had none.
        if (m && m->isVisible())
            p.drawPixmap(frame.mapFromGlobal(m->pos()), m->grab());
    }
    return base;
}

// A title bar like a window manager's (the screenshots run without one): the caption in bold and
// a close box, as wide as the dialog.
QPixmap withTitleBar(QWidget &dialog)
{
    const QPixmap body = dialog.grab();
    // A dialog without the title hint gets no bar and is returned as grabbed.
    if (!(dialog.windowFlags() & Qt::WindowTitleHint))
        return body;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // The bar is the bold font's line height plus 10 pixels: a 17-pixel line gives a 27-pixel bar.
    // The shot is two pixels wider and one pixel taller below, which leaves a one-pixel border on
    // the left, right and bottom of the body.
    const int bar = QFontMetrics(font).height() + 10;
    QPixmap shot(body.width() + 2, body.height() + bar + 1);
    shot.fill(QColor(0x60, 0x70, 0x90));
    QPainter p(&shot);
    p.setFont(font);
    p.setPen(Qt::white);
    // The caption stops one bar-width short of the right edge, which leaves a square cell at the
    // right for the close mark.
    p.drawText(QRect(8, 0, body.width() - bar - 8, bar), Qt::AlignVCenter | Qt::AlignLeft,
               dialog.windowTitle());
    p.drawText(QRect(body.width() - bar, 0, bar, bar), Qt::AlignCenter, QStringLiteral("×"));
    p.drawPixmap(1, bar, body);
    return shot;
}

// Runs command `id`, whose dialog is modal; once the dialog shows, pictures it as `name`, closes
// it and, after the command has returned, calls `then` with whether the picture was written.
void shootCommandDialog(CMainFrame &frame, int id, const QString &dir, const QString &name,
                        std::function<void(bool)> then)
{
    // The caller returns at once, and the command runs later from the event loop.
    QTimer::singleShot(0, &frame, [&frame, id, dir, name, then] {
        // Shared because the inner timer writes it from inside the modal loop, and this lambda
        // reads it after dispatch returns; it stays false when no modal dialog was found.
        auto ok = std::make_shared<bool>(false);
        // Armed before the dispatch because the dispatch blocks in the dialog's modal loop; the
        // timer fires inside that loop 800 ms later, once the dialog is up.
        QTimer::singleShot(800, &frame, [dir, name, ok] {
            QWidget *dialog = QApplication::activeModalWidget();
            // With no modal widget the failure is only printed, and the result passed on stays
            // false.
            if (!dialog) {
                std::printf("screenshot failed: no dialog for %s\n", qPrintable(name));
                return;
            }
            *ok = savePicture(withTitleBar(*dialog), dir, name);
            // Closing the dialog ends its modal loop, which is what lets the dispatch below
            // return.
            dialog->close();
        });
        frame.dispatch(id);
        // Reached only after the command has returned, so the flag already holds the picture's
        // result.
        then(*ok);
    });
}

// The save-as dialog and the print preview, both Qt's own dialogs in Japanese.
void shootSaveAsDialog(CMainFrame &frame, const QString &dir, std::function<void(bool)> then)
{
    shootCommandDialog(frame, ID_FILE_SAVE_AS, dir, QStringLiteral("save-as-dialog.png"), then);
}

void shootPrintPreview(CMainFrame &frame, const QString &dir, std::function<void(bool)> then)
{
    shootCommandDialog(frame, ID_FILE_PRINT_PREVIEW, dir, QStringLiteral("print-preview.png"),
                       then);
}

// A dialog shown on its own, painted once its layout has settled.
bool saveDialog(QDialog &dialog, const QString &dir, const QString &name)
{
    // Shown without a parent frame's decorations and given 150 ms for layout and painting before
    // the grab.
    dialog.show();
    waitFor(150);
    // A strip with the window title above the dialog, which has no frame of its own here.
    const QPixmap body = dialog.grab();
    // The title strip is a fixed 24 pixels rather than measured from the font as in withTitleBar.
    QPixmap shot(body.width(), body.height() + 24);
    shot.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter p(&shot);
    p.drawText(QRect(8, 0, body.width() - 16, 24), Qt::AlignVCenter | Qt::AlignLeft,
               dialog.windowTitle());
    p.drawPixmap(0, 24, body);
    // The painter is ended before the pixmap is saved.
    p.end();
    const bool ok = savePicture(shot, dir, name);
    // Hidden, not closed: the callers own these dialogs on the stack and destroy them themselves.
    dialog.hide();
    return ok;
}

} // namespace

// Looks for the submenu, opens its popup under the menu-bar title and the submenu beside its
// entry, then pictures both on a canvas that can grow past the frame.
bool takeCalculationMenuShot(CMainFrame &frame, const QString &dir)
{
    // The calculation submenu, whose item for the caret's line has the longest key text.
    QMenu *sub = nullptr;
    QMenu *top = nullptr;
    // Every QMenu child of the frame is searched, submenus included, and a popup is taken when one
    // of its submenus has an item whose text contains U+29F9; the last match found wins.
    for (QMenu *popup : frame.findChildren<QMenu *>()) {
        for (QAction *a : popup->actions()) {
            if (!a->menu())
                continue;
            for (QAction *item : a->menu()->actions()) {
                if (item->text().contains(QChar(0x29F9))) {
                    top = popup;
                    sub = a->menu();
                }
            }
        }
    }
    // With no such item nothing is opened and no picture is written.
    if (!sub)
        return false;
    const QRect item = frame.menuBar()->actionGeometry(top->menuAction());
    top->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
    // The submenu opens at the top right of its entry, with the entry made active, as when a user
    // hovers it.
    for (QAction *a : top->actions()) {
        if (a->menu() == sub) {
            top->setActiveAction(a);
            sub->popup(top->mapToGlobal(top->actionGeometry(a).topRight()));
        }
    }
    // A single event pass, so the popups have their positions and sizes before the canvas is
    // measured.
    QApplication::processEvents();
    // On a canvas that holds the popups whole, even where they pass the window's edge.
    QRect area(QPoint(0, 0), frame.size());
    for (QMenu *m : {top, sub})
        area |= QRect(frame.mapFromGlobal(m->pos()), m->size());
    QPixmap canvas(area.size());
    canvas.fill(Qt::darkGray);
    QPainter p(&canvas);
    // Offsetting by the negated top left shifts everything when a popup lies left of or above the
    // frame, where the area's top left is negative.
    p.drawPixmap(-area.topLeft(), frame.grab());
    for (QMenu *m : {top, sub})
        p.drawPixmap(frame.mapFromGlobal(m->pos()) - area.topLeft(), m->grab());
    p.end();
    const bool ok = savePicture(canvas, dir, QStringLiteral("menu-calculation.png"));
    sub->hide();
    top->hide();
    return ok;
}

bool takeToolDialogShots(CMainFrame &frame, const QString &dir)
{
    // Every tool dialog as it first shows, one picture each and all of them on one sheet.
    QList<QPixmap> shots;
    bool ok = true;
    // Each dialog is shown and pumped once, and its titled picture is both saved on its own and
    // kept for the sheet.
    tourToolDialogs(frame, [&](ToolDialog &dialog) {
        dialog.show();
        QApplication::processEvents();
        const QPixmap shot = withTitleBar(dialog);
        ok &= savePicture(shot, dir, QStringLiteral("dialog-%1.png").arg(dialog.objectName()));
        shots << shot;
        dialog.hide();
    });
    // The shots are packed into rows 1600 wide with 12-pixel gaps. With widths 700, 700 and 400,
    // the first two go at x = 0 and x = 712; the third would end at 1824, so it starts a new row
    // at y = the row's height + 12.
    const int sheetWidth = 1600;
    int x = 0, y = 0, rowHeight = 0, height = 0;
    QList<QPoint> places;
    for (const QPixmap &s : shots) {
        // The x > 0 test puts a shot wider than the sheet at the start of a row instead of
        // wrapping forever; its right part falls off the sheet.
        if (x > 0 && x + s.width() > sheetWidth) {
            x = 0;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        places << QPoint(x, y);
        x += s.width() + 12;
        rowHeight = std::max(rowHeight, s.height());
        // After each placement this is the bottom of the current row, so it ends at the bottom of
        // the last row.
        height = y + rowHeight;
    }
    // At least one pixel high, so the pixmap is never null, even with no shots.
    QPixmap sheet(sheetWidth, std::max(1, height));
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (qsizetype i = 0; i < shots.size(); ++i)
        p.drawPixmap(places[i], shots[i]);
    p.end();
    // The sheet is written only when every single picture succeeded and at least one dialog was
    // toured.
    return ok && !shots.isEmpty() && savePicture(sheet, dir, QStringLiteral("dialogs.png"));
}

bool takeInspectionScreenshots(CMainFrame &frame, const QString &dir)
{
    bool ok = true;
    Cp932Codec codec;
    const struct
    {
        const char *text;
        const char *file;
    } shapes[] = {{"漢", "letter-shape-kanji.png"},
                  {"😀", "letter-shape-emoji.png"},
                  {"#3399FF", "letter-shape-colour.png"}};
    // Each letter-shape dialog is a stack object, filled from the view's settings and the sample
    // text, and destroyed at the end of its iteration.
    for (const auto &shape : shapes) {
        LetterShapeValues values;
        values.fill(frame.view().settings(), QString::fromUtf8(shape.text), false, codec);
        CLetterShapeDlg dialog(values, &frame);
        dialog.load();
        ok &= saveDialog(dialog, dir, QString::fromLatin1(shape.file));
    }
    FontDlgValues font;
    font.caption = QStringLiteral("文字形状確認用第１フォントの選択");
    font.face = frame.view().settings().letterShapeFont1;
    CFontDlg chooser(font, &frame);
    chooser.load();
    ok &= saveDialog(chooser, dir, QStringLiteral("font-chooser.png"));
    CountDlgValues counts;
    // The counts come from the note's current text, so this picture follows whatever the frame has
    // loaded.
    counts.counts = countCharacters(frame.surface().text());
    CCountDlg dialog(counts, &frame);
    dialog.load();
    ok &= saveDialog(dialog, dir, QStringLiteral("count-detail.png"));
    return ok;
}

void takeScreenshots(CMainFrame &frame, const QString &dir)
{
    // The directory's creation is not checked here; a failure shows up when savePicture reports
    // the paths.
    QDir().mkpath(dir);
    // A maximized window keeps its size.
    if (!frame.isMaximized())
        frame.resize(1100, 720); // room for the menu and its submenu with their key texts
    // One flag for the whole chain, copied into every nested lambda; any failed step clears it,
    // and it decides the exit code.
    auto ok = std::make_shared<bool>(true);
    // 600 ms lets the first show paint before the main window is grabbed. With the frame as the
    // context, Qt drops the call if the frame is gone.
    QTimer::singleShot(600, &frame, [&frame, dir, ok] {
        *ok &= savePicture(frame.grab(), dir, QStringLiteral("main-window.png"));

        // Popup 1 of the main menu opens under its title in the menu bar, as a click would show
        // it.
        QMenu *edit = frame.popup(1);
        const QRect item = frame.menuBar()->actionGeometry(edit->menuAction());
        edit->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
        QTimer::singleShot(300, &frame, [&frame, dir, ok, edit] {
            // Open the conversion submenu too, so nested items show.
            QMenu *sub = nullptr;
            // The first entry with a submenu is opened; if there is none, sub stays null and only
            // the popup is pictured.
            for (QAction *a : edit->actions()) {
                if (a->menu()) {
                    sub = a->menu();
                    edit->setActiveAction(a);
                    sub->popup(edit->mapToGlobal(edit->actionGeometry(a).topRight()));
                    break;
                }
            }
            // Another 300 ms, so the submenu has painted before withPopup grabs it.
            QTimer::singleShot(300, &frame, [&frame, dir, ok, edit, sub] {
                *ok &=
                    savePicture(withPopup(frame, edit, sub), dir, QStringLiteral("menu-open.png"));
                if (sub)
                    sub->hide();
                edit->hide();

                // Select the first character above U+00FF so the status bar shows its code.
                GridSurface &s = frame.surface();
                const QString text = s.text();
                int at = 0;
                // For "ab漢" the scan stops at 2 and selects [2, 3). A character above U+FFFF
                // starts with a high surrogate, so two units are selected to keep the pair whole.
                // If every unit is below 0x100, nothing is selected.
                while (at < text.size() && text[at].unicode() < 0x100)
                    ++at;
                if (at < text.size())
                    s.setSelection(at, at + (text[at].isHighSurrogate() ? 2 : 1));
                // The status bar is refreshed by hand after the selection is set in code, and the
                // picture is taken 200 ms later.
                frame.updateStatus();
                QTimer::singleShot(200, &frame, [&frame, dir, ok] {
                    *ok &= savePicture(frame.grab(), dir, QStringLiteral("status-code.png"));
                    *ok &= takeToolPaletteShot(frame, dir);
                    *ok &= takeInspectionScreenshots(frame, dir);
                    *ok &= takeCalculationMenuShot(frame, dir);
                    *ok &= takeRereadShots(dir);
                    *ok &= takeSubmenuShot(frame, 1, QStringLiteral("◆並べ替え(&O)"), dir,
                                           QStringLiteral("menu-sort.png"));
                    *ok &= takeSaveAsFiltersShot(frame, dir);
                    *ok &= takeEditMenuShot(frame, dir);
                    *ok &= takeViewShots(frame, dir);
                    *ok &= takeToolDialogShots(frame, dir);
                    // The last four steps report through callbacks, so they are nested to run one
                    // after another; the innermost callback is the only place the run quits.
                    takeDisplayScreenshot(frame, dir, [&frame, dir, ok](bool shot) {
                        *ok &= shot;
                        takeDeskScreenshots(&frame, dir, [&frame, dir, ok](bool deskShot) {
                            *ok &= deskShot;
                            shootSaveAsDialog(frame, dir, [&frame, dir, ok](bool saved) {
                                *ok &= saved;
                                shootPrintPreview(frame, dir, [ok](bool previewed) {
                                    *ok &= previewed;
                                    // The exit code is 0 only if every picture in the chain was
                                    // written.
                                    QApplication::exit(*ok ? 0 : 1);
                                });
                            });
                        });
                    });
                });
            });
        });
    });
}

} // namespace vorlane
