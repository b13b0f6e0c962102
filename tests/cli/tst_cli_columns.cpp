// The headless runner on the column and tab commands: dialog answers, the caret side of a
// selection, settings, and refusals of bad answers.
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
    addCliCaseColumns();

    QTest::newRow("N-th blank, up to it")
        << QStringList{"--answer", "count=2", "--answer", "direction=1", "ID_DELETE_FROM_NTH_SPACE"}
        << "a b c d" << 0 << "c d";
    QTest::newRow("N-th blank, count left at its default of 1")
        << QStringList{"--answer", "direction=0", "ID_DELETE_FROM_NTH_SPACE"} << "a b c d" << 0
        << "a";
    QTest::newRow("N-th blank without answers is cancelled")
        << QStringList{"ID_DELETE_FROM_NTH_SPACE"} << "a b c d" << 0 << "a b c d";
    QTest::newRow("count out of range")
        << QStringList{"--answer", "count=100", "ID_DELETE_FROM_NTH_SPACE"} << "a b" << 2
        << "1 から 99 までの整数を入力してください。";
    QTest::newRow("count not a number")
        << QStringList{"--answer", "count=x", "ID_DELETE_FROM_NTH_SPACE"} << "a b" << 2 << "count";
    QTest::newRow("direction not 0 or 1")
        << QStringList{"--answer", "direction=2", "ID_DELETE_FROM_NTH_SPACE"} << "a b" << 2
        << "direction";
    QTest::newRow("caret column, left-to-right selection")
        << QStringList{"--select", "3:7", "ID_DELETE_AFTER_CARET_COLUMN"}
        << "0123456789\r\nabcdefghij" << 0 << "0123456\r\nabcdefghij";
    QTest::newRow("caret column, right-to-left selection")
        << QStringList{"--select", "7:3", "ID_DELETE_AFTER_CARET_COLUMN"}
        << "0123456789\r\nabcdefghij" << 0 << "012\r\nabcdefghij";
    QTest::newRow("guide column from the settings")
        << QStringList{"--set", "showLine=1", "--set", "posLine=4", "ID_DELETE_AFTER_GUIDE"}
        << "abcdef\r\nあいうえ" << 0 << "abcd\r\nあい";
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
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}).out);
    QVERIFY(help.contains(QStringLiteral("CNSpaceDlg: count, direction")));
    for (const char *name : {"ID_DELETE_FROM_NTH_SPACE", "ID_TABS_TO_SPACES", "ID_SPACES_TO_TABS",
                             "ID_DELETE_AFTER_CARET_COLUMN", "ID_LINE_BREAKS_TO_TABS"})
        QVERIFY2(help.contains(QLatin1String(name)), name);
}

QTEST_GUILESS_MAIN(TestCliColumns)
#include "tst_cli_columns.moc"
