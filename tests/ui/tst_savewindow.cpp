// What the window's saves write over an opened file: its line breaks, byte-order mark and
// encoding as the file had them, the question before writing a Shift_JIS or EUC-JP file as UTF-8,
// and the question before overwriting a file another program changed.
#include "core/commandids.h"
#include "document/documentsave.h"
#include "document/filereplace.h"
#include "document/namedencodings.h"
#include "support/shapecases.h"
#include "support/testfiles.h"
#include "support/ui/windowfixture.h"
#include "ui/dialogs/filepickers.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStatusBar>
#include <QtTest>

using namespace vorlane;

namespace {

struct Window : WindowFixture
{
    Window() : WindowFixture({.startUp = false, .show = false}) {}

    QStringList asked() const { return frame->dialogs().shownTexts; }
};

// The next save-as dialog takes `path` with its first filter, which keeps the current choice.
void acceptSaveAsWith(const QString &path)
{
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<SaveAsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // the file dialog's own accept checks the name
    });
}

} // namespace

class TestSaveWindow : public QObject
{
    Q_OBJECT
private slots:
    void saveKeepsShape_data();
    void saveKeepsShape();
    void shellScriptStaysRunnable();
    void legacyEncodingIsAsked();
    void emptyFileIsPlainUtf8();
    void newFileLineEnds_data();
    void newFileLineEnds();
    void newNoteUsesBomSetting();
    void dialogStartsInTheNotesFolder();
    void titleShowsUnsavedChanges();
    void changedOnDiskIsAsked();
    void readOnlyFileIsAsked();
};

void TestSaveWindow::saveKeepsShape_data()
{
    addShapeColumns();
    addShapeRows();
}

// An unchanged file saved (the encoding question answered いいえ) comes back in its own shape;
// saved under another name through the dialog's first filter, it keeps its breaks and mark in
// UTF-8.
void TestSaveWindow::saveKeepsShape()
{
    const auto [file, reread, own, kept, utf8] = currentShapeRow();
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("note.txt")), file);
    Window w;
    QVERIFY(w.frame->startUp({path}));
    if (!reread.isEmpty())
        w.frame->reread(*parseEncodingName(reread));

    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), kept);
    const QStringList expected =
        own.isEmpty() ? QStringList()
                      : QStringList{overwriteLegacyQuestion(*parseEncodingName(own))};
    QCOMPARE(w.asked(), expected);

    const QString other = dir.filePath(QStringLiteral("other.txt"));
    acceptSaveAsWith(other);
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE_AS));
    QCOMPARE(readFileBytes(other), utf8);
    QCOMPARE(w.doc().path, other);
    QCOMPARE(w.asked(), expected);
}

// A shell script with LF breaks, opened and saved, is the same file and still runs.
void TestSaveWindow::shellScriptStaysRunnable()
{
    QTemporaryDir dir;
    const QByteArray script("#!/bin/sh\necho \"$((6 * 7))\"\n");
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("run.sh")), script);
    QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
    Window w;
    QVERIFY(w.frame->startUp({path}));
    QCOMPARE(w.surface().text(), QStringLiteral("#!/bin/sh\r\necho \"$((6 * 7))\"\r\n"));
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), script);

    // An edit adds a line with the note's CR LF; the file still gets LF.
    w.surface().setSelection(int(w.surface().length()), int(w.surface().length()));
    w.surface().replaceSelection(QStringLiteral("echo ok\r\n"));
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), script + "echo ok\n");
    QProcess sh;
    sh.start(path, QStringList());
    QVERIFY(sh.waitForFinished());
    QCOMPARE(sh.exitCode(), 0);
    QCOMPARE(sh.readAllStandardOutput(), QByteArray("42\nok\n"));
}

// A Shift_JIS file: the first save asks. キャンセル writes nothing; いいえ with a character
// Shift_JIS lacks is refused and the question comes again; はい writes UTF-8. Read again, いいえ
// writes Shift_JIS and holds for later saves; a re-read in EUC-JP asks anew.
void TestSaveWindow::legacyEncodingIsAsked()
{
    QTemporaryDir dir;
    const QByteArray original("abc\r\n\x93\xFA\x96\x7B\r\n");
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("sjis.txt")), original);
    const QString question = overwriteLegacyQuestion(TextEncoding::ShiftJis);
    QCOMPARE(question, QStringLiteral("Shift_JISで読み込んだファイルです。UTF-8で上書きしますか?"));
    Window w;
    QVERIFY(w.frame->startUp({path}));
    auto append = [&w](const QString &text) {
        w.surface().setSelection(int(w.surface().length()), int(w.surface().length()));
        w.surface().replaceSelection(text);
    };
    auto save = [&w](DialogHost::Choice answer) {
        w.frame->dialogs().shownTexts.clear();
        w.answer = answer;
        return w.frame->dispatch(ID_FILE_SAVE);
    };

    append(QStringLiteral("😀"));
    QVERIFY(save(DialogHost::Choice::Cancel));
    QCOMPARE(w.asked(), QStringList{question});
    QVERIFY(save(DialogHost::Choice::No));
    QCOMPARE(w.asked().size(), 2);
    QVERIFY2(w.asked().last().contains(QStringLiteral("「😀」")), qPrintable(w.asked().last()));
    QCOMPARE(readFileBytes(path), original);
    QVERIFY(w.doc().modified);
    QVERIFY(save(DialogHost::Choice::Yes));
    QCOMPARE(w.asked(), QStringList{question});
    QCOMPARE(readFileBytes(path), QStringLiteral("abc\r\n日本\r\n😀").toUtf8());
    QVERIFY(!w.doc().modified);

    writeFileBytes(path, original);
    w.frame->reread(TextEncoding::ShiftJis);
    append(QStringLiteral("追記"));
    QVERIFY(save(DialogHost::Choice::No));
    QCOMPARE(w.asked(), QStringList{question});
    QCOMPARE(readFileBytes(path), iconvFromUtf8("CP932", QStringLiteral("abc\r\n日本\r\n追記")));
    append(QStringLiteral("。"));
    QVERIFY(save(DialogHost::Choice::Yes));
    QCOMPARE(w.asked(), QStringList()); // the answer holds
    QCOMPARE(readFileBytes(path), iconvFromUtf8("CP932", QStringLiteral("abc\r\n日本\r\n追記。")));

    writeFileBytes(path, iconvFromUtf8("EUC-JP", QStringLiteral("かな\n")));
    w.frame->reread(TextEncoding::EucJp);
    QCOMPARE(w.surface().text(), QStringLiteral("かな\r\n"));
    QVERIFY(save(DialogHost::Choice::No));
    QCOMPARE(w.asked(), QStringList{overwriteLegacyQuestion(TextEncoding::EucJp)});
    QCOMPARE(readFileBytes(path), iconvFromUtf8("EUC-JP", QStringLiteral("かな\n")));
}

// A file of no bytes is an empty UTF-8 note: no UTF-16 notice, no question, nothing but what was
// typed written back, with LF as a new file.
void TestSaveWindow::emptyFileIsPlainUtf8()
{
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("empty.txt")), {});
    Window w;
    QVERIFY(w.frame->startUp({path}));
    QCOMPARE(w.surface().text(), QString());
    QCOMPARE(w.frame->statusBar()->currentMessage(), QString());
    QCOMPARE(w.doc().reader, QStringLiteral("UTF-8"));
    w.surface().replaceSelection(QStringLiteral("a\r\nb"));
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(w.asked(), QStringList());
    QCOMPARE(readFileBytes(path), QByteArray("a\nb"));
}

// Files this program creates end their lines with LF, unless newFileCrLf asks for CR LF: a new
// note, an empty file (`: > new.sh; vorlane new.sh`), a file of one line without a break. Files
// with breaks keep theirs (saveKeepsShape).
void TestSaveWindow::newFileLineEnds_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: a new note
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray script("#!/bin/sh\necho hi\n");
    const QByteArray crlfScript("#!/bin/sh\r\necho hi\r\n");
    QTest::newRow("empty file") << QByteArray() << true << false << script;
    QTest::newRow("empty file, CR LF set") << QByteArray() << true << true << crlfScript;
    QTest::newRow("one line, no break")
        << QByteArray("#x") << true << false << QByteArray("#x#!/bin/sh\necho hi\n");
    const QByteArray bom("\xEF\xBB\xBF"); // the bom setting's default
    QTest::newRow("new note") << QByteArray() << false << false << bom + script;
    QTest::newRow("new note, CR LF set") << QByteArray() << false << true << bom + crlfScript;
}

void TestSaveWindow::newFileLineEnds()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, exists);
    QFETCH(bool, crlf);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.sh"));
    Window w;
    if (exists) {
        writeFileBytes(path, file);
        QVERIFY(w.frame->startUp({path}));
        w.surface().setSelection(int(file.size()), int(file.size()));
    } else {
        QVERIFY(w.frame->startUp({}));
        w.surface().load(QString());
        acceptSaveAsWith(path);
    }
    // Set after start-up: a save reads the setting when it writes.
    w.store.writeInt(kOptions, QStringLiteral("newFileCrLf"), crlf ? 1 : 0);
    w.surface().replaceSelection(QStringLiteral("#!/bin/sh\r\necho hi\r\n"));
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), saved);
}

// A note that never had a file writes the mark the bom setting chooses, with LF; after an
// opened file without a mark, a new note goes back to the setting.
void TestSaveWindow::newNoteUsesBomSetting()
{
    QTemporaryDir dir;
    const QString lfFile = writeFileBytes(dir.filePath(QStringLiteral("lf.txt")), "x\n");
    Window w;
    QVERIFY(w.frame->startUp({lfFile}));
    QVERIFY(!w.doc().bom);
    QVERIFY(w.frame->dispatch(ID_FILE_NEW));
    w.surface().replaceSelection(QStringLiteral("new\r\nnote"));
    const QString path = dir.filePath(QStringLiteral("new.txt"));
    acceptSaveAsWith(path);
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), QByteArray("\xEF\xBB\xBFnew\nnote"));
}

// Save As starts in the note's folder, a new note in the last folder a note came from or went
// to, a first note in the home folder; never where a file dialog happened to be last.
void TestSaveWindow::dialogStartsInTheNotesFolder()
{
    QTemporaryDir dir;
    const QString file = writeFileBytes(dir.filePath(QStringLiteral("a.txt")), "x\n");
    QStringList seen;
    auto cancelNextSaveAs = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto *dialog = qobject_cast<SaveAsDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen << dialog->directory().absolutePath();
            dialog->reject();
        });
    };
    Window w;
    QVERIFY(w.frame->startUp({}));
    cancelNextSaveAs();
    w.frame->dispatch(ID_FILE_SAVE_AS);
    QVERIFY(w.frame->startUp({file}));
    cancelNextSaveAs();
    w.frame->dispatch(ID_FILE_SAVE_AS);
    QVERIFY(w.frame->dispatch(ID_FILE_NEW));
    cancelNextSaveAs();
    w.frame->dispatch(ID_FILE_SAVE_AS);
    const QString folder = QFileInfo(file).absolutePath();
    QCOMPARE(seen, (QStringList{QDir::homePath(), folder, folder}));
}

// The title carries the toolkit's modified flag while changes are unsaved.
void TestSaveWindow::titleShowsUnsavedChanges()
{
    QTemporaryDir dir;
    const QString file = writeFileBytes(dir.filePath(QStringLiteral("a.txt")), "x\n");
    Window w;
    QVERIFY(w.frame->startUp({file}));
    QVERIFY(!w.frame->isWindowModified());
    w.surface().replaceSelection(QStringLiteral("y"));
    QVERIFY(w.frame->isWindowModified());
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QVERIFY(!w.frame->isWindowModified());
    QCOMPARE(w.frame->windowTitle(), QStringLiteral("a.txt[*] - vorlane"));
}

// Another program changes the open file: the status bar says so once, and the next save asks;
// いいえ writes nothing, はい overwrites. The note's own saves raise neither.
void TestSaveWindow::changedOnDiskIsAsked()
{
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("watched.txt")), "mine\n");
    Window w;
    QVERIFY(w.frame->startUp({path}));
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QTest::qWait(200);
    QCOMPARE(w.frame->statusBar()->currentMessage(), QString());
    QCOMPARE(w.asked(), QStringList());

    writeFileBytes(path, "theirs, longer\n");
    QTRY_COMPARE(w.frame->statusBar()->currentMessage(), changedOnDiskNotice());
    QCOMPARE(changedOnDiskNotice(), QStringLiteral("ファイルが他のプログラムで変更されました。"));

    w.answer = DialogHost::Choice::No;
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(w.asked(), QStringList{QStringLiteral(
                            "ファイルが他のプログラムで変更されています。上書きしますか?")});
    QCOMPARE(readFileBytes(path), QByteArray("theirs, longer\n"));

    w.answer = DialogHost::Choice::Yes;
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), QByteArray("mine\n"));
    QCOMPARE(w.asked().size(), 2);
    // Written by the note itself: no question on the next save.
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(w.asked().size(), 2);

    // A removed file counts as changed as well.
    w.frame->statusBar()->clearMessage();
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(w.frame->statusBar()->currentMessage(), changedOnDiskNotice());
    w.answer = DialogHost::Choice::No;
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(w.asked().size(), 3);
    QVERIFY(!QFile::exists(path));
}

// A read-only file is written over only when the user says so; its mode stays. A save that fails
// says why.
void TestSaveWindow::readOnlyFileIsAsked()
{
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("ro.txt")), "old\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    Window w;
    QVERIFY(w.frame->startUp({path}));
    w.surface().setSelection(0, 3);
    QVERIFY(w.surface().replaceSelection(QStringLiteral("new")));
    w.answer = DialogHost::Choice::No;
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(w.asked(), QStringList{overwriteReadOnlyQuestion(path)});
    QCOMPARE(readFileBytes(path), QByteArray("old\n"));
    w.answer = DialogHost::Choice::Yes;
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(readFileBytes(path), QByteArray("new\n"));
    QCOMPARE(QFileInfo(path).permissions()
                 & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    // A folder where the file should be: the message names the reason.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QCOMPARE(replaceFileContents(dir.filePath(QStringLiteral("sub")), "x"),
             dir.filePath(QStringLiteral("sub")) + QStringLiteral(" に保存できませんでした。\n")
                 + QStringLiteral("フォルダーです。"));
}

QTEST_MAIN(TestSaveWindow)
#include "tst_savewindow.moc"
