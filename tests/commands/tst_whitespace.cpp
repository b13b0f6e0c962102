/*
 * Checks the whitespace commands through ViewFixture: deleting line breaks, empty lines and
 * blanks, squeezing runs of empty lines, and trimming blanks at line starts and ends. With no
 * selection a command works on the whole text and puts the caret at the top. Commands that act on
 * exact units touch only the selection, line commands widen it to whole lines, and the caret lands
 * after the changed part. A text shorter than a command's minimum gets no undo step, yet an
 * unchanged text at or over the minimum still gets one.
 */
#include "commands/whitespace.h"
#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

class TestWhitespace : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void wholeTextPutsCaretAtTop();
    void selectionRules_data();
    void selectionRules();
    void belowMinimumLengthDoesNothing_data();
    void belowMinimumLengthDoesNothing();
    void unchangedTextStillAddsUndoStep();
};

// clang-format off
void TestWhitespace::rules_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Each CR and each LF goes on its own, paired or not.
    QTest::newRow("line breaks: every CR and LF, lone ones too")
        << int(ID_DELETE_LINE_BREAKS) << "a\r\nb\rc\nd" << "abcd";
    QTest::newRow("empty lines: run of breaks becomes one")
        << int(ID_DELETE_EMPTY_LINES) << "a\r\n\r\n\r\nb" << "a\r\nb";
    QTest::newRow("empty lines: leading empty line goes")
        << int(ID_DELETE_EMPTY_LINES) << "\r\nA\r\n" << "A\r\n";
    QTest::newRow("empty lines: two breaks only") << int(ID_DELETE_EMPTY_LINES) << "\r\n\r\n" << "";
    QTest::newRow("empty lines: blank-only lines stay")
        << int(ID_DELETE_EMPTY_LINES) << "a\r\n \r\n\tb" << "a\r\n \r\n\tb";
    // The empty line after a goes, yet a keeps its own break.
    QTest::newRow("empty lines: final break stays")
        << int(ID_DELETE_EMPTY_LINES) << "a\r\n\r\n" << "a\r\n";
    // No two CR LF pairs stand side by side here, so no empty line is found.
    QTest::newRow("empty lines: lone CR and LF do not pair")
        << int(ID_DELETE_EMPTY_LINES) << "a\r\n\r\r\n\nb" << "a\r\n\r\r\n\nb";
    // Four breaks after a make three empty lines, which are squeezed to one, so two breaks remain.
    QTest::newRow("squeeze: four breaks become two")
        << int(ID_SQUEEZE_EMPTY_LINES) << "a\r\n\r\n\r\n\r\nb" << "a\r\n\r\nb";
    // Three empty lines at the start become one.
    QTest::newRow("squeeze: leading run keeps one empty line")
        << int(ID_SQUEEZE_EMPTY_LINES) << "\r\n\r\n\r\nX" << "\r\nX";
    QTest::newRow("squeeze: one empty line stays")
        << int(ID_SQUEEZE_EMPTY_LINES) << "ab\r\n\r\ncd" << "ab\r\n\r\ncd";
    // U+3000 counts as a blank, and the CR LF stays.
    QTest::newRow("spaces and tabs: all blanks anywhere")
        << int(ID_DELETE_SPACES_TABS) << "a b\tc\u3000d\r\n e" << "abcd\r\ne";
    QTest::newRow("leading: each line loses its leading run")
        << int(ID_DELETE_LEADING_SPACES) << "  \tabc\r\n\u3000def\r\na b" << "abc\r\ndef\r\na b";
    QTest::newRow("leading: after lone CR and lone LF too")
        << int(ID_DELETE_LEADING_SPACES) << "x\r y\n z" << "x\ry\nz";
    // The last line is trimmed even though no break follows it.
    QTest::newRow("trailing: before breaks and at the end")
        << int(ID_DELETE_TRAILING_SPACES) << "abc  \r\ndef\t" << "abc\r\ndef";
    QTest::newRow("trailing: inner blanks stay")
        << int(ID_DELETE_TRAILING_SPACES) << "a \u3000b \r\n" << "a \u3000b\r\n";
    QTest::newRow("trailing: blanks only become empty")
        << int(ID_DELETE_TRAILING_SPACES) << " \t\u3000 " << "";
}
// clang-format on

void TestWhitespace::rules()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f(input);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
}

void TestWhitespace::wholeTextPutsCaretAtTop()
{
    ViewFixture f;
    // A caret at 4, the end of the text, is no selection, so the whole text is worked on and the
    // caret moves to 0.
    f.load(QStringLiteral("a\r\nb"), 4, 4);
    QVERIFY(f.run(ID_DELETE_LINE_BREAKS));
    QCOMPARE(f.text(), QStringLiteral("ab"));
    QCOMPARE(f.selection().start, 0);
    QCOMPARE(f.selection().end, 0);
    QVERIFY(f.surface.canUndo());
}

// clang-format off
void TestWhitespace::selectionRules_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caretAfter");

    // "x y\r\nz w\r\nq" : exact-selection commands touch only the selected units.
    QTest::newRow("line breaks: only inside the selection")
        << int(ID_DELETE_LINE_BREAKS) << "x y\r\nz w\r\nq" << 2 << 7 << "x yz w\r\nq" << 5;
    // Units 3 to 6 hold the spaces at 3 and 5; both go, and the caret ends at 6 - 2 = 4, the end
    // of the shrunken selection.
    QTest::newRow("spaces: only inside the selection")
        << int(ID_DELETE_SPACES_TABS) << "a b c d" << 3 << 6 << "a bcd" << 4;
    QTest::newRow("spaces: right-to-left selection")
        << int(ID_DELETE_SPACES_TABS) << "a b c d" << 6 << 3 << "a bcd" << 4;
    // Whole-line commands widen a partial selection to its lines.
    QTest::newRow("leading: partial selection works on the whole line")
        << int(ID_DELETE_LEADING_SPACES) << "  ab\r\n  cd\r\n  ef" << 9 << 10 << "  ab\r\ncd\r\n  ef"
        << 10;
    // Units 5 to 6 widen to the last line, cd with two blanks, which becomes cd; the caret ends at
    // 7, the end of the text.
    QTest::newRow("trailing: selection in the last line without a break")
        << int(ID_DELETE_TRAILING_SPACES) << "ab \r\ncd  " << 5 << 6 << "ab \r\ncd" << 7;
}
// clang-format on

void TestWhitespace::selectionRules()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    QFETCH(int, caretAfter);
    ViewFixture f;
    f.load(input, anchor, caret);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().start, caretAfter);
    QCOMPARE(f.selection().end, caretAfter);
}

void TestWhitespace::belowMinimumLengthDoesNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    // 4 units is the length of two breaks and 6 the length of three; here a has one break after it
    // (3 units), and the squeeze row has 5 units.
    QTest::newRow("empty lines needs 4") << int(ID_DELETE_EMPTY_LINES) << "a\r\n";
    QTest::newRow("squeeze needs 6") << int(ID_SQUEEZE_EMPTY_LINES) << "\r\n\r\nx";
}

void TestWhitespace::belowMinimumLengthDoesNothing()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    ViewFixture f;
    // Units 1 to 2 are selected, and the selection must stay as it was.
    f.load(input, 1, 2);
    QVERIFY(f.run(command)); // enabled: the text is not empty
    QCOMPARE(f.text(), input);
    QVERIFY(!f.surface.canUndo());
    QCOMPARE(f.selection().start, 1);
    QCOMPARE(f.selection().end, 2);
}

void TestWhitespace::unchangedTextStillAddsUndoStep()
{
    ViewFixture f(QStringLiteral("abc"));
    // Shorter than the command's minimum: it runs but writes nothing.
    QVERIFY(f.run(ID_DELETE_EMPTY_LINES));
    QCOMPARE(f.text(), QStringLiteral("abc"));
    QVERIFY(!f.surface.canUndo());
    // abcd reaches the minimum of 4, so the command writes its unchanged result and leaves an undo
    // step.
    f.load(QStringLiteral("abcd"));
    QVERIFY(f.run(ID_DELETE_EMPTY_LINES));
    QCOMPARE(f.text(), QStringLiteral("abcd"));
    QVERIFY(f.surface.canUndo());

    ViewFixture empty;
    QVERIFY(!empty.run(ID_DELETE_LINE_BREAKS)); // disabled on an empty text
    QVERIFY(!empty.surface.canUndo());
}

QTEST_GUILESS_MAIN(TestWhitespace)
#include "tst_whitespace.moc"
