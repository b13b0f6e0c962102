/*
 * Tests how a selection becomes an editor launch. editorTarget parses a file name and an optional
 * line from the selected text, editorArguments builds the argument list from that target and the
 * line option, and launchEditor runs the configured program. The launch tests point the program at
 * a shell script in a temporary folder. The script records each argument it gets, ended by NUL, so
 * the list can be compared exactly, even for names full of shell characters or starting with a
 * dash or plus. Further cases cover a missing editor and finding the default text editor from XDG
 * association and desktop-entry files.
 */
#include "desk/editorlaunch.h"
#include "support/viewfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

namespace {
// Creates the file, empty or with the given content. It fails the current test through QVERIFY
// when the file cannot be opened.
void touch(const QString &path, const QByteArray &content = {})
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// An editor that writes its arguments, each ended by NUL, to `record`.
QString fakeEditor(const QTemporaryDir &dir, const QString &record)
{
    const QString path = dir.filePath("fake editor");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // The script writes to a .part file and renames it when done. The test waits for the final
    // name, so it never reads a half-written record.
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + record.toUtf8()
            + ".part'\nmv '" + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n");
    f.close();
    // The owner execute bit lets the script be started as a program.
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

QStringList recordedArguments(const QString &record)
{
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly))
        return {"<not started>"};
    QList<QByteArray> parts = f.readAll().split('\0');
    // Every argument ends with NUL, so split leaves an empty last piece, which is dropped. With no
    // arguments the list ends up empty.
    parts.removeLast();
    QStringList out;
    for (const QByteArray &p : parts)
        out << QString::fromUtf8(p);
    return out;
}
} // namespace

class TestEditorLaunch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void target_data();
    void target();
    void arguments_data();
    void arguments();
    void namesLikeOptions_data();
    void namesLikeOptions();
    void launchesOptionLikeNameAsAFile();
    void launchesWithArguments_data();
    void launchesWithArguments();
    void missingEditor();
    void desktopDefault();

private:
    // Holds the files the target and launch rows refer to, for the whole run.
    QTemporaryDir m_dir;
};

void TestEditorLaunch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).mkdir("sub");
    touch(m_dir.filePath("readme.txt"));
    touch(m_dir.filePath("main.cpp"));
    // This name is packed with shell characters. The launch rows use it to check that it arrives
    // as one argument and runs nothing.
    touch(m_dir.filePath("a; rm -rf x $(touch y) `id` \"q\" 'p'.txt"));
}

void TestEditorLaunch::target_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("useFolder");
    QTest::addColumn<QString>("file"); // relative to the test folder; empty: no file
    QTest::addColumn<QString>("line");
    // The trailing colon is dropped, and with no bracket the line stays empty.
    QTest::newRow("name with colon") << "readme.txt:" << true << "readme.txt"
                                     << "";
    QTest::newRow("blanks around") << "  readme.txt \t" << true << "readme.txt"
                                   << "";
    QTest::newRow("line in brackets") << "main.cpp(120)" << true << "main.cpp"
                                      << "120";
    // Only the number before the comma is kept as the line.
    QTest::newRow("line and column") << "main.cpp(12,5)" << true << "main.cpp"
                                     << "12";
    QTest::newRow("blank before bracket") << "main.cpp (7):" << true << "main.cpp"
                                          << "7";
    // A bracket that does not hold a leading number rejects the whole target, rather than opening
    // the file without a line.
    QTest::newRow("not a number") << "main.cpp(x)" << true << ""
                                  << "";
    QTest::newRow("empty brackets") << "main.cpp()" << true << ""
                                    << "";
    QTest::newRow("comma first") << "main.cpp(,5)" << true << ""
                                 << "";
    // A selection spanning two lines gives no target.
    QTest::newRow("two lines") << "main.cpp\r\nreadme.txt" << true << ""
                               << "";
    // A folder is not a file, so it gives no target.
    QTest::newRow("folder") << "sub" << true << ""
                            << "";
    // With an empty folder passed in, the relative name gives no target.
    QTest::newRow("relative without folder") << "readme.txt" << false << ""
                                             << "";
    // A file that does not exist gives no target, even with a valid line.
    QTest::newRow("missing file") << "nothing.txt(3)" << true << ""
                                  << "";
}

void TestEditorLaunch::target()
{
    QFETCH(QString, selection);
    QFETCH(bool, useFolder);
    QFETCH(QString, file);
    QFETCH(QString, line);
    const EditorTarget t = editorTarget(selection, useFolder ? m_dir.path() : QString());
    QCOMPARE(t.file, file.isEmpty() ? QString() : m_dir.path() + '/' + file);
    QCOMPARE(t.line, line);
}

void TestEditorLaunch::arguments_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("dash option") << "-n"
                                 << "120" << QStringList{"F", "-n120"};
    QTest::newRow("separator sticks to the name") << ":"
                                                  << "120" << QStringList{"F:120"};
    QTest::newRow("bracket closed") << "("
                                    << "120" << QStringList{"F", "(120)"};
    QTest::newRow("plus") << "+"
                          << "9" << QStringList{"F", "+9"};
    QTest::newRow("option with a blank") << "--line "
                                         << "9" << QStringList{"F", "--line", "9"};
    QTest::newRow("no option") << ""
                               << "9" << QStringList{"F"};
    // Without a line the option is dropped and only the file is passed.
    QTest::newRow("no line") << "-n"
                             << "" << QStringList{"F"};
}

// A file named like an option reaches the editor as a path, never as an option.
void TestEditorLaunch::namesLikeOptions_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected");
    // A relative name starting with a dash or plus gets a ./ prefix, so the editor cannot read it
    // as an option.
    QTest::newRow("dash") << "-n"
                          << "" << QStringList{"./-n"};
    QTest::newRow("plus command") << "+!touch x"
                                  << "" << QStringList{"./+!touch x"};
    QTest::newRow("with a line option") << "--help"
                                        << "-n" << QStringList{"./--help", "-n7"};
    // With a separator option the prefix is still added, and the line follows the separator on the
    // same argument.
    QTest::newRow("with a separator option") << "+x"
                                             << ":" << QStringList{"./+x:7"};
    // An absolute path starts with a slash, so it is passed unchanged.
    QTest::newRow("absolute is left as it is") << "/tmp/-n"
                                               << "" << QStringList{"/tmp/-n"};
    // Only a leading dash counts, so one inside the name is left alone.
    QTest::newRow("dash inside") << "a-n"
                                 << "" << QStringList{"a-n"};
}

void TestEditorLaunch::namesLikeOptions()
{
    QFETCH(QString, file);
    QFETCH(QString, option);
    QFETCH(QStringList, expected);
    QCOMPARE(editorArguments({file, "7"}, option), expected);
}

// Without a folder a selected name is taken from the current folder, and a name that begins with
// "+" or "-" still reaches the editor as a file.
void TestEditorLaunch::launchesOptionLikeNameAsAFile()
{
    const QString record = m_dir.filePath("record-option-like");
    const QString before = QDir::currentPath();
    // The current folder is switched so the relative file created next lands there, and it is
    // restored before the comparison.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    touch("+!touch y");
    ViewFixture f;
    f.setString("editorEditExe", fakeEditor(m_dir, record));
    f.rebuild();
    // Selects all nine units of the name.
    f.load("+!touch y", 0, 9);
    launchEditor(*f.view);
    // The editor runs as a separate process, so the test polls for the record file for up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QDir::setCurrent(before);
    QCOMPARE(recordedArguments(record), QStringList{"./+!touch y"});
}

void TestEditorLaunch::arguments()
{
    QFETCH(QString, option);
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QCOMPARE(editorArguments({"F", line}, option), expected);
    // An empty target gives no arguments at all, whatever the option.
    QCOMPARE(editorArguments({}, option), QStringList());
}

void TestEditorLaunch::launchesWithArguments_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected"); // "@" stands for the test folder
    QTest::newRow("file and line") << "main.cpp(120)"
                                   << "-n" << QStringList{"@/main.cpp", "-n120"};
    QTest::newRow("no selection") << ""
                                  << "-n" << QStringList{};
    QTest::newRow("shell characters stay one argument")
        << "a; rm -rf x $(touch y) `id` \"q\" 'p'.txt"
        << "" << QStringList{"@/a; rm -rf x $(touch y) `id` \"q\" 'p'.txt"};
}

void TestEditorLaunch::launchesWithArguments()
{
    QFETCH(QString, selection);
    QFETCH(QString, option);
    QFETCH(QStringList, expected);
    // Each row gets its own record file, named after its data tag, so a late write from an earlier
    // row cannot be read.
    const QString record = m_dir.filePath(QString("record-%1").arg(QTest::currentDataTag()));
    ViewFixture f;
    f.setString("editorEditExe", fakeEditor(m_dir, record));
    f.setString("editorEditFolder", m_dir.path());
    f.setString("editorLineOption", option);
    f.rebuild();
    // The leading x keeps the selection from starting at offset zero, and the selection covers
    // exactly the row's text.
    f.load("x" + selection, 1, 1 + int(selection.size()));
    launchEditor(*f.view);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    // The recorded paths are absolute, so the placeholder is replaced with the test folder before
    // comparing.
    expected.replaceInStrings("@", m_dir.path());
    QCOMPARE(recordedArguments(record), expected);
    QCOMPARE(f.text(), "x" + selection); // the note is left alone
    QVERIFY(f.dialogs.messages.isEmpty());
    // No file named y may appear, which shows the command substitution in the name was never run
    // by a shell.
    QVERIFY(!QFile::exists(QDir::current().filePath("y")));
}

void TestEditorLaunch::missingEditor()
{
    ViewFixture f;
    const QString missing = m_dir.filePath("no-such-editor");
    f.setString("editorEditExe", missing);
    f.rebuild();
    launchEditor(*f.view);
    // The message is a fixed text, then CR LF, then the configured path.
    QCOMPARE(f.dialogs.messages, QStringList{"テキストエディタが見つかりません\r\n" + missing});
    // A folder is no editor either.
    f.setString("editorEditExe", m_dir.path());
    f.rebuild();
    f.dialogs.messages.clear();
    launchEditor(*f.view);
    QCOMPARE(f.dialogs.messages.size(), 1);
}

void TestEditorLaunch::desktopDefault()
{
    QTemporaryDir home;
    QDir(home.path()).mkpath("config");
    QDir(home.path()).mkpath("data/applications/org");
    // The Added Associations entry and the text/html default are decoys, and only the first
    // text/plain default counts. Its id org-ed.desktop resolves to org/ed.desktop under
    // applications.
    touch(home.filePath("config/mimeapps.list"),
          "[Added Associations]\ntext/plain=wrong.desktop;\n"
          "[Default "
          "Applications]\ntext/html=wrong.desktop\ntext/plain=org-ed.desktop;other.desktop;\n");
    // The Exec line is split with its quoted path kept as one argument and the %U field code
    // dropped. The Exec in the action section is ignored.
    touch(home.filePath("data/applications/org/ed.desktop"),
          "[Desktop Entry]\nName=Ed\nExec=\"/opt/my editor/ed\" --new-window %U\n"
          "[Desktop Action x]\nExec=wrong\n");
    // Pointing every XDG search path into the temporary home, with the system lists set to a
    // folder that does not exist, keeps the host's own settings out of the result.
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", home.filePath("none").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_DATA_DIRS", home.filePath("none").toUtf8());
    // With XDG_CURRENT_DESKTOP unset, no desktop-specific association list applies.
    qunsetenv("XDG_CURRENT_DESKTOP");
    QCOMPARE(systemTextEditor(), (QStringList{"/opt/my editor/ed", "--new-window"}));
}

QTEST_GUILESS_MAIN(TestEditorLaunch)
#include "tst_editorlaunch.moc"
