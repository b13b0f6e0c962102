// The headless runner on the string tools and the line insertion commands: their dialogs'
// answers, remembered strings given as settings, and refusals.
#include "support/clirun.h"

#include <QtTest>

using namespace vorlane;

// Drives the headless runner through table rows that checkCliCase compares, plus one check of the
// --help text.
class TestCliStringTools : public QObject
{
    Q_OBJECT
private slots:
    void run_data();
    void run();
    void helpListsTheDialogs();
};

// Each row gives the runner's arguments, the input text, the exit code and the expected result.
// Rows that exit with 2 carry refusal text in the last column instead of the edited text.
void TestCliStringTools::run_data()
{
    addCliCaseColumns();

    // With separatedOnly, "cat" inside "catalog" is skipped because a word character follows it.
    // "Cat" is still replaced because matchCase is not given.
    QTest::newRow("batch replace, separated words")
        << QStringList{"--answer", "old=cat",         "--answer",        "new=dog",
                       "--answer", "separatedOnly=1", "ID_BATCH_REPLACE"}
        << "cat catalog Cat" << 0 << "dog catalog dog";
    // No old answer is given, so the old string comes from the stringOld setting. The empty new
    // answer deletes each "a", so "banana" becomes "bnn".
    QTest::newRow("batch replace on the stored old string")
        << QStringList{"--set", "stringOld=a", "--answer", "new=", "ID_BATCH_REPLACE"} << "banana"
        << 0 << "bnn";
    // There is no stored or answered old string, so the dialog refuses with the same message that
    // ConvertValues::validate returns for an empty old string.
    QTest::newRow("batch replace refuses an empty old string")
        << QStringList{"--answer", "new=x", "ID_BATCH_REPLACE"} << "abc" << 2
        << "変更前の文字を入力してください";
    // Only the line holding 漢字 is removed; the two ASCII lines stay.
    QTest::newRow("line deletion, special pattern")
        << QStringList{"--answer", "string=%%%全角%%%", "--answer", "position=2",
                       "ID_BATCH_DELETE_LINES"}
        << "abc\r\n漢字\r\nxyz" << 0 << "abc\r\nxyz";
    // position=3 is refused with exit code 2 on a one-line input.
    QTest::newRow("line deletion, position out of range")
        << QStringList{"--answer", "string=a", "--answer", "position=3", "ID_BATCH_DELETE_LINES"}
        << "abc" << 2 << "position";
    // The text between each "(" and ")" is removed and the brackets themselves are kept; include
    // is not answered.
    QTest::newRow("deletion between")
        << QStringList{"--answer", "leading=(", "--answer", "trailing=)", "ID_DELETE_BETWEEN"}
        << "a(b)c(d)e" << 0 << "a()c()e";
    // Hexadecimal from ff in lower case: the first line gets "ff", the next gets 0xff + 1 = "100",
    // and each number is followed by a space.
    QTest::newRow("numbering in hexadecimal")
        << QStringList{"--answer", "start=ff", "--answer",       "hex=1",
                       "--answer", "lower=1",  "ID_NUMBER_LINES"}
        << "a\r\nb" << 0 << "ff a\r\n100 b";
    // A digit count of 11 is refused with exit code 2 and the range message.
    QTest::newRow("numbering, digits out of range")
        << QStringList{"--answer", "digits=11", "ID_NUMBER_LINES"} << "a" << 2
        << "1 から 10 までの整数を入力してください。";
    // position=1 appends the string at each line end, the last line included.
    QTest::newRow("add at the line ends")
        << QStringList{"--answer", "string=;", "--answer", "position=1", "ID_ADD_TO_LINES"}
        << "a\r\nb" << 0 << "a;\r\nb;";
    // --select 4:4 puts the caret at offset 4, the start of "cd" after "ab\r\n". Two empty lines
    // are inserted above that line.
    QTest::newRow("empty lines above the caret's line")
        << QStringList{"--select", "4:4", "--answer", "count=2", "ID_ADD_EMPTY_LINES"} << "ab\r\ncd"
        << 0 << "ab\r\n\r\n\r\ncd";
    // With the guide shown at posLine 6, the line holding ";" gets three spaces before it. Line
    // "c" has no ";" and is left as it is.
    QTest::newRow("pad matching lines")
        << QStringList{"--set",  "showLine=1",           "--set", "posLine=6", "--answer",
                       "text=;", "ID_PAD_MATCHING_LINES"}
        << "ab;\r\nc" << 0 << "ab   ;\r\nc";
    // Without showLine the command still exits with 0 but leaves the text unchanged.
    QTest::newRow("break at the guide needs the guide line")
        << QStringList{"--set", "posLine=2", "ID_BREAK_AT_GUIDE"} << "abcd" << 0 << "abcd";
    // With the guide shown at 2, "abcd" is broken after two units with CR LF.
    QTest::newRow("break at the guide")
        << QStringList{"--set", "showLine=1", "--set", "posLine=2", "ID_BREAK_AT_GUIDE"} << "abcd"
        << 0 << "ab\r\ncd";
}

// The row's fields are read and compared by checkCliCase.
void TestCliStringTools::run()
{
    checkCliCase();
}

// Each dialog must be listed with the field names that --answer accepts, such as old, new and
// separatedOnly above. The two command ids must also appear.
void TestCliStringTools::helpListsTheDialogs()
{
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}).out);
    for (const char *line :
         {"CConvertDlg: old, new, matchCase, separatedOnly",
          "CDeleteDlg: string, string2, position, invert, matchCase, separatedOnly",
          "CBetweenTextDlg: leading, trailing, include, matchCase, separatedOnly",
          "CSequentialNumberDlg: start, digits, zeros, hex, lower", "CInsertDlg: string, position",
          "CEmptyLinesDlg: count", "CSearchDlg: text", "ID_PAD_MATCHING_LINES", "ID_QUOTE_LINES"})
        QVERIFY2(help.contains(QString::fromUtf8(line)), line);
}

QTEST_GUILESS_MAIN(TestCliStringTools)
#include "tst_cli_stringtools.moc"
