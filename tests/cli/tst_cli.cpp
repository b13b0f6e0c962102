// The headless runner as a process: arguments, standard input, output and exit status.
#include "support/clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Each slot runs the command-line runner through runCli and checks its exit code, standard output
// and standard error; cli() only shortens the calls.
class TestCli : public QObject
{
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void jsonReportsSelectionAndUndo();
    void utf16KeepsLoneSurrogates();
    void badUsage_data();
    void badUsage();
    void helpListsCommands();
    void fileInDetectsAndSaveWrites();
    void standardInputFromFile_data();
    void standardInputFromFile();

private:
    using Result = vorlane::CliRun;
    static Result cli(const QStringList &args, const QByteArray &input = {})
    {
        return vorlane::runCli(args, input);
    }
};

void TestCli::runs_data()
{
    // Input and output are raw bytes, UTF-8 by default; output lines are broken with CR LF.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("delete empty lines") << QStringList{"ID_DELETE_EMPTY_LINES"}
                                        << QByteArray("a\r\n\r\n\r\nb") << QByteArray("a\r\nb");
    // Command ids run left to right on the same text: leading spaces go first, then the breaks,
    // leaving ab.
    QTest::newRow("commands run in order")
        << QStringList{"ID_DELETE_LEADING_SPACES", "ID_DELETE_LINE_BREAKS"}
        << QByteArray("  a\r\n  b") << QByteArray("ab");
    // 2:7 covers y, the first break, z and a blank. Only the break inside the selection is
    // removed; the one before q stays.
    QTest::newRow("selection limits an exact-selection command")
        << QStringList{"--select", "2:7", "ID_DELETE_LINE_BREAKS"} << QByteArray("x y\r\nz w\r\nq")
        << QByteArray("x yz w\r\nq");
    // Empty input leaves the command disabled: nothing runs and nothing is written, yet the exit
    // code is still 0.
    QTest::newRow("disabled command does nothing")
        << QStringList{"ID_DELETE_EMPTY_LINES"} << QByteArray() << QByteArray();
    // Later copies of a line are dropped wherever they stand, so the first occurrence of each line
    // is kept.
    QTest::newRow("repeated lines anywhere")
        << QStringList{"ID_DELETE_REPEATED_LINES"} << QByteArray("b\r\na\r\nb\r\nc\r\na")
        << QByteArray("b\r\na\r\nc\r\n");
    // Numbers inside lines are compared by value, so x9 sorts before x10.
    QTest::newRow("natural sort") << QStringList{"ID_SORT_NATURAL_ASCENDING"}
                                  << QByteArray("x10\r\nx9\r\nx\xef\xbc\x91")
                                  << QByteArray("x\xef\xbc\x91\r\nx9\r\nx10\r\n");
    // Multibyte UTF-8 text comes back intact while its blanks are removed.
    QTest::newRow("Japanese text passes through UTF-8")
        << QStringList{"ID_DELETE_SPACES_TABS"} << QByteArray("日本\xe3\x80\x80語 です")
        << QByteArray("日本語です");
}

void TestCli::runs()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    const Result r = cli(args, input);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, output);
}

void TestCli::jsonReportsSelectionAndUndo()
{
    // Anchor 9 and caret 6 lie on the second line, so only that line loses its trailing spaces and
    // the first line keeps its blank. The JSON then reports the collapsed selection, an undo step
    // and a command that ran.
    Result r = cli({"--json", "--select", "9:6", "ID_DELETE_TRAILING_SPACES"}, "ab \r\ncd  \r\nef");
    QCOMPARE(r.exitCode, 0);
    QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.value("text").toString(), QStringLiteral("ab \r\ncd\r\nef"));
    QCOMPARE(o.value("selStart").toInt(), 9);
    QCOMPARE(o.value("selEnd").toInt(), 9);
    QCOMPARE(o.value("canUndo").toBool(), true);
    QCOMPARE(o.value("ran").toBool(), true);
    QCOMPARE(o.value("statusCode").toInt(), 0);

    // Without a command, the selection is only reported: 3:1 comes back as start 1, end 3 with
    // caretAtStart. No undo step exists, and the --clipboard text is echoed.
    r = cli({"--json", "--select", "3:1", "--clipboard", "copied"}, "abcdef");
    o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.value("selStart").toInt(), 1);
    QCOMPARE(o.value("selEnd").toInt(), 3);
    QCOMPARE(o.value("caretAtStart").toBool(), true);
    QCOMPARE(o.value("canUndo").toBool(), false);
    QCOMPARE(o.value("clipboard").toString(), QStringLiteral("copied"));

    // A disabled command is reported as ran false, and the exit code is still 0.
    r = cli({"--json", "ID_DELETE_LINE_BREAKS"}, "");
    o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(o.value("ran").toBool(), false);
}

void TestCli::utf16KeepsLoneSurrogates()
{
    const QString text = QStringLiteral("a \r\n") + QChar(0xD800) + QStringLiteral(" b");
    const QByteArray raw(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    Result r = cli({"--utf16", "ID_DELETE_SPACES_TABS"}, raw);
    QCOMPARE(r.exitCode, 0);
    const QString back(reinterpret_cast<const QChar *>(r.out.constData()), r.out.size() / 2);
    QCOMPARE(back, QStringLiteral("a\r\n") + QChar(0xD800) + u'b');

    r = cli({"--utf16", "--json"}, raw);
    QVERIFY2(r.out.contains("\\uD800"), r.out.constData());
}

void TestCli::badUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown command") << QStringList{"ID_NO_SUCH_THING"};
    // ID_APP_ABOUT is a known id but has no handler in the runner, and --help leaves it out as
    // well.
    QTest::newRow("command without a handler here") << QStringList{"ID_APP_ABOUT"};
    QTest::newRow("bad selection") << QStringList{"--select", "x:3", "ID_DELETE_LINE_BREAKS"};
    QTest::newRow("selection past the text") << QStringList{"--select", "0:99"};
    QTest::newRow("unknown setting") << QStringList{"--set", "noSuchKey=1"};
    QTest::newRow("bad number for a setting") << QStringList{"--set", "tabStop=eight"};
    QTest::newRow("unreadable input file") << QStringList{"--in", "/nonexistent/note.txt"};
    QTest::newRow("unknown option") << QStringList{"--frobnicate"};
    QTest::newRow("option without value") << QStringList{"--select"};
    // Every row gets the input abc, which is three bytes, an odd count for 16-bit units.
    QTest::newRow("odd UTF-16 input") << QStringList{"--utf16"};
    QTest::newRow("--bom without --save") << QStringList{"--bom"};
    QTest::newRow("input is a folder") << QStringList{"--in", "/"};
    QTest::newRow("save where no folder can be") << QStringList{"--save", "/dev/null/out.txt"};
}

void TestCli::badUsage()
{
    QFETCH(QStringList, args);
    // Every bad use exits with 2, writes nothing to standard output and writes exactly one line to
    // standard error, prefixed with the program name.
    const Result r = cli(args, "abc");
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count('\n'), 1); // one line
    QVERIFY(r.err.startsWith("vorlane-cli: "));
}

void TestCli::helpListsCommands()
{
    const Result r = cli({"--help"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains("ID_DELETE_EMPTY_LINES"));
    QVERIFY(r.out.contains("usage: vorlane-cli"));
    QVERIFY(!r.out.contains("ID_APP_ABOUT"));
}

// --in reads a file as the window opens one; --save writes the result as UTF-8, in the file's
// line breaks.
void TestCli::fileInDetectsAndSaveWrites()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("sjis.txt"));
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xb1\xb2 \x93\xfa\x96\x7b\n\n\x8c\xea\n"); // "ｱｲ 日本", "", "語" in Shift_JIS
    f.close();

    // Standard output gets UTF-8 with CR LF breaks, whatever breaks the file used.
    const Result shown = cli({"--in", in, "ID_DELETE_EMPTY_LINES"});
    QCOMPARE(shown.exitCode, 0);
    QCOMPARE(shown.out, QByteArray("ｱｲ 日本\r\n語\r\n"));

    const QString out = dir.filePath(QStringLiteral("out.txt"));
    // --bom puts a UTF-8 byte order mark in front of the saved text, and with --save nothing is
    // written to standard output.
    const Result saved = cli({"--in", in, "--save", out, "--bom", "ID_DELETE_EMPTY_LINES"});
    QCOMPARE(saved.exitCode, 0);
    QVERIFY(saved.out.isEmpty());
    QFile o(out);
    QVERIFY(o.open(QIODevice::ReadOnly));
    // The file broke its lines with LF: so does the save.
    QCOMPARE(o.readAll(), QByteArray("\xef\xbb\xbfｱｲ 日本\n語\n"));

    // The saved file reads back through the same detection, the mark skipped.
    const Result again = cli({"--in", out});
    QCOMPARE(again.out, QByteArray("ｱｲ 日本\r\n語\r\n"));
}

// Standard input redirected from a file is taken in place of being read; it must give what the
// same bytes give through a pipe, from wherever the descriptor stands.
void TestCli::standardInputFromFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("skip"); // bytes already read from the descriptor
    QByteArray mixed;
    for (int i = 0; mixed.size() < 200000; ++i) {
        mixed += "line " + QByteArray::number(i) + " 日本語\tｶﾅ\r\n";
        if (i % 997 == 0)
            mixed += "\xff\xe3\x81"; // broken sequences
    }
    QTest::newRow("small") << QByteArray("a\r\nb") << 0;
    QTest::newRow("large, mixed, broken sequences") << mixed << 0;
    // With 4099 bytes already consumed, the runner has to read from the descriptor's current
    // position, not from the file's start.
    QTest::newRow("large, from inside the file") << mixed << 4099;
    // For this row only agreement matters: the file and the pipe must end with the same exit code,
    // output and error text.
    QTest::newRow("too large") << QByteArray(3 * 1048575 + 4, 'a') << 0;
}

void TestCli::standardInputFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, skip);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const QStringList args{"ID_DELETE_LEADING_SPACES"};
    // The shell reads `skip` bytes itself, then hands the descriptor on.
    QProcess p;
    // The file becomes the shell's standard input. head consumes skip bytes, then exec replaces
    // the shell with the runner, which is $0, while the command id is $@, so the runner inherits
    // the descriptor where head left it.
    p.setStandardInputFile(path);
    p.start(QStringLiteral("/bin/sh"),
            {"-c", QStringLiteral("head -c %1 >/dev/null; exec \"$0\" \"$@\"").arg(skip),
             QStringLiteral(VORLANE_CLI), args[0]});
    // The same bytes from the skip point then go through runCli's pipe, and all three results must
    // match what the file gave.
    QVERIFY(p.waitForFinished(30000));
    const Result piped = cli(args, content.mid(skip));
    QCOMPARE(p.exitCode(), piped.exitCode);
    QCOMPARE(p.readAllStandardOutput(), piped.out);
    QCOMPARE(p.readAllStandardError(), piped.err);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
