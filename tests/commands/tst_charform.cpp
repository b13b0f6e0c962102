/*
 * Checks the commands that change character forms: full and half width, upper and lower case,
 * capitalising words and putting underscores into camel case. Each runs through ViewFixture and is
 * compared with the expected text. With only a caret, the whole text is rewritten, the caret
 * returns to 0 and an undo step is left. With a selection, only the selected units change. Half
 * width leaves a one-unit text alone.
 */
#include "commands/charform.h"
#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

// Table rows give the command id, the input and the expected text.
class TestCharForm : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void selection_data();
    void selection();
    void halfWidthNeedsTwoUnits();
};

// clang-format off
void TestCharForm::commands_data()
{
    // The command id is stored as an int column so it can be passed straight to run.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("half: letters and digits") << int(ID_TO_HALF_WIDTH) << "ＡＢＣ１２３" << "ABC123";
    // Each voiced katakana becomes two half-width units, a kana and a voicing mark, so the text
    // grows.
    QTest::newRow("half: voiced katakana grows") << int(ID_TO_HALF_WIDTH) << "ガス" << "ｶﾞｽ";
    QTest::newRow("full: letters and digits") << int(ID_TO_FULL_WIDTH) << "abc123" << "ａｂｃ１２３";
    // Full width joins a half-width kana and the voicing mark after it into one unit.
    QTest::newRow("full: katakana and mark join") << int(ID_TO_FULL_WIDTH) << "ｶﾞ" << "ガ";
    // Unlike half width, full width also works on a one-unit text.
    QTest::newRow("full: one character is enough") << int(ID_TO_FULL_WIDTH) << "a" << "ａ";
    QTest::newRow("upper: every script") << int(ID_TO_UPPER) << "aｂαä" << "AＢΑÄ";
    QTest::newRow("lower: every script") << int(ID_TO_LOWER) << "AＢΑÄ" << "aｂαä";
    QTest::newRow("capitalize: words")
        << int(ID_CAPITALIZE_WORDS) << "hello world" << "Hello World";
    // Digits end a word, so the "y" after "1" starts a new word.
    QTest::newRow("capitalize: digits split") << int(ID_CAPITALIZE_WORDS) << "x1y" << "X1Y";
    QTest::newRow("capitalize: underscore splits") << int(ID_CAPITALIZE_WORDS) << "abc_def"
                                                   << "Abc_Def";
    // Only each word's first letter is changed; later capitals stay.
    QTest::newRow("capitalize: inner capitals stay") << int(ID_CAPITALIZE_WORDS) << "mcDonald"
                                                     << "McDonald";
    // Non-ASCII units are neither letters nor word breaks here. "ÄBC" is unchanged, while the
    // ASCII letter right after "ｆ" or "é" is raised.
    QTest::newRow("capitalize: non-ascii letter is no letter")
        << int(ID_CAPITALIZE_WORDS) << "ÄBC ｆoo éa" << "ÄBC ｆOo éA";
    // An underscore goes in before each capital that follows a lower-case letter.
    QTest::newRow("underscore: camel case") << int(ID_UNDERSCORE_CAMEL) << "camelCaseText"
                                            << "camel_Case_Text";
    QTest::newRow("underscore: all upper") << int(ID_UNDERSCORE_CAMEL) << "ABC" << "ABC";
    QTest::newRow("underscore: all lower") << int(ID_UNDERSCORE_CAMEL) << "abc" << "abc";
    // The break between "a" and "B" stops the underscore; "cD" on the same line still gets one.
    QTest::newRow("underscore: a line break between stops it")
        << int(ID_UNDERSCORE_CAMEL) << "a\r\nBcD" << "a\r\nBc_D";
}
// clang-format on

void TestCharForm::commands()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f;
    // The caret sits at 1 with nothing selected, so the whole text is used.
    f.load(input, 1, 1);
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().start, 0); // a whole-text rewrite leaves the caret at the top
    QCOMPARE(f.selection().end, 0);
    QVERIFY(f.surface.canUndo());
}

// clang-format off
void TestCharForm::selection_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");

    // The unit before the selection is not looked at.
    QTest::newRow("underscore: only the B of aB") << int(ID_UNDERSCORE_CAMEL) << "aB" << 1 << 2
                                                  << "aB";
    // Selected "bc": "b" counts as a word start because the unit before the selection is not
    // looked at.
    QTest::newRow("capitalize: selection starts a word") << int(ID_CAPITALIZE_WORDS) << "abc" << 1
                                                         << 3 << "aBc";
    // The range 1..5 covers "Ｂ\r\nＣ"; the full-width units outside it stay.
    QTest::newRow("half: only the selection, not widened to the line")
        << int(ID_TO_HALF_WIDTH) << "ＡＢ\r\nＣＤ" << 1 << 5 << "ＡB\r\nCＤ";
    // Anchor 3 and caret 1 cover the same range 1..3 as a left-to-right selection.
    QTest::newRow("upper: right-to-left selection") << int(ID_TO_UPPER) << "abcd" << 3 << 1
                                                    << "aBCd";
}
// clang-format on

void TestCharForm::selection()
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

void TestCharForm::halfWidthNeedsTwoUnits()
{
    // A text of one unit is below the command's minimum, even when it is selected.
    ViewFixture f;
    f.load(QStringLiteral("Ａ"), 0, 1);
    // Whether run reports the command as handled is not checked; only the text and the undo
    // history are.
    f.run(ID_TO_HALF_WIDTH);
    QCOMPARE(f.text(), QStringLiteral("Ａ"));
    QVERIFY(!f.surface.canUndo());
}

QTEST_GUILESS_MAIN(TestCharForm)
#include "tst_charform.moc"
