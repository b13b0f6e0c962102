// vorlane-cli --find: the tool search without a window, as scripts use it.
#include "support/clirun.h"

#include <QtTest>

using namespace vorlane;

// Runs --find with the given words and checks the exit code, the first printed line and that
// standard error stays empty. The rows match by a reading, by English words given in one or
// several arguments, and by a key name. They also cover status 1 with no line when nothing
// matches, and the full list when no words are given.
class TestCliFind : public QObject
{
    Q_OBJECT
private slots:
    void firstLine_data();
    void firstLine();
};

// The first line printed, the palette's best match: identifier, label and keys, tab-separated.
void TestCliFind::firstLine_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("first");
    QTest::newRow("reading") << QStringList{"くうぎょう"} << 0
                             << "ID_DELETE_EMPTY_LINES\t空行削除\tCtrl+E";
    QTest::newRow("two English words")
        << QStringList{"remove", "empty"} << 0 << "ID_DELETE_EMPTY_LINES\t空行削除\tCtrl+E";
    QTest::newRow("words in one argument") << QStringList{"trim trailing"} << 0
                                           << "ID_DELETE_TRAILING_SPACES\t行末のスペース,"
                                              "タブ削除\tCtrl+Shift+D";
    QTest::newRow("a key only keys reach")
        << QStringList{"ctrl+s"} << 0 << "ID_FILE_SAVE\t上書き保存\tCtrl+S";
    QTest::newRow("nothing matches: status 1") << QStringList{"zzzz"} << 1 << QString();
    QTest::newRow("no words: every command")
        << QStringList{} << 0 << "ID_FILE_SAVE_AS\t名前を付けて保存...\t";
}

void TestCliFind::firstLine()
{
    QFETCH(QStringList, words);
    QFETCH(int, code);
    QFETCH(QString, first);
    const CliRun r = runCli(QStringList{"--find"} + words);
    QCOMPARE(r.exitCode, code);
    // Takes the text before the first newline, which is an empty string when nothing is printed.
    QCOMPARE(QString::fromUtf8(r.out).section(u'\n', 0, 0), first);
    QVERIFY(r.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliFind)
#include "tst_cli_find.moc"
