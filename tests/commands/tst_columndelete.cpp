/*
 * Checks the commands that cut every line at a column or a tab, and the command that cuts at the
 * nth blank, including its dialog values. Guide cases turn on the guide line through the
 * "showLine" and "posLine" settings and rebuild the fixture before loading text. Caret-column
 * cases take the column from the caret. The nth-blank cases queue dialog answers on the fixture
 * before running, then check which dialog was shown and what it left. NSpaceValues is also driven
 * directly to check its defaults and how it accepts or validates field strings.
 */
#include "commands/nspacevalues.h"
#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

namespace {
// n copies of the letter a, so cell widths are easy to count.
QString a(int n)
{
    return QString(n, u'a');
}
} // namespace

class TestColumnDelete : public QObject
{
    Q_OBJECT
private slots:
    void guideCuts_data();
    void guideCuts();
    void caretColumnCuts_data();
    void caretColumnCuts();
    void tabCuts_data();
    void tabCuts();
    void belowMinimumTargetDoesNothing_data();
    void belowMinimumTargetDoesNothing();
    void guideCommandsNeedTheGuideLine();
    void nthBlank_data();
    void nthBlank();
    void nthBlankDialogStartsFreshEveryTime();
    void nthBlankCancelLeavesEverything();
    void nthBlankRangeCheck_data();
    void nthBlankRangeCheck();
};

void TestColumnDelete::guideCuts_data()
{
    // posLine is the guide column; input is the whole text, and the command works on all of it.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("posLine");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const int after = ID_DELETE_AFTER_GUIDE;
    const int before = ID_DELETE_BEFORE_GUIDE;
    // The first line of 15 cells is cut to 10; the 8-cell line lies inside the guide and stays,
    // even without a final break.
    QTest::newRow("after: long line cut, short kept, last line without break")
        << after << 10 << a(15) + "\r\n" + a(8) << a(10) + "\r\n" + a(8);
    // Everything up to the guide goes: 15 cells leave 5. The 8-cell line lies wholly before the
    // guide, so it is emptied but keeps its break.
    QTest::newRow("before: long line keeps its tail, short line emptied")
        << before << 10 << a(15) + "\r\n" + a(8) << a(5) + "\r\n";
    QTest::newRow("after: final line break kept") << after << 10 << a(12) + "\r\n"
                                                  << a(10) + "\r\n";
    // After eight a's the full-width character fills cells 9 and 10, inside the guide, so only the
    // b goes.
    QTest::newRow("after: full-width in cells 9 and 10 stays")
        << after << 10 << a(8) + "あb" << a(8) + "あ";
    // After nine a's the character fills cells 10 and 11 and crosses the guide, so it goes with
    // everything after it.
    QTest::newRow("after: full-width in cells 10 and 11 goes")
        << after << 10 << a(9) + "あb" << a(9);
    // In the before mode, a character that crosses the guide is kept with the tail.
    QTest::newRow("before: full-width in cells 10 and 11 goes after")
        << before << 10 << a(9) + "あb"
        << "あb";
    // A tab at the start reaches past column 4, so in the after mode the whole line goes; in the
    // before mode it is kept, and so is the line.
    QTest::newRow("after: leading tab past the column") << after << 4 << "\tabc"
                                                        << "";
    QTest::newRow("before: leading tab past the column") << before << 4 << "\tabc"
                                                         << "\tabc";
    // The pair after nine cells is removed as one unit; only its two units together are ever cut.
    QTest::newRow("after: surrogate pair never split")
        << after << 10 << a(9) + QStringLiteral("\U0001F600") + "x" << a(9);
    // The e falls in cell 11, and its combining mark is removed along with it.
    QTest::newRow("after: mark stays with its base") << after << 10 << a(10) + "e\u0301" << a(10);
    // The text's lines end in CRLF; a lone LF at the very end closes the last line and is kept.
    QTest::newRow("after: lone LF ends the last line of the text")
        << after << 10 << a(12) + "\r\nb\n"
        << a(10) + "\r\nb\n";
    // Here the lone LF is measured as part of the line: it keeps cell 10, so the four b's past the
    // guide go.
    QTest::newRow("after: lone LF inside a line is measured with it")
        << after << 10 << a(9) + "\nbbbb" << a(9) + "\n";
}

void TestColumnDelete::guideCuts()
{
    QFETCH(int, command);
    QFETCH(int, posLine);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f;
    f.setInt(QStringLiteral("showLine"), 1);
    f.setInt(QStringLiteral("posLine"), posLine);
    // The settings take effect only after rebuild, which must come before load.
    f.rebuild();
    f.load(input);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().end, 0); // whole text: caret at the top
    QVERIFY(f.surface.canUndo());
}

void TestColumnDelete::caretColumnCuts_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");

    const QString two = QStringLiteral("abcdefghij\r\n0123456789");
    // With nothing selected, the cut at the caret column (6) is applied to every line.
    QTest::newRow("caret column 6, nothing selected: every line")
        << int(ID_DELETE_AFTER_CARET_COLUMN) << two << 6 << 6 << "abcdef\r\n012345";
    QTest::newRow("before caret column 6")
        << int(ID_DELETE_BEFORE_CARET_COLUMN) << two << 6 << 6 << "ghij\r\n6789";
    // The caret at 17 lies 5 columns into the second line (which starts at 12). Only the selected
    // line is cut, to "01234".
    QTest::newRow("left-to-right selection: caret at its end")
        << int(ID_DELETE_AFTER_CARET_COLUMN) << two << 14 << 17 << "abcdefghij\r\n01234";
    // With the caret at the start of the selection (14), the column is 2, giving "01".
    QTest::newRow("right-to-left selection: caret at its start")
        << int(ID_DELETE_AFTER_CARET_COLUMN) << two << 17 << 14 << "abcdefghij\r\n01";
    // The caret after two full-width characters is at column 4, so the eight a's are cut to four;
    // the first line is exactly 4 cells and stays.
    QTest::newRow("caret after wide characters counts their width")
        << int(ID_DELETE_AFTER_CARET_COLUMN) << "ああ\r\n" + a(8) << 2 << 2 << "ああ\r\n" + a(4);
}

void TestColumnDelete::caretColumnCuts()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    ViewFixture f;
    f.load(input, anchor, caret);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
}

void TestColumnDelete::tabCuts_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const int last = ID_DELETE_AFTER_LAST_TAB;
    const int first = ID_DELETE_BEFORE_FIRST_TAB;
    QTest::newRow("after last tab") << last << "a\tb\tc"
                                    << "a\tb";
    QTest::newRow("after last tab: line without tab unchanged") << last << "abc\r\nd\te"
                                                                << "abc\r\nd";
    QTest::newRow("after last tab: single tab line emptied") << last << "\t\r\nx"
                                                             << "\r\nx";
    // For the tab commands, a lone CR or a lone LF ends a line on its own.
    QTest::newRow("after last tab: lone CR and LF end lines") << last << "a\tb\rc\td\ne"
                                                              << "a\rc\ne";
    QTest::newRow("before first tab") << first << "a\tb\tc"
                                      << "b\tc";
    QTest::newRow("before first tab: line without tab unchanged") << first << "abc\r\nd\te"
                                                                  << "abc\r\ne";
    // The first line "a" has no tab and stays; in "b\tc" the part before the tab goes, leaving
    // "c".
    QTest::newRow("before first tab: lone CR ends a line") << first << "a\rb\tc\r\nd"
                                                           << "a\rc\r\nd";
    QTest::newRow("before first tab: after the tab a lone LF starts a new line")
        << first << "a\tb\nc\td"
        << "b\nd";
}

void TestColumnDelete::tabCuts()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f(input);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
}

void TestColumnDelete::belowMinimumTargetDoesNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("acts");
    // A selection in the one-unit last line of a longer text: the target is that unit.
    QTest::newRow("after guide needs 2") << int(ID_DELETE_AFTER_GUIDE) << false;
    QTest::newRow("before guide needs 2") << int(ID_DELETE_BEFORE_GUIDE) << false;
    QTest::newRow("after caret column needs 2") << int(ID_DELETE_AFTER_CARET_COLUMN) << false;
    QTest::newRow("before caret column needs 2") << int(ID_DELETE_BEFORE_CARET_COLUMN) << false;
    QTest::newRow("after last tab needs 1") << int(ID_DELETE_AFTER_LAST_TAB) << true;
    QTest::newRow("before first tab needs 1") << int(ID_DELETE_BEFORE_FIRST_TAB) << true;
}

void TestColumnDelete::belowMinimumTargetDoesNothing()
{
    QFETCH(int, command);
    QFETCH(bool, acts);
    ViewFixture f;
    f.setInt(QStringLiteral("showLine"), 1);
    f.rebuild();
    // The selection covers only the "x" of the last line. Every command returns true and leaves
    // the text. acts says whether an undo step was still recorded: guide and caret-column cuts
    // need at least two units and record nothing, while tab cuts accept one.
    f.load(QStringLiteral("abc\r\nx"), 5, 6);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), QStringLiteral("abc\r\nx"));
    QCOMPARE(f.surface.canUndo(), acts);
}

void TestColumnDelete::guideCommandsNeedTheGuideLine()
{
    // Without the showLine setting both guide commands return false and change nothing.
    ViewFixture f(a(100));
    QVERIFY(!f.run(ID_DELETE_AFTER_GUIDE));
    QVERIFY(!f.run(ID_DELETE_BEFORE_GUIDE));
    QCOMPARE(f.text(), a(100));
}

void TestColumnDelete::nthBlank_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("count");
    // direction 0 deletes from the nth blank to the line end, and 1 deletes up to and including
    // it: "a b c d" gives "a b" or "c d".
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("expected");

    QTest::newRow("from 2nd on") << "a b c d" << 2 << 0 << "a b";
    QTest::newRow("up to 2nd") << "a b c d" << 2 << 1 << "c d";
    // A line with fewer blanks than the count is left as is, in either direction.
    QTest::newRow("from 2nd on, only one blank") << "a b" << 2 << 0 << "a b";
    QTest::newRow("up to 2nd, only one blank") << "a b" << 2 << 1 << "a b";
    // U+3000 is not counted as a blank, so the second blank is the space before d.
    QTest::newRow("full-width space does not count") << "a\u3000b c d" << 2 << 0 << "a\u3000b c";
    QTest::newRow("tabs count") << "a\tb c" << 1 << 1 << "b c";
    QTest::newRow("every line, breaks kept")
        << "a b c\r\nd e f\r\ng" << 1 << 1 << "b c\r\ne f\r\ng";
    QTest::newRow("from 1st on, every line") << "a b\r\nc d\ne f" << 1 << 0 << "a\r\nc\ne";
    // The lone CR ends the first line, which has one blank and stays; "c d e" restarts the count
    // and becomes "e".
    QTest::newRow("lone CR restarts the count") << "a b\rc d e" << 2 << 1 << "a b\re";
}

void TestColumnDelete::nthBlank()
{
    QFETCH(QString, input);
    QFETCH(int, count);
    QFETCH(int, direction);
    QFETCH(QString, expected);
    ViewFixture f(input);
    f.dialogs.answer({{QStringLiteral("count"), QString::number(count)},
                      {QStringLiteral("direction"), QString::number(direction)}});
    QVERIFY(f.run(ID_DELETE_FROM_NTH_SPACE));
    // Exactly one dialog, of that name, is shown per run.
    QCOMPARE(f.dialogs.shown, QStringList{QStringLiteral("CNSpaceDlg")});
    QCOMPARE(f.text(), expected);
}

void TestColumnDelete::nthBlankDialogStartsFreshEveryTime()
{
    // A new value set starts at count 1 and direction 0.
    NSpaceValues fresh;
    QCOMPARE(fresh.field(QStringLiteral("count")), QStringLiteral("1"));
    QCOMPARE(fresh.field(QStringLiteral("direction")), QStringLiteral("0"));

    ViewFixture f(QStringLiteral("a b c d"));
    f.dialogs.answer({{QStringLiteral("count"), QStringLiteral("3")},
                      {QStringLiteral("direction"), QStringLiteral("1")}});
    // Answers are used one per run, in order. The second, empty answer accepts the dialog's
    // starting values, and the result "a" (count 1, direction 0) shows that the first run's 3 and
    // 1 were not carried over.
    f.dialogs.answer({}); // accepted as it opens
    QVERIFY(f.run(ID_DELETE_FROM_NTH_SPACE));
    QCOMPARE(f.text(), QStringLiteral("d"));
    f.load(QStringLiteral("a b c d"));
    QVERIFY(f.run(ID_DELETE_FROM_NTH_SPACE));
    QCOMPARE(f.text(), QStringLiteral("a"));
}

void TestColumnDelete::nthBlankCancelLeavesEverything()
{
    ViewFixture f;
    // The caret sits at the start of a selection from 6 to 7. After the cancel the command still
    // returns true, leaves no undo step, and restores the selection exactly.
    f.load(QStringLiteral("a b\r\nc d\r\ne f"), 7, 6);
    f.dialogs.cancelNext();
    QVERIFY(f.run(ID_DELETE_FROM_NTH_SPACE));
    QCOMPARE(f.text(), QStringLiteral("a b\r\nc d\r\ne f"));
    QVERIFY(!f.surface.canUndo());
    QCOMPARE(f.selection().start, 6);
    QCOMPARE(f.selection().end, 7);
    QVERIFY(f.selection().caretAtStart);
}

void TestColumnDelete::nthBlankRangeCheck_data()
{
    QTest::addColumn<QString>("count");
    // message is what validate returns; an empty string means the value passes.
    QTest::addColumn<bool>("acceptable"); // false: setField refuses it outright
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("1 から 99 までの整数を入力してください。");
    QTest::newRow("1") << "1" << true << "";
    QTest::newRow("99") << "99" << true << "";
    // Leading zeros are allowed; "007" is read as 7.
    QTest::newRow("leading zero") << "007" << true << "";
    // 0, 100 and an overflowing number pass setField as digit strings, but validate reports the
    // range message.
    QTest::newRow("0") << "0" << true << range;
    QTest::newRow("100") << "100" << true << range;
    QTest::newRow("huge") << "99999999999999999999999" << true << range;
    // An empty count passes setField, but validate gives a separate message.
    QTest::newRow("empty") << "" << true << "正の整数を入力してください。";
    // A minus sign or a letter is not a digit, so setField refuses it outright.
    QTest::newRow("not digits") << "-1" << false << "";
    QTest::newRow("letters") << "x" << false << "";
}

void TestColumnDelete::nthBlankRangeCheck()
{
    QFETCH(QString, count);
    QFETCH(bool, acceptable);
    QFETCH(QString, message);
    NSpaceValues v;
    QCOMPARE(v.setField(QStringLiteral("count"), count), acceptable);
    if (acceptable)
        QCOMPARE(v.validate(), message);
    // A direction of 2 is refused by setField.
    QVERIFY(!v.setField(QStringLiteral("direction"), QStringLiteral("2")));
}

QTEST_GUILESS_MAIN(TestColumnDelete)
#include "tst_columndelete.moc"
