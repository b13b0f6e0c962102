// What the window tells the user besides the text: a failed save as a warning, and the status
// bar's colour while an input method composes.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QInputMethodEvent>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

class TestWindowFeedback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void failedSaveIsAWarning();
    void statusBarColouredWhileComposing();
};

void TestWindowFeedback::failedSaveIsAWarning()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    frame.show();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Below a regular file no file can be made, for root too.
    frame.document().path = file.fileName() + QStringLiteral("/note.txt");
    frame.surface().load(QStringLiteral("abc"));

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        // Polled every 20 ms because the message box runs its own modal loop inside dispatch;
        // accepting it lets dispatch return.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            icon = box->icon();
            text = box->text();
            box->accept();
        }
    });
    watch.start(20);
    QVERIFY(frame.dispatch(ID_FILE_SAVE));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY2(text.contains(QStringLiteral("note.txt")), qPrintable(text));
}

void TestWindowFeedback::statusBarColouredWhileComposing()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    frame.show();
    frame.edit()->setFocus();
    QStatusBar *bar = frame.statusBar();
    // While composing, the status bar must take exactly this colour, in its palette and on screen.
    const QColor composing(0xF0, 0xB0, 0xB0);
    auto coloured = [&] {
        // Called before each check so the bar reflects the editor's current state without waiting
        // for a later update.
        frame.updateStatus();
        return bar->autoFillBackground() && bar->palette().color(QPalette::Window) == composing;
    };
    QVERIFY(!coloured());

    QInputMethodEvent preedit(QStringLiteral("かな"), {});
    QApplication::sendEvent(frame.edit(), &preedit);
    QVERIFY(frame.edit()->isComposing());
    QVERIFY(coloured());
    // Grabbing a pixel near the top middle shows the colour is painted, not only set in the
    // palette.
    QCOMPARE(bar->grab().toImage().pixelColor(bar->width() / 2, 2), composing);
    QVERIFY(frame.surface().text().isEmpty()); // composing text is not the note's yet

    // A commit with no preedit string ends the composition and puts the text into the note.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("仮名"));
    QApplication::sendEvent(frame.edit(), &commit);
    QVERIFY(!frame.edit()->isComposing());
    QVERIFY(!coloured());
    QCOMPARE(frame.surface().text(), QStringLiteral("仮名"));
    QVERIFY(bar->grab().toImage().pixelColor(bar->width() / 2, 2) != composing);
}

QTEST_MAIN(TestWindowFeedback)
#include "tst_windowfeedback.moc"
