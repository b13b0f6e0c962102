#include "core/matcher.h"

#include <QtTest>

using namespace vorlane;

class TestMatcher : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
};

void TestMatcher::find_data()
{
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("acceptBeforeMark");
    QTest::addColumn<int>("expected");

    // Separated words.
    QTest::newRow("separated: occurrence inside a word skipped") << true << true << "xabc abc"
                                                                 << "abc" << 0 << false << 5;
    QTest::newRow("separated: underscore is a word character") << true << true << "abc_d abc"
                                                               << "abc" << 0 << false << 6;
    QTest::newRow("not separated: underscore does not matter") << true << false << "abc_d abc"
                                                               << "abc" << 0 << false << 0;
    QTest::newRow("separated: start inside a word moves past it") << true << true << "abc def"
                                                                  << "def" << 1 << false << 4;
    QTest::newRow("separated: non-word pattern after a word, mid-text") << true << true << "ab-c"
                                                                        << "-c" << 0 << false << -1;
    QTest::newRow("separated: non-word pattern found when the search starts there")
        << true << true << "ab-c"
        << "-c" << 2 << false << 2;
    QTest::newRow("separated: word runs to the end") << true << true << "abcabc"
                                                     << "abc" << 1 << false << -1;
    QTest::newRow("separated, case off") << false << true << "xABC Abc"
                                         << "abc" << 0 << false << 5;

    // Case.
    QTest::newRow("case off matches either form") << false << false << "xx abc"
                                                  << "ABC" << 0 << false << 3;
    QTest::newRow("case on refuses") << true << false << "xx abc"
                                     << "ABC" << 0 << false << -1;
    QTest::newRow("case off maps per position") << false << false << "aBcAbC"
                                                << "AbC" << 1 << false << 3;
    QTest::newRow("case off maps beyond ASCII") << false << false << "xÄ"
                                                << "ä" << 0 << false << 1;
    QTest::newRow("case off maps surrogate pairs")
        << false << false << QStringLiteral("x\U00010400") << QStringLiteral("\U00010428") << 0
        << false << 1;
    QTest::newRow("case off maps full-width letters") << false << false << "ａ"
                                                      << "Ａ" << 0 << false << 0;
    QTest::newRow("only the pattern is mapped: Kelvin sign in the text")
        << false << false << "\u212A"
        << "K" << 0 << false << -1;
    QTest::newRow("only the pattern is mapped: Kelvin sign in the pattern")
        << false << false << "k"
        << "\u212A" << 0 << false << 0;

    // Marks and selectors after the occurrence.
    QTest::newRow("plain: occurrence before a mark refused") << true << false << "e\u0301 e"
                                                             << "e" << 0 << false << 3;
    QTest::newRow("plain: accepted before a mark") << true << false << "e\u0301 e"
                                                   << "e" << 0 << true << 0;
    QTest::newRow("scan: occurrence before a mark refused") << false << false << "E\u0301 e"
                                                            << "e" << 0 << false << 3;
    QTest::newRow("plain: refused before a supplementary selector")
        << true << false << QStringLiteral("x\U000E0100") << "x" << 0 << false << -1;
    QTest::newRow("scan: refused before a supplementary selector")
        << true << true << QStringLiteral("x\U000E0100 x") << "x" << 0 << false << 4;
    QTest::newRow("plain: variation selector refused")
        << true << false << QStringLiteral("葛\uFE00葛") << QStringLiteral("葛") << 0 << false << 2;
    QTest::newRow("symbols with case off behave as with case on")
        << false << false << "1+2\u20DD 1+2"
        << "1+2" << 0 << false << 5;

    // Starts and surrogates.
    QTest::newRow("start at the end") << true << false << "abc"
                                      << "c" << 3 << false << -1;
    QTest::newRow("start at the end, empty pattern") << true << false << "abc"
                                                     << "" << 3 << false << 3;
    QTest::newRow("start beyond the end") << true << false << "abc"
                                          << "" << 4 << false << -1;
    QTest::newRow("negative start") << true << false << "abc"
                                    << "a" << -1 << false << -1;
    QTest::newRow("empty pattern in the scan") << false << true << "abc"
                                               << "" << 0 << false << -1;
    QTest::newRow("scan never starts at a low half") << true << true << QStringLiteral("\U0001F600")
                                                     << QString(QChar(0xDE00)) << 0 << true << -1;
    QTest::newRow("plain search finds a low half") << true << false << QStringLiteral("\U0001F600")
                                                   << QString(QChar(0xDE00)) << 0 << true << 1;
    QTest::newRow("text ends inside the pattern") << false << false << "xab"
                                                  << "ABC" << 0 << false << -1;
}

void TestMatcher::find()
{
    QFETCH(bool, matchCase);
    QFETCH(bool, separated);
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, start);
    QFETCH(bool, acceptBeforeMark);
    QFETCH(int, expected);
    QCOMPARE(FindWithOptions(matchCase, separated, text, pattern, start, acceptBeforeMark),
             expected);
}

QTEST_GUILESS_MAIN(TestMatcher)
#include "tst_matcher.moc"
