/*
 * Checks the tab and space commands through ViewFixture: converting between tabs and spaces by
 * columns, turning runs of blanks into one space, and swapping tabs with CR LF. The table rows set
 * the tab stop to 4 and run each command on the whole text. Other tests cover the shortest text a
 * command acts on, which commands widen a selection to whole lines, and a round trip from tabs to
 * breaks and back. The last test calls the conversions directly with a ColumnMeasure over
 * NarrowIMeasurer, whose narrow 'i' makes runs end between columns.
 */
#include "commands/tabspace.h"
#include "core/columns.h"
#include "core/commandids.h"
#include "core/textmeasurer.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

namespace {

// A proportional face: 'i' is 5 pixels, everything else as the fixed-pitch measurer.
class NarrowIMeasurer : public TextMeasurer
{
public:
    int referenceWidth() const override { return 8; }
    int lineHeight() const override { return 16; }
    int width(QStringView run) const override
    {
        // Each 'i' takes 3 pixels off the fixed width, so "iiiii" is 40 - 15 = 25 pixels.
        return m_fixed.width(run) - 3 * int(run.count(u'i'));
    }

private:
    FixedPitchMeasurer m_fixed;
};

} // namespace

class TestTabSpace : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void belowMinimumDoesNothing_data();
    void belowMinimumDoesNothing();
    void selectionTargets_data();
    void selectionTargets();
    void tabsToLineBreaksAndBackRestores();
    void positionsRoundToTheNearestColumn();
};

void TestTabSpace::rules_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Tab stop 4, 8 pixels a column.
    const int toSpaces = ID_TABS_TO_SPACES;
    // ab ends at column 2 and the tab reaches the stop at 4, which gives two spaces.
    QTest::newRow("to spaces: ab tab c") << toSpaces << "ab\tc"
                                         << "ab  c";
    QTest::newRow("to spaces: leading tab") << toSpaces << "\tx"
                                            << "    x";
    // A tab that starts on a stop goes to the next one, here from 4 to 8.
    QTest::newRow("to spaces: tab after a full stop") << toSpaces << "abcd\te"
                                                      << "abcd    e";
    QTest::newRow("to spaces: full-width measured where it stands") << toSpaces << "あ\tx"
                                                                    << "あ  x";
    // The tab from column 1 gives 3 spaces and the one from 5 another 3; the next tab, from 8,
    // gives 4, so 7 stand between b and c.
    QTest::newRow("to spaces: several tabs and lines") << toSpaces << "a\tb\t\tc\r\n\t\td"
                                                       << "a   b       c\r\n        d";
    QTest::newRow("to spaces: lone LF at the end of the last line") << toSpaces << "a\tb\r\nc\td\n"
                                                                    << "a   b\r\nc   d\n";

    const int toTabs = ID_SPACES_TO_TABS;
    // The run ends at column 8, so columns 2 to 4 and 4 to 8 each become a tab.
    QTest::newRow("to tabs: six spaces end on a stop") << toTabs << "ab      c"
                                                       << "ab\t\tc";
    // Seven spaces end at column 9: two tabs reach 8 and one space is left.
    QTest::newRow("to tabs: seven spaces, one left over") << toTabs << "ab       c"
                                                          << "ab\t\t c";
    QTest::newRow("to tabs: one space on a stop") << toTabs << "abc d"
                                                  << "abc\td";
    QTest::newRow("to tabs: space off a stop stays") << toTabs << "a b"
                                                     << "a b";
    QTest::newRow("to tabs: full-width before the spaces") << toTabs << "あ  x"
                                                           << "あ\tx";
    // The tab reaches 4 and the four spaces end on 8, so they become a second tab.
    QTest::newRow("to tabs: after an existing tab") << toTabs << "\t    x"
                                                    << "\t\tx";
    QTest::newRow("to tabs: each line on its own") << toTabs << "abc d\r\nab  e"
                                                   << "abc\td\r\nab\te";
    QTest::newRow("to tabs: lone LF at the end of the last line") << toTabs << "abc d\n"
                                                                  << "abc\td\n";

    const int leading = ID_LEADING_SPACES_TO_TABS;
    QTest::newRow("leading: four spaces") << leading << "    x"
                                          << "\tx";
    QTest::newRow("leading: five spaces") << leading << "     x"
                                          << "\t x";
    // The tab already reaches column 4, so the two spaces before it add nothing and go.
    QTest::newRow("leading: tab covers spaces before it") << leading << "  \tx"
                                                          << "\tx";
    QTest::newRow("leading: inner spaces stay") << leading << "x    "
                                                << "x    ";
    QTest::newRow("leading: full-width space ends the leading part") << leading << "\u3000    x"
                                                                     << "\u3000    x";
    // A lone LF starts a line too; two spaces reach no stop and stay, while eight become two tabs.
    QTest::newRow("leading: every line, lone LF too") << leading << "    a\r\n  b\n        c"
                                                      << "\ta\r\n  b\n\t\tc";
    QTest::newRow("leading: blank line of spaces") << leading << "    \r\nx"
                                                   << "\t\r\nx";

    QTest::newRow("runs: tabs, spaces and full-width space")
        << int(ID_SPACE_RUNS_TO_SPACE) << "a\t\t   b\u3000c"
        << "a b c";
    QTest::newRow("runs: line breaks break runs") << int(ID_SPACE_RUNS_TO_SPACE) << "a  \r\n  b"
                                                  << "a \r\n b";

    const int single = ID_SINGLE_TABS_TO_SPACE;
    // Only a tab spanning one column becomes a space: after abc it spans 3 to 4, after ab it spans
    // 2 columns and stays.
    QTest::newRow("single: one-column tab") << single << "abc\td"
                                            << "abc d";
    QTest::newRow("single: two-column tab stays") << single << "ab\td"
                                                  << "ab\td";
    // aあ fills 3 columns, so the first tab spans one column and goes; the second, from 5 to 8,
    // stays.
    QTest::newRow("single: after full-width") << single << "aあ\tb\tc"
                                              << "aあ b\tc";

    QTest::newRow("tabs to breaks") << int(ID_TABS_TO_LINE_BREAKS) << "a\tb\t"
                                    << "a\r\nb\r\n";
    QTest::newRow("breaks to tabs: lone CR and LF stay")
        << int(ID_LINE_BREAKS_TO_TABS) << "a\rb\nc\r\nd"
        << "a\rb\nc\td";
}

void TestTabSpace::rules()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f;
    // The tab stop is set and the fixture rebuilt before the text is loaded, so the rows' column
    // counts use stops every 4 columns.
    f.setInt(QStringLiteral("tabStop"), 4);
    f.rebuild();
    f.load(input);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().end, 0);
    QVERIFY(f.surface.canUndo());
}

void TestTabSpace::belowMinimumDoesNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("acts");
    QTest::newRow("runs: one character") << int(ID_SPACE_RUNS_TO_SPACE) << "\t" << false;
    QTest::newRow("breaks to tabs: one character") << int(ID_LINE_BREAKS_TO_TABS) << "\n" << false;
    QTest::newRow("tabs to breaks: one character acts")
        << int(ID_TABS_TO_LINE_BREAKS) << "\t" << true;
    // "x" holds no tab, yet the command writes and leaves an undo step.
    QTest::newRow("tabs to spaces: one character acts") << int(ID_TABS_TO_SPACES) << "x" << true;
}

void TestTabSpace::belowMinimumDoesNothing()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(bool, acts);
    ViewFixture f(input);
    // The command is enabled in every row, so run succeeds; acts tells whether an undo step was
    // added.
    QVERIFY(f.run(command));
    QCOMPARE(f.surface.canUndo(), acts);
    if (!acts)
        QCOMPARE(f.text(), input);
}

void TestTabSpace::selectionTargets_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    // On "a\tb\r\nc\td\r\ne\tf": whole-line commands widen, exact ones do not.
    QTest::newRow("tabs to spaces widens to the line")
        << int(ID_TABS_TO_SPACES) << 6 << 7 << "a\tb\r\nc       d\r\ne\tf";
    // Units 1 to 6 hold the first tab and stop before the tab at 6, so only the first tab becomes
    // a break.
    QTest::newRow("tabs to breaks: only the selection")
        << int(ID_TABS_TO_LINE_BREAKS) << 1 << 6 << "a\r\nb\r\nc\td\r\ne\tf";
    // Units 2 to 9 hold the whole first CR LF but only the CR of the second, so only the first
    // becomes a tab.
    QTest::newRow("breaks to tabs: only the selection, right to left")
        << int(ID_LINE_BREAKS_TO_TABS) << 9 << 2 << "a\tb\tc\td\r\ne\tf";
    // Units 0 to 2 hold a and the tab; that one tab becomes one space.
    QTest::newRow("runs: only the selection")
        << int(ID_SPACE_RUNS_TO_SPACE) << 0 << 2 << "a b\r\nc\td\r\ne\tf";
}

void TestTabSpace::selectionTargets()
{
    QFETCH(int, command);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    ViewFixture f;
    f.load(QStringLiteral("a\tb\r\nc\td\r\ne\tf"), anchor, caret);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
}

void TestTabSpace::tabsToLineBreaksAndBackRestores()
{
    const QString text = QStringLiteral("a\tb\t\tc\u3000d\t");
    ViewFixture f(text);
    QVERIFY(f.run(ID_TABS_TO_LINE_BREAKS));
    QVERIFY(f.run(ID_LINE_BREAKS_TO_TABS));
    QCOMPARE(f.text(), text);
}

void TestTabSpace::positionsRoundToTheNearestColumn()
{
    // With a proportional run a run of spaces may end near, not on, a stop.
    NarrowIMeasurer m;
    // Stops every 4 columns of 8 pixels put a stop at 32 pixels, and positions round to the
    // nearest column.
    const ColumnMeasure columns(m, 4);
    QCOMPARE(spacesToTabs(u"iiiii x", columns), QStringLiteral("iiiii\tx"));  // ends at 33
    QCOMPARE(spacesToTabs(u"iiiiii x", columns), QStringLiteral("iiiiii x")); // ends at 38
    QCOMPARE(tabsToSpaces(u"iiiii\tx", columns), QStringLiteral("iiiii x"));  // 7 pixels: 1 column
    QCOMPARE(tabsToSpaces(u"ii\tx", columns), QStringLiteral("ii   x"));      // 22 pixels: 3
    // The tab spans 7 pixels, which rounds to one column, so this command replaces it.
    QCOMPARE(singleTabsToSpace(u"iiiii\tx", columns), QStringLiteral("iiiii x"));
}

QTEST_GUILESS_MAIN(TestTabSpace)
#include "tst_tabspace.moc"
