/*
 * Tests the options dialog command. A fixture builds a view over the shared test ports, with a
 * dialog host that copies the values the dialog opened with and then gives the scripted answer.
 * Each test then checks what runOptions wrote to the store, to the view's settings and to the
 * window. Data rows trace stored tab stops and window sizes to the button or choice shown and to
 * the values written back. Other tests cover reading settings back through a rebuilt view,
 * cancelling, and the helpers that choose the editor picker's start folder and resolve dropped
 * paths.
 */
#include "desk/options.h"
#include "support/viewfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

namespace {
// Shows the options dialog as filled, then answers it.
struct PeekingHost : ScriptedDialogHost
{
    // Holds the fields as the dialog was filled, before the scripted answer changes them, so a
    // test can check what an opening showed.
    OptionValues seen;
    bool run(DialogValues &values) override
    {
        // The static_cast assumes the command passes an OptionValues. Copying before the base run
        // keeps the opening values rather than the answered ones.
        seen = static_cast<OptionValues &>(values);
        return ScriptedDialogHost::run(values);
    }
};

// The view is built only in make(), so a test can first put settings into the fixture's store and
// have the view read them at construction.
struct OptionsFixture
{
    ViewFixture f;
    PeekingHost host;
    std::unique_ptr<CVorlaneView> view;

    void make()
    {
        // This size is what the "current size" row expects written back as wndWidth 640 and
        // wndHeight 480.
        f.window.size = {640, 480};
        // Starts false so roundTrip can see a noConfirm answer of "1" reach the window.
        f.window.documentNoConfirm = false;
        view = std::make_unique<CVorlaneView>(CVorlaneView::Ports{
            f.surface, f.store, f.measurer, f.clipboard, host, f.timers, &f.window});
    }
    // An empty field map accepts the dialog as filled. One call queues the answer and runs the
    // command once, so host.seen then holds that opening's values.
    void ok(const QHash<QString, QString> &fields = {})
    {
        host.answer(fields);
        runOptions(*view);
    }
};
} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void tabStops_data();
    void tabStops();
    void windowSize_data();
    void windowSize();
    void roundTrip();
    void cancelWritesNothing();
    void pickerAndDrops();
};

// Columns are the stored tab stop, the button index the dialog shows (-1 for none), a typed
// answer, the value stored afterwards and the number of tab changes on the window. For example, a
// stored 23 shows button 4 and an untouched OK writes 20 with one change. A stored 2 or 30 shows
// no button and is kept. A negative value opens as 8 on button 1 and counts as no change.
void TestOptions::tabStops_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("answer"); // empty: OK untouched
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("changes");
    QTest::newRow("8 opens on 8") << 8 << 1 << "" << 8 << 0;
    QTest::newRow("8 to 12 re-spaces") << 8 << 1 << "12" << 12 << 1;
    QTest::newRow("23 is the 20 button") << 23 << 4 << "" << 20 << 1;
    QTest::newRow("2: no button, kept") << 2 << -1 << "" << 2 << 0;
    QTest::newRow("30: no button, kept") << 30 << -1 << "" << 30 << 0;
    QTest::newRow("negative reads as 8") << -3 << 1 << "" << 8 << 0;
    QTest::newRow("30 to 4") << 30 << -1 << "4" << 4 << 1;
}

void TestOptions::tabStops()
{
    QFETCH(int, stored);
    QFETCH(int, button);
    QFETCH(QString, answer);
    QFETCH(int, written);
    QFETCH(int, changes);
    OptionsFixture o;
    // Written before make() so the new view reads it.
    o.f.setInt("tabStop", stored);
    o.make();
    QHash<QString, QString> fields;
    if (!answer.isEmpty())
        fields.insert("tabStop", answer);
    o.ok(fields);
    QCOMPARE(o.host.seen.tabButton, button);
    // The -99 default tells a missing key from a written one.
    QCOMPARE(o.f.store.readInt("Options", "tabStop", -99), written);
    QCOMPARE(o.view->settings().tabStop, written);
    // A change is counted only when the value differs from the one in effect: rewriting 8 over 8
    // counts 0.
    QCOMPARE(o.f.window.tabChanges, changes);
    OptionValues v;
    // Typed tab stops 6 and 24 are refused here, while rows above accept typed 12 and 4.
    QVERIFY(!v.setField("tabStop", "6"));
    QVERIFY(!v.setField("tabStop", "24"));
}

// In these rows the size choice is 1 when width and height are both positive or both negative, and
// 0 when either is zero or their signs differ. Answer "1" writes the fixture window's 640x480, and
// answer "0" writes 0 and 0.
void TestOptions::windowSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("writtenWidth"); // -99: not written
    QTest::addColumn<int>("writtenHeight");
    QTest::newRow("untouched") << 800 << 600 << 1 << "" << 800 << 600;
    QTest::newRow("width only: system") << 500 << 0 << 0 << "" << 500 << 0;
    QTest::newRow("both negative: size") << -1 << -1 << 1 << "" << -1 << -1;
    QTest::newRow("mixed signs: system") << -1 << 0 << 0 << "" << -1 << 0;
    QTest::newRow("current size") << 0 << 0 << 0 << "1" << 640 << 480;
    QTest::newRow("back to system") << 800 << 600 << 1 << "0" << 0 << 0;
}

void TestOptions::windowSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, choice);
    QFETCH(QString, answer);
    QFETCH(int, writtenWidth);
    QFETCH(int, writtenHeight);
    OptionsFixture o;
    o.f.setInt("wndWidth", width);
    o.f.setInt("wndHeight", height);
    // Counted after the fixture's setup writes, so only the command's own writes are compared.
    const int writesBefore = o.f.store.writeCount();
    o.make();
    QHash<QString, QString> fields;
    if (!answer.isEmpty())
        fields.insert("windowSize", answer);
    o.ok(fields);
    QCOMPARE(o.host.seen.sizeChoice, choice);
    QCOMPARE(o.f.store.readInt("Options", "wndWidth", -99), writtenWidth);
    QCOMPARE(o.f.store.readInt("Options", "wndHeight", -99), writtenHeight);
    // Untouched size buttons write neither key: 16 keys in all.
    QCOMPARE(o.f.store.writeCount() - writesBefore, answer.isEmpty() ? 16 : 18);
}

// Answers several fields, then checks the live settings, then settings read back by a new view,
// then what the next opening offers.
void TestOptions::roundTrip()
{
    OptionsFixture o;
    o.make();
    o.ok({{"autoPaste", "1"},
          {"hex0x", "0"},
          {"noConfirm", "1"},
          {"letterShapeFont1", "IPAMincho"},
          {"letterShapeHeavy2", "1"},
          {"editorLineOption", " -n"},
          {"editorEditFolder", " /tmp/notes/ "},
          {"editorEditExe", "  /usr/bin/ed  "}});
    const ViewSettings &s = o.view->settings();
    QVERIFY(s.autoPaste);
    QVERIFY(!s.hex0x);
    QVERIFY(*o.f.window.documentNoConfirm);
    // The folder loses its surrounding spaces and trailing slash, and the program path loses its
    // spaces, while the line option keeps its leading space.
    QCOMPARE(s.editorEditFolder, QStringLiteral("/tmp/notes"));
    QCOMPARE(s.editorEditExe, QStringLiteral("/usr/bin/ed"));
    QCOMPARE(s.editorLineOption, QStringLiteral(" -n")); // as typed
    // A new view reads back what was written.
    o.f.rebuild();
    // After rebuild the fixture has its own view, separate from o.view, so these values come from
    // the store.
    const ViewSettings &r = o.f.view->settings();
    QVERIFY(r.autoPaste);
    QVERIFY(!r.hex0x);
    QCOMPARE(r.letterShapeFont1, QStringLiteral("IPAMincho"));
    QVERIFY(r.letterShapeHeavy2);
    QCOMPARE(r.editorEditFolder, QStringLiteral("/tmp/notes"));
    QCOMPARE(r.editorEditExe, QStringLiteral("/usr/bin/ed"));
    // The noConfirm choice is stored as the integer 1.
    QCOMPARE(o.f.store.readInt("Options", "noConfirm", 0), 1);
    // The next opening shows the new values.
    o.ok();
    QVERIFY(o.host.seen.noConfirm);
    QCOMPARE(o.host.seen.editFolder, QStringLiteral("/tmp/notes"));
    // A lone "/" is kept rather than stripped to empty, and a trailing backslash is stripped like
    // a slash.
    QCOMPARE(cleanEditFolder(QStringLiteral("/")), QStringLiteral("/"));
    QCOMPARE(cleanEditFolder(QStringLiteral(" C:\\dir\\ ")), QStringLiteral("C:\\dir"));
}

void TestOptions::cancelWritesNothing()
{
    OptionsFixture o;
    o.make();
    const int writes = o.f.store.writeCount();
    // runOptions is called directly because ok() would queue an accepting answer.
    o.host.cancelNext();
    runOptions(*o.view);
    QCOMPARE(o.f.store.writeCount(), writes);
    QCOMPARE(o.f.window.tabChanges, 0);
}

// Builds a temporary tree holding bin/editor, a symbolic link to it and notes.txt.
void TestOptions::pickerAndDrops()
{
    QTemporaryDir dir;
    const QString editor = dir.filePath("bin/editor");
    QDir(dir.path()).mkpath("bin");
    QFile f(editor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QFile::link(editor, dir.filePath("link")));
    const QString notes = dir.filePath("notes.txt");
    QVERIFY(QFile(notes).open(QIODevice::WriteOnly));

    // An existing program path gives its folder. With an empty first argument the second path's
    // folder is used, a folder path is returned as is, and "Ed.EXE /a" comes back without its
    // argument.
    QCOMPARE(editorPickerStart(editor, "/x/vorlane"), dir.filePath("bin"));
    QCOMPARE(editorPickerStart("", editor), dir.filePath("bin"));
    QCOMPARE(editorPickerStart(dir.path(), "/x/vorlane"), dir.path());
    QCOMPARE(editorPickerStart("C:\\Tools\\Ed.EXE /a", "/x"), QStringLiteral("C:\\Tools\\Ed.EXE"));

    // With true the result is a folder: a file gives its folder and a folder gives itself. With
    // false the file itself is returned, and a link is resolved to its target.
    QCOMPARE(droppedPath(notes, true), dir.path()); // a file's folder
    QCOMPARE(droppedPath(dir.filePath("bin"), true), dir.filePath("bin"));
    QCOMPARE(droppedPath(editor, false), editor);               // the program itself
    QCOMPARE(droppedPath(dir.filePath("link"), false), editor); // a link gives its target
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
