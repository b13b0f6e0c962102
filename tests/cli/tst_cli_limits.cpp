// Settings and sizes at their extremes through the runner: tab stops that used to overflow, and
// results that would pass the note's capacity, which are refused (exit 3, nothing written)
// without ever being built whole.
#include "support/clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>

using vorlane::CliRun;
using vorlane::runCli;

namespace {

// The largest resident size of any runner run so far, in megabytes.
long childPeakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_maxrss / 1024;
}

const char *const kRefusal = "結果が大きすぎるため、書き込めませんでした。";

} // namespace

class TestCliLimits : public QObject
{
    Q_OBJECT
private slots:
    void extremeTabStop_data();
    void extremeTabStop();
    void tabStopLimitIsKept();
    void growthPastCapacity_data();
    void growthPastCapacity();
    void refusalSavesNothing();
};

// A stored tab stop outside 1 to 256 reads as 8, for every command that measures columns.
void TestCliLimits::extremeTabStop_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("tabStop");
    const QStringList commands{"ID_TABS_TO_SPACES",
                               "ID_SPACES_TO_TABS",
                               "ID_LEADING_SPACES_TO_TABS",
                               "ID_SINGLE_TABS_TO_SPACE",
                               "ID_DELETE_AFTER_CARET_COLUMN",
                               "ID_DELETE_BEFORE_CARET_COLUMN",
                               "ID_BREAK_AT_GUIDE",
                               "ID_PAD_TO_GUIDE"};
    const QStringList values{"0",         "-1",         "257",        "300000000",
                             "536870912", "2147483647", "-2147483648"};
    for (const QString &c : commands) {
        for (const QString &v : values)
            QTest::addRow("%s tabStop=%s", qPrintable(c), qPrintable(v)) << c << v;
    }
}

void TestCliLimits::extremeTabStop()
{
    QFETCH(QString, command);
    QFETCH(QString, tabStop);
    const QByteArray note("a\tb\t\tc\r\n        x  \ty\r\n\t\xe3\x81\x82\tz         w");
    const QStringList common{"--select", "14:14", "--set", "showLine=1", "--set", "posLine=12"};
    const CliRun expected = runCli(common + QStringList{"--set", "tabStop=8", command}, note);
    const CliRun r = runCli(common + QStringList{"--set", "tabStop=" + tabStop, command}, note);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(expected.exitCode, 0);
    QCOMPARE(r.out, expected.out);
}

// The largest accepted tab stop works as such: no tab is lost.
void TestCliLimits::tabStopLimitIsKept()
{
    const CliRun r = runCli({"--set", "tabStop=256", "ID_TABS_TO_SPACES"}, "a\tb");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, "a" + QByteArray(255, ' ') + "b");
}

// Results far past the capacity are refused quickly and in bounded memory: exit 3, the message
// on standard error, nothing on standard output.
void TestCliLimits::growthPastCapacity_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("clip"); // the clipboard file's bytes, where "@clip" is given
    const QByteArray emptyLines = QByteArray("\r\n").repeated(500000);
    QTest::newRow("tabs to widest spaces")
        << QStringList{"--set", "tabStop=256", "ID_TABS_TO_SPACES"} << QByteArray(500000, '\t')
        << QByteArray();
    QTest::newRow("batch replace by a long string")
        << QStringList{"--answer", "old=a", "--answer", "new=" + QString(100000, u'x'),
                       "ID_BATCH_REPLACE"}
        << QByteArray(100000, 'a') << QByteArray();
    QTest::newRow("long string added to empty lines")
        << QStringList{"--answer", "string=" + QString(5000, u's'), "ID_ADD_TO_LINES"} << emptyLines
        << QByteArray();
    QTest::newRow("empty lines padded to the guide")
        << QStringList{"--set", "showLine=1", "--set", "posLine=200", "ID_PAD_TO_GUIDE"}
        << emptyLines << QByteArray();
    QTest::newRow("pasted lines padded to the guide")
        << QStringList{"--set",
                       "showLine=1",
                       "--set",
                       "posLine=200",
                       "--clipboard-file",
                       "@clip",
                       "ID_PASTE_RIGHT_OF_GUIDE"}
        << emptyLines << QByteArray("x\r\n").repeated(300000);
    QTest::newRow("paste past the capacity")
        << QStringList{"--clipboard-file", "@clip", "ID_EDIT_PASTE"} << QByteArray(600000, 'q')
        << QByteArray(600000, 'p');
}

void TestCliLimits::growthPastCapacity()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, clip);
    QTemporaryDir dir;
    const QString clipFile = dir.filePath(QStringLiteral("clip.txt"));
    QFile f(clipFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(clip);
    f.close();
    args.replaceInStrings(QStringLiteral("@clip"), clipFile);
    QElapsedTimer t;
    t.start();
    const CliRun r = runCli(args, input);
    QCOMPARE(r.exitCode, 3);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(kRefusal), r.err.constData());
    QVERIFY2(t.elapsed() < 10000, "the refusal took too long");
    QVERIFY2(childPeakMegabytes() < 100, qPrintable(QString::number(childPeakMegabytes())));
}

// A refused command saves nothing and says so in the JSON.
void TestCliLimits::refusalSavesNothing()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    const QStringList args{"--set", "tabStop=256", "--json",           "--save",
                           out,     "ID_TO_UPPER", "ID_TABS_TO_SPACES"};
    const CliRun r = runCli(args, QByteArray(500000, '\t'));
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!QFile::exists(out));
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.value("refused").toBool(), true);
    QCOMPARE(o.value("ran").toBool(), false);
    QCOMPARE(o.value("text").toString().size(), 500000);
    QCOMPARE(r.err.count('\n'), 1);
}

QTEST_GUILESS_MAIN(TestCliLimits)
#include "tst_cli_limits.moc"
