/*
 * Tests the line-insertion commands. Most cases load text into a ViewFixture, give scripted dialog
 * answers, run a command by its id and compare the resulting text, selection or stored option. The
 * cases cover quoting, adding a string, duplicating, numbering, inserting empty lines, and
 * breaking or padding at the guide column. parseStartNumber, breakAtColumn and the dialog value
 * classes are also called directly. The expectations show that only CR LF ends a line: a lone CR
 * or LF stays inside its line.
 */
#include "commands/lineinsert.h"
#include "commands/lineinsertvalues.h"
#include "core/columns.h"
#include "core/commandids.h"
#include "core/textmeasurer.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

using Answers = QHash<QString, QString>;

class TestLineInsert : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills the table that the slot of the same name then fetches from, once per
    // row.
    void rewrites_data();
    void rewrites();
    void numbering_data();
    void numbering();
    void startNumber_data();
    void startNumber();
    void addToLinesRemembersItsString();
    void emptyLines_data();
    void emptyLines();
    void emptyLinesBeyondTheCapacityAreRefused();
    void guide_data();
    void guide();
    void breakEndsOnCharactersWiderThanTheColumn();
    void breakLongLinesInLinearTime_data();
    void breakLongLinesInLinearTime();
    void padMatchingRemembersItsString();
    void dialogRangeChecks();
    void guideCommandsNeedTheGuideLine();
    void shortTargetsAreLeftAlone();
};

void TestLineInsert::rewrites_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Empty answers accept the dialog with whatever it opens on.
    const QHash<QString, QString> none;
    const int quote = ID_QUOTE_LINES;
    const int add = ID_ADD_TO_LINES;
    const int dup = ID_DUPLICATE_LINES;
    QTest::newRow("quote: no mark after the final break")
        << quote << none << crlf("a\nb\n") << crlf("> a\n> b\n");
    QTest::newRow("quote: one character") << quote << none << "x"
                                          << "> x";
    // Because the LF alone is no break, "a\nb" is one line and gets a single mark.
    QTest::newRow("quote: a lone LF is inside its line") << quote << none << "a\nb"
                                                         << "> a\nb";
    QTest::newRow("add at the start, last line without a break")
        << add << QHash<QString, QString>{{"string", "##"}} << crlf("a\n\nb")
        << crlf("##a\n##\n##b");
    QTest::newRow("add at the start, final break")
        << add << QHash<QString, QString>{{"string", "##"}} << crlf("a\nb\n") << crlf("##a\n##b\n");
    QTest::newRow("add at the end")
        << add << QHash<QString, QString>{{"string", ";"}, {"position", "1"}} << crlf("a\nb")
        << crlf("a;\nb;");
    QTest::newRow("add at the end, final break")
        << add << QHash<QString, QString>{{"string", ";"}, {"position", "1"}} << crlf("a\nb\n")
        << crlf("a;\nb;\n");
    // The lines are "a" and "b\n", so the end position puts ";" after the lone LF.
    QTest::newRow("add: a last line ending in a lone LF keeps it")
        << add << QHash<QString, QString>{{"string", ";"}, {"position", "1"}} << "a\r\nb\n"
        << "a;\r\nb\n;";
    QTest::newRow("duplicate") << dup << none << crlf("a\nb") << crlf("a\na\nb\nb");
    QTest::newRow("duplicate, final break") << dup << none << crlf("a\n") << crlf("a\na\n");
    // The whole text is one line, so its copy follows a CR LF.
    QTest::newRow("duplicate: lone CR and LF stay inside") << dup << none << "a\rb\nc"
                                                           << "a\rb\nc\r\na\rb\nc";
}

void TestLineInsert::rewrites()
{
    QFETCH(int, command);
    QFETCH(Answers, answers);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f(input);
    f.dialogs.answer(answers);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
    // After every rewrite the selection ends at offset 0.
    QCOMPARE(f.selection().end, 0);
}

void TestLineInsert::numbering_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default: from 1")
        << QHash<QString, QString>{} << crlf("a\nb") << crlf("1 a\n2 b");
    // Counting from 9 with two zero-padded digits gives 09, 10, 11. The empty middle line gets its
    // number with no separating blank.
    QTest::newRow("two digits with zeros; empty line has no blank")
        << QHash<QString, QString>{{"start", "9"}, {"digits", "2"}, {"zeros", "1"}}
        << crlf("a\n\nb") << crlf("09 a\n10\n11 b");
    QTest::newRow("blank padded, final break kept")
        << QHash<QString, QString>{{"start", "9"}, {"digits", "3"}} << crlf("a\nb\n")
        << crlf("  9 a\n 10 b\n");
    QTest::newRow("the empty end after a break inside")
        << QHash<QString, QString>{} << crlf("a\n\n") << crlf("1 a\n2\n");
    QTest::newRow("hexadecimal lower case from ff")
        << QHash<QString, QString>{{"start", "ff"}, {"hex", "1"}, {"lower", "1"}} << crlf("a\nb\nc")
        << crlf("ff a\n100 b\n101 c");
    // The "0x" prefix is accepted and upper case is the default, so 0xfe in four zero-padded
    // digits is 00FE.
    QTest::newRow("hexadecimal upper case, four digits with zeros")
        << QHash<QString, QString>{{"start", "0xfe"}, {"hex", "1"}, {"digits", "4"}, {"zeros", "1"}}
        << crlf("a\nb") << crlf("00FE a\n00FF b");
    QTest::newRow("lower case ignored without hexadecimal")
        << QHash<QString, QString>{{"start", "10"}, {"lower", "1"}} << "a"
        << "10 a";
    // The sign counts toward the width: -2 in three digits is "-02", then "-01", then "000".
    QTest::newRow("negative with zeros")
        << QHash<QString, QString>{{"start", "-2"}, {"digits", "3"}, {"zeros", "1"}}
        << crlf("a\nb\nc") << crlf("-02 a\n-01 b\n000 c");
    // The first line "\rx" starts with a lone CR, so its number "1" is written with no blank
    // before the CR.
    QTest::newRow("a line beginning with a lone CR counts as empty")
        << QHash<QString, QString>{} << "\rx\r\ny"
        << "1\rx\r\n2 y";
}

void TestLineInsert::numbering()
{
    QFETCH(Answers, answers);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f(input);
    f.dialogs.answer(answers);
    QVERIFY(f.run(ID_NUMBER_LINES));
    QCOMPARE(f.text(), expected);
}

void TestLineInsert::startNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<bool>("refused"); // the dialog refuses the text instead of guessing

    QTest::newRow("digits up to another character") << "12ab" << false << qint64(12) << false;
    QTest::newRow("no digits") << "x" << false << qint64(0) << true;
    QTest::newRow("empty") << "" << false << qint64(0) << true;
    QTest::newRow("sign") << "-7" << false << qint64(-7) << false;
    // Out-of-range text clamps to the 32-bit limit in the parse, but the dialog still refuses it.
    QTest::newRow("stops at the 32-bit limit")
        << "99999999999" << false << qint64(2147483647) << true;
    QTest::newRow("and below") << "-99999999999" << false << qint64(-2147483648LL) << true;
    QTest::newRow("lowest 32-bit number")
        << "-2147483648" << false << qint64(-2147483648LL) << false;
    QTest::newRow("highest 32-bit number") << "2147483647" << false << qint64(2147483647) << false;
    QTest::newRow("hex with prefix") << "0x1F" << true << qint64(31) << false;
    // The hex parse reads "f" as 15, stops at "g", and the dialog accepts the text.
    QTest::newRow("hex stops at a non-digit") << "fg" << true << qint64(15) << false;
    QTest::newRow("hex past 32 bits") << "100000000" << true << qint64(2147483647) << true;
}

void TestLineInsert::startNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, hex);
    QFETCH(qint64, expected);
    QFETCH(bool, refused);
    // The same text is checked twice: once through the parser and once through the dialog values,
    // whose validate() returns an empty string on acceptance.
    QCOMPARE(parseStartNumber(text, hex), expected);
    SequentialNumberValues values;
    QVERIFY(values.setField("hex", hex ? "1" : "0"));
    QVERIFY(values.setField("start", text));
    QCOMPARE(!values.validate().isEmpty(), refused);
}

void TestLineInsert::addToLinesRemembersItsString()
{
    ViewFixture f;
    // The stored "stringIns" option is what the dialog opens on when it gets no answer.
    f.setString("stringIns", "//");
    f.load(crlf("a\nb"));
    // A cancelled dialog leaves the text unchanged.
    f.dialogs.cancelNext();
    QVERIFY(f.run(ID_ADD_TO_LINES));
    QCOMPARE(f.text(), crlf("a\nb"));

    f.dialogs.answer({}); // opens on the stored string, at the line start
    QVERIFY(f.run(ID_ADD_TO_LINES));
    QCOMPARE(f.text(), crlf("//a\n//b"));

    // An empty string is refused. The stored "//" survives, and default InsertValues give the same
    // refusal message.
    f.dialogs.answer({{"string", ""}}); // refused
    QVERIFY(f.run(ID_ADD_TO_LINES));
    QCOMPARE(f.store.readString(kOptions, "stringIns", {}), QStringLiteral("//"));
    QCOMPARE(InsertValues().validate(), QStringLiteral("付加する文字を入力してください"));

    // After this run the text is "//a#" and "//b#", and "#" replaces the stored string.
    f.dialogs.answer({{"string", "#"}, {"position", "1"}});
    QVERIFY(f.run(ID_ADD_TO_LINES));
    QCOMPARE(f.store.readString(kOptions, "stringIns", {}), QStringLiteral("#"));
    // With no answer, the stored "#" is used but the position falls back to the line start, giving
    // "#//a#".
    f.dialogs.answer({}); // the position is not kept
    QVERIFY(f.run(ID_ADD_TO_LINES));
    QCOMPARE(f.text(), crlf("#//a#\n#//b#"));
}

void TestLineInsert::emptyLines_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caretAfter");

    // In "ab\r\ncd", offset 5 lies inside "cd". Three CR LF pairs go in at that line's start
    // (offset 4), and the caret ends at 4 + 6 = 10.
    QTest::newRow("caret inside a line: above it")
        << crlf("ab\ncd") << 5 << 5 << crlf("ab\n\n\n\ncd") << 10;
    // At offset 6, the end of the text, the breaks are appended there and the caret moves to 12.
    QTest::newRow("caret at the end of the text: there")
        << crlf("ab\ncd") << 6 << 6 << crlf("ab\ncd\n\n\n") << 12;
    QTest::newRow("selection, caret at its end: above the caret's line, nothing replaced")
        << crlf("ab\ncd") << 1 << 6 << crlf("ab\n\n\n\ncd") << 10;
    // Here the caret is at offset 1, so the breaks go in above line "ab" at offset 0, and the
    // caret ends at 6.
    QTest::newRow("selection, caret at its start")
        << crlf("ab\ncd") << 6 << 1 << crlf("\n\n\nab\ncd") << 6;
    // The insertion goes just after the lone LF at offset 3, so the caret lands at 3 + 6 = 9.
    QTest::newRow("after a lone LF") << "ab\ncd" << 4 << 4 << "ab\n\r\n\r\n\r\ncd" << 9;
    QTest::newRow("empty text") << "" << 0 << 0 << crlf("\n\n\n") << 6;
}

void TestLineInsert::emptyLines()
{
    QFETCH(QString, input);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    QFETCH(int, caretAfter);
    ViewFixture f;
    f.load(input, anchor, caret);
    f.dialogs.answer({{"count", "3"}});
    QVERIFY(f.run(ID_ADD_EMPTY_LINES));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().start, caretAfter);
    QCOMPARE(f.selection().end, caretAfter);
    // One undo restores the input, so the whole insertion is a single undo step.
    QVERIFY(f.surface.undo());
    QCOMPARE(f.text(), input);
}

void TestLineInsert::emptyLinesBeyondTheCapacityAreRefused()
{
    // The text is one unit short of kCapacity, so a single CR LF would pass it. The command shows
    // one message and changes neither the text nor the selection.
    const QString full = QString(kCapacity - 1, u'a');
    ViewFixture f;
    f.load(full, 3, 5);
    f.dialogs.answer({{"count", "1"}});
    QVERIFY(f.run(ID_ADD_EMPTY_LINES));
    QCOMPARE(f.text().size(), full.size());
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.selection().start, 3); // the selection the user had
    QCOMPARE(f.selection().end, 5);
}

void TestLineInsert::guide_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("posLine");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const int brk = ID_BREAK_AT_GUIDE;
    const int pad = ID_PAD_TO_GUIDE;
    const QString a25 = QString(25, u'a');
    // Twenty-five half-width units at guide 10 split into pieces of 10, 10 and 5.
    QTest::newRow("break into 10, 10 and 5")
        << brk << 10 << a25
        << crlf(QString(10, u'a') + "\n" + QString(10, u'a') + "\n" + QString(5, u'a'));
    // Nine "a" fill nine columns. The two-column "あ" would end past column 10, so it opens the
    // next piece.
    QTest::newRow("break: a full-width character straddling the guide starts the next piece")
        << brk << 10 << "aaaaaaaaaあb" << crlf("aaaaaaaaa\nあb");
    // With guide 4, two-column characters fit two to a piece, and the final CR LF is kept.
    QTest::newRow("break: full-width pieces")
        << brk << 4 << crlf("ああああ\n") << crlf("ああ\nああ\n");
    QTest::newRow("break: a line that fits stays")
        << brk << 10 << crlf("abc\nde") << crlf("abc\nde");
    // The emoji's two UTF-16 units move to the next piece together.
    QTest::newRow("break: surrogate pair kept whole")
        << brk << 3 << QStringLiteral("ab\U0001F600c") << crlf("ab\n\U0001F600c");
    // Padding fills each line up to column 6: "ab" gets four blanks, and "あ" (two columns) gets
    // four.
    QTest::newRow("pad to the guide") << pad << 6 << crlf("ab\nあ\n") << crlf("ab    \nあ    \n");
    QTest::newRow("pad: lines at or past the guide unchanged")
        << pad << 2 << crlf("ab\nabc") << crlf("ab\nabc");
    // The line reaches the guide, so no blank is added.
    QTest::newRow("pad: full-width across the guide leaves no room") << pad << 3 << "aあ"
                                                                     << "aあ";
    // The one blank added to reach column 10 shows that the tab plus "a" spans nine columns.
    QTest::newRow("pad: a tab counts to its stop") << pad << 10 << "\ta"
                                                   << "\ta ";
}

void TestLineInsert::guide()
{
    QFETCH(int, command);
    QFETCH(int, posLine);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f;
    // The guide commands need the guide shown and placed; rebuild() applies both settings before
    // the text is loaded.
    f.setInt("showLine", 1);
    f.setInt("posLine", posLine);
    f.rebuild();
    f.load(input);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
}

void TestLineInsert::breakEndsOnCharactersWiderThanTheColumn()
{
    // A tab whose stop lies past the guide cannot fit any piece: it becomes a piece of its own.
    ViewFixture f;
    f.setInt("showLine", 1);
    f.setInt("posLine", 4);
    f.rebuild();
    f.load("ab\tcd\t\tef");
    QVERIFY(f.run(ID_BREAK_AT_GUIDE));
    // Each tab ends up alone between CR LF breaks, and the text pieces around the tabs stay whole.
    QCOMPARE(f.text(), crlf("ab\n\t\ncd\n\t\n\t\nef"));
}

// A line of about a million units without tabs is cut thousands of times; each cut must not look at
// the whole rest of the line again (that took half a minute).
void TestLineInsert::breakLongLinesInLinearTime_data()
{
    QTest::addColumn<QChar>("unit");
    QTest::addColumn<int>("perPiece");
    QTest::newRow("half-width") << QChar(u'a') << 80;
    QTest::newRow("full-width") << QChar(u'あ') << 40;
}

void TestLineInsert::breakLongLinesInLinearTime()
{
    QFETCH(QChar, unit);
    QFETCH(int, perPiece);
    constexpr int kUnits = 960000; // the broken line still fits the note
    const QString line(kUnits, unit);
    FixedPitchMeasurer measurer;
    // breakAtColumn is measured with a fixed-pitch measurer, so each "a" is one column and each
    // "あ" two.
    const ColumnMeasure columns(measurer, 8);
    QElapsedTimer t;
    t.start();
    const QString out = breakAtColumn(line, columns, 80);
    const qint64 ms = t.elapsed();
    // This is ceiling division: 960000 / 80 gives 12000 pieces for "a". For "あ", 40 per piece
    // gives 24000 pieces.
    const qsizetype pieces = (kUnits + perPiece - 1) / perPiece;
    // Each cut adds one CR LF between pieces and none after the last, so the size is kUnits + 2 ×
    // (pieces − 1).
    QCOMPARE(out.size(), kUnits + 2 * (pieces - 1));
    // The first break comes right after the first full piece.
    QCOMPARE(out.indexOf(u'\r'), perPiece);
    QVERIFY2(ms < 3000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

void TestLineInsert::padMatchingRemembersItsString()
{
    ViewFixture f;
    f.setInt("showLine", 1);
    f.setInt("posLine", 8);
    f.rebuild();
    // With guide 8, blanks go before ";" so that it ends at column 8: "ab;" becomes "ab" plus five
    // blanks plus ";". Lines already past the guide, and lines without ";", stay.
    f.load(crlf("ab;\nlonger;\nabcdefgh;\nx"));
    f.dialogs.answer({{"text", ";"}});
    QVERIFY(f.run(ID_PAD_MATCHING_LINES));
    QCOMPARE(f.text(), crlf("ab     ;\nlonger ;\nabcdefgh;\nx"));

    // The box opens on the string used last.
    f.load(crlf("a;\nb"));
    f.dialogs.answer({});
    QVERIFY(f.run(ID_PAD_MATCHING_LINES));
    QCOMPARE(f.text(), crlf("a      ;\nb"));

    // A string as wide as the guide does nothing and is not remembered.
    f.load(crlf("a;\nb"));
    // "12345678" is as wide as the guide, so there is no room to pad: no edit, no undo step, and
    // ";" stays stored.
    f.dialogs.answer({{"text", "12345678"}});
    QVERIFY(f.run(ID_PAD_MATCHING_LINES));
    QCOMPARE(f.text(), crlf("a;\nb"));
    QVERIFY(!f.surface.canUndo());
    f.dialogs.answer({});
    QVERIFY(f.run(ID_PAD_MATCHING_LINES));
    QCOMPARE(f.text(), crlf("a      ;\nb"));
}

void TestLineInsert::dialogRangeChecks()
{
    SequentialNumberValues n;
    QVERIFY(n.validate().isEmpty());
    // Non-numeric digits are refused by setField itself. Out-of-range "11" is accepted by setField
    // and refused by validate, and 10 is the highest accepted.
    QVERIFY(!n.setField("digits", "x"));
    QVERIFY(n.setField("digits", "11"));
    QVERIFY(!n.validate().isEmpty());
    QVERIFY(n.setField("digits", "10"));
    QVERIFY(n.validate().isEmpty());
    // The lower-case option is enabled only while hex is on.
    QVERIFY(!n.lowerEnabled());
    n.setField("hex", "1");
    QVERIFY(n.lowerEnabled());

    EmptyLinesValues e;
    // A count of 1001 is stored but refused at validation with the range message. 0 and empty text
    // are refused too.
    QVERIFY(e.setField("count", "1001"));
    QCOMPARE(e.validate(), QStringLiteral("1 から 1000 までの整数を入力してください。"));
    QVERIFY(e.setField("count", "0"));
    QVERIFY(!e.validate().isEmpty());
    QVERIFY(e.setField("count", ""));
    QVERIFY(!e.validate().isEmpty());

    ViewFixture f(QStringLiteral("abc"));
    // A refused count still lets run() return true but leaves the text untouched.
    f.dialogs.answer({{"count", "0"}});
    QVERIFY(f.run(ID_ADD_EMPTY_LINES));
    QCOMPARE(f.text(), QStringLiteral("abc"));
}

void TestLineInsert::guideCommandsNeedTheGuideLine()
{
    // Without showLine set, each guide command returns false before any dialog is shown.
    ViewFixture f(QString(100, u'a'));
    QVERIFY(!f.run(ID_BREAK_AT_GUIDE));
    QVERIFY(!f.run(ID_PAD_TO_GUIDE));
    QVERIFY(!f.run(ID_PAD_MATCHING_LINES));
    QVERIFY(f.dialogs.shown.isEmpty());
}

void TestLineInsert::shortTargetsAreLeftAlone()
{
    // The walk over lines needs two units: a one-character text is not duplicated.
    ViewFixture f(QStringLiteral("x"));
    QVERIFY(f.run(ID_DUPLICATE_LINES));
    QCOMPARE(f.text(), QStringLiteral("x"));
    QVERIFY(!f.surface.canUndo());
    // A one-word selection means the whole text.
    f.load(QStringLiteral("ab cd"), 0, 2);
    QVERIFY(f.run(ID_DUPLICATE_LINES));
    QCOMPARE(f.text(), crlf("ab cd\nab cd"));
}

QTEST_GUILESS_MAIN(TestLineInsert)
#include "tst_lineinsert.moc"
