// The headless runner on the column and tab commands: dialog answers, the caret side of a
// selection, settings, the Tab keys, clusters kept whole, and refusals of bad answers.
#include "support/clirun.h"

#include <QtTest>

using namespace vorlane;

class TestCliColumns : public QObject
{
    Q_OBJECT
private slots:
    void run_data();
    void run();
    void helpListsTheDialog();
};

void TestCliColumns::run_data()
{
    // Each row below gives the arguments, the input note, an exit code and a text: the result on
    // exit 0, a part of the refusal on exit 2.
    addCliCaseColumns();

    // With count=2 and direction=1, "a b c d" loses everything up to and including the second
    // blank, leaving "c d".
    QTest::newRow("N-th blank, up to it")
        << QStringList{"--answer", "count=2", "--answer", "direction=1", "ID_DELETE_FROM_NTH_SPACE"}
        << "a b c d" << 0 << "c d";
    // direction=0 keeps only the text before the first blank: "a b c d" becomes "a".
    QTest::newRow("N-th blank, count left at its default of 1")
        << QStringList{"--answer", "direction=0", "ID_DELETE_FROM_NTH_SPACE"} << "a b c d" << 0
        << "a";
    QTest::newRow("N-th blank without answers is cancelled")
        << QStringList{"ID_DELETE_FROM_NTH_SPACE"} << "a b c d" << 0 << "a b c d";
    // 100 is past the range the dialog's message states, 1 to 99, so the run is refused with exit
    // 2.
    QTest::newRow("count out of range")
        << QStringList{"--answer", "count=100", "ID_DELETE_FROM_NTH_SPACE"} << "a b" << 2
        << "1 から 99 までの整数を入力してください。";
    QTest::newRow("count not a number")
        << QStringList{"--answer", "count=x", "ID_DELETE_FROM_NTH_SPACE"} << "a b" << 2 << "count";
    QTest::newRow("direction not 0 or 1")
        << QStringList{"--answer", "direction=2", "ID_DELETE_FROM_NTH_SPACE"} << "a b" << 2
        << "direction";
    // Selecting 3:7 leaves the caret at 7, so the first line is cut after column 7 to "0123456";
    // the second line is kept.
    QTest::newRow("caret column, left-to-right selection")
        << QStringList{"--select", "3:7", "ID_DELETE_AFTER_CARET_COLUMN"}
        << "0123456789\r\nabcdefghij" << 0 << "0123456\r\nabcdefghij";
    // Selecting 7:3 puts the caret at 3 instead, cutting the same line to "012".
    QTest::newRow("caret column, right-to-left selection")
        << QStringList{"--select", "7:3", "ID_DELETE_AFTER_CARET_COLUMN"}
        << "0123456789\r\nabcdefghij" << 0 << "012\r\nabcdefghij";
    // posLine=4 cuts "abcdef" to "abcd" but "あいうえ" to "あい": each full-width character counts as
    // two columns.
    QTest::newRow("guide column from the settings")
        << QStringList{"--set", "showLine=1", "--set", "posLine=4", "ID_DELETE_AFTER_GUIDE"}
        << "abcdef\r\nあいうえ" << 0 << "abcd\r\nあい";
    // The guide column falls inside the joined emoji sequence, which is dropped whole rather than
    // split.
    QTest::newRow("guide cut before a whole ZWJ sequence")
        << QStringList{"--set", "showLine=1", "--set", "posLine=8", "ID_DELETE_AFTER_GUIDE"}
        << "abcde\U0001F468\u200D\U0001F469\u200D\U0001F467" << 0 << "abcde";
    QTest::newRow("guide cut before a whole flag")
        << QStringList{"--set", "showLine=1", "--set", "posLine=7", "ID_DELETE_BEFORE_GUIDE"}
        << "abcdef\U0001F1EF\U0001F1F5x" << 0 << "\U0001F1EF\U0001F1F5x";
    QTest::newRow("Tab indents the selected lines")
        << QStringList{"--select", "0:4", "--key", "Tab"} << "a\r\nb\r\nc" << 0
        << "\ta\r\n\tb\r\nc";
    // The selection 0:18 covers all three lines: eight spaces lose four, "  \ty" loses its blanks
    // up to and including the tab, and "z" has nothing to remove.
    QTest::newRow("Shift+Tab outdents by a tab or tabStop spaces")
        << QStringList{"--set", "tabStop=4", "--select", "0:18", "--key", "Shift+Tab"}
        << "        x\r\n  \ty\r\nz" << 0 << "    x\r\ny\r\nz";
    QTest::newRow("the lines stay selected for the next command")
        << QStringList{"--select", "0:4", "--key", "Tab", "ID_TO_UPPER"} << "a\r\nb\r\nc" << 0
        << "\tA\r\n\tB\r\nc";
    // Here upper case runs before Tab, giving a different result from the row above.
    QTest::newRow("keys run at their place among the commands")
        << QStringList{"--select", "0:4", "ID_TO_UPPER", "--key", "Tab"} << "a\r\nb\r\nc" << 0
        << "A\r\nB\t\r\nc";
    // With no line break selected, the selected "b" is replaced by a typed tab.
    QTest::newRow("Tab without a line break selected types a tab")
        << QStringList{"--select", "1:2", "--key", "Tab"} << "abc" << 0 << "a\tc";
    QTest::newRow("unknown key") << QStringList{"--key", "Ctrl+Tab"} << "a" << 2 << "Ctrl+Tab";
    // With tabStop=4 the tab after "ab" becomes two spaces, and so does the one after the
    // two-column "あ".
    QTest::newRow("tab stop from the settings")
        << QStringList{"--set", "tabStop=4", "ID_TABS_TO_SPACES"} << "ab\tc\r\nあ\tx" << 0
        << "ab  c\r\nあ  x";
}

void TestCliColumns::run()
{
    checkCliCase();
}

void TestCliColumns::helpListsTheDialog()
{
    // --help must list the dialog with its field names and each of these column commands.
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}).out);
    QVERIFY(help.contains(QStringLiteral("CNSpaceDlg: count, direction")));
    for (const char *name : {"ID_DELETE_FROM_NTH_SPACE", "ID_TABS_TO_SPACES", "ID_SPACES_TO_TABS",
                             "ID_DELETE_AFTER_CARET_COLUMN", "ID_LINE_BREAKS_TO_TABS"})
        QVERIFY2(help.contains(QLatin1String(name)), name);
}

QTEST_GUILESS_MAIN(TestCliColumns)
#include "tst_cli_columns.moc"
