/*
 * Checks the line commands: sorting by code units, by Shift_JIS code or by first number, deleting
 * adjacent duplicate lines, and reversing lines. A table runs each command through ViewFixture on
 * a whole text with no selection, then checks the result, the caret at 0 and the undo step. Other
 * tests cover widening a selection to lines, the texts reverse leaves alone, and descending order
 * being ascending reversed. The last test sorts 3000 random lines with sortLinesByCode and
 * compares them with std::sort over UTF-16 units.
 */
#include "commands/sortlines.h"
#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>
#include <random>
#include <string_view>

using namespace vorlane;

class TestSortLines : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void selectionIsWidenedToLines();
    void reverseWithoutLfDoesNothing_data();
    void reverseWithoutLfDoesNothing();
    void descendingIsAscendingReversed_data();
    void descendingIsAscendingReversed();
    void codeOrderMatchesPlainComparison_data();
    void codeOrderMatchesPlainComparison();
};

namespace {
// Lines joined by CR LF, each one ended.
QString lines(const QStringList &l)
{
    // Every line gets its break, the last one included, so lines({""}) is a single CR LF.
    return l.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}
const QString kEmoji = QStringLiteral("\U0001F600");
} // namespace

// clang-format off
void TestSortLines::commands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("code: upper case before lower case")
        << int(ID_SORT_ASCENDING) << lines({"b", "a", "B"}) << lines({"B", "a", "b"});
    // Code-unit order puts z (U+007A) before 亜 (U+4E9C), then the emoji by its high unit 0xD83D,
    // and Ａ (U+FF21) last, although the emoji's code point is the largest.
    QTest::newRow("code: full-width after ascii, pair before full-width")
        << int(ID_SORT_ASCENDING) << lines({"Ａ", "z", kEmoji, "亜"})
        << lines({"z", "亜", kEmoji, "Ａ"});
    QTest::newRow("code: prefix first") << int(ID_SORT_ASCENDING) << lines({"ab", "a", ""})
                                        << lines({"", "a", "ab"});
    QTest::newRow("code: last line gains a break")
        << int(ID_SORT_ASCENDING) << "b\r\na" << "a\r\nb\r\n";
    QTest::newRow("code: lone LF and lone CR become CR LF")
        << int(ID_SORT_ASCENDING) << "c\nb\ra\n" << "a\r\nb\r\nc\r\n";
    QTest::newRow("code: descending") << int(ID_SORT_DESCENDING) << lines({"b", "a", "B"})
                                      << lines({"b", "a", "B"});

    // Characters are ordered by their whole Shift_JIS code, so one-byte codes (ASCII, half-width
    // kana) come before two-byte hiragana and kanji.
    QTest::newRow("jis: half-width kana, hiragana, kanji")
        << int(ID_SORT_JIS_ASCENDING) << lines({"亜", "あ", "ｱ", "a"})
        << lines({"a", "ｱ", "あ", "亜"});
    QTest::newRow("jis: lead bytes 0x81-0x9F before 0xE0-0xFC")
        << int(ID_SORT_JIS_ASCENDING) << lines({"熙", "亜", "■"}) << lines({"■", "亜", "熙"});
    // A line whose character at some place has no Shift_JIS code sorts after lines whose character
    // at that place has one.
    QTest::newRow("jis: unconvertible after convertible at the same place")
        << int(ID_SORT_JIS_ASCENDING) << lines({"x" + kEmoji, "x熙", "xé", "x"})
        << lines({"x", "x熙", "xé", "x" + kEmoji});
    // é has no Shift_JIS code, yet it must not tie with a real '?', so it sorts after it.
    QTest::newRow("jis: a real question mark does not tie with an unconvertible one")
        << int(ID_SORT_JIS_ASCENDING) << lines({"é", "?", "\u0007", "!"})
        << lines({"!", "\u0007", "?", "é"});
    QTest::newRow("jis: JIS forms by their Windows codes, control characters by their own")
        << int(ID_SORT_JIS_ASCENDING)
        << lines({"あ", "\u301C", "\u2212", "、", "\u007F", "\u001A"})
        << lines({"\u001A", "\u007F", "、", "\u301C", "\u2212", "あ"});
    QTest::newRow("jis: lone LF, no final break")
        << int(ID_SORT_JIS_ASCENDING) << "い\nあ" << "あ\r\nい\r\n";
    QTest::newRow("jis: descending, ties by code units descending")
        << int(ID_SORT_JIS_DESCENDING) << lines({"あ", "ｱ", "b", "a"})
        << lines({"あ", "ｱ", "b", "a"});

    // The key is the first run of digits: item9 and item9b tie at 9 and their text decides, and a
    // line without digits goes last.
    QTest::newRow("number: first number, no number last")
        << int(ID_SORT_NUMBER_ASCENDING) << lines({"item10", "item9", "x", "item9b"})
        << lines({"item9", "item9b", "item10", "x"});
    QTest::newRow("number: descending")
        << int(ID_SORT_NUMBER_DESCENDING) << lines({"item10", "item9", "x", "item9b"})
        << lines({"x", "item10", "item9b", "item9"});
    QTest::newRow("number: equal values by text")
        << int(ID_SORT_NUMBER_ASCENDING) << lines({"7", "007"}) << lines({"007", "7"});
    // '-', '.' and ',' end the digit run, so the keys are 5, 3, 1 and 4.
    QTest::newRow("number: no signs, points or separators")
        << int(ID_SORT_NUMBER_ASCENDING) << lines({"-5", "3.14", "1,000", "4"})
        << lines({"1,000", "3.14", "4", "-5"});
    // 99999999999 is clamped to the largest key, the same key a line without digits gets, so it
    // and z are ordered by text; 4294967294 stays below it.
    QTest::newRow("number: overflow clamps to the largest, ties with no number by text")
        << int(ID_SORT_NUMBER_ASCENDING) << lines({"z", "99999999999", "4294967294"})
        << lines({"4294967294", "99999999999", "z"});
    QTest::newRow("number: one-unit target gains a break")
        << int(ID_SORT_NUMBER_ASCENDING) << "5" << "5\r\n";
    // A break is added unless the target ends with LF: after a lone CR it makes an empty line.
    QTest::newRow("jis: final lone CR gains an empty line")
        << int(ID_SORT_JIS_ASCENDING) << "b\ra\r" << "\r\na\r\nb\r\n";
    // The number sort reads a lone LF as two empty lines, while the code sort below reads it as
    // one.
    QTest::newRow("number: a lone LF is two empty lines")
        << int(ID_SORT_NUMBER_ASCENDING) << "\n" << "\r\n\r\n";
    QTest::newRow("code: a lone LF is one empty line") << int(ID_SORT_ASCENDING) << "\n" << "\r\n";

    QTest::newRow("duplicates: adjacent only")
        << int(ID_DELETE_DUPLICATE_LINES) << lines({"a", "a", "b", "a"}) << lines({"a", "b", "a"});
    QTest::newRow("duplicates: last line without break")
        << int(ID_DELETE_DUPLICATE_LINES) << "a\r\na" << "a\r\n";
    // A and a differ, the three empty lines become one, lone LFs come out as CR LF, and the last
    // line b keeps having no break.
    QTest::newRow("duplicates: case matters, empty runs shrink")
        << int(ID_DELETE_DUPLICATE_LINES) << "A\na\n\n\n\nb" << "A\r\na\r\n\r\nb";
    QTest::newRow("duplicates: a bell line at the start goes")
        << int(ID_DELETE_DUPLICATE_LINES) << "\u0007\r\nx" << "x";

    // The breaks stay between the lines, so with no final break the reversed text has none either.
    QTest::newRow("reverse: no final break") << int(ID_REVERSE_LINES) << "a\r\nb\r\nc"
                                             << "c\r\nb\r\na";
    QTest::newRow("reverse: final break") << int(ID_REVERSE_LINES) << "a\r\nb\r\n" << "b\r\na\r\n";
    // The lone CR does not end a line, so b\rc moves as one line.
    QTest::newRow("reverse: lone LF kept, lone CR stays inside its line")
        << int(ID_REVERSE_LINES) << "a\nb\rc\nd" << "d\r\nb\rc\na";
    QTest::newRow("reverse: first line ends with lone LF") << int(ID_REVERSE_LINES) << "a\nbc"
                                                           << "bc\r\na";
}
// clang-format on

void TestSortLines::commands()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f;
    // Anchor and caret both at 1 leave no selection, so each command works on the whole text and
    // the caret ends at 0.
    f.load(input, 1, 1);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().end, 0);
    QVERIFY(f.surface.canUndo());
}

void TestSortLines::selectionIsWidenedToLines()
{
    ViewFixture f;
    f.load(QStringLiteral("z\r\nc\r\nb\r\na\r\ny"), 4, 10); // from after "c" to after "a"
    // The selection 4..10 widens to the lines c, b and a with their breaks, units 3 to 11, and z
    // and y stay where they are.
    QVERIFY(f.run(ID_SORT_ASCENDING));
    QCOMPARE(f.text(), QStringLiteral("z\r\na\r\nb\r\nc\r\ny"));
    QCOMPARE(f.selection().start, 12); // caret after the replaced lines
    QCOMPARE(f.selection().end, 12);

    f.load(QStringLiteral("x\r\nb\r\na"), 6, 7); // the last line alone holds no LF
    QVERIFY(f.run(ID_REVERSE_LINES));
    QCOMPARE(f.text(), QStringLiteral("x\r\nb\r\na"));
    // The widened target is only "a", which holds no LF, so reverse changes nothing and adds no
    // undo step.
    QVERIFY(!f.surface.canUndo());
}

void TestSortLines::reverseWithoutLfDoesNothing_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("no LF") << "ab";
    QTest::newRow("lone CRs only") << "a\rb\rc";
    // "\r\n" holds an LF but is only two units long, so a minimum length applies as well.
    QTest::newRow("shorter than three") << "\r\n";
}

void TestSortLines::reverseWithoutLfDoesNothing()
{
    QFETCH(QString, input);
    ViewFixture f;
    f.load(input, 1, 1);
    f.run(ID_REVERSE_LINES);
    QCOMPARE(f.text(), input);
    QVERIFY(!f.surface.canUndo());
}

void TestSortLines::descendingIsAscendingReversed_data()
{
    QTest::addColumn<bool>("jis");
    QTest::newRow("code units") << false;
    QTest::newRow("shift jis") << true;
}

void TestSortLines::descendingIsAscendingReversed()
{
    QFETCH(bool, jis);
    QStringList l{"亜", "ｱ", "a", "", "?", "é", "あ", "A", "a", kEmoji, "あい", "Ａ"};
    const QString text = lines(l);
    const auto sort = jis ? sortLinesByShiftJis : sortLinesByCode;
    QStringList up = sort(text, false).split(QLatin1String("\r\n"));
    QStringList down = sort(text, true).split(QLatin1String("\r\n"));
    // Every line ends in CR LF, so split leaves an empty last item, which is dropped before
    // comparing.
    up.removeLast();
    down.removeLast();
    std::reverse(down.begin(), down.end());
    QCOMPARE(up, down);
    QCOMPARE(up.size(), l.size());
}

// Lines that share long prefixes, hold U+0000 and U+FFFF and differ only in length, against a
// plain sort of the same lines: prefixes shorter than the units the sort keeps beside each line,
// and prefixes running over several of those spans.
void TestSortLines::codeOrderMatchesPlainComparison_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("sharedPrefix");
    QTest::newRow("short lines") << 12 << 6;
    QTest::newRow("prefixes over many spans") << 40 << 21;
}

void TestSortLines::codeOrderMatchesPlainComparison()
{
    QFETCH(int, maxLength);
    QFETCH(int, sharedPrefix);
    // The first sharedPrefix units come from U+0000 and 'a' alone, giving many long shared
    // prefixes; later units may also be lone surrogate halves or U+FFFF.
    const char16_t alphabet[] = {0x0000, u'a', u'b', 0x3042, 0xD83D, 0xDE00, 0xFFFF};
    std::mt19937 rng(7);
    QStringList l;
    for (int i = 0; i < 3000; ++i) {
        QString line;
        const int length = int(rng() % unsigned(maxLength));
        for (int k = 0; k < length; ++k)
            line += QChar(alphabet[rng() % (k < sharedPrefix ? 2 : 7)]);
        l << line;
    }
    QStringList expected = l;
    // The reference compares UTF-16 units one by one and puts a prefix before any longer line.
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return std::u16string_view(QStringView(a).utf16(), size_t(a.size()))
               < std::u16string_view(QStringView(b).utf16(), size_t(b.size()));
    });
    QCOMPARE(sortLinesByCode(lines(l), false), lines(expected));
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(sortLinesByCode(lines(l), true), lines(expected));
}

QTEST_GUILESS_MAIN(TestSortLines)
#include "tst_sortlines.moc"
