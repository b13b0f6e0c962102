// Sorting lines with their numbers read as numbers.
#include "commands/naturalsort.h"

#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>
#include <algorithm>
#include <random>

using namespace vorlane;

class TestNaturalSort : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void lineBreaks_data();
    void lineBreaks();
    void matchesPlainReference();
    void commandWidensSelectionToLines();
};

void TestNaturalSort::order_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("numbers by value") << QStringList{"item10", "item9", "item100", "item1"}
                                      << QStringList{"item1", "item9", "item10", "item100"};
    QTest::newRow("several numbers in a line") << QStringList{"v1.10", "v1.9", "v1.9.1", "v2"}
                                               << QStringList{"v1.9", "v1.9.1", "v1.10", "v2"};
    // Full-width digits compare by value. Equal values fall back to code units, so ASCII "第2章"
    // (0x32) precedes "第２章" (0xFF12).
    QTest::newRow("full-width digits by value, ties by code units")
        << QStringList{"第１０章", "第9章", "第２章", "第10章", "第2章"}
        << QStringList{"第2章", "第２章", "第9章", "第10章", "第１０章"};
    // All three read as 7. Then by code units: "007" < "07" at the second unit ('0' < '7'), and
    // "07" < "7".
    QTest::newRow("leading zeros: same value, then code units")
        << QStringList{"7", "007", "07", "8"} << QStringList{"007", "07", "7", "8"};
    // "a" is a prefix, so it comes first. The number in "a5" then sorts like '0' (0x30), between
    // '-' (0x2D) and ':' (0x3A).
    QTest::newRow("a number stands where 0 would")
        << QStringList{"a:", "a5", "a-", "a"} << QStringList{"a", "a-", "a5", "a:"};
    // Numbers beyond any integer type still order by value: 20 digits before 30.
    QTest::newRow("numbers longer than any integer")
        << QStringList{"x123456789012345678901234567890", "x99999999999999999999"}
        << QStringList{"x99999999999999999999", "x123456789012345678901234567890"};
    QTest::newRow("upper case before lower case, as code units")
        << QStringList{"b", "a", "B"} << QStringList{"B", "a", "b"};
}

void TestNaturalSort::order()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sorted);
    const QString crLf = QStringLiteral("\r\n");
    // Lines are joined with CR LF, including after the last one, so the sorted output must end the
    // same way.
    QCOMPARE(sortLinesNaturally(lines.join(crLf) + crLf), sorted.join(crLf) + crLf);
}

void TestNaturalSort::lineBreaks_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("last line gains a break") << "b2\r\nb10\r\nb1"
                                             << "b1\r\nb2\r\nb10\r\n";
    // Unlike the line-insertion commands, a lone CR or LF counts as a break here and is rewritten
    // as CR LF.
    QTest::newRow("lone CR and LF become CR LF") << "3\r1\n2"
                                                 << "1\r\n2\r\n3\r\n";
    QTest::newRow("empty lines first") << "b\r\n\r\na\r\n"
                                       << "\r\na\r\nb\r\n";
    // Empty input yields empty output, with no CR LF added.
    QTest::newRow("empty") << ""
                           << "";
}

void TestNaturalSort::lineBreaks()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(sortLinesNaturally(input), expected);
}

// The straightforward way: each line as a list of tokens (a number as its value written without
// leading zeros, with a digit count to order by length first), compared token by token.
namespace {

// A run of digits becomes one number token carrying the unit '0', so against plain text it
// compares as '0' would.
struct Token
{
    bool number;
    QString digits; // the value's digits, ASCII, no leading zeros
    char16_t unit;
};

QList<Token> tokens(const QString &line)
{
    QList<Token> out;
    for (qsizetype i = 0; i < line.size();) {
        const char16_t c = line[i].unicode();
        const bool ascii = c >= u'0' && c <= u'9';
        // Full-width digits U+FF10 to U+FF19 are folded to ASCII by their offset from U+FF10.
        const bool wide = c >= 0xFF10 && c <= 0xFF19;
        if (!ascii && !wide) {
            out.append({false, {}, c});
            ++i;
            continue;
        }
        QString digits;
        for (; i < line.size(); ++i) {
            const char16_t d = line[i].unicode();
            if (d >= u'0' && d <= u'9')
                digits += QChar(d);
            else if (d >= 0xFF10 && d <= 0xFF19)
                digits += QChar(u'0' + (d - 0xFF10));
            else
                break;
        }
        // An all-zero run becomes empty digits, so 0 sorts as the shortest number.
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        out.append({true, digits, u'0'});
    }
    return out;
}

bool referenceLess(const QString &a, const QString &b)
{
    const QList<Token> x = tokens(a);
    const QList<Token> y = tokens(b);
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
        if (x[i].number && y[i].number) {
            // Digits have no leading zeros, so a longer string is a larger value. At equal length,
            // ASCII order equals numeric order.
            if (x[i].digits.size() != y[i].digits.size())
                return x[i].digits.size() < y[i].digits.size();
            if (x[i].digits != y[i].digits)
                return x[i].digits < y[i].digits;
            continue;
        }
        if (x[i].unit != y[i].unit)
            return x[i].unit < y[i].unit;
    }
    // When all shared tokens are equal, the line with fewer tokens comes first.
    if (x.size() != y.size())
        return x.size() < y.size();
    // The last tie-break compares raw UTF-16 units of the whole lines, which is what orders "007"
    // before "7".
    const auto units = [](const QString &s) {
        return std::u16string_view(reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size()));
    };
    return units(a) < units(b);
}

} // namespace

void TestNaturalSort::matchesPlainReference()
{
    // The fixed seed makes the 300 random rounds repeat identically on every run.
    std::mt19937 random(19);
    // The pieces include zero runs, full-width digits, a non-ASCII letter and a surrogate pair.
    const QList<QStringView> pieces = {u"a", u"B", u"0",  u"1", u"9",  u"０", u"５",
                                       u"-", u":", u"あ", u"😀", u"00", u"12"};
    for (int round = 0; round < 300; ++round) {
        QStringList lines;
        const int count = 1 + int(random() % 12);
        for (int l = 0; l < count; ++l) {
            QString line;
            const int length = int(random() % 8);
            for (int i = 0; i < length; ++i)
                line += pieces[random() % pieces.size()];
            lines << line;
        }
        QStringList expected = lines;
        // Stable sort keeps lines the reference finds equal in their input order.
        std::stable_sort(expected.begin(), expected.end(), referenceLess);
        const QString crLf = QStringLiteral("\r\n");
        QCOMPARE(sortLinesNaturally(lines.join(crLf) + crLf), expected.join(crLf) + crLf);
    }
}

// Through the view: a selection is widened to whole lines, the rest stays, one undo step.
void TestNaturalSort::commandWidensSelectionToLines()
{
    ViewFixture f;
    const QString before = QStringLiteral("z\r\na10\r\na9\r\na1\r\nz");
    // Offset 4 is inside "a10" and offset 14 is the end of "a1". Only lines two to four are
    // sorted, and both "z" lines stay in place.
    f.load(before, 4, 14); // from inside the second line to the end of the fourth
    QVERIFY(f.run(ID_SORT_NATURAL_ASCENDING));
    QCOMPARE(f.text(), QStringLiteral("z\r\na1\r\na9\r\na10\r\nz"));
    QVERIFY(f.surface.canUndo());
    f.load(QString());
    // With empty text, the command returns false.
    QVERIFY(!f.run(ID_SORT_NATURAL_ASCENDING)); // nothing to work on: disabled
}

QTEST_GUILESS_MAIN(TestNaturalSort)
#include "tst_naturalsort.moc"
