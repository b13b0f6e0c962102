// The window's side of named encodings: the re-read submenu, the status bar's offer, and a save in
// Shift_JIS that the note's characters refuse.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "document/textfile.h"
#include "support/testfiles.h"
#include "support/ui/windowfixture.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"
#include "ui/window/rereadmenu.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {

struct Window : WindowFixture
{
    Window() : WindowFixture({.startUp = false, .show = false}) {}
    RereadMenu &menu() const { return *frame->rereadMenu(); }
};

const QString kText = QStringLiteral("ひらがなとカタカナ\n漢字の文書です\n");

} // namespace

class TestRereadWindow : public QObject
{
    Q_OBJECT
private slots:
    void submenuSitsAfterSaveAs();
    void offerAndRereadOfEucJp();
    void modifiedNoteAsksFirst();
    void refusedSaveKeepsFileAndNote();
};

void TestRereadWindow::submenuSitsAfterSaveAs()
{
    Window w;
    QMenu *file = w.frame->menuBar()->actions().first()->menu();
    const QList<QAction *> items = file->actions();
    QCOMPARE(items.at(0), w.frame->action(ID_FILE_SAVE_AS));
    QCOMPARE(items.at(1)->menu(), w.menu().menu());
    QCOMPARE(items.at(1)->text(), QStringLiteral("エンコードを指定して再読み込み(&E)"));
    QStringList labels;
    for (QAction *a : w.menu().menu()->actions())
        labels << a->text();
    QCOMPARE(labels, (QStringList{"UTF-8", "Shift_JIS (CP932)", "EUC-JP", "ISO-2022-JP", "UTF-16LE",
                                  "UTF-16BE"}));
    // The specified items keep their order after it.
    QVERIFY(items.at(2)->isSeparator());
    QCOMPARE(items.at(3), w.frame->action(ID_FILE_PRINT));
    // A note without a file has nothing to re-read, until Save As gives it one.
    QVERIFY(!w.menu().menu()->isEnabled());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    QTimer::singleShot(0, w.frame.get(), [path] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->selectFile(path);
        QMetaObject::invokeMethod(d, "accept");
    });
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE_AS));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(w.menu().menu()->isEnabled());
}

void TestRereadWindow::offerAndRereadOfEucJp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("euc.txt"));
    writeFileBytes(path, iconvFromUtf8("EUC-JP", kText));
    Window w;
    QVERIFY(w.frame->startUp({path}));
    // Detection as ever (Shift_JIS); the submenu says so, the status bar offers EUC-JP.
    QVERIFY(w.menu().action(TextEncoding::ShiftJis)->isChecked());
    QVERIFY(w.menu().menu()->menuAction()->statusTip().contains(QStringLiteral("Shift_JIS")));
    QVERIFY(!w.menu().offerButton()->isHidden());
    QCOMPARE(w.menu().offerButton()->text(), QStringLiteral("文字化け? EUC-JP で再読み込み"));
    QCOMPARE(w.menu().offerButton()->toolTip(), rereadHintText(TextEncoding::EucJp));
    QVERIFY(w.surface().text() != QString(kText).replace(u'\n', QStringLiteral("\r\n")));

    w.menu().offerButton()->click();
    QCOMPARE(w.surface().text(), QString(kText).replace(u'\n', QStringLiteral("\r\n")));
    QVERIFY(!w.doc().modified);
    QVERIFY(!w.surface().canUndo()); // a load, not an edit
    QVERIFY(w.menu().action(TextEncoding::EucJp)->isChecked());
    QVERIFY(w.menu().offerButton()->isHidden());
    QVERIFY(w.frame->dialogs().shownTexts.isEmpty()); // nothing to lose, nothing asked

    // And back through the submenu.
    w.menu().action(TextEncoding::ShiftJis)->trigger();
    QVERIFY(w.menu().action(TextEncoding::ShiftJis)->isChecked());
    QVERIFY(w.surface().text().contains(QChar(0xFF8A))); // half-width katakana again
}

void TestRereadWindow::modifiedNoteAsksFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("euc.txt"));
    writeFileBytes(path, iconvFromUtf8("EUC-JP", kText));
    Window w;
    QVERIFY(w.frame->startUp({path}));
    w.surface().setSelection(0, 0);
    w.surface().replaceSelection(QStringLiteral("edited "));
    QVERIFY(w.doc().modified);
    const QString edited = w.surface().text();

    w.frame->reread(TextEncoding::EucJp); // No: the edit stays
    QCOMPARE(w.frame->dialogs().shownTexts.size(), 1);
    QVERIFY(w.frame->dialogs().shownTexts.first().contains(QStringLiteral("EUC-JP")));
    QCOMPARE(w.surface().text(), edited);
    QVERIFY(w.doc().modified);

    w.answer = DialogHost::Choice::Yes;
    w.frame->reread(TextEncoding::EucJp);
    QCOMPARE(w.surface().text(), QString(kText).replace(u'\n', QStringLiteral("\r\n")));
    QVERIFY(!w.doc().modified);
}

void TestRereadWindow::refusedSaveKeepsFileAndNote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.txt"));
    writeFileBytes(path, "old\r\n");
    Window w;
    QVERIFY(w.frame->startUp({path}));
    w.surface().setSelection(0, 0);
    w.surface().replaceSelection(QStringLiteral("かな😀\r\n\t🍣"));
    w.doc().saveEncoding = TextEncoding::ShiftJis; // as the save-as dialog's fifth filter sets it
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), QByteArray("old\r\n"));
    QVERIFY(w.doc().modified);
    const QStringList shown = w.frame->dialogs().shownTexts;
    QCOMPARE(shown.size(), 1);
    // Places as the status bar counts them in the window's font: the emoji after two kana, and
    // the sushi after a tab of eight columns.
    QVERIFY2(shown.first().contains(QStringLiteral("「😀」 1 行，5 列")), qPrintable(shown.first()));
    QVERIFY2(shown.first().contains(QStringLiteral("「🍣」 2 行，9 列")), qPrintable(shown.first()));

    // Without the emoji it is written in Shift_JIS.
    w.surface().setSelection(0, w.surface().length());
    w.surface().replaceSelection(QStringLiteral("かな\r\n"));
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), QByteArray("\x82\xA9\x82\xC8\r\n"));
    QVERIFY(!w.doc().modified);
}

QTEST_MAIN(TestRereadWindow)
#include "tst_rereadwindow.moc"
