/*
 * Checks the status bar texts: the character count indicator, the line and column text, the
 * surrogate fix-up for a caret inside a pair, the fixed messages and the status bar settings
 * dialog. indicatorText counts the whole text when start equals end, or else the selection. When
 * it counts the whole text, it also records the unadjusted totals in StatusCounting.
 * runStatusBarSettings turns the typed totals into adjustments against those recorded totals, so
 * the dialog test counts first. Every width callback measures through one shared fixed-pitch
 * measurer.
 */
#include "core/numbertext.h"
#include "display/statusbarsettings.h"
#include "display/statusindicator.h"
#include "display/statustext.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

namespace {
// Prefix when nothing is selected and the whole text is counted: a space and seven ideographic
// spaces.
const QString kWhole = QStringLiteral(" \u3000\u3000\u3000\u3000\u3000\u3000\u3000");
// Prefix for a selection whose character code is not shown: a space, three ideographic spaces and
// the selection label.
const QString kSel = QStringLiteral(" \u3000\u3000\u3000選択範囲");
// With a character code the text is longer and starts with the bare word.
const QString kCode = QStringLiteral("選択範囲");
FixedPitchMeasurer fixedPitch;
// Adapter passed to indicatorText as its width callback; it measures through the shared
// fixedPitch.
int width(QStringView s)
{
    return fixedPitch.width(s);
}
} // namespace

class TestStatusIndicator : public QObject
{
    Q_OBJECT
private slots:
    void indicator_data();
    void indicator();
    void adjustmentsApplyToWholeTextOnly();
    void everyUnitCountedOnce_data();
    void everyUnitCountedOnce();
    void lineColumn_data();
    void lineColumn();
    void surrogateFixup_data();
    void surrogateFixup();
    void messages();
    void settingsDialogAppliesAdjustments();
    void settingsDialogRefusesBadCounts();
};

// Expected counts follow the unit rule. LF, tab and U+0020 to U+00FF are half-width, every unit
// from U+0100 up (surrogates included) is full-width, and CR is neither. The first number is half
// plus full units, and the bracketed one is half-width units over two, e.g. "ab\r\nc" gives 4
// units and 4/2 = 2.
void TestStatusIndicator::indicator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty text") << "" << 0 << 0 << false << kWhole + " 文字数 0 (0)";
    QTest::newRow("CR not counted, LF half-width")
        << "ab\r\nc" << 0 << 0 << false << kWhole + " 文字数 4 (2)";
    // A selection of one character shows its code in upper-case hex, or in decimal with
    // decimalCodes; a trailing CR LF still leaves it one character, as the "A with CR LF" row
    // shows.
    QTest::newRow("hiragana, hexadecimal")
        << "\u3042" << 0 << 1 << false << kCode + " 文字数 1 (1) (ｺｰﾄﾞ 3042)";
    QTest::newRow("hiragana, decimal")
        << "\u3042" << 0 << 1 << true << kCode + " 文字数 1 (1) (ｺｰﾄﾞ 12354)";
    QTest::newRow("A with CR LF") << "A\r\nx" << 0 << 3 << false
                                  << kCode + " 文字数 2 (1) (ｺｰﾄﾞ 41)";
    QTest::newRow("hyphen: odd half-width count")
        << "-" << 0 << 1 << false << kCode + " 文字数 1 (0.5) (ｺｰﾄﾞ 2D)";
    QTest::newRow("control code padded to two digits")
        << "\t" << 0 << 1 << false << kCode + " 文字数 1 (0.5) (ｺｰﾄﾞ 09)";
    // A lone surrogate is counted as one full-width unit but gets no code, so it takes the plain
    // selection prefix.
    QTest::newRow("lone surrogate: no code")
        << QString(QChar(0xD800)) << 0 << 1 << false << kSel + " 文字数 1 (1)";
    QTest::newRow("emoji: two full-width units and its code point")
        << "\U0001F600" << 0 << 2 << false << kCode + " 文字数 2 (2) (ｺｰﾄﾞ 1F600)";
    // Marks, variation selectors, skin tones and ZWJ after a base go in parentheses, and a base
    // joined by ZWJ is appended bare; here e + U+0301 gives 0.5 + 1 = 1.5.
    QTest::newRow("letter with combining mark")
        << "e\u0301" << 0 << 2 << false << kCode + " 文字数 2 (1.5) (ｺｰﾄﾞ 65(301))";
    QTest::newRow("supplementary variation selector")
        << "\u845B\U000E0100" << 0 << 3 << false << kCode + " 文字数 3 (3) (ｺｰﾄﾞ 845B(E0100))";
    QTest::newRow("skin tone") << "\U0001F44D\U0001F3FD" << 0 << 4 << false
                               << kCode + " 文字数 4 (4) (ｺｰﾄﾞ 1F44D(1F3FD))";
    QTest::newRow("ZWJ sequence") << "\U0001F468\u200D\U0001F469" << 0 << 5 << false
                                  << kCode + " 文字数 5 (5) (ｺｰﾄﾞ 1F468(200D)1F469)";
    QTest::newRow("skin and ZWJ, decimal")
        << "\U0001F468\U0001F3FB\u200D\U0001F469" << 0 << 7 << true
        << kCode + " 文字数 7 (7) (ｺｰﾄﾞ 128104(127995)(8205)128105)";
    QTest::newRow("two plain letters: no code")
        << "ab" << 0 << 2 << false << kSel + " 文字数 2 (1)";
    // 1234 half-width units: grouped as 1,234, and 1234/2 = 617.
    QTest::newRow("thousands") << QString(1234, u'x') << 0 << 0 << false
                               << kWhole + " 文字数 1,234 (617)";
}

void TestStatusIndicator::indicator()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, decimal);
    QFETCH(QString, expected);
    StatusCounting counting;
    counting.decimalCodes = decimal;
    QCOMPARE(indicatorText(text, start, end, counting, width), expected);
}

void TestStatusIndicator::adjustmentsApplyToWholeTextOnly()
{
    // Adjustments are added only to whole-text counts: 3 + 10 = 13 characters, while 3 half-width
    // units - 100 would be negative and shows as 0. charTotal and halfTotal keep the unadjusted 3
    // and 3.
    StatusCounting c;
    c.charAdjust = 10;
    c.halfAdjust = -100;
    const QString text = QStringLiteral("abc");
    QCOMPARE(indicatorText(text, 0, 0, c, width), kWhole + " 文字数 13 (0)");
    QCOMPARE(c.charTotal, 3);
    QCOMPARE(c.halfTotal, 3);
    QCOMPARE(indicatorText(text, 0, 2, c, width), kSel + " 文字数 2 (1)");
    QCOMPARE(c.charTotal, 3); // a selection leaves the totals alone
}

// The block counter against the rule, unit by unit, on lengths around its block size and with the
// text starting at odd places inside a buffer.
void TestStatusIndicator::everyUnitCountedOnce_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    // 0x10000 takes every UTF-16 code unit once; 63 and 65 fall just under and over one block, and
    // the odd starts misalign the view inside the buffer.
    QTest::newRow("every unit") << 0 << 0x10000;
    QTest::newRow("short tail only") << 7 << 63;
    QTest::newRow("one block and one") << 0x1F << 65;
    QTest::newRow("odd start, many blocks") << 0x0F5 << 1000;
}

void TestStatusIndicator::everyUnitCountedOnce()
{
    QFETCH(int, from);
    QFETCH(int, length);
    // The buffer holds every unit value in order, so mid(from, length) is a run of consecutive
    // units.
    QString all(0x10000, Qt::Uninitialized);
    for (int u = 0; u < 0x10000; ++u)
        all[u] = QChar(char16_t(u));
    const QStringView text = QStringView(all).mid(from, length);
    UnitCounts expected;
    qsizetype lineFeeds = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        expected.half += u == u'\n' || u == u'\t' || (u >= 0x20 && u <= 0xFF);
        expected.full += u >= 0x100;
        lineFeeds += u == u'\n';
    }
    QCOMPARE(countUnits(text), expected);
    QCOMPARE(countLineFeeds(text), lineFeeds);
    // The surface's kept counts stand in for counting the whole text.
    StatusCounting c;
    // With kept counts {half 5, full 2} the text is not counted: 5 + 2 = 7 characters, halfTotal 5
    // + 2*2 = 9, shown as 9/2 = 4.5.
    const UnitCounts kept{5, 2};
    QCOMPARE(indicatorText(text, 0, 0, c, width, &kept), kWhole + " 文字数 7 (4.5)");
    QCOMPARE(c.halfTotal, 9);
}

// Unit 0 measures half-width columns from the line width, 1 counts characters and 2 counts UTF-16
// units; baseZero starts the column at 0 while the line stays 1-based.
void TestStatusIndicator::lineColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("baseZero");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << 0 << 0 << false << " 1 行，1 列";
    QTest::newRow("empty, base zero") << "" << 0 << 0 << true << " 1 行，0 列";
    QTest::newRow("half-width columns, kana counts two")
        << "a\r\n\u3042b" << 5 << 0 << false << " 2 行，4 列";
    // The tab moves the width to 64; column 10 means (64 + width of x) / 8 + 1, which fits a width
    // of 8 for x.
    QTest::newRow("tab expands to the stop") << "\tx" << 2 << 0 << false << " 1 行，10 列";
    QTest::newRow("characters: pair counts one, mark none")
        << "\U0001F600e\u0301x" << 5 << 1 << false << " 1 行，4 列";
    // fromUtf16 with length 5 keeps the NUL, and the character count stops there: a and b give
    // column 3.
    QTest::newRow("characters: a NUL ends the count")
        << QString::fromUtf16(u"ab\0cd", 5) << 5 << 1 << false << " 1 行，3 列";
    QTest::newRow("units") << "\U0001F600x" << 3 << 2 << false << " 1 行，4 列";
    QTest::newRow("lone CR starts a column but not a line")
        << "abc\rde" << 6 << 2 << false << " 1 行，3 列";
}

void TestStatusIndicator::lineColumn()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, unit);
    QFETCH(bool, baseZero);
    QFETCH(QString, expected);
    // Line width callback: each tab jumps to the next multiple of 64, and other units add their
    // measured width.
    const auto lineWidth = [](QStringView s) {
        int w = 0;
        for (QChar c : s)
            w = c == u'\t' ? (w / 64 + 1) * 64 : w + fixedPitch.width(QStringView(&c, 1));
        return w;
    };
    QCOMPARE(lineColumnText(text, caret, unit, baseZero, lineWidth, 8), expected);
}

// An expected anchor of -1 means no fix. A position of 2 falls between the halves of the pair and
// is moved to 1, the pair's start, with the other end kept as anchor, e.g. 2..4 with the caret at
// the start gives anchor 4 and caret 1.
void TestStatusIndicator::surrogateFixup_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("caretAtStart");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    // Text "a" U+1F600 "b": the pair is at 1..2.
    QTest::newRow("caret between halves") << 2 << 2 << false << 1 << 1;
    QTest::newRow("end inside") << 0 << 2 << false << 0 << 1;
    QTest::newRow("start inside, caret at start") << 2 << 4 << true << 4 << 1;
    QTest::newRow("outside pairs: nothing") << 1 << 3 << false << -1 << -1;
}

void TestStatusIndicator::surrogateFixup()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, caretAtStart);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    const QString text = QStringLiteral("a\U0001F600b");
    const auto fix = vorlane::surrogateFixup(text, {start, end, caretAtStart});
    if (anchor < 0) {
        QVERIFY(!fix);
        return;
    }
    QVERIFY(fix);
    QCOMPARE(fix->first, anchor);
    QCOMPARE(fix->second, caret);
}

void TestStatusIndicator::messages()
{
    QCOMPARE(statusMessageText(1), QString(9, QChar(0x3000)) + "【 見つかりません 】");
    QCOMPARE(statusMessageText(19), QString(9, QChar(0x3000)) + "【 ゼロで除算しました 】");
    // Code 15 yields a null string, not merely an empty one.
    QVERIFY(statusMessageText(15).isNull());
    QCOMPARE(numberText(1234567), QStringLiteral("1,234,567"));
    QCOMPARE(numberText(999), QStringLiteral("999"));
}

void TestStatusIndicator::settingsDialogAppliesAdjustments()
{
    ViewFixture f;
    StatusCounting c;
    // Counting first records charTotal 4 and halfTotal 3 + 2 = 5, which the dialog's totals are
    // measured against.
    indicatorText(QStringLiteral("abc\u3042"), 0, 0, c, width); // totals 4 and 5
    f.dialogs.answer({{"total", "100"}, {"columnUnit", "2"}, {"decimal", "1"}});
    runStatusBarSettings(*f.view, c);
    QCOMPARE(f.dialogs.shown, QStringList{"CStatusBarDlg"});
    // 100 - 4 = 96; halfAdjust stays 0 because no half-width total was answered.
    QCOMPARE(c.charAdjust, 96);
    QCOMPARE(c.halfAdjust, 0);
    QVERIFY(c.decimalCodes);
    QCOMPARE(f.view->settings().columnCharacter, 2);
    QCOMPARE(f.store.readInt(kOptions, "columnCharacter", -1), 2);
    QVERIFY(!f.store.contains(kOptions, "columnBaseZero")); // unchanged: not written
    // The adjusted counts: 4 + 96 = 100 and (5 + 0)/2 = 2.5.
    QCOMPARE(indicatorText(QStringLiteral("abc\u3042"), 0, 0, c, width),
             kWhole + " 文字数 100 (2.5)");
    // Changing only the second count moves the focus there next time.
    f.dialogs.answer({{"halfTotal", "10.5"}});
    runStatusBarSettings(*f.view, c);
    // 10.5 is 21 half-width units, so halfAdjust = 21 - 5 = 16.
    QCOMPARE(c.halfAdjust, 21 - 5);
    QCOMPARE(f.store.readInt(kOptions, "secondFocus", 0), 1);
    QVERIFY(f.view->settings().secondFocus);
}

void TestStatusIndicator::settingsDialogRefusesBadCounts()
{
    // An empty validate() result means the values are accepted; 12.5 is kept as halfTotal 12 with
    // halfFlag set for the half.
    StatusBarValues v;
    QVERIFY(v.validate().isEmpty());
    v.setField("total", "10000");
    QVERIFY(!v.validate().isEmpty());
    v.setField("total", "12");
    v.setField("halfTotal", "x1");
    QVERIFY(!v.validate().isEmpty());
    v.setField("halfTotal", "12.5");
    QVERIFY(v.validate().isEmpty());
    QCOMPARE(v.halfTotal, 12);
    QVERIFY(v.halfFlag);
}

QTEST_GUILESS_MAIN(TestStatusIndicator)
#include "tst_statusindicator.moc"
