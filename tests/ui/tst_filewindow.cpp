// The window's side of files and folders: opening and saving through the document, the file
// information and folder listing dialogs, the progress dialog and its "中断", and dropped files.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "document/fileinfo.h"
#include "document/foldershowvalues.h"
#include "document/textfile.h"
#include "support/testfiles.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/filedialogs.h"
#include "ui/dialogs/filepickers.h"
#include "ui/dialogs/filesearchingdlg.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/fontmeasurer.h"
#include "ui/window/mainframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>
#include <memory>
#include <thread>

using namespace vorlane;

namespace {

// A main frame built without start-up and kept hidden, whose tool dialogs are answered by
// accepting them as soon as they run; dialogsRun counts how many such dialogs a command raised.
struct Window : WindowFixture
{
    // Raised once per dialog passed to the autoRun hook below; folderArgumentLists expects exactly
    // 1 for one folder argument, since the progress dialog never reaches the hook.
    int dialogsRun = 0;

    // startUp is false so each test calls frame->startUp itself with its own arguments, and show
    // is false so only droppedFilesGoAboveCaretLine puts the window on screen.
    Window() : WindowFixture({.startUp = false, .show = false})
    {
        // Tool dialogs are accepted as they open.
        frame->dialogs().autoRun = [this](ToolDialog &d) {
            ++dialogsRun;
            d.accept();
            // The hook reports what accept() actually left in result() rather than a fixed true,
            // so the host learns whether the dialog really closed as accepted.
            return d.result() == QDialog::Accepted;
        };
    }
};

// Finds a dialog's child widget of type W whose object name is the id written in decimal;
// control<QCheckBox>(d, 1031) looks for a QCheckBox named "1031" and gives null when there is
// none.
template <typename W>
W *control(QWidget &dialog, int id)
{
    return dialog.findChild<W *>(QString::number(id));
}

} // namespace

class TestFileWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this slot once before all the others, so the substitutions are in place before
    // any window or dialog measures text.
    void initTestCase() { registerFontSubstitutions(); }
    void openDetectsShiftJisWithoutUndoStep();
    void openRefusesTooLargeFile();
    void saveWritesOrKeepsModified();
    void guessedUtf16AsksBeforeOverwrite();
    void saveAsFiltersMapByIndex();
    void folderArgumentLists();
    void fileDialogEnableRules();
    void folderShowDialogEnableRules();
    void stopButtonEndsListing();
    void folderPickerRefusesMissingFolder();
    void droppedFilesGoAboveCaretLine();
    void clipboardFileListAtStartUp();
};

// Opening text that is not valid UTF-8 picks code page 932 and turns each LF into CR LF in the
// note, and the load itself is neither an undo step nor a modification.
void TestFileWindow::openDetectsShiftJisWithoutUndoStep()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sjis.txt"));
    // "abc", LF, 日本 and half-width ｶﾅ in code page 932: not valid UTF-8.
    writeFileBytes(path, QByteArray("abc\n\x93\xFA\x96\x7B\xB6\xC5\n"));
    Window w;
    // startUp with one path opens that file; true means the open succeeded.
    QVERIFY(w.frame->startUp({path}));
    QCOMPARE(w.surface().text(), QStringLiteral("abc\r\n日本ｶﾅ\r\n"));
    QVERIFY(!w.surface().canUndo());
    QVERIFY(!w.doc().modified);
    QCOMPARE(w.doc().path, path);
    // The title carries the file name and the [*] placeholder that Qt fills from the window's
    // modified state.
    QCOMPARE(w.frame->windowTitle(), QStringLiteral("sjis.txt[*] - vorlane"));
}

// A file over the note's capacity is refused: startUp returns false, writes the message into error
// and leaves the document without a path.
void TestFileWindow::openRefusesTooLargeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bin"));
    // NUL bytes send it to the raw UTF-16 load, which is one unit over the note's capacity.
    writeFileBytes(path, QByteArray(2 * 1048576, '\0'));
    Window w;
    QString error;
    QVERIFY(!w.frame->startUp({path}, &error));
    QCOMPARE(error, QStringLiteral("ファイルが大きすぎて開けません。"));
    // The refused file does not become the document's path.
    QVERIFY(w.doc().path.isEmpty());
}

// A failed save shows one message naming the path and keeps the modified flag; a good save writes
// the file and clears the flag.
void TestFileWindow::saveWritesOrKeepsModified()
{
    QTemporaryDir dir;
    // Because "plain" is a regular file, no path under it can be created.
    writeFileBytes(dir.filePath(QStringLiteral("plain")), "not a folder");
    Window w;
    QVERIFY(w.frame->startUp({}));
    // The text ends in a lone high surrogate (0xD800), which the save below writes as U+FFFD; the
    // edit sets modified.
    w.surface().replaceSelection(QStringLiteral("x\r\n") + QChar(0xD800));
    QVERIFY(w.doc().modified);

    // The parent of the path is a regular file: the write fails, even for root.
    const QString bad = dir.filePath(QStringLiteral("plain/note.txt"));
    // The path is set on the document directly, so ID_FILE_SAVE writes to it without a Save As
    // dialog.
    w.doc().path = bad;
    // dispatch returns true here although the write fails, so the outcome is read from the message
    // list and the modified flag.
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(w.frame->dialogs().shownTexts.size(), 1);
    QVERIFY(w.frame->dialogs().shownTexts.first().contains(bad));
    QVERIFY(w.doc().modified);
    // The regular file that blocked the path is left unchanged.
    QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("plain"))), QByteArray("not a folder"));

    // A good path: UTF-8 with the mark the bom setting chose, LF as a new file, a lone surrogate
    // as U+FFFD.
    const QString good = dir.filePath(QStringLiteral("note.txt"));
    w.doc().path = good;
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QVERIFY(!w.doc().modified);
    QCOMPARE(readFileBytes(good), QByteArray("\xEF\xBB\xBFx\n\xEF\xBF\xBD"));
    // A successful save also renames the window after the saved file.
    QCOMPARE(w.frame->windowTitle(), QStringLiteral("note.txt[*] - vorlane"));
}

// A file the detector could not tell is read as UTF-16: the status bar says so, and the first
// save over it asks; No keeps the file as it was.
void TestFileWindow::guessedUtf16AsksBeforeOverwrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guess.txt"));
    // The detector cannot tell what these bytes are, so the file is read as UTF-16 and the status
    // bar shows guessedUtf16Notice().
    writeFileBytes(path, QByteArray("\x80\x80"
                                    "ab"));
    Window w;
    QVERIFY(w.frame->startUp({path}));
    QCOMPARE(w.frame->statusBar()->currentMessage(), guessedUtf16Notice());

    // The first save asks; the default answer leaves the file untouched.
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    QCOMPARE(
        w.frame->dialogs().shownTexts,
        QStringList{QStringLiteral("UTF-16として読み込んだファイルです。UTF-8で上書きしますか?")});
    QCOMPARE(readFileBytes(path), QByteArray("\x80\x80"
                                             "ab"));

    // From here on every question gets Yes, so the next save overwrites the file.
    w.frame->dialogs().autoAnswer = [](const QString &) { return DialogHost::Choice::Yes; };
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    // The bytes on disk are exactly the note's text in UTF-8.
    QCOMPARE(readFileBytes(path), w.surface().text().toUtf8()); // no mark: the file had none
    // Now UTF-8 on disk: the next save does not ask again.
    QVERIFY(w.frame->dispatch(ID_FILE_SAVE));
    // Counting questions: the first and second saves asked once each (2), and the third asked
    // nothing, so the total stays at 2.
    QCOMPARE(w.frame->dialogs().shownTexts.size(), 2);
}

void TestFileWindow::saveAsFiltersMapByIndex()
{
    SaveAsDialog dialog(nullptr, QStringLiteral("無題.txt"), false);
    const QStringList filters = dialog.nameFilters();
    // Six filters; the loop below shows that combo row i comes back as filterIndex i for each of
    // them.
    QCOMPARE(filters.size(), 6);
    // The list shows the descriptions as they are; the first shows the current choice.
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), QStringLiteral("テキスト文書 (*.txt)        BOMなしで保存"));
    QCOMPARE(combo->itemText(3), QStringLiteral("すべてのファイル (*.*)        BOM付きで保存"));
    QCOMPARE(combo->itemText(4),
             QStringLiteral("すべてのファイル (*.*)        Shift_JIS (CP932)で保存"));
    QCOMPARE(combo->itemText(5), QStringLiteral("すべてのファイル (*.*)        EUC-JPで保存"));
    for (int i = 0; i < 6; ++i) {
        combo->setCurrentIndex(i);
        QCOMPARE(dialog.choice().filterIndex, i);
    }
    MemorySettingsStore store;
    CVorlaneDoc doc;
    // An empty MemorySettingsStore gives the defaults, under which bom is on.
    doc.readSettings(store);
    QVERIFY(doc.bom);
    doc.applySaveAsFilter(store, 1); // the other choice: inverted and kept at once
    QVERIFY(!doc.bom);
    // The inverted bom is written to the store at once as 0; the 1 passed to readInt is only the
    // fallback for a missing key.
    QCOMPARE(store.readInt(kOptions, QStringLiteral("bom"), 1), 0);
    // Filter 2 sets UTF-8 without the mark, and filter 4 switches the encoding to ShiftJis and
    // also leaves bom off.
    doc.applySaveAsFilter(store, 2);
    QVERIFY(!doc.bom);
    QCOMPARE(doc.saveEncoding, TextEncoding::Utf8);
    doc.applySaveAsFilter(store, 4);
    QVERIFY(!doc.bom);
    QCOMPARE(doc.saveEncoding, TextEncoding::ShiftJis);
}

void TestFileWindow::folderArgumentLists()
{
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("root"));
    // The tree is root holding a.txt and sub, and sub holding b.txt.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
    writeFileBytes(root + QStringLiteral("/a.txt"), "a");
    writeFileBytes(root + QStringLiteral("/sub/b.txt"), "b");
    Window w;
    // A folder argument is listed into the note instead of being opened as a file.
    QVERIFY(w.frame->startUp({root}));
    QCOMPARE(w.dialogsRun, 1); // the listing settings; the progress dialog closes by itself
    // Folder names carry a leading backslash and each level is indented four more spaces; for
    // example, b.txt sits under \sub, so it gets 8 spaces.
    QCOMPARE(w.surface().text(),
             QStringLiteral("\\root\r\n    a.txt\r\n    \\sub\r\n        b.txt\r\n"));
    // Like a file open, the listing adds no undo step and does not mark the document modified.
    QVERIFY(!w.surface().canUndo());
    QVERIFY(!w.doc().modified);

    // Cancelling the settings leaves an empty note.
    Window cancel;
    // Returning false reports the settings dialog as cancelled.
    cancel.frame->dialogs().autoRun = [](ToolDialog &) { return false; };
    // startUp still succeeds after the cancel; only the note stays empty.
    QVERIFY(cancel.frame->startUp({root}));
    QCOMPARE(cancel.surface().text(), QString());
}

void TestFileWindow::fileDialogEnableRules()
{
    // The loop runs once for a file and once for a folder; the listFolder button is shown only for
    // a folder.
    for (const bool folder : {false, true}) {
        FileInfoValues values(FileInfoOptions{}, folder);
        CFileDlg dialog(values, DialogContext{});
        dialog.load();
        auto *fullPath = control<QCheckBox>(dialog, 1031);
        auto *slashes = control<QCheckBox>(dialog, 1059);
        auto *listFolder = control<QPushButton>(dialog, 1101);
        QVERIFY(fullPath && slashes && listFolder);
        // slashes is enabled only while fullPath is checked, and default options leave fullPath
        // off, so the box starts disabled.
        QVERIFY(!slashes->isEnabled());
        fullPath->click();
        QVERIFY(slashes->isEnabled());
        fullPath->click();
        QVERIFY(!slashes->isEnabled());
        QCOMPARE(listFolder->isHidden(), !folder);
        if (folder) {
            // listFolder accepts the dialog and sets values.listFolder.
            listFolder->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(values.listFolder);
        }
    }
    // The options come back as they were left.
    FileInfoOptions kept;
    // With fullPath kept on, slashes is enabled as soon as the dialog loads.
    kept.fullPath = kept.slashes = kept.size = true;
    FileInfoValues values(kept, false);
    CFileDlg dialog(values, DialogContext{});
    dialog.load();
    QVERIFY(control<QCheckBox>(dialog, 1059)->isEnabled());
    control<QCheckBox>(dialog, 1034)->click();
    dialog.accept();
    // fullPath, slashes and size come back as they were set, time is on after the single click,
    // and shortName stays off.
    QVERIFY(values.options.fullPath && values.options.slashes && values.options.time
            && values.options.size && !values.options.shortName);
}

void TestFileWindow::folderShowDialogEnableRules()
{
    // From the root path the dialog shows only the last component, "root", and the pattern field
    // starts as "*.*".
    FolderShowValues values(QStringLiteral("/tmp/some/root"), FolderShowSettings{});
    CFolderShowDlg dialog(values, DialogContext{});
    dialog.load();
    QCOMPARE(control<QLineEdit>(dialog, 1103)->text(), QStringLiteral("root"));
    QCOMPARE(control<QLineEdit>(dialog, 1106)->text(), QStringLiteral("*.*"));
    QVERIFY(control<QCheckBox>(dialog, 1118)->isChecked());
    // Each rule pairs a checkbox with the controls it governs: they are disabled before the box is
    // clicked and enabled after.
    const struct
    {
        int box;
        QList<int> enabled;
    } rules[] = {{1119, {1120, 1121, 1125}}, {1122, {1123, 1124, 1126}}};
    for (const auto &rule : rules) {
        for (int id : rule.enabled)
            QVERIFY2(!control<QWidget>(dialog, id)->isEnabled(), qPrintable(QString::number(id)));
        control<QCheckBox>(dialog, rule.box)->click();
        for (int id : rule.enabled)
            QVERIFY2(control<QWidget>(dialog, id)->isEnabled(), qPrintable(QString::number(id)));
    }
    // The text "1,000" in a field that the second box enables gives sizeFrom 1 in the request
    // built below.
    control<QLineEdit>(dialog, 1123)->setText(QStringLiteral("1,000"));
    dialog.accept();
    // Both range flags are set because both boxes were clicked before accept().
    QVERIFY(values.settings.dateRange && values.settings.sizeRange);
    QCOMPARE(values.request(-2).sizeFrom, std::optional<qint64>(1));
}

void TestFileWindow::stopButtonEndsListing()
{
    QTemporaryDir tmp;
    // The nested folders give the walk somewhere to go, so onFolder is reached.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("r/a/b"))));
    FolderSearchRequest request;
    request.root = tmp.filePath(QStringLiteral("r"));
    FontMeasurer measurer(viewFont());
    CFileSearchingDlg dialog(request, measurer);
    FolderLister &lister = dialog.search().lister();
    // The walk holds at its first folder until it is told to stop.
    lister.onFolder = [&lister](const QString &) {
        while (!lister.stopped())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    bool stayedOpen = false;
    // The lambda runs 50 ms after exec() starts its event loop, so the keys and the click arrive
    // while the walk is held.
    QTimer::singleShot(50, &dialog, [&] {
        // The window answers while the walk runs; Enter and Esc do not close the dialog.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        // This is read before the stop click, which closes the dialog.
        stayedOpen = dialog.isVisible();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("フォルダ内を検索中"));
        QTest::mouseClick(dialog.stopButton(), Qt::LeftButton);
    });
    // Stopping ends exec() with Rejected, and listing().stopped records that the walk was cut
    // short.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stayedOpen);
    QVERIFY(dialog.listing().stopped);
}

void TestFileWindow::folderPickerRefusesMissingFolder()
{
    QTemporaryDir tmp;
    // The comparison below shows that a picker given "CURRENT_DIR" starts in the process's current
    // directory, set here to tmp.
    QVERIFY(QDir::setCurrent(tmp.path()));
    CFolderDialog picker(nullptr, QString(), QStringLiteral("CURRENT_DIR"));
    // Canonical paths are compared so that a temporary directory reached through a symlink still
    // matches.
    QCOMPARE(QFileInfo(picker.directory().path()).canonicalFilePath(),
             QFileInfo(tmp.path()).canonicalFilePath());
    QStringList asked;
    bool goBack = true;
    // askMissing stands in for the question box: it records the message, and its result decides
    // between returning to browsing (true) and closing rejected (false).
    picker.askMissing = [&](const QString &message) {
        asked << message;
        return goBack;
    };
    picker.open();
    // No "nowhere" exists in tmp, so accepting it raises the question.
    picker.selectFile(QStringLiteral("nowhere"));
    picker.accept(); // OK on the question: back to browsing
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().startsWith(QStringLiteral("フォルダーがありません。\r\n")));
    QVERIFY(asked.first().endsWith(QStringLiteral("nowhere")));
    QVERIFY(picker.isVisible());
    goBack = false;
    picker.accept(); // Cancel: the picker closes without a folder
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.result(), int(QDialog::Rejected));

    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("there"))));
    // A picker that starts in tmp accepts a folder that exists, and folder() names it.
    CFolderDialog again(nullptr, QString(), tmp.path());
    again.open();
    again.selectFile(QStringLiteral("there"));
    again.accept();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QCOMPARE(QFileInfo(again.folder()).fileName(), QStringLiteral("there"));
}

void TestFileWindow::droppedFilesGoAboveCaretLine()
{
    QTemporaryDir tmp;
    const QString a = tmp.filePath(QStringLiteral("one.txt"));
    const QString b = tmp.filePath(QStringLiteral("two.txt"));
    writeFileBytes(a, "1");
    writeFileBytes(b, "22");
    Window w;
    QVERIFY(w.frame->startUp({}));
    // On "first\r\nsecond", offset 10 lies inside "second", so the caret is on the second line,
    // which starts at 7.
    w.surface().load(QStringLiteral("first\r\nsecond"));
    w.surface().setSelection(10, 10);

    // The frame is shown and exposed so the viewport takes part in the drag events.
    w.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.frame.get()));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    QWidget *target = w.frame->edit()->viewport();
    // The enter event has to be accepted, or the drop is not delivered as one.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    // The drop point is not where the text goes: the caret's line is.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // The drop point is on the first line, yet both names go in at offset 7, each on its own line;
    // QTRY_COMPARE waits for the event loop to apply the insertion.
    QTRY_COMPARE(w.surface().text(), QStringLiteral("first\r\none.txt\r\ntwo.txt\r\nsecond"));
    // A single undo takes out both names, so the drop is one edit step.
    QVERIFY(w.surface().undo());
    QCOMPARE(w.surface().text(), QStringLiteral("first\r\nsecond"));
}

void TestFileWindow::clipboardFileListAtStartUp()
{
    QTemporaryDir tmp;
    const QString a = tmp.filePath(QStringLiteral("one.txt"));
    writeFileBytes(a, "1234");
    Window w;
    // With no arguments and a file list on the clipboard, startUp lists those files.
    w.clipboard.setFileList({a});
    w.frame->dialogs().autoRun = [](ToolDialog &d) {
        // This click is what turns on the size option checked at the end.
        control<QCheckBox>(d, 1033)->click();
        d.accept();
        return d.result() == QDialog::Accepted;
    };
    QVERIFY(w.frame->startUp({}));
    // The line is the file name, two spaces and the size of the 4-byte file.
    QCOMPARE(w.surface().text(), QStringLiteral("one.txt  4 bytes\r\n"));
    QVERIFY(!w.surface().canUndo());
    // The option is kept for the rest of the run.
    QVERIFY(w.frame->fileTools().fileInfo.size);
}

QTEST_MAIN(TestFileWindow)
#include "tst_filewindow.moc"
