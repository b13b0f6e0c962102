/*
 * Tests keyword and search highlighting, from matching within a string up to the view's repaint
 * decisions. slotsOf turns short spec strings into HighlightSlots, and walk flattens
 * HighlightWalker matches into one "start-end:slot" string so a whole case can be compared at
 * once. Other tests check that WholeTextCheck's kept answer agrees with anySlotOccurs across
 * random edits, and that buildVisibleRows assembles the expected rows. The last tests drive a
 * ViewFixture to check when RefreshVisible repaints and how optionRefresh arms highlighting from
 * the slots.
 */
#include "display/displaystate.h"
#include "display/highlightmatch.h"
#include "display/visiblerows.h"
#include "display/wholetextcheck.h"
#include "support/viewfixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace vorlane;

namespace {

// Slots written as "text" or "text/cs" (c: case-sensitive, s: separated words); index 10 is the
// search slot.
HighlightSlots slotsOf(const QStringList &specs)
{
    HighlightSlots hs;
    // Specs past kHighlightSlots are dropped, and slots without a spec keep their default values.
    for (int i = 0; i < specs.size() && i < kHighlightSlots; ++i) {
        const QString spec = specs[i];
        // The last slash splits off the flags, so a text may itself hold slashes: "a/b/c" gives
        // the text "a/b" with the flags "c".
        const qsizetype slash = spec.lastIndexOf(u'/');
        hs[i].text = slash < 0 ? spec : spec.left(slash);
        // Without a slash both flags end up false. Letters other than 'c' and 's' are ignored.
        const QString flags = slash < 0 ? QString() : spec.mid(slash + 1);
        hs[i].matchCase = flags.contains(u'c');
        hs[i].separated = flags.contains(u's');
    }
    return hs;
}

// Every match of a text, as "start-end:slot" items.
QString walk(const HighlightSlots &hs, bool oneChar, const QString &text)
{
    HighlightWalker w(hs, oneChar, text);
    QStringList out;
    // Each search resumes at the previous match's end, so reported matches never overlap. The loop
    // stops at the first result that is not found.
    for (int p = 0;;) {
        const HighlightMatch m = w.next(p);
        if (!m.found())
            break;
        out << QStringLiteral("%1-%2:%3").arg(m.start).arg(m.end).arg(m.slot);
        p = m.end;
    }
    return out.join(u' ');
}

} // namespace

class TestHighlight : public QObject
{
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void wholeTextCheckFollowsEdits();
    void visibleRows_data();
    void visibleRows();
    void wrappedRows();
    void refreshRepaintsOnlyWhenAMatchIsOnScreen();
    void optionRefreshFollowsSlots();
};

void TestHighlight::matches_data()
{
    QTest::addColumn<QStringList>("specs");
    QTest::addColumn<bool>("oneChar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Eleven empty entries, so that only slot 3 and the search slot 10 hold text. The other slots
    // stay empty and take no part.
    QStringList searchAndKeyword(11);
    searchAndKeyword[3] = QStringLiteral("ab");
    searchAndKeyword[10] = QStringLiteral("abc");
    // At 1 both "ab" (slot 3) and "abc" (slot 10) start, and the search slot wins, giving 1-4. The
    // walk then resumes at 4, where "ab" gives 4-6.
    QTest::newRow("search slot wins an equal start") << searchAndKeyword << false << "xabcab"
                                                     << "1-4:10 4-6:3";
    // Slot 0 beats slot 1 at the same start even though slot 1's "abc" is longer, so only 0-2 is
    // reported.
    QTest::newRow("lower keyword wins an equal start") << QStringList{"ab", "abc"} << false << "abc"
                                                       << "0-2:0";
    QTest::newRow("matches never overlap") << QStringList{"aa"} << false << "aaa"
                                           << "0-2:0";
    // The earliest start wins over the lower slot: "ab" (slot 1) at 0, then from 2 the next "bc"
    // (slot 0) is at 3-5.
    QTest::newRow("a later keyword after an earlier match")
        << QStringList{"bc", "ab"} << false << "abcbc"
        << "0-2:1 3-5:0";
    QTest::newRow("case ignored unless asked") << QStringList{"AB", "cd/c"} << false << "ab CD cd"
                                               << "0-2:0 6-8:1";
    // In "xab ab ab_ (ab)", 1-3 is refused for the 'x' before it and 7-9 for the '_' after it.
    // Parentheses count as separators, so 12-14 is accepted.
    QTest::newRow("separated words only") << QStringList{"ab/s"} << false << "xab ab ab_ (ab)"
                                          << "4-6:0 12-14:0";
    // "-c" at 2-4 is accepted though the word character 'b' precedes it, because it starts exactly
    // where the previous match ended. "-c" at 6 after 'x' is refused.
    QTest::newRow("separated search right after a match inside a word")
        << QStringList{"ab", "-c/s"} << false << "ab-c x-c"
        << "0-2:0 2-4:1";
    // U+0301 at index 1 combines with the 'e' at 0, so that 'e' is refused outside one-character
    // mode. Only the bare 'e' at 3 matches.
    QTest::newRow("occurrence before a mark refused")
        << QStringList{"e"} << false << QStringLiteral("e\u0301 e") << "3-4:0";
    QTest::newRow("one-character keyword takes the mark")
        << QStringList{"e"} << true << QStringLiteral("e\u0301 e") << "0-2:0 3-4:0";
    // U+E0100 is outside the BMP and takes two UTF-16 units, so the first match spans 0-3.
    QTest::newRow("one-character keyword takes a supplementary selector")
        << QStringList{QStringLiteral("葛")} << true << QStringLiteral("葛\U000E0100葛")
        << "0-3:0 3-4:0";
    // A keyword holding the base plus a selector matches the bare base at 0-1 and the base with a
    // different selector (U+E0101) at 2-5.
    QTest::newRow("base with selector matches the base with or without one")
        << QStringList{QStringLiteral("葛\U000E0100")} << true << QStringLiteral("葛 葛\U000E0101")
        << "0-1:0 2-5:0";
    // The marked "ab" at 0 is refused even in one-character mode, because the keyword has two
    // characters. Only 4-6 remains.
    QTest::newRow("longer keyword keeps its exact form in one-character mode")
        << QStringList{"ab"} << true << QStringLiteral("ab\u0301 ab") << "4-6:0";
    QTest::newRow("empty slots take no part") << QStringList{"", "b"} << false << "abc"
                                              << "1-2:1";
}

void TestHighlight::matches()
{
    QFETCH(QStringList, specs);
    QFETCH(bool, oneChar);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(walk(slotsOf(specs), oneChar, text), expected);
}

// The kept answer after each edit must equal a fresh look at the whole text.
void TestHighlight::wholeTextCheckFollowsEdits()
{
    // A fixed seed makes the 400-step edit sequence the same on every run.
    QRandomGenerator rng(7);
    // The alphabet mixes case variants, separators, a combining mark and CR/LF, so edits keep
    // creating and breaking word and mark boundaries.
    const QString alphabet = QStringLiteral("abAB _-\u0301\r\nx");
    const QList<QStringList> slotSets = {
        {"ab"}, {"ab/s"}, {"Ab/c", "", "b-/s"}, {"a"}, {"xa", "bb/cs"}};
    for (const QStringList &spec : slotSets) {
        for (bool oneChar : {false, true}) {
            const HighlightSlots hs = slotsOf(spec);
            WholeTextCheck check;
            QString text;
            for (int step = 0; step < 400; ++step) {
                // The edit position lies in [0, size], so appending at the very end is included.
                const int pos = text.isEmpty() ? 0 : int(rng.bounded(text.size() + 1));
                // Removal is clipped at the text's end. With zero characters inserted, a step can
                // be a pure deletion or change nothing.
                const int removed = std::min(int(rng.bounded(3)), int(text.size()) - pos);
                QString inserted;
                for (int k = int(rng.bounded(4)); k > 0; --k)
                    inserted += alphabet[rng.bounded(alphabet.size())];
                text.replace(pos, removed, inserted);
                // Dropping the first ten units keeps the text short and adds a second edit at the
                // front that the check must also follow.
                if (text.size() > 40)
                    text.remove(0, 10);
                QCOMPARE(check.check(hs, oneChar, text), anySlotOccurs(hs, oneChar, text));
            }
        }
    }
    // Only the last character differs, so the common prefix is the 2000 shared 'a's.
    QCOMPARE(WholeTextCheck::commonPrefix(QString(2000, u'a') + u'b', QString(2000, u'a') + u'c'),
             2000);
    // The strings differ only in their first character. With the third argument equal to both
    // lengths (1501), the common suffix is the 1500 'a's.
    QCOMPARE(
        WholeTextCheck::commonSuffix(u'b' + QString(1500, u'a'), u'c' + QString(1500, u'a'), 1501),
        1500);
}

void TestHighlight::visibleRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<QString>("marks");

    const QString text = crlf(QStringLiteral("one\ntwo\nthree\nfour"));
    // Element 0 is "\r\n" even at the top of the note. After it come one row more than the
    // capacity: with capacity 2 these are "one", "two" and "three".
    QTest::newRow("top of the note")
        << text << 0 << 2 << QStringList{"\r\n", "one\r\n", "two\r\n", "three"} << 1 << "**";
    QTest::newRow("scrolled, room for more than is left")
        << text << 2 << 5 << QStringList{"\r\n", "three\r\n", "four", ""} << 3 << "**";
    // The surface takes "a\nb" as one line, so scrolling one line shows "c". Because LF characters
    // are counted, "c" is numbered 3.
    QTest::newRow("lone LF counts as a line for the numbers")
        << QStringLiteral("a\nb\r\nc") << 1 << 1 << QStringList{"\r\n", "c", ""} << 3 << "*";
    QTest::newRow("no line break before the first row")
        << QStringLiteral("ab") << 0 << 1 << QStringList{"\r\n", "ab", ""} << 1 << "*";
}

void TestHighlight::visibleRows()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, capacity);
    QFETCH(QStringList, rows);
    QFETCH(int, firstNumber);
    QFETCH(QString, marks);
    MemoryEditSurface surface(text);
    surface.scrollLines(first);
    LineFeedCounter counter;
    const VisibleRows v =
        buildVisibleRows(text, surfaceLines(surface, capacity), capacity, counter, 1);
    QCOMPARE(v.rows, rows);
    QCOMPARE(v.firstLineNumber, firstNumber);
    QCOMPARE(v.lineStartMarks, marks);
    QCOMPARE(v.rowCapacity, capacity);
}

// Rows that continue a wrapped line: the piece above the screen starts element 0 and no row
// but the one ending the line is marked as ending it.
void TestHighlight::wrappedRows()
{
    const QString text = QStringLiteral("abcdef\r\nghij\r\nk");
    LineFeedCounter counter;
    // The layout entries (2,2), (4,2) and (8,2) line up with the rows "cd", "ef" and "gh". "ab",
    // the piece above the screen, becomes element 0, and "ij" is the one row past the capacity of
    // 3.
    const VisibleRows v = buildVisibleRows(text, {{{2, 2}, {4, 2}, {8, 2}}, true}, 3, counter, 1);
    QCOMPARE(v.rows, (QStringList{"ab", "cd", "ef\r\n", "gh", "ij"}));
    QCOMPARE(v.lineStartMarks, QStringLiteral("__*"));
    QCOMPARE(v.firstLineNumber, 1);
}

void TestHighlight::refreshRepaintsOnlyWhenAMatchIsOnScreen()
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    // "needle" is the 101st line and has no line break after it.
    text += QStringLiteral("needle");
    ViewFixture f;
    f.setString(QStringLiteral("keyWord0"), QStringLiteral("needle"));
    f.rebuild();
    // Repaints caused by the rebuild are cleared, so the counts below cover only the refreshes.
    f.window.repaints = 0;
    const int &repaints = f.window.repaints;
    DisplayState &d = displayState(*f.view);
    // Ten visible rows put "needle" well off the screen after loading at the top.
    d.rowCapacity = 10;
    f.load(text);
    QVERIFY(d.textHasMatch);
    QVERIFY(!d.matchVisible);
    QCOMPARE(repaints, 0);

    // After scrolling 95 lines, the screen covers the line holding "needle", so the first refresh
    // repaints once.
    f.surface.scrollLines(95);
    f.view->RefreshVisible();
    QVERIFY(d.matchVisible);
    QCOMPARE(repaints, 1);
    f.surface.scrollLines(-50);
    f.view->RefreshVisible(); // the match left the screen: repaint once more
    QVERIFY(!d.matchVisible);
    QCOMPARE(repaints, 2);
    // A refresh with no change in match visibility does not repaint.
    f.view->RefreshVisible();
    QCOMPARE(repaints, 2);

    // Typing the last letter away leaves no match anywhere: nothing to paint.
    f.surface.setSelection(f.surface.length() - 1, f.surface.length());
    f.surface.replaceSelection(QString());
    QVERIFY(!d.textHasMatch);
    // After scrolling +95 then -50, the top line is index 45, which is shown as number 46.
    QCOMPARE(d.rows.firstLineNumber, 46);
}

void TestHighlight::optionRefreshFollowsSlots()
{
    ViewFixture f;
    f.load(QStringLiteral("alpha beta"));
    CVorlaneView &v = *f.view;
    DisplayState &d = displayState(v);
    // With no keyword or search text, highlighting starts disarmed.
    QVERIFY(!v.settings().highlightArmed);
    QVERIFY(!highlightsShown(v));

    d.searchSlotText = QStringLiteral("beta");
    optionRefresh(v);
    QVERIFY(v.settings().highlightArmed);
    QVERIFY(d.textHasMatch);
    QVERIFY(d.matchVisible);

    // With separated words on, "bet" inside "beta" no longer counts. Highlighting stays armed
    // because the slot still holds text.
    v.settings().separate = true;
    d.searchSlotText = QStringLiteral("bet");
    optionRefresh(v);
    QVERIFY(v.settings().highlightArmed);
    QVERIFY(!d.textHasMatch);

    d.searchSlotText.clear();
    optionRefresh(v);
    QVERIFY(!v.settings().highlightArmed);
}

QTEST_GUILESS_MAIN(TestHighlight)
#include "tst_highlight.moc"
