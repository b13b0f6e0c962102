// The headless runner on the search commands and the display settings: the new selection and
// the status code in the JSON, the input box answered by name, the option toggles.
#include "support/clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vorlane;

// Runs each search row with --json and reads the new selection and the status code from the
// printed object, also checking that the text comes back as given. The rows drive the quick-find
// commands from the selection or the clipboard, the input-box finds answered through --answer
// text=, and the case and separated-word toggles, which act on the search run after them in the
// same command list.
class TestCliDisplay : public QObject
{
    Q_OBJECT
private slots:
    void search_data();
    void search();
};

void TestCliDisplay::search_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    // Status codes as the rows use them: 0 found, 1 not found, 2 only the current match, 3 wrapped
    // to the top, 4 wrapped to the end.
    QTest::addColumn<int>("statusCode");

    // Selection 0:3 is the first abc, so the next match is the second one, at 4 to 7.
    QTest::newRow("next from the selection")
        << QStringList{"--select", "0:3", "ID_QUICK_FIND_NEXT"} << "abc abc" << 4 << 7 << 0;
    QTest::newRow("next wraps to the top")
        << QStringList{"--select", "4:7", "ID_QUICK_FIND_NEXT"} << "abc abc" << 0 << 3 << 3;
    // The empty selection at 7:7 takes the clipboard's abc as the word and finds it backwards at 4
    // to 7.
    QTest::newRow("previous from the clipboard")
        << QStringList{"--select", "7:7", "--clipboard", "abc", "ID_QUICK_FIND_PREV"} << "abc abc"
        << 4 << 7 << 0;
    QTest::newRow("input box, forward")
        << QStringList{"--answer", "text=cd", "ID_FIND_NEXT_INPUT"} << "ab cd ab cd" << 3 << 5 << 0;
    QTest::newRow("input box, backward wraps to the end")
        << QStringList{"--answer", "text=ab", "ID_FIND_PREV_INPUT"} << "ab cd ab cd" << 6 << 8 << 4;
    // With no answer the box counts as cancelled: the selection stays at 0:0 and the status is 0.
    QTest::newRow("input box cancelled")
        << QStringList{"ID_FIND_NEXT_INPUT"} << "ab cd" << 0 << 0 << 0;
    QTest::newRow("not found") << QStringList{"--answer", "text=zz", "ID_FIND_NEXT_INPUT"}
                               << "ab cd" << 0 << 0 << 1;
    QTest::newRow("only the current one")
        << QStringList{"--select", "3:5", "ID_QUICK_FIND_NEXT"} << "ab cd" << 3 << 5 << 2;
    QTest::newRow("case toggled on for the search that follows")
        << QStringList{"--answer", "text=AB", "ID_FIND_MATCH_CASE", "ID_FIND_NEXT_INPUT"} << "ab AB"
        << 3 << 5 << 0;
    // With separated words on, the ab inside xab is skipped and the match is at 4 to 6.
    QTest::newRow("separated words toggled on")
        << QStringList{"--answer", "text=ab", "ID_FIND_SEPARATED", "ID_FIND_NEXT_INPUT"} << "xab ab"
        << 4 << 6 << 0;
}

void TestCliDisplay::search()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(int, statusCode);
    // --json goes first so every row prints a JSON object on standard output.
    const CliRun r = runCli(QStringList{"--json"} + args, input.toUtf8());
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.value("text").toString(), input);
    QCOMPARE(o.value("selStart").toInt(), selStart);
    QCOMPARE(o.value("selEnd").toInt(), selEnd);
    QCOMPARE(o.value("statusCode").toInt(), statusCode);
}

QTEST_GUILESS_MAIN(TestCliDisplay)
#include "tst_cli_display.moc"
