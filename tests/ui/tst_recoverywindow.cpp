// The window's recovery copy: a note typed into a window that is killed comes back unit for unit
// at the next start; saving, closing and starting afresh leave no copy; two windows keep copies
// of their own; a folder that cannot be written costs the user one status message.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/editsurface.h"
#include "core/settingsstore.h"
#include "document/recoverystore.h"
#include "support/testfiles.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"
#include "ui/window/recoverycontroller.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

using namespace vorlane;

namespace {

// Set in the environment of the child process the kill test starts.
const char kChildVariable[] = "VORLANE_TEST_RECOVERY_CHILD";

// A note that only the exact units keep: lone CR, lone LF, NUL and a lone surrogate.
QString specialNote()
{
    // The note is twelve units: a CR b LF c NUL d U+D800 e CR LF f. The bare CR ends the first
    // line, so the first line offered later is "a". Adding "xyz" makes it fifteen units.
    return QStringLiteral("a\rb\nc") + QChar(0) + QStringLiteral("d") + QChar(0xD800)
           + QStringLiteral("e\r\nf");
}

struct Window : WindowFixture
{
    // The window is built hidden and recovery is started on the given folder before it is shown,
    // so recovery() can dereference frame->recovery() at any later point.
    explicit Window(const QString &folder) : WindowFixture({.show = false})
    {
        frame->startRecovery(folder);
        frame->show();
    }
    RecoveryController &recovery() const { return *frame->recovery(); }
    // Types at the end of the note and writes the copy at once.
    void typeAndWrite(const QString &keys)
    {
        const int end = frame->surface().length();
        frame->surface().setSelection(end, end);
        QTest::keyClicks(frame->edit(), keys);
        recovery().writeNow();
        recovery().waitForWriter();
    }
};

QStringList notesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.note")}, QDir::Files);
}

// Unlike notesIn, this counts every file, hidden ones included, so any file left in the folder
// fails a check that it is empty.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The child: a window with the special note as if it had been opened, a few keys typed into it,
// and a line on standard output once the copy is on disk; then it waits to be killed.
int runChild(int argc, char **argv)
{
    // startRecovery() is given no folder here. The parent points HOME at a temporary directory,
    // which puts the copy under it.
    QApplication app(argc, argv);
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    frame.startUp({});
    frame.startRecovery();
    frame.showWindow();
    frame.surface().load(specialNote());
    // Clearing the flag makes the loaded note look as if it had just been opened, so only the
    // typed "xyz" counts as a change.
    frame.document().modified = false;
    const int end = frame.surface().length();
    frame.surface().setSelection(end, end);
    QTest::keyClicks(frame.edit(), QStringLiteral("xyz"));
    QTimer poll;
    // The timer polls every 50 ms until the copy file exists. It then prints two lines: the file's
    // name, and the text as hex. Hex gives only hex digits, so the NUL and the line breaks in the
    // note cannot split the output, and the parent can cut it at '\n'.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QFile::exists(frame.recovery()->fileName()))
            return;
        poll.stop();
        std::printf("%s\n%s\n", qPrintable(frame.recovery()->fileName()),
                    frame.surface().text().toUtf8().toHex().constData());
        // Standard output here is a pipe to the parent, so it is flushed at once. Otherwise the
        // parent's waitForReadyRead could wait without ever seeing the lines.
        std::fflush(stdout);
    });
    poll.start(50);
    // The event loop keeps running after the lines are printed, until the parent kills the
    // process.
    return app.exec();
}

} // namespace

class TestRecoveryWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void killedWindowComesBack();
    void copyGoesWithTheChanges_data();
    void copyGoesWithTheChanges();
    void twoWindowsKeepTheirOwn();
    void unwritableFolderReportsOnce_data();
    void unwritableFolderReportsOnce();
    void discardAndLater();
    void unrestorableCopyIsKept_data();
    void unrestorableCopyIsKept();
};

// The child is this same test binary, sent to runChild by kChildVariable. With HOME replaced and
// XDG_DATA_HOME removed, its data location derives from the temporary home, which the check on the
// file's path relies on.
void TestRecoveryWindow::killedWindowComesBack()
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath());
    QVERIFY(child.waitForStarted());
    // The copy is written one interval after the typing.
    QByteArray out;
    // Reading stops at the second newline or after 30 s with nothing to read, whichever comes
    // first.
    while (out.count('\n') < 2 && child.waitForReadyRead(30000))
        out += child.readAllStandardOutput();
    const QList<QByteArray> lines = out.split('\n');
    QVERIFY2(lines.size() >= 2, out.constData());
    const QString file = QString::fromLocal8Bit(lines[0]);
    const QString typed = QString::fromUtf8(QByteArray::fromHex(lines[1]));
    const QString expected = specialNote() + QStringLiteral("xyz");
    QCOMPARE(typed.size(), expected.size());
    QVERIFY(file.startsWith(home.path()));

    child.kill(); // SIGKILL: nothing of the window's own runs
    QVERIFY(child.waitForFinished());
    QVERIFY(QFile::exists(file));

    const QString folder = QFileInfo(file).path();
    Window w(folder);
    int offers = 0;
    QList<QString> firstLines;
    // The hook counts how often it is asked and keeps each offered note's first line. It answers
    // Restore for note 0, the only note.
    w.recovery().ask = [&](QWidget *, const QList<LeftNote> &notes) {
        ++offers;
        for (const LeftNote &n : notes)
            firstLines << firstLineOf(n.start);
        return RecoveryAnswer{RecoveryAnswer::Restore, 0};
    };
    w.frame->offerRecovery();
    QCOMPARE(offers, 1);
    QCOMPARE(firstLines, QList<QString>{QStringLiteral("a")});
    const QString restored = w.frame->surface().text();
    QCOMPARE(restored.size(), expected.size());
    // The units are compared one by one, because the lone surrogate and the NUL are where a lossy
    // round trip would show.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(restored[i].unicode(), expected[i].unicode());
    // The restored text counts as unsaved and has no path, so saving it means choosing a name.
    QVERIFY(w.doc().modified);
    QVERIFY(w.doc().path.isEmpty());

    // The restored note has a copy of its own before the old one goes.
    w.recovery().waitForWriter();
    QVERIFY(!QFile::exists(file));
    QCOMPARE(notesIn(folder), QStringList{QFileInfo(w.recovery().fileName()).fileName()});

    // The note is modified, so closing asks one question. After it the folder holds no file,
    // hidden ones included.
    w.frame->close();
    QCOMPARE(w.questions, 1);
    QVERIFY(filesIn(folder).isEmpty());
}

void TestRecoveryWindow::copyGoesWithTheChanges_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("saved") << "save";
    QTest::newRow("closed, changes let go") << "close";
    QTest::newRow("closed with noConfirm") << "noConfirm";
    QTest::newRow("closed at once") << "exitNow";
    QTest::newRow("a new note, changes let go") << "new";
}

// Each row ends the typed changes a different way: saved, let go on close, closed without
// confirmation, closed at once, or replaced by a new note. In every case the one copy must be gone
// once the writer is done.
void TestRecoveryWindow::copyGoesWithTheChanges()
{
    QFETCH(QString, action);
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    Window w(folder);
    w.typeAndWrite(QStringLiteral("note"));
    QCOMPARE(notesIn(folder).size(), 1);

    if (action == u"save") {
        // Setting a path gives the save its target, and the check after it confirms a.txt was
        // written.
        w.doc().path = dir.filePath("a.txt");
        QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
        QVERIFY(QFile::exists(dir.filePath("a.txt")));
    } else if (action == u"close") {
        QVERIFY(w.frame->close());
        QCOMPARE(w.questions, 1);
    } else if (action == u"noConfirm") {
        w.doc().noConfirm = true;
        QVERIFY(w.frame->close());
        QCOMPARE(w.questions, 0);
    } else if (action == u"exitNow") {
        // The window goes away after the dispatch returns, so the check polls until it is hidden.
        QVERIFY(w.frame->dispatch(ID_EXIT_NOW));
        QTRY_VERIFY(!w.frame->isVisible());
    } else {
        QVERIFY(w.frame->dispatch(ID_FILE_NEW));
        QVERIFY(!w.doc().modified);
    }
    w.recovery().waitForWriter();
    QVERIFY(filesIn(folder).isEmpty());
}

void TestRecoveryWindow::twoWindowsKeepTheirOwn()
{
    QTemporaryDir dir;
    // Both windows share one folder. Each must write its own file, and a copy of a running window
    // is not handed out as a left note.
    Window a(dir.path()), b(dir.path());
    a.typeAndWrite(QStringLiteral("one"));
    b.typeAndWrite(QStringLiteral("two"));
    QCOMPARE(notesIn(dir.path()).size(), 2);
    QVERIFY(a.recovery().fileName() != b.recovery().fileName());
    // Neither is offered the other's copy while both run.
    QVERIFY(takeLeftNotes(dir.path()).isEmpty());

    // Closing a (its changes are let go) removes only a's copy. b's file still decodes to its own
    // "two".
    QVERIFY(a.frame->close());
    a.recovery().waitForWriter();
    QCOMPARE(notesIn(dir.path()), QStringList{QFileInfo(b.recovery().fileName()).fileName()});
    QFile f(b.recovery().fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(decodeRecoveryNote(f.readAll())->text, QStringLiteral("two"));
}

void TestRecoveryWindow::unwritableFolderReportsOnce_data()
{
    QTest::addColumn<bool>("fileInTheWay");
    QTest::newRow("read-only folder") << false;
    QTest::newRow("a file where the folder goes") << true;
}

// The folder is made unwritable in one of two ways: a plain file sits where the folder should be,
// or the folder allows the owner only read and search. If a probe file can still be created, write
// permission is restored and the row is skipped.
void TestRecoveryWindow::unwritableFolderReportsOnce()
{
    QFETCH(bool, fileInTheWay);
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    if (fileInTheWay) {
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
            QSKIP("permissions do not bind this user (root)");
        }
    }
    Window w(folder);
    QSignalSpy messages(w.frame->statusBar(), &QStatusBar::messageChanged);
    w.typeAndWrite(QStringLiteral("abc"));
    // The first failed write shows the failure message in the status bar. The second write must
    // not show it again, and the 50 ms wait gives a repeated message time to arrive before the spy
    // is counted.
    QTRY_COMPARE(w.frame->statusBar()->currentMessage(), RecoveryController::writeFailureMessage());
    w.typeAndWrite(QStringLiteral("def"));
    QTest::qWait(50);
    int failures = 0;
    for (const QList<QVariant> &m : messages)
        failures += m.value(0).toString() == RecoveryController::writeFailureMessage();
    QCOMPARE(failures, 1);
    // Editing went on untouched.
    QCOMPARE(w.frame->surface().text(), QStringLiteral("abcdef"));
    QVERIFY(w.doc().modified);
    QCOMPARE(w.questions, 0);
    // Write permission is given back so the temporary directory can be removed.
    if (!fileInTheWay)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
}

void TestRecoveryWindow::discardAndLater()
{
    QTemporaryDir dir;
    // Each call writes through its own store, leaving one copy dated the given number of minutes
    // ago; the path is only a name inside the note.
    auto leave = [&](const QString &text, qint64 minutesAgo) {
        RecoveryStore s(dir.path());
        QVERIFY(s.write({QStringLiteral("/x/%1.txt").arg(text), text,
                         QDateTime::currentDateTime().addSecs(-60 * minutesAgo)}));
    };
    leave(QStringLiteral("old"), 10);
    leave(QStringLiteral("new"), 1);
    Window w(dir.path());
    QList<int> sizes;
    // The answers are consumed in order. The first call sees both notes, the newer one at index 0,
    // and discards it. The second call sees the one left and answers Later.
    QList<RecoveryAnswer> answers{{RecoveryAnswer::Discard, 0}, {RecoveryAnswer::Later, 0}};
    w.recovery().ask = [&](QWidget *, const QList<LeftNote> &notes) {
        sizes << int(notes.size());
        return answers.takeFirst();
    };
    w.frame->offerRecovery();
    // The newest was offered first and discarded; the other waits for a later start.
    QCOMPARE(sizes, (QList<int>{2, 1}));
    QVERIFY(!w.doc().modified);
    const QList<LeftNote> left = takeLeftNotes(dir.path());
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].read()->text, QStringLiteral("old"));
    QCOMPARE(left[0].path, QStringLiteral("/x/old.txt"));
}

void TestRecoveryWindow::unrestorableCopyIsKept_data()
{
    QTest::addColumn<bool>("tooLarge"); // else cut short
    QTest::newRow("one unit more than a note holds") << true;
    QTest::newRow("cut short") << false;
}

// The too-large copy holds kCapacity + 1 units. The other holds 100 units and then loses its last
// 10 bytes. Only the cut copy is expected to be flagged broken.
void TestRecoveryWindow::unrestorableCopyIsKept()
{
    QFETCH(bool, tooLarge);
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    QVERIFY(QDir().mkpath(folder));
    const QString original = writeFileBytes(dir.filePath("original.txt"), "ORIGINAL");
    QByteArray bytes = encodeRecoveryNote(
        {original, QString(tooLarge ? kCapacity + 1 : 100, u'd'), QDateTime::currentDateTime()});
    if (!tooLarge)
        bytes.chop(10);
    const QString copy = writeFileBytes(folder + QStringLiteral("/left.note"), bytes);

    Window w(folder);
    QList<bool> broken;
    // Restore is tried first. It fails with the matching message, and the list is offered again,
    // where Later leaves the copy in place.
    QList<RecoveryAnswer> answers{{RecoveryAnswer::Restore, 0}, {RecoveryAnswer::Later, 0}};
    w.recovery().ask = [&](QWidget *, const QList<LeftNote> &notes) {
        broken << notes.value(0).broken;
        return answers.takeFirst();
    };
    w.frame->offerRecovery();
    // Told why, then asked again, the copy still in the list.
    QCOMPARE(broken, (QList<bool>{!tooLarge, !tooLarge}));
    QCOMPARE(w.frame->dialogs().shownTexts,
             QStringList{tooLarge ? RecoveryController::tooLargeMessage()
                                  : RecoveryController::brokenMessage()});
    // Nothing of the copy was taken: no text, no path, nothing to save.
    QVERIFY(w.frame->surface().text().isEmpty());
    QVERIFY(w.doc().path.isEmpty());
    QVERIFY(!w.doc().modified);
    // The window title must not take the original file's name, since neither the path nor the text
    // was adopted.
    QVERIFY(!w.frame->windowTitle().contains(QStringLiteral("original")));
    w.recovery().waitForWriter();
    QCOMPARE(notesIn(folder), QStringList{QStringLiteral("left.note")});
    QCOMPARE(readFileBytes(copy), bytes);
    QCOMPARE(readFileBytes(original), QByteArray("ORIGINAL"));

    // The next start offers it again, where a damaged one can be deleted.
    Window again(folder);
    // On the next start a broken copy is discarded and any other one is put off. So the file
    // survives only in the too-large row.
    again.recovery().ask = [&](QWidget *, const QList<LeftNote> &notes) {
        return RecoveryAnswer{
            notes.value(0).broken ? RecoveryAnswer::Discard : RecoveryAnswer::Later, 0};
    };
    again.frame->offerRecovery();
    QCOMPARE(QFile::exists(copy), tooLarge);
}

int main(int argc, char **argv)
{
    // The child check comes before any QApplication exists, because runChild builds its own. The
    // parent forces 96 dpi for its test windows.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRecoveryWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoverywindow.moc"
