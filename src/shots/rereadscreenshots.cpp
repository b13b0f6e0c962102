// Pictures of reading a file again in a named encoding: an EUC-JP file that neither UTF-8 nor
// Shift_JIS explains (a byte pair no Shift_JIS character has), so it opens as UTF-16; the status
// bar's offer, and the submenu open with the reader checked.
#include "screenshots.h"

#include "core/clipboard.h"
#include "core/settingsstore.h"
#include "document/namedencodings.h"
#include "shotpictures.h"
#include "ui/window/mainframe.h"
#include "ui/window/rereadmenu.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace vorlane {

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
    waitFor(300);
    bool ok = savePicture(frame.grab(), dir, QStringLiteral("reread-offer.png"));

    QMenu *file = frame.popup(0);
    QMenu *sub = frame.rereadMenu()->menu();
    const QRect item = frame.menuBar()->actionGeometry(file->menuAction());
    file->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
    waitFor(100);
    file->setActiveAction(sub->menuAction());
    sub->popup(file->mapToGlobal(file->actionGeometry(sub->menuAction()).topRight()));
    waitFor(300);
    ok &= savePicture(composed(frame.grab(), frame.mapToGlobal(QPoint(0, 0)), {file, sub}), dir,
                      QStringLiteral("menu-reread.png"));
    sub->hide();
    file->hide();
    // The offer taken: the text as it was written.
    frame.rereadMenu()->offerButton()->click();
    waitFor(200);
    ok &= savePicture(frame.grab(), dir, QStringLiteral("reread-done.png"));
    frame.document().modified = false;
    frame.hide();
    return ok;
}

} // namespace vorlane
