// Removing every later repetition of a line, wherever it stands.
#include "commands/repeatedlines.h"

#include "core/commandids.h"
#include "support/viewfixture.h"
#include <QSet>

#include <QtTest>
#include <random>

using namespace vorlane;

class TestRepeatedLines : public QObject
{
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void matchesPlainReference();
    void commandWidensSelectionToLines();
};

// The rows fix the rule: a line goes when an equal line came earlier anywhere, equality is exact
// code units with the break left out, and each kept line ends in CR LF except a kept last line
// that had no break.
void TestRepeatedLines::rule_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("apart, first kept in place") << "a\r\nb\r\na\r\nc\r\nb\r\n"
                                                << "a\r\nb\r\nc\r\n";
    QTest::newRow("adjacent too") << "a\r\na\r\nb"
                                  << "a\r\nb";
    QTest::newRow("last line without a break equals the same line with one") << "a\r\nb\r\na"
                                                                             << "a\r\nb\r\n";
    QTest::newRow("kept last line keeps having no break") << "a\r\nb"
                                                          << "a\r\nb";
    // The lines are x, y, x, y: the lone CR and lone LF end lines just as CR LF does, so the
    // repeats go and the kept lines get CR LF.
    QTest::newRow("lone CR and lone LF end lines; result uses CR LF") << "x\ry\nx\r\ny"
                                                                      << "x\r\ny\r\n";
    QTest::newRow("empty lines: the first stays") << "\r\na\r\n\r\n\r\nb\r\n"
                                                  << "\r\na\r\nb\r\n";
    QTest::newRow("case and width matter") << "A\r\na\r\nＡ\r\nA"
                                           << "A\r\na\r\nＡ\r\n";
    QTest::newRow("prefix is not a repetition") << "ab\r\na\r\nabc"
                                                << "ab\r\na\r\nabc";
    // A lone high surrogate makes its own line, unequal to the whole emoji, and its repeat as the
    // last line is removed.
    QTest::newRow("surrogates and a lone half")
        << QStringLiteral("😀\r\n") + QChar(0xD83D) + QStringLiteral("\r\n😀\r\n") + QChar(0xD83D)
        << QStringLiteral("😀\r\n") + QChar(0xD83D) + QStringLiteral("\r\n");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only a break") << "\r\n"
                                  << "\r\n";
}

void TestRepeatedLines::rule()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(deleteRepeatedLines(input), expected);
}

// The straightforward way: split, remember what was seen in a set.
static QString reference(const QString &text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines << current;
            current.clear();
            // A CR followed by an LF is one break; without this skip the LF would end an extra
            // empty line.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += text[i];
        }
    }
    QSet<QString> seen;
    QString out;
    for (const QString &l : lines) {
        if (!seen.contains(l)) {
            seen.insert(l);
            out += l + QStringLiteral("\r\n");
        }
    }
    // Text after the last break is a last line with no break and is added without one; when the
    // text ends in a break it is empty and adds nothing.
    if (!current.isEmpty() && !seen.contains(current))
        out += current;
    return out;
}

void TestRepeatedLines::matchesPlainReference()
{
    // A fixed seed gives the same 400 texts on each run, so a failure repeats.
    std::mt19937 random(19);
    // CR LF is listed twice, so it is drawn twice as often as any other piece.
    const QList<QStringView> pieces = {u"a",    u"b",    u"あ", u"😀",  u" ", u"\t",
                                       u"\r\n", u"\r\n", u"\r", u"\n", u"1"};
    for (int round = 0; round < 400; ++round) {
        QString text;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        QCOMPARE(deleteRepeatedLines(text), reference(text));
    }
}

// Through the view: a selection is widened to whole lines, the rest stays, one undo step.
void TestRepeatedLines::commandWidensSelectionToLines()
{
    ViewFixture f;
    const QString before = QStringLiteral("z\r\na\r\nb\r\na\r\nz");
    f.load(before, 4, 10); // from the end of the second line to the end of the fourth
    // Widened to the lines a, b, a, only the second a goes; the two z lines stay although z
    // repeats, because lines outside the widened target are not searched.
    QVERIFY(f.run(ID_DELETE_REPEATED_LINES));
    QCOMPARE(f.text(), QStringLiteral("z\r\na\r\nb\r\nz"));
    QVERIFY(f.surface.canUndo());
    f.load(QString());
    QVERIFY(!f.run(ID_DELETE_REPEATED_LINES)); // nothing to work on: disabled
}

QTEST_GUILESS_MAIN(TestRepeatedLines)
#include "tst_repeatedlines.moc"
