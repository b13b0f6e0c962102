#include "core/linebreaks.h"
#include "core/unitscan.h"

#include <QtTest>
#include <vector>

using namespace vorlane;

// The scans work eight units at a time with a unit-by-unit tail: every case is checked against a
// plain loop, at lengths and positions that put the wanted units at the edges of the blocks.
class TestUnitScan : public QObject
{
    Q_OBJECT
private slots:
    void matchesPlainLoop_data();
    void matchesPlainLoop();
};

void TestUnitScan::matchesPlainLoop_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("empty")              << QString();
    QTest::newRow("short, no breaks")   << QStringLiteral("abc");
    QTest::newRow("CR LF across blocks") << QStringLiteral("1234567\r\n89012345\r\n");
    QTest::newRow("breaks at edges")    << QStringLiteral("\r234567\n\n234567\r\r\n");
    QTest::newRow("tail of seven")      << QStringLiteral("12345678\n\r\n\r\n\r");
    QTest::newRow("wide and surrogates") << QStringLiteral("漢字\r\n😀\n\xFF0D\x0D0A\x0A0D\r");
    QTest::newRow("only breaks")        << QStringLiteral("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\n");
    // clang-format on
    QString longText;
    for (int i = 0; i < 100; ++i)
        longText += QString(i % 11, u'x') + (i % 3 ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    QTest::newRow("many lines of every length mod 11") << longText;
    // More matches than a sixteen-bit counter per lane holds before the counts are summed.
    QTest::newRow("more breaks than a lane counts") << QString(0x7FFF * 8 * 2 + 5, u'\n');
}

void TestUnitScan::matchesPlainLoop()
{
    QFETCH(QString, text);
    // Every starting offset, so each unit lands at each place in a block.
    for (qsizetype from = 0; from <= std::min<qsizetype>(text.size(), 9); ++from) {
        const QStringView t = QStringView(text).sliced(from);
        std::vector<qsizetype> want;
        std::vector<qsizetype> crs;
        qsizetype lfs = 0;
        qsizetype firstCrLf = -1;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'\r' || t[i] == u'\n')
                want.push_back(i);
            if (t[i] == u'\r')
                crs.push_back(i);
            lfs += t[i] == u'\n';
            if (firstCrLf < 0 && t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
                firstCrLf = i;
        }
        std::vector<qsizetype> got;
        forEachUnit(t, u'\r', u'\n', [&](qsizetype i) { got.push_back(i); });
        QCOMPARE(got, want);
        got.clear();
        forEachUnit(t, u'\r', [&](qsizetype i) { got.push_back(i); });
        QCOMPARE(got, crs);
        QCOMPARE(countUnit(t, u'\n'), lfs);
        QCOMPARE(findCrLf(t, 0), firstCrLf);
        QCOMPARE(findUnit(t, u'\n'), t.indexOf(u'\n'));
        QCOMPARE(findUnit(t, u'\r', 3), t.indexOf(u'\r', 3));
    }
}

QTEST_APPLESS_MAIN(TestUnitScan)
#include "tst_unitscan.moc"
