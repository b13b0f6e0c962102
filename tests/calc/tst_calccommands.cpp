/*
 * Drives the calculation commands through a ViewFixture. Each test loads a text with a selection,
 * runs a command id, and compares the resulting text, status-message code, selection and undo
 * state. The data-driven pairs (writes, codeDisplays) feed rows through QFETCH into one shared
 * check that also demands status code 0, so every row there must succeed. Failing cases have their
 * own slots, which inspect the message code and the timer that ends it. The last slot runs a
 * command through the headless runner and reads its JSON report.
 */
#include "calc/calccommands.h"
#include "calc/codedisplay.h"
#include "core/commandids.h"
#include "support/clirun.h"
#include "support/viewfixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vorlane;

// Each private slot is one QtTest case; a slot with a matching _data slot runs once for each row
// that slot adds.
class TestCalcCommands : public QObject
{
    Q_OBJECT
private slots:
    void writes_data();
    void writes();
    void errorShowsMessageAndWritesNothing();
    void newCalculationClearsPendingMessage();
    void tableSumsDoNotTouchStatus();
    void codeDisplays_data();
    void codeDisplays();
    void allHexToggles();
    void resultIsOneUndoStepWithCaretAfterIt();
    void cliReportsStatusCode();
};

// Each row: a command on a text with a selection (anchor, caret); options are letters: a all-hex
// mode, o hex0x off.
// clang-format off
void TestCalcCommands::writes_data()
{
    // The column order must match the << order of every newRow below and the QFETCH types in
    // writes(); anchor and caret are offsets into the QString text.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    const int calc = ID_CALCULATE;
    const int line = ID_CALCULATE_LINE;
    const int sum = ID_CALCULATE_LINES_SUM;
    const int table = ID_SUM_TABLE_COLUMNS;

    QTest::newRow("selection with sign: result after it")
        << calc << "1+2=" << 0 << 4 << "" << "1+2=3";
    // Trace: the sign at 3 is already followed by the old result 3. The new 3 is written right
    // after the sign, and since no blank follows it, a blank is added before the old text, giving
    // 1+2=3 3.
    QTest::newRow("old result: new one first, then a blank")
        << calc << "1+2=3" << 0 << 5 << "" << "1+2=3 3";
    // Here a blank already separates the sign from 9, so only the result is inserted and the
    // existing blank is reused.
    QTest::newRow("old result after a blank: no extra blank")
        << calc << "1+2= 9" << 0 << 6 << "" << "1+2=3 9";
    QTest::newRow("old result after an ideographic space: no extra blank")
        << calc << u"1+2=\u30009"_qs << 0 << 6 << "" << u"1+2=3\u30009"_qs;
    QTest::newRow("full-width sign") << calc << u"1+2＝"_qs << 0 << 4 << "" << u"1+2＝3"_qs;
    // Either sign ends the expression, whichever comes first. The full-width one at 3 wins, so
    // only 2*2 is evaluated, and a blank pushes x=y aside.
    QTest::newRow("the first of both signs counts")
        << calc << u"2*2＝x=y"_qs << 0 << 0 << "" << u"2*2＝4 x=y"_qs;
    QTest::newRow("text starting with = is left alone") << calc << "=1+2" << 0 << 0 << "" << "=1+2";
    QTest::newRow("text with a full-width sign first is left alone")
        << calc << u"＝1=2"_qs << 0 << 0 << "" << u"＝1=2"_qs;
    QTest::newRow("line starting with the full-width sign is left alone")
        << line << u"＝1+2"_qs << 0 << 0 << "" << u"＝1+2"_qs;
    // An old result that starts with 0x right after a blank keeps its prefix. 0x10+1 is 17,
    // written as 11 after the 0x, and the old digit 0 moves behind a blank.
    QTest::newRow("old hexadecimal result: new one after its 0x")
        << calc << "0x10+1= 0x0" << 0 << 0 << "" << "0x10+1= 0x11 0";
    // With hex0x off, 0x0 is not taken as an old hexadecimal result, so the decimal 3 goes right
    // after the sign as in the plain case.
    QTest::newRow("old hexadecimal result, hex0x off: decimal")
        << calc << "2+1= 0x0" << 0 << 0 << "o" << "2+1=3 0x0";
    QTest::newRow("0x after other text is no old hexadecimal result")
        << calc << "1+1=a0x5" << 0 << 0 << "" << "1+1=2 a0x5";
    // A time result cannot be written in hexadecimal, so it goes directly after the sign.
    // 1:30+0:45 is 90+45 = 135, shown as 00:00:02:15.
    QTest::newRow("a time cannot be hexadecimal: written before the 0x")
        << calc << "1:30+0:45= 0x5" << 0 << 0 << "" << "1:30+0:45= 00:00:02:15 0x5";
    // Without any sign, the selected text is evaluated and = plus the result is inserted. Here
    // nothing is selected, so the whole text counts and =36 lands at its end, not at the caret.
    QTest::newRow("no sign, nothing selected: =result at the end")
        << calc << "12*3" << 2 << 2 << "" << "12*3=36";
    QTest::newRow("no sign, selection: =result after the selection")
        << calc << "a 2*3 b" << 2 << 5 << "" << "a 2*3=6 b";
    // In all-hex mode A+6 is read as 10+6 = 16 and written back as 10.
    QTest::newRow("all-hex mode: read and written in hexadecimal")
        << calc << "A+6=" << 0 << 0 << "a" << "A+6=10";
    QTest::newRow("selection reaching the sign in the middle of the text")
        << calc << "x 3*3= y" << 2 << 6 << "" << "x 3*3=9 y";

    // The line command evaluates the line holding the caret; offset 8 is the end of the second
    // line, which has no break after it.
    QTest::newRow("line: last line without a break")
        << line << "1+1\r\n2*4" << 8 << 8 << "" << "1+1\r\n2*4=8";
    QTest::newRow("line: result before the CR LF")
        << line << "1+1\r\n2*4" << 1 << 1 << "" << "1+1=2\r\n2*4";
    QTest::newRow("line: with a sign and an old result")
        << line << "a\r\n5-1=3\r\nb" << 4 << 4 << "" << "a\r\n5-1=4 3\r\nb";
    // The selection 0..7 ends on the second line, so that line, not the first, is evaluated.
    QTest::newRow("line: the line of the selection's end")
        << line << "1+1\r\n2+2\r\n" << 0 << 7 << "" << "1+1\r\n2+2=4\r\n";
    QTest::newRow("line: empty line does nothing")
        << line << "1\r\n\r\n2" << 3 << 3 << "" << "1\r\n\r\n2";
    QTest::newRow("line: lone LF ends the line too")
        << line << "1+1\n2" << 0 << 0 << "" << "1+1=2\n2";

    // The non-empty lines are summed, 1+2+3 = 6, and =6 is appended to the last line.
    QTest::newRow("lines sum: empty lines dropped")
        << sum << "1\r\n2\r\n\r\n3" << 0 << 0 << "" << "1\r\n2\r\n\r\n3=6";
    QTest::newRow("lines sum: each line bracketed")
        << sum << "2*3\r\n4" << 0 << 0 << "" << "2*3\r\n4=10";
    QTest::newRow("lines sum: after the selection")
        << sum << "9\r\n1\r\n2\r\nx" << 3 << 9 << "" << "9\r\n1\r\n2\r\n=3x";
    QTest::newRow("lines sum: all-hex mode")
        << sum << "F\r\n1" << 0 << 0 << "a" << "F\r\n1=10";

    // Cells are split on blanks. The third column holds only abc, which fails and counts as 0, so
    // the sums are 1+3, 2+4 and 0. The sum row is added as a new line starting with "= " and
    // closed by CR LF.
    QTest::newRow("table: failed cell still makes a column")
        << table << "1 2\r\n3 4 abc" << 0 << 0 << "" << "1 2\r\n3 4 abc\r\n= 4 6 0\r\n";
    QTest::newRow("table: closed last line, tabs and runs of blanks")
        << table << "1\t\t2  \r\n  3 4\r\n" << 0 << 0 << "" << "1\t\t2  \r\n  3 4\r\n= 4 6\r\n";
    // Sums are formatted with %g, which keeps six significant digits, so 1234567 becomes
    // 1.23457e+06.
    QTest::newRow("table: %g keeps six digits")
        << table << "1234567\r\n" << 0 << 0 << "" << "1234567\r\n= 1.23457e+06\r\n";
    QTest::newRow("table: selected lines only, widened")
        << table << "100\r\n1 2\r\n3 4\r\n50" << 7 << 11 << ""
        << "100\r\n1 2\r\n3 4\r\n= 4 6\r\n50";
    QTest::newRow("table: cells are expressions, times read as their leading number")
        << table << "2*3 1:30\r\n1 1:00+1" << 0 << 0 << "" << "2*3 1:30\r\n1 1:00+1\r\n= 7 90\r\n";
    // A+6 = 16 and F+1 = 16, both written as 10.
    QTest::newRow("table: all-hex mode reads and writes hexadecimal")
        << table << "A F\r\n6 1\r\n" << 0 << 0 << "a" << "A F\r\n6 1\r\n= 10 10\r\n";
    // FFFFFFF is 268435455, too many digits for %g, so the sum comes out in exponent form. All-hex
    // mode then fails to read that form, and the cell shows ERR:1.
    QTest::newRow("table: all-hex sum in exponent form cannot be read back")
        << table << "FFFFFFF\r\n" << 0 << 0 << "a" << "FFFFFFF\r\n= ERR:1\r\n";
}
// clang-format on

void TestCalcCommands::writes()
{
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, options);
    QFETCH(QString, expected);
    // A fresh fixture for each row, so settings and calc state cannot carry over from earlier
    // rows.
    ViewFixture f;
    // hex0x is a stored setting, so the fixture is rebuilt to pick it up; this comes before
    // calcState and load, so both act on the rebuilt view.
    if (options.contains(u'o')) {
        f.setInt(QStringLiteral("hex0x"), 0);
        f.rebuild();
    }
    calcState(*f.view).allHex = options.contains(u'a');
    f.load(text, anchor, caret);
    // run reports whether the command ran; it is false for a disabled command (see allHexToggles).
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
    // Every row of writes must leave no status message, so failures are tested in the slots below.
    QCOMPARE(f.view->statusMessageCode(), 0);
}

void TestCalcCommands::errorShowsMessageAndWritesNothing()
{
    ViewFixture f;
    // The selection 2..6 covers 1/0=. Division by zero leaves the text, selection and undo history
    // as they were and sets message code 19.
    f.load(QStringLiteral("x 1/0= y"), 2, 6);
    QVERIFY(f.run(ID_CALCULATE));
    QCOMPARE(f.text(), QStringLiteral("x 1/0= y"));
    QCOMPARE(f.view->statusMessageCode(), 19);
    // The message is ended by timer 1, started with 3000; firing it by hand clears the code and
    // stops the timer.
    QCOMPARE(f.timers.running.value(1), 3000);
    QCOMPARE(f.selection().start, 2);
    QCOMPARE(f.selection().end, 6);
    QVERIFY(!f.surface.canUndo());
    f.view->onTimer(1);
    QCOMPARE(f.view->statusMessageCode(), 0);
    QVERIFY(!f.timers.running.contains(1));

    // The lines sum does not look for signs: an old "=6" is a bad character.
    f.load(QStringLiteral("1\r\n2\r\n\r\n3=6"));
    // The lines sum sees 3=6 as a plain line, not as an expression with a sign, so it fails with
    // code 11 and the text stays.
    QVERIFY(f.run(ID_CALCULATE_LINES_SUM));
    QCOMPARE(f.view->statusMessageCode(), 11);
    QCOMPARE(f.text(), QStringLiteral("1\r\n2\r\n\r\n3=6"));
}

void TestCalcCommands::newCalculationClearsPendingMessage()
{
    // An unclosed bracket leaves message code 12 pending.
    ViewFixture f(QStringLiteral("(1"));
    QVERIFY(f.run(ID_CALCULATE));
    QCOMPARE(f.view->statusMessageCode(), 12);
    // A line without anything to do still ends the message first.
    f.load(QStringLiteral("(1\r\n\r\n"), 4, 4);
    // Offset 4 is on the empty second line, so nothing is evaluated, yet the earlier message and
    // its timer are still cleared.
    QVERIFY(f.run(ID_CALCULATE_LINE));
    QCOMPARE(f.view->statusMessageCode(), 0);
    QVERIFY(!f.timers.running.contains(1));
}

void TestCalcCommands::tableSumsDoNotTouchStatus()
{
    // The column sum counts the failed cell 1/0 as 0 and shows no message of its own, so the code
    // 19 left by the previous calculation stays.
    ViewFixture f(QStringLiteral("1/0"));
    QVERIFY(f.run(ID_CALCULATE));
    QCOMPARE(f.view->statusMessageCode(), 19);
    QVERIFY(f.run(ID_SUM_TABLE_COLUMNS));
    QCOMPARE(f.view->statusMessageCode(), 19);
    QCOMPARE(f.text(), QStringLiteral("1/0\r\n= 0\r\n"));
}

// clang-format off
void TestCalcCommands::codeDisplays_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // UTF8 and SURROGATE calls are converted rather than evaluated. One argument is a code point
    // to encode; several arguments are bytes or units to decode back into one code point.
    QTest::newRow("UTF8 of a code point") << "UTF8(3042)" << "UTF8(3042)=E3,81,82";
    // The case of the function name decides the case of the hexadecimal digits written.
    QTest::newRow("lower case line, lower case digits") << "utf8(3042)" << "utf8(3042)=e3,81,82";
    QTest::newRow("UTF8 bytes to a code point") << "UTF8(E3,81,82)" << "UTF8(E3,81,82)=U+3042";
    QTest::newRow("lower case bytes") << "utf8(e3, 81, 82)" << "utf8(e3, 81, 82)=u+3042";
    // The call must end the line. A closing bracket earlier on leaves the line unchanged, and it
    // is not calculated either.
    QTest::newRow("a bracket before the end gives nothing")
        << "UTF8(41) UTF8(7FF)" << "UTF8(41) UTF8(7FF)";
    QTest::newRow("four bytes") << "UTF8(1F600)" << "UTF8(1F600)=F0,9F,98,80";
    // Blanks around the call are allowed, and the result is written at the line end, after them.
    QTest::newRow("two bytes, written at the line end")
        << "  UTF8(A9)  " << "  UTF8(A9)  =C2,A9";
    QTest::newRow("ASCII") << "UTF8(41)" << "UTF8(41)=41";
    QTest::newRow("four bytes back") << "UTF8(F0,9F,98,80)" << "UTF8(F0,9F,98,80)=U+1F600";
    // C0 80 is an overlong encoding, so it is rejected rather than decoded.
    QTest::newRow("overlong C0 80 gives nothing") << "UTF8(C0,80)" << "UTF8(C0,80)";
    QTest::newRow("no closing bracket gives nothing") << "UTF8(3042" << "UTF8(3042";
    QTest::newRow("text after the bracket gives nothing") << "UTF8(3042)x" << "UTF8(3042)x";
    QTest::newRow("beyond U+10FFFF gives nothing") << "UTF8(110000)" << "UTF8(110000)";
    QTest::newRow("negative gives nothing") << "UTF8(-1)" << "UTF8(-1)";
    QTest::newRow("empty part gives nothing") << "UTF8(E3,,82)" << "UTF8(E3,,82)";
    // At most four bytes are accepted.
    QTest::newRow("five parts give nothing") << "UTF8(E3,81,82,80,80)" << "UTF8(E3,81,82,80,80)";
    QTest::newRow("surrogates of a code point")
        << "SURROGATE(1F600)" << "SURROGATE(1F600)=D83D,DE00";
    QTest::newRow("surrogates, lower case") << "surrogate(1f600)" << "surrogate(1f600)=d83d,de00";
    QTest::newRow("surrogate pair to a code point")
        << "SURROGATE(D83D,DE00)" << "SURROGATE(D83D,DE00)=1F600";
    // Only code points above the BMP have a surrogate pair, so 3042 gives nothing.
    QTest::newRow("BMP code point gives nothing") << "SURROGATE(3042)" << "SURROGATE(3042)";
    QTest::newRow("huge code point gives nothing") << "SURROGATE(4010000)" << "SURROGATE(4010000)";
    // A pair must be high then low; the reversed order is rejected.
    QTest::newRow("reversed pair gives nothing")
        << "SURROGATE(DE00,D83D)" << "SURROGATE(DE00,D83D)";
    // Only these two names are converted; any other S function goes to the evaluator as usual.
    QTest::newRow("other S line is calculated") << "SQRT(16)" << "SQRT(16)=4";
}
// clang-format on

void TestCalcCommands::codeDisplays()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    ViewFixture f;
    // The extra line checks that the result goes before the CR LF and that the next line is left
    // alone.
    f.load(line + QLatin1String("\r\nnext"), 0, 0);
    QVERIFY(f.run(ID_CALCULATE_LINE));
    QCOMPARE(f.text(), expected + QLatin1String("\r\nnext"));
    QCOMPARE(f.view->statusMessageCode(), 0);
}

void TestCalcCommands::allHexToggles()
{
    ViewFixture f;
    // All-hex is a checkable toggle and is enabled even without text, unlike the evaluating
    // commands, which the empty fixture disables.
    QVERIFY(!f.view->isChecked(ID_ALL_HEX));
    QVERIFY(f.view->isEnabled(ID_ALL_HEX));
    QVERIFY(f.run(ID_ALL_HEX)); // enabled without text
    QVERIFY(calcState(*f.view).allHex);
    QVERIFY(f.view->isChecked(ID_ALL_HEX));
    QVERIFY(!f.run(ID_CALCULATE)); // the evaluating commands need text
    QVERIFY(f.run(ID_ALL_HEX));
    QVERIFY(!calcState(*f.view).allHex);
}

void TestCalcCommands::resultIsOneUndoStepWithCaretAfterIt()
{
    ViewFixture f;
    // The selection 0..4 reaches the sign. Inserting 3 leaves an empty selection at 5, just after
    // the result, and a single undo restores the original text.
    f.load(QStringLiteral("1+2=\r\nend"), 0, 4);
    QVERIFY(f.run(ID_CALCULATE));
    QCOMPARE(f.text(), QStringLiteral("1+2=3\r\nend"));
    QCOMPARE(f.selection().start, 5);
    QCOMPARE(f.selection().end, 5);
    QVERIFY(f.surface.undo());
    QCOMPARE(f.text(), QStringLiteral("1+2=\r\nend"));
}

void TestCalcCommands::cliReportsStatusCode()
{
    // runCli feeds 1/0= on standard input. The process still exits 0; the failure shows only as
    // statusCode 19 in the JSON, with the text unchanged.
    const CliRun cli = runCli({QStringLiteral("--json"), QStringLiteral("ID_CALCULATE")}, "1/0=");
    QCOMPARE(cli.exitCode, 0);
    const QJsonObject out = QJsonDocument::fromJson(cli.out).object();
    QCOMPARE(out.value(QStringLiteral("statusCode")).toInt(), 19);
    QCOMPARE(out.value(QStringLiteral("text")).toString(), QStringLiteral("1/0="));
}

QTEST_GUILESS_MAIN(TestCalcCommands)
#include "tst_calccommands.moc"
