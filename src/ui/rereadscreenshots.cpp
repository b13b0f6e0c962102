// Pictures of reading a file again in a named encoding: an EUC-JP file that the first bytes made
// look like Shift_JIS, the status bar's offer, and the submenu open with the reader checked.
#include "screenshots.h"

#include "core/clipboard.h"
#include "core/settingsstore.h"
#include "document/namedencodings.h"
#include "mainframe.h"
#include "rereadmenu.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace vorlane {

namespace {

void settle(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

bool savePicture(const QPixmap &pixmap, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).absoluteFilePath(name);
    const bool ok = pixmap.save(path);
    std::printf("%s%s\n", ok ? "" : "screenshot failed: ", qPrintable(path));
    std::fflush(stdout);
    return ok;
}

// The frame with its open popups painted where they show, on a canvas that holds them whole.
QPixmap withMenus(CMainFrame &frame, const QList<QMenu *> &menus)
{
    QRect area(QPoint(0, 0), frame.size());
    for (QMenu *m : menus)
        area |= QRect(frame.mapFromGlobal(m->pos()), m->size());
    QPixmap canvas(area.size());
    canvas.fill(Qt::darkGray);
    QPainter p(&canvas);
    p.drawPixmap(-area.topLeft(), frame.grab());
    for (QMenu *m : menus)
        p.drawPixmap(frame.mapFromGlobal(m->pos()) - area.topLeft(), m->grab());
    return canvas;
}

} // namespace

bool takeRereadShots(const QString &dir)
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("メモ-euc.txt"));
    {
        const EncodedText euc = encodeAs(
            QStringLiteral(
                "ひらがなとカタカナ\r\n漢字の文書です\r\nエンコードを指定して再読み込み\r\n"),
            TextEncoding::EucJp);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(euc.bytes) != euc.bytes.size())
            return false;
    }
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    if (!frame.startUp({path}))
        return false;
    frame.showWindow();
    frame.resize(900, 420);
    settle(300);
    bool ok = savePicture(frame.grab(), dir, QStringLiteral("reread-offer.png"));

    QMenu *file = frame.popup(0);
    QMenu *sub = frame.rereadMenu()->menu();
    const QRect item = frame.menuBar()->actionGeometry(file->menuAction());
    file->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
    settle(100);
    file->setActiveAction(sub->menuAction());
    sub->popup(file->mapToGlobal(file->actionGeometry(sub->menuAction()).topRight()));
    settle(300);
    ok &= savePicture(withMenus(frame, {file, sub}), dir, QStringLiteral("menu-reread.png"));
    sub->hide();
    file->hide();
    // The offer taken: the text as it was written.
    frame.rereadMenu()->offerButton()->click();
    settle(200);
    ok &= savePicture(frame.grab(), dir, QStringLiteral("reread-done.png"));
    frame.document().modified = false;
    frame.hide();
    return ok;
}

} // namespace vorlane
