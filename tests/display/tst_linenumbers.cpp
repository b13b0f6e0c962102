/*
 * Tests the line-number strip, the guide line and the display option dialogs, all through a
 * ViewFixture except the pure helpers. lineNumberText, guideLineX and swatchPreview are checked
 * directly. selectStripRow is checked against the selection it leaves, and the dialog handlers are
 * checked against both the view settings and the values written to the store under kOptions and
 * kKeyWords. The dialogs are fed through f.dialogs.answer or cancelNext before each handler call,
 * and f.rebuild is used where a value must survive a restart.
 */
#include "core/columns.h"
#include "display/displaycommands.h"
#include "display/displaystate.h"
#include "display/displayvalues.h"
#include "display/linenumbers.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

class TestLineNumbers : public QObject
{
    Q_OBJECT
private slots:
    void numberText_data();
    void numberText();
    void stripSelection_data();
    void stripSelection();
    void rowBelowTheLastSelectsNothing();
    void guideX_data();
    void guideX();
    void guideAtCaret_data();
    void guideAtCaret();
    void guideLineDialog();
    void togglesKeepTextSelectionAndUndo();
    void keywordDialog();
    void swatchPreviews_data();
    void swatchPreviews();
};

void TestLineNumbers::numberText_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    // Numbers are right-aligned in five characters.
    QTest::newRow("7") << qint64(7) << "    7";
    QTest::newRow("99999") << qint64(99999) << "99999";
    // Above 99999 only the last five digits remain: 100000 gives "00000" and 123456 gives "23456".
    QTest::newRow("100000") << qint64(100000) << "00000";
    QTest::newRow("100007") << qint64(100007) << "00007";
    QTest::newRow("123456") << qint64(123456) << "23456";
}

void TestLineNumbers::numberText()
{
    QFETCH(qint64, number);
    QFETCH(QString, text);
    QCOMPARE(lineNumberText(number), text);
}

void TestLineNumbers::stripSelection_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("extend");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");

    // Lines of "l0\r\nl1\r\nl2\r\nl3" start at 0, 4, 8, 12; the anchor line is line 2 [4, 8) and
    // the selection [4, 8).
    QTest::newRow("plain click selects the line and its break") << 2 << false << false << 8 << 12;
    QTest::newRow("last line has no break") << 3 << false << false << 12 << 14;
    // Dragging down keeps the anchor at the anchor line's start (4) and moves the caret to the end
    // of row 3 (14).
    QTest::newRow("drag down from the anchor") << 3 << true << true << 4 << 14;
    // Dragging up moves the anchor to the anchor line's end (8), so the line stays selected while
    // the caret goes to 0.
    QTest::newRow("drag up from the anchor") << 0 << true << true << 8 << 0;
    QTest::newRow("shift-click below") << 2 << true << false << 4 << 12;
    QTest::newRow("shift-click above the selection") << 0 << true << false << 8 << 0;
}

void TestLineNumbers::stripSelection()
{
    QFETCH(int, row);
    QFETCH(bool, extend);
    QFETCH(bool, drag);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    ViewFixture f;
    f.load(QStringLiteral("l0\r\nl1\r\nl2\r\nl3"));
    f.view->RefreshVisible();
    // A first plain click on row 1 sets the anchor line [4, 8) that the extending cases below grow
    // from.
    QVERIFY(selectStripRow(*f.view, 1, false, false));
    QCOMPARE(f.selection().start, 4);
    QCOMPARE(f.selection().end, 8);

    QVERIFY(selectStripRow(*f.view, row, extend, drag));
    const Selection sel = f.selection();
    // The anchor is whichever end of the selection the caret is not at.
    QCOMPARE(sel.caretAtStart ? sel.end : sel.start, anchor);
    QCOMPARE(sel.caret(), caret);
    QVERIFY(f.view->selectionChanged);
}

void TestLineNumbers::rowBelowTheLastSelectsNothing()
{
    ViewFixture f;
    f.load(QStringLiteral("a\r\nb"), 1, 1);
    f.view->RefreshVisible();
    // Row 2 lies past the two-line text and row -1 lies above it. Both calls fail and leave the
    // 1..1 selection as it was.
    QVERIFY(!selectStripRow(*f.view, 2, false, false));
    QVERIFY(!selectStripRow(*f.view, -1, false, false));
    QCOMPARE(f.selection().start, 1);
    QCOMPARE(f.selection().end, 1);

    // Numbers count LF characters, so a lone LF moves the lines after it on by one.
    f.load(QStringLiteral("a\nb\r\nc\r\nd"));
    f.surface.scrollLines(1);
    f.view->RefreshVisible();
    // With one surface line scrolled off, row 1 is "d" at [8, 9), the last line, which has no
    // break.
    QVERIFY(selectStripRow(*f.view, 1, false, false));
    QCOMPARE(f.selection().start, 8);
    QCOMPARE(f.selection().end, 9);
}

void TestLineNumbers::guideX_data()
{
    QTest::addColumn<int>("textLeft");
    QTest::addColumn<int>("posLine");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    // With 8 per column, the position is textLeft + 8 * posLine: 4 + 576 = 580.
    QTest::newRow("column 72") << 4 << 72 << 800 << 580;
    QTest::newRow("column 10") << 4 << 10 << 800 << 84;
    QTest::newRow("scrolled left of the area") << -700 << 72 << 800 << -1;
    // -79 + 80 = 1 is refused while 2 is accepted, so the guide needs x of at least 2.
    QTest::newRow("one pixel from the left edge") << -79 << 10 << 800 << -1;
    QTest::newRow("two pixels from the left edge") << -78 << 10 << 800 << 2;
    // x = 580 with width 581 is refused, so the guide must also stay at least two pixels inside
    // the right edge.
    QTest::newRow("one pixel from the right edge") << 4 << 72 << 581 << -1;
    QTest::newRow("past the right edge") << 4 << 200 << 800 << -1;
}

void TestLineNumbers::guideX()
{
    QFETCH(int, textLeft);
    QFETCH(int, posLine);
    QFETCH(int, width);
    QFETCH(int, x);
    QCOMPARE(guideLineX(textLeft, 8, posLine, width), x);
}

void TestLineNumbers::guideAtCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("posLine");
    QTest::newRow("caret after five letters") << "abcde" << 5 << 5 << true << 5;
    // "あ" and "い" each take two columns and 'x' takes one, so the caret at 3 sits at column 5.
    QTest::newRow("wide characters count two") << "あいx" << 3 << 3 << true << 5;
    // The tab after 'a' runs to column 8, where the caret lands.
    QTest::newRow("tab to its stop") << "a\tb" << 2 << 2 << true << 8;
    // Only the caret end (7) counts: it is two characters into "abcdef", so the column is 2.
    QTest::newRow("caret side of a selection") << "abc\r\nabcdef" << 11 << 7 << true << 2;
    // Column 0 is refused, so showLine stays off and posLine keeps its default of 72.
    QTest::newRow("caret at a line start changes nothing") << "ab\r\ncd" << 4 << 4 << false << 72;
    QTest::newRow("empty text changes nothing") << "" << 0 << 0 << false << 72;
    QTest::newRow("column 250 within the guide's range")
        << QString(250, u'x') << 250 << 250 << true << 250;
    QTest::newRow("the last column of the range")
        << QString(999, u'x') << 999 << 999 << true << 999;
    // Columns 2 through 999 are accepted, as the cases here and the validate checks below show.
    // 1000 and 1 are refused.
    QTest::newRow("beyond the range changes nothing")
        << QString(1000, u'x') << 1000 << 1000 << false << 72;
    QTest::newRow("column 1 is below the range") << "x" << 1 << 1 << false << 72;
}

void TestLineNumbers::guideAtCaret()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(bool, shown);
    QFETCH(int, posLine);
    ViewFixture f;
    f.load(text, anchor, caret);
    onGuideAtCaret(*f.view);
    QCOMPARE(f.view->settings().showLine, shown);
    QCOMPARE(f.view->settings().posLine, posLine);
    // The column is also written to the store, so it survives a restart.
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("posLine"), 72), posLine);
    // One range: the dialog takes what Shift+F1 set, and so does the next start.
    f.dialogs.answer({{QStringLiteral("posLine"), QString::number(posLine)}});
    onGuideLine(*f.view);
    QCOMPARE(f.view->settings().posLine, posLine);
    // After a rebuild the settings are read back from the store.
    f.rebuild();
    QCOMPARE(f.view->settings().posLine, posLine);
}

void TestLineNumbers::guideLineDialog()
{
    ViewFixture f;
    f.load(QStringLiteral("abcdefghijk"), 11, 11);
    f.window.repaints = 0;
    const int &repaints = f.window.repaints;

    f.dialogs.answer({{QStringLiteral("showLine"), QStringLiteral("1")},
                      {QStringLiteral("posLine"), QStringLiteral("40")},
                      {QStringLiteral("lineColor"), QStringLiteral("#FF0000")}});
    onGuideLine(*f.view);
    const ViewSettings &s = f.view->settings();
    QVERIFY(s.showLine);
    QCOMPARE(s.posLine, 40);
    // "#FF0000" is stored with its bytes reversed, as 0x0000FF.
    QCOMPARE(s.lineColor, 0x0000FF);
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("lineColor"), 0), 0x0000FF);
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("showLine"), 0), 1);
    // Accepting the dialog repaints exactly once.
    QCOMPARE(repaints, 1);

    // Out of range: refused, nothing changes.
    f.dialogs.answer({{QStringLiteral("posLine"), QStringLiteral("1000")}});
    onGuideLine(*f.view);
    QCOMPARE(s.posLine, 40);
    GuideLineValues v;
    v.positionText = QStringLiteral("1");
    // validate reports an error message for a position of 1 and returns an empty string for 2.
    QVERIFY(!v.validate().isEmpty());
    v.positionText = QStringLiteral("2");
    QVERIFY(v.validate().isEmpty());
    QVERIFY(!v.setField(QStringLiteral("posLine"), QStringLiteral("-3")));
}

void TestLineNumbers::togglesKeepTextSelectionAndUndo()
{
    ViewFixture f;
    f.load(QStringLiteral("abc def"), 0, 0);
    // Typing 'x' at 0 gives "xabc def" and an undo step. Then anchor 6, caret 2 makes a backward
    // selection [2, 6).
    f.surface.typeText(QStringLiteral("x"));
    f.surface.setSelection(6, 2);
    f.window.layouts = 0;
    const int &layouts = f.window.layouts;

    // Word wrap starts off and the toggle turns it on. Line numbers start on, so their toggle
    // turns them off.
    onWordWrap(*f.view);
    QVERIFY(f.view->settings().wordWrap);
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("wordWrap"), 0), 1);
    onLineNumbers(*f.view);
    QVERIFY(!f.view->settings().showLineNumber);
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("showLineNumber"), 1), 0);
    // Each toggle relayouts once, and neither touches the text, the backward selection or the undo
    // history.
    QCOMPARE(layouts, 2);
    QCOMPARE(f.text(), QStringLiteral("xabc def"));
    QCOMPARE(f.selection().start, 2);
    QCOMPARE(f.selection().end, 6);
    QVERIFY(f.selection().caretAtStart);
    QVERIFY(f.surface.canUndo());
}

void TestLineNumbers::keywordDialog()
{
    ViewFixture f;
    f.load(QStringLiteral("red green blue"));
    DisplayState &d = displayState(*f.view);
    d.lastSearch = QStringLiteral("blue");
    f.dialogs.answer({{QStringLiteral("keyWord0"), QStringLiteral("green")},
                      {QStringLiteral("distinguish0"), QStringLiteral("1")},
                      {QStringLiteral("color0"), QStringLiteral("#112233")},
                      {QStringLiteral("separate9"), QStringLiteral("1")},
                      {QStringLiteral("lineNumberColor"), QStringLiteral("123")}});
    onKeywords(*f.view);
    const ViewSettings &s = f.view->settings();
    QCOMPARE(s.keywords[0].text, QStringLiteral("green"));
    QVERIFY(s.keywords[0].distinguish);
    // "#112233" becomes 0x332211 with its bytes reversed, as for the guide colour.
    QCOMPARE(s.keywords[0].colour, 0x332211);
    QVERIFY(s.keywords[9].separate);
    // The line-number colour was given as a plain decimal and is stored unchanged.
    QCOMPARE(s.lineNumberColor, 123);
    QCOMPARE(f.store.readString(kKeyWords, QStringLiteral("keyWord0"), {}),
             QStringLiteral("green"));
    QCOMPARE(f.store.readInt(kKeyWords, QStringLiteral("color0"), 0), 0x332211);
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("lineNumberColor"), 0), 123);
    // The search slot takes the last search string; highlighting is on and finds a match.
    QCOMPARE(d.searchSlotText, QStringLiteral("blue"));
    QVERIFY(highlightsShown(*f.view));

    // With the search highlight off and keyword 0 emptied, no slot holds text, so highlighting is
    // disarmed.
    f.dialogs.answer({{QStringLiteral("searchHighlight"), QStringLiteral("0")},
                      {QStringLiteral("keyWord0"), QString()}});
    onKeywords(*f.view);
    QVERIFY(d.searchSlotText.isEmpty());
    QVERIFY(!s.highlightArmed);

    // Cancel changes nothing; a bad colour is refused.
    f.dialogs.cancelNext();
    onKeywords(*f.view);
    KeywordValues v;
    // A five-digit hex colour is refused.
    QVERIFY(!v.setField(QStringLiteral("color3"), QStringLiteral("#12345")));
    // "keyWord10" is refused, although the colour fields reach index 11.
    QVERIFY(!v.setField(QStringLiteral("keyWord10"), QStringLiteral("x")));
    v.keywords[4] = QStringLiteral("k");
    v.distinguish[4] = true;
    v.searchHighlight = false;
    v.colours[2] = 1;
    // clearKeywords empties every keyword and its case flag but keeps the searchHighlight box.
    v.clearKeywords();
    QVERIFY(v.keywords[4].isEmpty());
    QVERIFY(!v.distinguish[4]);
    QVERIFY(!v.searchHighlight); // the two check boxes at the bottom stay
    // resetColours restores the default colour list, which is checked at two indices.
    v.resetColours();
    QCOMPARE(v.colours[2], 6806197);
    QCOMPARE(v.colours[11], 15132390);
}

void TestLineNumbers::swatchPreviews_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preview");
    // Empty or blank-only text shows the word "sample".
    QTest::newRow("empty") << ""
                           << "sample";
    QTest::newRow("blanks only") << " \t "
                                 << "sample";
    // Leading blanks are skipped and the rest is cut at six cells.
    QTest::newRow("six cells") << "  abcdefgh "
                               << "abcdef";
    QTest::newRow("wide characters count two") << "あいうえ"
                                               << "あいう";
    // "あ" would take cells 6 and 7, so it is dropped, leaving five cells.
    QTest::newRow("a wide one that no longer fits") << "abcdeあ"
                                                    << "abcde";
    QTest::newRow("tab inside becomes a space") << "a\tb"
                                                << "a b";
    // Each "𠮷" is a surrogate pair taking two cells. Three fill the six cells, and no pair is
    // split.
    QTest::newRow("surrogate pair whole") << QStringLiteral("𠮷𠮷𠮷𠮷") << QStringLiteral("𠮷𠮷𠮷");
}

void TestLineNumbers::swatchPreviews()
{
    QFETCH(QString, text);
    QFETCH(QString, preview);
    FixedPitchMeasurer m;
    QCOMPARE(swatchPreview(text, 8, [&m](QStringView s) { return m.width(s); }), preview);
}

QTEST_GUILESS_MAIN(TestLineNumbers)
#include "tst_linenumbers.moc"
