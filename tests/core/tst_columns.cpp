/*
 * Checks the column arithmetic of the editor core: character-class predicates, pixel widths with
 * tab stops, the unit where a line passes a guide column, the caret's column, a cache of the
 * widest line, and taking or reversing whole characters. Each table-driven slot has a _data
 * function that adds rows, and the slot fetches each row and compares the result of one call.
 * Widths and cuts are checked with two measurers, FixedPitchMeasurer and DefaultPrefixMeasurer.
 * The second answers width() the same way but leaves prefix measuring to the base class, so both
 * paths must agree. As the expected values show, a narrow unit measures 8 pixels and a full-width
 * one 16.
 */
#include "core/charclass.h"
#include "core/columns.h"
#include "core/memoryeditsurface.h"
#include "core/textmeasurer.h"

#include <QtTest>
#include <algorithm>

using namespace vorlane;

namespace {

const QString kEmoji = QStringLiteral("\U0001F600");    // a wide surrogate pair
const QString kSelector = QStringLiteral("\U000E0100"); // U+DB40 U+DD00

// Units given one by one, for lone surrogates.
QString units(std::initializer_list<char16_t> list)
{
    QString s;
    for (char16_t u : list)
        s += QChar(u);
    return s;
}

// Builds n copies of one unit; letters(72) gives the 72-unit lines that the cut tests measure
// against column 72.
QString letters(int n, char16_t c = u'a')
{
    return QString(n, QChar(c));
}

// Measures prefixes through the port's default, one run at a time.
class DefaultPrefixMeasurer : public TextMeasurer
{
public:
    int referenceWidth() const override { return 8; }
    int lineHeight() const override { return 16; }
    // Only width() forwards to FixedPitchMeasurer. Prefix widths are not overridden, so callers
    // that ask for them go through TextMeasurer's own version, and the tests compare that against
    // the fixed measurer's.
    int width(QStringView run) const override { return m_fixed.width(run); }

private:
    FixedPitchMeasurer m_fixed;
};

} // namespace

class TestColumns : public QObject
{
    Q_OBJECT
private slots:
    void classBoundaries();
    void measureTextWidth_data();
    void measureTextWidth();
    void positionsAgreeWithMeasureTextWidth_data();
    void positionsAgreeWithMeasureTextWidth();
    void findColumnCut_data();
    void findColumnCut();
    void caretColumn_data();
    void caretColumn();
    void countColumns();
    void widestLineIsCachedByScrollRange();
    void takeCharacters_data();
    void takeCharacters();
    void reverseCharacters_data();
    void reverseCharacters();
    void reverseKeepsEveryUnit();
};

void TestColumns::classBoundaries()
{
    // The first and last unit of each range belong; the neighbours outside do not.
    const char16_t markRanges[][2] = {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                                      {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}, {0x3099, 0x309A},
                                      {0xFE00, 0xFE0F}, {0x180B, 0x180D}};
    // Ranges are inclusive: both ends must count as marks and the unit just outside each end must
    // not. The message prints the range start in hex so that a failing range can be told apart.
    for (const auto &r : markRanges) {
        QVERIFY2(isAttachedMark(QChar(r[0])) && isAttachedMark(QChar(r[1])),
                 qPrintable(QString::number(r[0], 16)));
        QVERIFY(!isAttachedMark(QChar(char16_t(r[0] - 1))));
        QVERIFY(!isAttachedMark(QChar(char16_t(r[1] + 1))));
    }
    // A supplementary selector is judged from its two halves. With high half 0xDB40, the low half
    // 0xDDEF is still accepted, while 0xDDF0 and 0xDCFF fall outside; a different high half is
    // refused.
    QVERIFY(isSupplementaryVariationSelector(QChar(0xDB40), QChar(0xDDEF)));
    QVERIFY(!isSupplementaryVariationSelector(QChar(0xDB40), QChar(0xDDF0)));
    QVERIFY(!isSupplementaryVariationSelector(QChar(0xDB40), QChar(0xDCFF)));
    QVERIFY(!isSupplementaryVariationSelector(QChar(0xDB41), QChar(0xDD00)));
    QVERIFY(isWordChar(u'_') && isWordChar(u'0') && isWordChar(u'Z') && isWordChar(u'z'));
    // A full-width letter does not count as a word character, although its narrow form does.
    QVERIFY(!isWordChar(u'-') && !isWordChar(u'@') && !isWordChar(u'[')
            && !isWordChar(QChar(0xFF41)));
    // 0x7F still counts as ASCII here while 0x1F does not, so the lower bound is above zero.
    QVERIFY(isAsciiChar(QChar(0x7F)) && !isAsciiChar(QChar(0x1F)) && !isAsciiChar(QChar(0x80)));
    QVERIFY(isInvisibleFormatChar(QChar(0x1E)) && isInvisibleFormatChar(QChar(0x200D))
            && !isInvisibleFormatChar(QChar(0x2010)) && !isInvisibleFormatChar(QChar(0x20)));
    QVERIFY(isHalfWidthKatakana(QChar(0xFF61)) && isHalfWidthKatakana(QChar(0xFF9F))
            && !isHalfWidthKatakana(QChar(0xFFA0)));
    // With high half 0xD83C, the low half 0xDFFB is accepted and 0xDFFA just below it is refused.
    QVERIFY(isEmojiModifier(QChar(0xD83C), QChar(0xDFFB))
            && !isEmojiModifier(QChar(0xD83C), QChar(0xDFFA)));
}

void TestColumns::measureTextWidth_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("tabStop");
    QTest::addColumn<int>("expected");

    // Each row gives a line, the units to measure (-1 for all), the tab stop in columns and the
    // width in pixels. At 8 pixels a column and a stop of 8, a tab spans 64 pixels, and 'ab' (16)
    // followed by a tab still ends at 64.
    QTest::newRow("a single tab is one tab width") << "\t" << -1 << 8 << 64;
    QTest::newRow("ab then tab reaches the stop") << "ab\t" << -1 << 8 << 64;
    // Eight letters reach 64, exactly on a stop, so the tab moves on to the next stop at 128
    // instead of adding nothing.
    QTest::newRow("exact multiple then tab adds a whole tab")
        << letters(8) + u'\t' << -1 << 8 << 128;
    QTest::newRow("text after the last tab") << "ab\tc" << -1 << 8 << 72;
    // With a stop of 4 columns (32 pixels), あ takes 16 and the tab finishes at 32. In the next row
    // ああa reaches 40, so the tab goes on to 64.
    QTest::newRow("full-width then tab, stop 4") << "あ\t" << -1 << 4 << 32;
    QTest::newRow("wide then tab passing a stop, stop 4") << "ああa\t" << -1 << 4 << 64;
    // count is in units: 3 ends just after the tab, giving 64; 4 adds c for 72; 9 is limited to
    // the two units present, giving 16.
    QTest::newRow("count stops at the tab's stop") << "ab\tcd" << 3 << 8 << 64;
    QTest::newRow("count inside a segment") << "ab\tcd" << 4 << 8 << 72;
    QTest::newRow("count zero") << "ab" << 0 << 8 << 0;
    QTest::newRow("count beyond the end") << "ab" << 9 << 8 << 16;
    // e, its combining mark, x and the two-unit selector measure as e and x only: 8 + 8 = 16.
    QTest::newRow("marks and selectors take no width") << "e\u0301x" + kSelector << -1 << 8 << 16;
}

void TestColumns::measureTextWidth()
{
    QFETCH(QString, line);
    QFETCH(int, count);
    QFETCH(int, tabStop);
    QFETCH(int, expected);
    FixedPitchMeasurer m;
    QCOMPARE(ColumnMeasure(m, tabStop).MeasureTextWidth(line, count), expected);
}

void TestColumns::positionsAgreeWithMeasureTextWidth_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "";
    // The units() helper adds lone halves next to real pairs, so positions are checked at every
    // unit, including between the halves of a pair.
    QTest::newRow("tabs and wide") << "\tあb\t\tc" + kEmoji + "\td";
    QTest::newRow("pairs, marks, selectors, lone halves")
        << kEmoji + "e\u0301\tx" + kSelector + units({0xD800, u'\t', 0xDC00, u'y'}) + kEmoji
               + "\u0301";
    QTest::newRow("trailing tab") << "abcdefgh\t";
}

void TestColumns::positionsAgreeWithMeasureTextWidth()
{
    // The one-pass positions and the per-unit prefix widths give what measuring each prefix gives.
    QFETCH(QString, line);
    FixedPitchMeasurer fixed;
    DefaultPrefixMeasurer byDefault;
    std::vector<int> pos;
    for (const TextMeasurer *m : {static_cast<const TextMeasurer *>(&fixed),
                                  static_cast<const TextMeasurer *>(&byDefault)}) {
        // The tab stop of 4 only has to be the same for positions() and MeasureTextWidth.
        const ColumnMeasure columns(*m, 4);
        columns.positions(line, pos);
        // positions() gives one entry per boundary, size + 1 for a line of size units, and entry j
        // must equal the width of the first j units. An empty line yields only the entry for 0.
        QCOMPARE(pos.size(), size_t(line.size()) + 1);
        for (qsizetype j = 0; j <= line.size(); ++j)
            QCOMPARE(pos[size_t(j)], columns.MeasureTextWidth(line, j));
    }
    std::vector<int> widths(size_t(line.size()));
    // prefixWidths has one entry per unit: entry i is the width of the first i + 1 units, so it is
    // checked against width() of that prefix.
    fixed.prefixWidths(line, widths);
    for (qsizetype i = 0; i < line.size(); ++i)
        QCOMPARE(widths[size_t(i)], fixed.width(QStringView(line).first(i + 1)));
}

void TestColumns::findColumnCut_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("expected");

    // Each row gives a line, a guide column in columns, and the unit where the line must be cut,
    // or -1 when everything fits. 72 letters end exactly on column 72 and fit, while a 73rd letter
    // is cut at unit 72.
    QTest::newRow("72 letters fit column 72") << letters(72) << 72 << -1;
    QTest::newRow("73 letters cut at 72") << letters(73) << 72 << 72;
    QTest::newRow("empty line fits") << "" << 72 << -1;
    QTest::newRow("column 0 cuts at the start") << "abc" << 0 << 0;
    QTest::newRow("full-width ending on the column stays") << letters(70) + "あ" << 72 << -1;
    // 71 letters plus a two-column あ would end at 73, so the cut lands at 71 and the wide
    // character moves whole.
    QTest::newRow("full-width straddling the column moves whole")
        << letters(71) + "あb" << 72 << 71;
    // The pair starts at unit 71, and the cut never falls between its halves.
    QTest::newRow("surrogate pair across the column cut at its high half")
        << letters(71) + kEmoji << 72 << 71;
    // Marks add no width. After 72 letters, e ends at 73, so the cut at unit 72 takes its mark
    // along; after 71 letters, e and its mark fit.
    QTest::newRow("e with acute cut at the e") << letters(72) + "e\u0301" << 72 << 72;
    QTest::newRow("e with acute fitting stays") << letters(71) + "e\u0301" << 72 << -1;
    QTest::newRow("base with supplementary selector cut at the base")
        << letters(72) + "x" + kSelector << 72 << 72;
    QTest::newRow("pair followed by a mark cut at the pair")
        << letters(71) + kEmoji + "\u0301" << 72 << 71;
    QTest::newRow("pair with selector cut at the pair")
        << letters(71) + kEmoji + kSelector << 72 << 71;
    // With stops of 8, the tab after abc runs to column 8, past 4, so the cut is at the tab (unit
    // 3). A leading tab cuts at 0, and after the two-column emoji the tab at unit 2 is cut for
    // column 3.
    QTest::newRow("tab whose stop passes the column is cut") << "abc\tX" << 4 << 3;
    QTest::newRow("leading tab past the column") << "\tabc" << 4 << 0;
    QTest::newRow("tab after a surrogate pair is cut at the tab") << kEmoji + "\tX" << 3 << 2;
    QTest::newRow("tabs inside the budget, letters after fit") << "\t\tabc" << 20 << -1;
    // Two tabs reach 16 and abc ends at 19, so a budget of 20 fits. With 18, a reaches 17, b 18
    // and c 19, so c at unit 4 is the cut.
    QTest::newRow("tabs inside the budget, third letter passes") << "\t\tabc" << 18 << 4;
    // In ab\tc the tab ends at 8 and c at 9, so a budget of exactly 9 fits.
    QTest::newRow("tab stop exactly on the column fits") << "ab\tc" << 9 << -1;
    QTest::newRow("long line cut far along") << letters(1000) << 700 << 700;
    // e sits at unit 255 and ends on column 256, with its zero-width mark at 256. The first
    // following letter, at 257, is the cut, so the mark stays on the fitting side.
    QTest::newRow("mark across a measured stretch's end")
        << letters(255) + "e\u0301" + letters(10) << 256 << 257;
    // With INT_MAX as the column nothing can pass it, so the answer is -1.
    QTest::newRow("huge column fits everything") << "ab\tc" << INT_MAX << -1;
}

void TestColumns::findColumnCut()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(int, expected);
    // The same cut whether the measurer reports prefix widths in one pass or one by one.
    FixedPitchMeasurer fixed;
    DefaultPrefixMeasurer byDefault;
    // The result is cast to int so that it compares with the table's int, -1 included.
    QCOMPARE(int(ColumnMeasure(fixed, 8).FindColumnCut(line, column)), expected);
    QCOMPARE(int(ColumnMeasure(byDefault, 8).FindColumnCut(line, column)), expected);
}

void TestColumns::caretColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty text") << "" << 0 << 0 << 0;
    // Each row gives text, anchor, caret and the expected column, counted in columns from the
    // start of the caret's line. \r\n ends a line, so caret 5 is column 0. あ and い take two
    // columns each and x one, so caret 8 gives 5.
    QTest::newRow("start of a line") << "abc\r\ndef" << 5 << 5 << 0;
    QTest::newRow("after wide characters") << "abc\r\nあいx" << 8 << 8 << 5;
    // A tab at column 0 runs to 8 with stops of 8, and a then makes 9.
    QTest::newRow("after a tab") << "\tab" << 2 << 2 << 9;
    // A lone CR also starts a line, so caret 5 is two units past it.
    QTest::newRow("after a lone CR") << "ab\rcd" << 5 << 5 << 2;
    // The column follows the caret, the second argument, not the left end of the selection: 7 for
    // a left-to-right selection, 2 for right-to-left.
    QTest::newRow("left-to-right selection: caret at its end") << "0123456789" << 2 << 7 << 7;
    QTest::newRow("right-to-left selection: caret at its start") << "0123456789" << 7 << 2 << 2;
}

void TestColumns::caretColumn()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(int, expected);
    MemoryEditSurface s(text);
    s.setSelection(anchor, caret);
    FixedPitchMeasurer m;
    QCOMPARE(GetCaretColumn(s, ColumnMeasure(m, 8)), expected);
}

void TestColumns::countColumns()
{
    FixedPitchMeasurer m;
    const ColumnMeasure c(m, 8);
    // CountColumns counts columns, not pixels: あ is two columns and a is one.
    QCOMPARE(c.CountColumns(u"あa"), 3);
    QCOMPARE(c.CountColumns(u"a\tb"), 3); // one run: the tab is not expanded
    // A combining mark adds no column.
    QCOMPARE(c.CountColumns(QStringLiteral("e\u0301")), 1);
}

void TestColumns::widestLineIsCachedByScrollRange()
{
    MemoryEditSurface s(QStringLiteral("ab\r\n\tabcd\r\nあ"));
    FixedPitchMeasurer m;
    const ColumnMeasure c(m, 8);
    WidestLineCache cache;
    // The second line, a tab (64) then abcd (32), is the widest at 96 pixels. The cache keys on
    // the scroll range passed as the third argument: after loading 'a', the same 100 still yields
    // the stored 96, while 50 makes it measure again and gives 8.
    QCOMPARE(cache.GetWidestLineWidth(s, c, 100), 96);
    s.load(QStringLiteral("a"));
    QCOMPARE(cache.GetWidestLineWidth(s, c, 100), 96); // same range: not walked again
    QCOMPARE(cache.GetWidestLineWidth(s, c, 50), 8);
    QCOMPARE(cache.GetWidestLineWidth(s, c, -1), 0); // no scroll information
    s.load(QString());
    // An empty text with a new range measures as 0.
    QCOMPARE(cache.GetWidestLineWidth(s, c, 50), 0);
}

void TestColumns::takeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // TakeCharacters counts characters, not units. A mark belongs to the BMP base before it, but a
    // mark after a surrogate pair counts on its own, so taking one from pair+mark yields only the
    // pair.
    QTest::newRow("mark stays with its base") << "a\u0301b" << 1 << "a\u0301";
    QTest::newRow("mark after a pair is its own") << kEmoji + "\u0301" << 1 << kEmoji;
    QTest::newRow("selector stays with its base") << "x" + kSelector + "y" << 1 << "x" + kSelector;
    // n = 3 gives a with its mark, then b, then the two-unit emoji.
    QTest::newRow("two") << "a\u0301b" + kEmoji + "c" << 3 << "a\u0301b" + kEmoji;
    QTest::newRow("more than there are") << "ab" << 5 << "ab";
    QTest::newRow("zero") << "ab" << 0 << "";
    // Zero or negative counts give an empty string, and counts past the end give everything.
    QTest::newRow("negative") << "ab" << -3 << "";
    // A high half with no low half after it is taken alone.
    QTest::newRow("lone high surrogate is one unit")
        << units({0xD800, u'a', u'b'}) << 1 << units({0xD800});
}

void TestColumns::takeCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(TakeCharacters(text, n), expected);
}

void TestColumns::reverseCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // ReverseCharacters reverses by character: a mark keeps following its base, but a mark after a
    // space is reversed as a unit of its own.
    QTest::newRow("mark stays after its base") << "ab\u0301"
                                               << "b\u0301a";
    QTest::newRow("mark after a space is not attached") << "a \u0301"
                                                        << "\u0301 a";
    QTest::newRow("pair kept in order") << "a" + kEmoji + "b"
                                        << "b" + kEmoji + "a";
    // A supplementary selector travels with its base, whether that base is a BMP unit or a pair.
    QTest::newRow("selector after a BMP base") << "a" + kSelector + "b"
                                               << "ba" + kSelector;
    QTest::newRow("selector after a pair") << kEmoji + kSelector + "b"
                                           << "b" + kEmoji + kSelector;
    QTest::newRow("pair, selector and mark")
        << "x" + kEmoji + kSelector + "\u0301" << kEmoji + kSelector + "\u0301x";
    // Only the first mark attaches. The second becomes a character of its own and moves to the
    // front.
    QTest::newRow("only the first of two marks stays") << "a\u0301\u0302"
                                                       << "\u0302a\u0301";
    // CR LF is not held together, so the result has LF before CR.
    QTest::newRow("line breaks") << "ab\r\ncd"
                                 << "dc\n\rba";
    // Two lone low halves are not joined into a pair; each is reversed as one unit.
    QTest::newRow("two lone low surrogates keep both")
        << units({0xDC00, 0xDC01}) << units({0xDC01, 0xDC00});
}

void TestColumns::reverseCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ReverseCharacters(text), expected);
}

void TestColumns::reverseKeepsEveryUnit()
{
    // Whatever the mix of halves, marks and selectors, no unit is lost or made up.
    const char16_t alphabet[] = {u'a',   u' ',   0x0301, 0xFE00, 0xD83D,
                                 0xDE00, 0xDB40, 0xDD00, 0xDC00};
    // Fixed seed 7 makes the 2000 strings the same on each run, so a failure repeats.
    QRandomGenerator rng(7);
    for (int round = 0; round < 2000; ++round) {
        QString s;
        // Each string has 1 to 11 units. The alphabet holds both halves of a pair and of a
        // selector, so valid pairs, lone halves and misordered halves all occur.
        const int len = rng.bounded(1, 12);
        for (int i = 0; i < len; ++i)
            s += QChar(alphabet[rng.bounded(int(std::size(alphabet)))]);
        QString r = ReverseCharacters(s);
        QCOMPARE(r.size(), s.size());
        // Sorting both strings makes the comparison ignore order: equal results mean the same
        // units with the same counts.
        std::sort(r.begin(), r.end());
        std::sort(s.begin(), s.end());
        QCOMPARE(r, s);
    }
}

QTEST_GUILESS_MAIN(TestColumns)
#include "tst_columns.moc"
