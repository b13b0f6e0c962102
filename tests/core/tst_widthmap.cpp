/*
 * Checks the width and case conversions with data-driven rows. toHalfWidth and toFullWidth each
 * get a table of inputs and expected outputs. Two loops then run every half-width katakana and
 * every full-width ASCII form through both directions to show the two mappings undo each other.
 * Kana with voiced or semi-voiced marks split into two half-width units and join back into one,
 * while units with no counterpart pass through. The case rows hold toUpperSimple and toLowerSimple
 * to one-for-one mappings, including pairs outside the basic plane.
 */
#include "core/casemap.h"
#include "core/widthmap.h"

#include <QtTest>

using namespace vorlane;

class TestWidthMap : public QObject
{
    Q_OBJECT
private slots:
    void toHalf_data();
    void toHalf();
    void toFull_data();
    void toFull();
    void halfKanaRoundTrip();
    void fullAsciiRoundTrip();
    void caseMapping_data();
    void caseMapping();
};

// clang-format off
void TestWidthMap::toHalf_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full-width letters and digits") << "ＡＢＣ１２３ａｚ" << "ABC123az";
    QTest::newRow("ideographic space") << "a\u3000b" << "a b";
    // One full-width unit becomes two half-width units here, so the output can be longer than the
    // input.
    QTest::newRow("voiced katakana splits in two") << "ガ" << "ｶﾞ";
    QTest::newRow("semi-voiced katakana splits in two") << "パピ" << "ﾊﾟﾋﾟ";
    QTest::newRow("vu") << "ヴ" << "ｳﾞ";
    // Spacing and combining marks narrow to the same two half-width marks, so this direction does
    // not keep which form the text used.
    QTest::newRow("spacing and combining marks") << "゛゜\u3099\u309A" << "ﾞﾟﾞﾟ";
    QTest::newRow("japanese punctuation") << "、。・ー「」" << "､｡･ｰ｢｣";
    QTest::newRow("small kana and wo") << "ァッヲ" << "ｧｯｦ";
    QTest::newRow("yen, backslash, tilde") << "￥＼～" << "¥\\~";
    QTest::newRow("hiragana and kanji stay") << "あ亜" << "あ亜";
    QTest::newRow("katakana without a half form stays") << "ヰヸ" << "ヰヸ";
    // The lone high surrogate must not swallow the letter after it as a pair: the letter is still
    // narrowed and the real pair is kept.
    QTest::newRow("lone surrogate and pair stay") << QString(QChar(0xD800)) + "Ａ\U0001F600"
                                                  << QString(QChar(0xD800)) + "A\U0001F600";
    QTest::newRow("line breaks stay") << "Ａ\r\nＢ\n" << "A\r\nB\n";
}
// clang-format on

void TestWidthMap::toHalf()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(toHalfWidth(input), expected);
}

// clang-format off
void TestWidthMap::toFull_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The ASCII space widens to the ideographic space U+3000.
    QTest::newRow("ascii letters, digits, symbols") << "abc123 !~" << "ａｂｃ１２３\u3000！～";
    QTest::newRow("katakana with voiced mark joins") << "ｶﾞｷﾞ" << "ガギ";
    QTest::newRow("katakana with semi-voiced mark joins") << "ﾊﾟ" << "パ";
    QTest::newRow("vu joins") << "ｳﾞ" << "ヴ";
    // This kana has no voiced form, so each mark after it becomes its own full-width spacing mark
    // instead of being merged.
    QTest::newRow("mark that cannot join stays a spacing mark") << "ｱﾞﾟ" << "ア゛゜";
    // A mark with no kana before it has nothing to join, so the widening must not look before the
    // start of the string.
    QTest::newRow("mark at the start") << "ﾞｱ" << "゛ア";
    QTest::newRow("japanese punctuation") << "､｡･ｰ｢｣" << "、。・ー「」";
    QTest::newRow("half-width hangul") << "\uFFA1" << "\u3131";
    QTest::newRow("yen") << "¥" << "￥";
    QTest::newRow("CR LF stay") << "a\r\nb" << "ａ\r\nｂ";
    // The trailing lone low surrogate checks that looking ahead for a mark stops at the end of the
    // text.
    QTest::newRow("lone surrogate at the end") << "ｶ" + QString(QChar(0xDC00))
                                               << "カ" + QString(QChar(0xDC00));
}
// clang-format on

void TestWidthMap::toFull()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(toFullWidth(input), expected);
}

void TestWidthMap::halfKanaRoundTrip()
{
    // U+FF61 to U+FF9F covers every half-width kana and punctuation unit. Each must change when
    // widened and come back unchanged when narrowed.
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
        const QString h(QChar{c});
        const QString f = toFullWidth(h);
        QVERIFY2(f != h, qPrintable(QString::number(c, 16)));
        QCOMPARE(toHalfWidth(f), h);
    }
    // Every katakana with a mark survives the trip the other way.
    for (char16_t c = 0x30A1; c <= 0x30FA; ++c) {
        const QString f(QChar{c});
        const QString h = toHalfWidth(f);
        // Only units that actually narrow are checked, since kana without a half form stay as they
        // are. For a voiced kana, h holds two units that must join back into f.
        if (h != f)
            QCOMPARE(toFullWidth(h), f);
    }
}

void TestWidthMap::fullAsciiRoundTrip()
{
    for (char16_t c = 0xFF01; c <= 0xFF5E; ++c) {
        const QString f(QChar{c});
        const QString h = toHalfWidth(f);
        // Full-width forms sit at a fixed offset from ASCII. For example, U+FF21 minus 0xFF01 plus
        // 0x21 gives U+0041.
        QCOMPARE(h, QString(QChar(c - 0xFF01 + 0x21)));
        QCOMPARE(toFullWidth(h), f);
    }
    // The ideographic space lies outside that range, so its trip through the ASCII space is
    // checked on its own.
    QCOMPARE(toFullWidth(toHalfWidth(u"\u3000")), QStringLiteral("\u3000"));
}

// clang-format off
void TestWidthMap::caseMapping_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("ascii") << "Hello, World 1" << "HELLO, WORLD 1" << "hello, world 1";
    QTest::newRow("full-width latin") << "ａＢｃ" << "ＡＢＣ" << "ａｂｃ";
    QTest::newRow("greek and cyrillic") << "αΩжД" << "ΑΩЖД" << "αωжд";
    QTest::newRow("accented latin") << "äÉ" << "ÄÉ" << "äé";
    // Simple mapping only: the sharp s keeps its single unit, the dotless and dotted i stay one.
    QTest::newRow("sharp s keeps its length") << "ß" << "ß" << "ß";
    // Lowering U+0130 gives a plain i without a combining dot, so it stays one unit. Uppercasing
    // leaves it unchanged.
    QTest::newRow("dotted capital I") << "\u0130" << "\u0130" << "i";
    // These letters are surrogate pairs, so the mapping must work on whole code points, not single
    // units.
    QTest::newRow("deseret outside the basic plane") << "\U00010428\U00010400"
                                                      << "\U00010400\U00010400"
                                                      << "\U00010428\U00010428";
    // The lone high surrogate must not take the following a as its pair, or the a would not be
    // uppercased.
    QTest::newRow("kana and lone surrogate stay") << "あ" + QString(QChar(0xDBFF)) + "a"
                                                  << "あ" + QString(QChar(0xDBFF)) + "A"
                                                  << "あ" + QString(QChar(0xDBFF)) + "a";
}
// clang-format on

void TestWidthMap::caseMapping()
{
    QFETCH(QString, input);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(toUpperSimple(input), upper);
    QCOMPARE(toLowerSimple(input), lower);
}

QTEST_GUILESS_MAIN(TestWidthMap)
#include "tst_widthmap.moc"
