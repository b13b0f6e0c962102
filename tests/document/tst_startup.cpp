/*
 * Checks how startup picks the source of the first note and how fillNote puts that source into the
 * view. The source is the clipboard when there is no argument, otherwise a folder, a file reached
 * directly or through a link, or a missing path. Each filled note must come out with no undo
 * history and no modified mark, and a missing file must fail with its path in the error.
 * ViewFixture supplies the view, its edit surface and a scripted clipboard, and tests replace
 * single hooks of DocumentIo::files() to control what a file list or folder listing becomes. The
 * last test runs SaveModified through every answer with a ScriptedDialogHost that records the
 * questions it is asked.
 */
#include "document/documentio.h"
#include "document/startup.h"
#include "document/vorlanedoc.h"
#include "support/viewfixture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void plan();
    void clipboardText_data();
    void clipboardText();
    void clipboardFileList();
    void fileArgument();
    void folderArgument();
    void missingFileFails();
    void saveModified_data();
    void saveModified();
};

// planStartup only looks at the paths: no path plans the clipboard, and a path that does not exist
// is planned as Missing rather than failing here, since the failure comes later from fillNote.
void TestStartup::plan()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("a.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(planStartup({}).kind, StartupPlan::Clipboard);
    QCOMPARE(planStartup({dir.path()}).kind, StartupPlan::Folder);
    QCOMPARE(planStartup({f.fileName()}).kind, StartupPlan::File);
    // The plan for a link carries the canonical path of the file it names, not the link's own
    // path.
    QFile::link(f.fileName(), dir.filePath("link"));
    const StartupPlan link = planStartup({dir.filePath("link")});
    QCOMPARE(link.kind, StartupPlan::File);
    QCOMPARE(link.path, QFileInfo(f.fileName()).canonicalFilePath());
    QCOMPARE(planStartup({dir.filePath("none")}).kind, StartupPlan::Missing);
}

void TestStartup::clipboardText_data()
{
    QTest::addColumn<bool>("endLineStart");
    QTest::newRow("caret at the top") << false;
    QTest::newRow("caret at the end") << true;
}

void TestStartup::clipboardText()
{
    QFETCH(bool, endLineStart);
    ViewFixture f;
    f.setInt("endLineStart", endLineStart);
    f.rebuild();
    CVorlaneDoc doc;
    // The document starts modified and the observer below marks it again on every text change, so
    // the final check expects fillNote to clear the mark after filling, not merely to leave it
    // unset.
    doc.modified = true;
    struct MarksModified : ViewObserver
    {
        CVorlaneDoc &doc;
        explicit MarksModified(CVorlaneDoc &d) : doc(d) {}
        void textChanged() override { doc.modified = true; }
    } marks(doc);
    f.view->addObserver(&marks);
    f.clipboard.setText(QStringLiteral("one\ntwo\n"));
    const StartupResult r = fillNote(planStartup({}), *f.view, doc, DocumentIo::files());
    QVERIFY(r.ok);
    QCOMPARE(r.scrollPending, endLineStart);
    // The clipboard's LF line ends are widened to CR LF: 3 + 2 + 3 + 2 gives 10 units, which is
    // where the caret lands when endLineStart is set.
    QCOMPARE(f.text(), QStringLiteral("one\r\ntwo\r\n"));
    QCOMPARE(f.selection().start, endLineStart ? 10 : 0);
    QVERIFY(f.selection().isEmpty());
    QVERIFY(!f.surface.canUndo());
    QVERIFY(!doc.modified);
    QCOMPARE(doc.caption(), QStringLiteral("無題 - vorlane"));
}

void TestStartup::clipboardFileList()
{
    ViewFixture f;
    CVorlaneDoc doc;
    DocumentIo io = DocumentIo::files();
    // The hook replaces how a clipboard file list becomes text, so the expected note is known
    // exactly.
    io.fileInfoText = [](const QStringList &files) { return files.join("\r\n") + "\r\n"; };
    f.clipboard.setFileList({"/x/a.txt", "/x/b.txt"});
    QVERIFY(fillNote(planStartup({}), *f.view, doc, io).ok);
    QCOMPARE(f.text(), QStringLiteral("/x/a.txt\r\n/x/b.txt\r\n"));
    QVERIFY(!f.surface.canUndo());
}

void TestStartup::fileArgument()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("note.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBFline1\nline2\r\n\xE3\x81\x82");
    file.close();
    ViewFixture f;
    f.setInt("endLineStart", 1);
    f.rebuild();
    f.clipboard.setText("clipboard text is not used");
    CVorlaneDoc doc;
    const StartupResult r =
        fillNote(planStartup({file.fileName()}), *f.view, doc, DocumentIo::files());
    QVERIFY(r.ok);
    QCOMPARE(f.text(), QStringLiteral("line1\r\nline2\r\n\u3042"));
    QCOMPARE(f.selection().start, 0);
    QCOMPARE(doc.caption(), QStringLiteral("note.txt - vorlane"));
    QVERIFY(!doc.modified);
    QVERIFY(!f.surface.canUndo());
}

void TestStartup::folderArgument()
{
    QTemporaryDir dir;
    ViewFixture f;
    CVorlaneDoc doc;
    DocumentIo io = DocumentIo::files();
    QVERIFY(fillNote(planStartup({dir.path()}), *f.view, doc, io).ok);
    QCOMPARE(f.text(), QString()); // no listing (cancelled or not available): an empty note
    // Only with a listing hook that returns a value does the folder's listing fill the note.
    io.folderListing = [](const QString &folder) { return std::optional(folder + "\r\n"); };
    QVERIFY(fillNote(planStartup({dir.path()}), *f.view, doc, io).ok);
    QCOMPARE(f.text(), dir.path() + "\r\n");
    QVERIFY(!f.surface.canUndo());
}

void TestStartup::missingFileFails()
{
    ViewFixture f;
    CVorlaneDoc doc;
    const StartupResult r =
        fillNote(planStartup({"/nonexistent/x.txt"}), *f.view, doc, DocumentIo::files());
    QVERIFY(!r.ok);
    QVERIFY(r.error.contains("/nonexistent/x.txt"));
}

void TestStartup::saveModified_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("noConfirm");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<int>("questions");
    // Across the rows, a question is asked only when the note is modified and noConfirm is off,
    // the save runs only after a Yes, and only a failed save stops the caller from going on.
    QTest::newRow("unmodified: no question") << false << false << true << true << true << 0;
    QTest::newRow("noConfirm drops changes") << true << true << true << true << true << 0;
    QTest::newRow("No drops changes") << true << false << false << true << true << 1;
    QTest::newRow("Yes saves") << true << false << true << true << true << 1;
    QTest::newRow("Yes with a failed save stays") << true << false << true << false << false << 1;
}

void TestStartup::saveModified()
{
    QFETCH(bool, modified);
    QFETCH(bool, noConfirm);
    QFETCH(bool, answerYes);
    QFETCH(bool, saveWorks);
    QFETCH(bool, goOn);
    QFETCH(int, questions);
    ScriptedDialogHost dialogs;
    dialogs.askAnswer = answerYes;
    CVorlaneDoc doc;
    doc.modified = modified;
    doc.noConfirm = noConfirm;
    int saves = 0;
    // The callback stands for the save itself and counts its calls; SaveModified returns whether
    // the caller may go on.
    QCOMPARE(doc.SaveModified(dialogs,
                              [&] {
                                  ++saves;
                                  return saveWorks;
                              }),
             goOn);
    QCOMPARE(dialogs.messages.size(), questions);
    if (questions)
        QCOMPARE(dialogs.messages.first(), QStringLiteral("無題 への変更を保存しますか?"));
    QCOMPARE(saves, answerYes && questions ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
