/*
 * Drives the view through a ViewFixture to check three editing paths. ExpandToLines widens a
 * selection to whole lines, BlockIndent adds or removes one indent level on each selected line,
 * and WriteBack refuses text longer than kCapacity. Each test loads text with an anchor and a
 * caret and calls one view method. It then checks the returned range, the resulting text, the
 * selection and whether an undo step was recorded. The rows mix CR LF, lone LF and lone CR, and
 * each of them counts as a line end.
 */
#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

class TestWriteBack : public QObject
{
    Q_OBJECT
private slots:
    void expandToLines_data();
    void expandToLines();
    void blockIndent_data();
    void blockIndent();
    void outdentWithoutChangeWritesNothing();
    void writeBackRefusedOverCapacityKeepsText();
};

// clang-format off
void TestWriteBack::expandToLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("wordMeansAll");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("length");

    // In five, the lines start at 0, 4, 10, 14 and 20, and the text is 22 units long.
    const QString five = QStringLiteral("l1\r\nl2xx\r\nl3\r\nl4yy\r\nl5");
    // With an empty selection, start and end stay at the caret while the length still reports the
    // whole text.
    QTest::newRow("no selection: whole text") << five << 3 << 3 << false << 3 << 3 << 22;
    QTest::newRow("mid line 2 to mid line 4") << five << 6 << 16 << false << 4 << 20 << 16;
    QTest::newRow("right to left the same") << five << 16 << 6 << false << 4 << 20 << 16;
    QTest::newRow("end right after a break stays") << five << 5 << 10 << false << 4 << 10 << 6;
    QTest::newRow("last line without a break") << five << 21 << 22 << false << 20 << 22 << 2;
    QTest::newRow("lone LF ends a line") << QStringLiteral("ab\ncd\nef") << 4 << 5 << false << 3
                                         << 6 << 3;
    QTest::newRow("lone CR ends a line") << QStringLiteral("ab\rcd\ref") << 4 << 5 << false << 3
                                         << 6 << 3;
    // With wordMeansAll, a selection without a blank acts like no selection: start and end
    // collapse onto the anchor, and the length covers all 22 units.
    QTest::newRow("word means all: one word") << five << 4 << 6 << true << 4 << 4 << 22;
    QTest::newRow("word means all: a space is enough")
        << QStringLiteral("a b\r\nc") << 0 << 2 << true << 0 << 5 << 5;
    QTest::newRow("word means all: CR alone still a word")
        << QStringLiteral("ab\r\ncd") << 1 << 3 << true << 1 << 1 << 6;
}
// clang-format on

void TestWriteBack::expandToLines()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(bool, wordMeansAll);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, length);
    ViewFixture f;
    f.load(text, anchor, caret);
    const LineTarget t = f.view->ExpandToLines(wordMeansAll);
    const QString &target = t.text;
    const int s = t.start;
    const int e = t.end;
    QCOMPARE(t.length(), length);
    QCOMPARE(s, start);
    QCOMPARE(e, end);
    QCOMPARE(target.size(), length);
    // Text and selection are checked only for a non-empty range, since the collapsed rows report a
    // length with no range.
    if (s < e) {
        QCOMPARE(target, text.mid(s, e - s));
        QCOMPARE(f.selection().start, s); // the widened range is selected
        QCOMPARE(f.selection().end, e);
    }

    // A fixture with nothing loaded must report a length of zero.
    ViewFixture empty;
    QCOMPARE(empty.view->ExpandToLines(false).length(), 0);
}

// clang-format off
void TestWriteBack::blockIndent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("outdent");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("tail"); // units after the rewritten lines

    // A false result leaves the key to normal handling. That happens with no selection or with a
    // selection inside one line.
    QTest::newRow("no selection goes on") << "ab\r\ncd" << 1 << 1 << false << false << "ab\r\ncd" << 0;
    QTest::newRow("inside one line goes on") << "abcd\r\nef" << 1 << 3 << false << false
                                             << "abcd\r\nef" << 0;
    QTest::newRow("indent two lines") << "ab\r\ncd" << 1 << 5 << false << true << "\tab\r\n\tcd" << 0;
    // Caret 8 is the start of the third line, so that line is not indented and its two units
    // remain as the tail.
    QTest::newRow("indent stops before the next line")
        << "ab\r\ncd\r\nef" << 0 << 8 << false << true << "\tab\r\n\tcd\r\nef" << 2;
    // With a tab stop of 4, an outdent removes at most four leading spaces, so eight spaces become
    // four.
    QTest::newRow("outdent eight spaces loses four")
        << "        x\r\ny" << 0 << 11 << true << true << "    x\r\ny" << 1;
    // Two spaces and a tab together make one level, so all three go, and the second line loses its
    // two spaces.
    QTest::newRow("outdent spaces then tab lose all three")
        << "  \tx\r\n  y" << 0 << 8 << true << true << "x\r\ny" << 0;
    QTest::newRow("outdent a single tab") << "\tx\r\n\ty\r\n" << 0 << 8 << true << true
                                          << "x\r\ny\r\n" << 0;
}
// clang-format on

void TestWriteBack::blockIndent()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(bool, outdent);
    QFETCH(bool, handled);
    QFETCH(QString, expected);
    QFETCH(int, tail);
    ViewFixture f;
    // The tab stop of 4 is stored and the fixture rebuilt before loading, and the outdent rows
    // count spaces against it.
    f.setInt(QStringLiteral("tabStop"), 4);
    f.rebuild();
    f.load(text, anchor, caret);
    QCOMPARE(f.view->BlockIndent(outdent), handled);
    QCOMPARE(f.text(), expected);
    if (handled && text != expected) {
        // The rewritten lines stay selected, as one undo step.
        const Selection sel = f.selection();
        QCOMPARE(sel.start, 0);
        // The selection ends after the rewritten lines: the new text length minus the untouched
        // tail.
        QCOMPARE(sel.end, int(expected.size()) - tail);
        // One undo must bring back the original text, which shows the change was recorded as a
        // single step.
        QVERIFY(f.surface.undo());
        QCOMPARE(f.text(), text);
    }
}

void TestWriteBack::outdentWithoutChangeWritesNothing()
{
    ViewFixture f;
    f.load(QStringLiteral("ab\r\ncd"), 0, 5);
    // Outdenting lines with no leading blanks still reports handled, yet it changes nothing and
    // records no undo step.
    QVERIFY(f.view->BlockIndent(true));
    QCOMPARE(f.text(), QStringLiteral("ab\r\ncd"));
    QVERIFY(!f.surface.canUndo());
}

void TestWriteBack::writeBackRefusedOverCapacityKeepsText()
{
    ViewFixture f;
    // The loaded text fits, but a replacement of kCapacity + 1 units does not, so WriteBack must
    // refuse it.
    const QString text = QString(kCapacity - 1, u'a');
    f.load(text, 3, 5);
    QVERIFY(!f.view->WriteBack(true, QString(kCapacity + 1, u'b')));
    QCOMPARE(f.text(), text);
    // Refusing must leave the selection at 3 to 5, show exactly one message and record no undo
    // step.
    QCOMPARE(f.selection().start, 3);
    QCOMPARE(f.selection().end, 5);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(!f.surface.canUndo());
}

QTEST_GUILESS_MAIN(TestWriteBack)
#include "tst_writeback.moc"
