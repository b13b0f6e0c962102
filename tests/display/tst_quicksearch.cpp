/*
 * Tests the quick search commands and the find input box through a ViewFixture. Each case sets the
 * option ints, rebuilds, loads text with a selection, then runs onQuickFindNext or
 * onQuickFindPrev. It checks the resulting selection, the status message code, the message timer,
 * and the lastSearch and searchSlotText left in DisplayState. The remaining tests cover the
 * CSearchDlg prompt, how long the status message stays, and how the case and separated toggles are
 * stored and rechecked.
 */
#include "display/displaystate.h"
#include "display/quicksearch.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

class TestQuickSearch : public QObject
{
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void inputBox();
    void standingMessageEndsAtTheNextSearch();
    void optionTogglesWriteAndRecheck();
};

void TestQuickSearch::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("last"); // last search string before
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("options"); // d: distinguish, s: separate, 1: one character
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastAfter");

    const QString abc3 = QStringLiteral("abc abc abc");
    // With a selection, its text becomes the search string and the search starts after it.
    QTest::newRow("next after the selection") << abc3 << 0 << 3 << ""
                                              << ""
                                              << "" << false << 4 << 7 << 0 << "abc";
    // Forward from the last occurrence wraps to the top and reports status 3. Wrapping backward
    // reports 4.
    QTest::newRow("forward wraps to the top") << abc3 << 8 << 11 << ""
                                              << ""
                                              << "" << false << 0 << 3 << 3 << "abc";
    QTest::newRow("previous before the selection") << abc3 << 8 << 11 << ""
                                                   << ""
                                                   << "" << true << 4 << 7 << 0 << "abc";
    QTest::newRow("backward wraps to the end") << abc3 << 0 << 3 << ""
                                               << ""
                                               << "" << true << 8 << 11 << 4 << "abc";
    // With no selection, the last search string is used from the caret.
    QTest::newRow("backward from the caret at the end") << "abc abc" << 7 << 7 << "abc"
                                                        << ""
                                                        << "" << true << 4 << 7 << 0 << "abc";
    // The only occurrence starts at the caret. Status 2 is reported and the empty selection stays
    // in place rather than selecting it.
    QTest::newRow("caret at the only occurrence: left as it is")
        << "xx abc" << 3 << 3 << "abc"
        << ""
        << "" << false << 3 << 3 << 2 << "abc";
    QTest::newRow("the only occurrence selected, backward") << "xx abc" << 3 << 6 << ""
                                                            << ""
                                                            << "" << true << 3 << 6 << 2 << "abc";
    // Status 1 for not found, and the selection and last search stay as they were.
    QTest::newRow("not found") << "hello" << 1 << 1 << "zz"
                               << ""
                               << "" << false << 1 << 1 << 1 << "zz";
    // Selecting "ab\r\n" searches "ab" without the break, finding 4-6.
    QTest::newRow("selection's line break dropped") << "ab\r\nab\r\n"
                                                    << 0 << 4 << ""
                                                    << ""
                                                    << "" << false << 4 << 6 << 0 << "ab";
    // A selection spanning two lines gives no search string: nothing moves, no status is set and
    // lastSearch stays empty.
    QTest::newRow("selection of two lines: nothing happens") << "ab\r\ncd ab\r\ncd" << 0 << 6 << ""
                                                             << ""
                                                             << "" << false << 0 << 6 << 0 << "";
    // With no selection and no last search, the clipboard text is used.
    QTest::newRow("clipboard when nothing else") << "xyab ab" << 0 << 0 << ""
                                                 << "ab"
                                                 << "" << false << 2 << 4 << 0 << "ab";
    // A clipboard equal to the whole note is skipped, so nothing is searched.
    QTest::newRow("clipboard equal to the note is not used") << "abab" << 0 << 0 << ""
                                                             << "abab"
                                                             << "" << false << 0 << 0 << 0 << "";
    // A one-unit text is too short to search, and lastSearch keeps "a".
    QTest::newRow("text shorter than two units") << "a" << 0 << 0 << "a"
                                                 << ""
                                                 << "" << false << 0 << 0 << 0 << "a";
    QTest::newRow("case ignored") << "x ABC abc" << 0 << 0 << "abc"
                                  << ""
                                  << "" << false << 2 << 5 << 0 << "abc";
    QTest::newRow("case distinguished") << "x ABC abc" << 0 << 0 << "abc"
                                        << ""
                                        << "d" << false << 6 << 9 << 0 << "abc";
    QTest::newRow("inside a word found") << "xabc abc" << 0 << 0 << "abc"
                                         << ""
                                         << "" << false << 1 << 4 << 0 << "abc";
    QTest::newRow("separated words skip a longer word") << "xabc abc" << 0 << 0 << "abc"
                                                        << ""
                                                        << "s" << false << 5 << 8 << 0 << "abc";
    // In one-character mode the 'e' carrying U+0301 at 1-3 counts, so the forward search wraps to
    // it with status 3.
    QTest::newRow("one character: the letter with its mark")
        << QStringLiteral("ae\u0301 e") << 4 << 5 << ""
        << ""
        << "1" << false << 1 << 3 << 3 << "e";
    // Without the mode that marked 'e' is refused, so the selected 'e' at 4-5 is the only
    // occurrence: status 2.
    QTest::newRow("without one character mode a marked letter is passed")
        << QStringLiteral("ae\u0301 e") << 4 << 5 << ""
        << ""
        << "" << false << 4 << 5 << 2 << "e";
    // The selected "e" with its mark is kept as lastSearch, but the bare 'e' at 3-4 is what gets
    // found.
    QTest::newRow("one character: selected letter and mark search the letter")
        << QStringLiteral("e\u0301xe") << 0 << 2 << ""
        << ""
        << "1" << false << 3 << 4 << 0 << QStringLiteral("e\u0301");
    QTest::newRow("one character backward takes the mark")
        << QStringLiteral("e\u0301 e") << 3 << 4 << ""
        << ""
        << "1" << true << 0 << 2 << 0 << "e";
    // Each "𠮷" takes two units. Backward from 6-8, the search lands on the pair at 3-5 and never
    // splits a pair.
    QTest::newRow("backward over surrogate pairs")
        << QStringLiteral("𠮷a𠮷b𠮷") << 6 << 8 << ""
        << ""
        << "" << true << 3 << 5 << 0 << QStringLiteral("𠮷");
}

void TestQuickSearch::search()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, last);
    QFETCH(QString, clipboard);
    QFETCH(QString, options);
    QFETCH(bool, backward);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(int, status);
    QFETCH(QString, lastAfter);

    ViewFixture f;
    // The options go into the store before the rebuild, so the new view reads them.
    f.setInt(QStringLiteral("distinguish"), options.contains(u'd'));
    f.setInt(QStringLiteral("separate"), options.contains(u's'));
    f.setInt(QStringLiteral("oneCharacterKeyWord"), options.contains(u'1'));
    f.rebuild();
    f.load(text, anchor, caret);
    f.clipboard.setText(clipboard);
    DisplayState &d = displayState(*f.view);
    d.lastSearch = last;

    if (backward)
        onQuickFindPrev(*f.view);
    else
        onQuickFindNext(*f.view);
    QCOMPARE(f.selection().start, selStart);
    QCOMPARE(f.selection().end, selEnd);
    QCOMPARE(f.view->statusMessageCode(), status);
    // Timer 1 runs for 3000 ms only while a status message shows. value() gives 0 when the timer
    // is absent.
    QCOMPARE(f.timers.running.value(1), status ? 3000 : 0);
    QCOMPARE(d.lastSearch, lastAfter);
    // The search string is highlighted (searchHighlight is on by default).
    if (lastAfter != last)
        QCOMPARE(d.searchSlotText, lastAfter);
    // No search case changes the text.
    QCOMPARE(f.text(), text);
}

void TestQuickSearch::inputBox()
{
    ViewFixture f;
    f.load(QStringLiteral("one two one two"));
    DisplayState &d = displayState(*f.view);
    d.lastSearch = QStringLiteral("one");

    f.dialogs.answer({{QStringLiteral("text"), QStringLiteral("two")}});
    onFindNextInput(*f.view);
    // The prompt shown is recorded by its dialog name.
    QCOMPARE(f.dialogs.shown, QStringList{QStringLiteral("CSearchDlg")});
    QCOMPARE(f.selection().start, 4);
    QCOMPARE(d.lastSearch, QStringLiteral("two"));
    QVERIFY(d.textHasMatch);

    f.dialogs.answer({{QStringLiteral("text"), QStringLiteral("two")}});
    // Backward from 4, the search wraps to the last "two" at 12 and reports kSearchWrappedEnd.
    onFindPrevInput(*f.view);
    QCOMPARE(f.selection().start, 12); // wrapped to the end
    QCOMPARE(f.view->statusMessageCode(), int(kSearchWrappedEnd));

    f.dialogs.cancelNext();
    onFindNextInput(*f.view);
    // Cancelling the box keeps the previous search string.
    QCOMPARE(d.lastSearch, QStringLiteral("two"));

    // An empty answer forgets the search string and its highlight.
    f.dialogs.answer({{QStringLiteral("text"), QString()}});
    onFindNextInput(*f.view);
    QVERIFY(d.lastSearch.isEmpty());
    QVERIFY(d.searchSlotText.isEmpty());
    QVERIFY(!f.view->settings().highlightArmed);
    QCOMPARE(f.selection().start, 12);

    // With searchHighlight off the search slot stays empty.
    f.setInt(QStringLiteral("searchHighlight"), 0);
    // The rebuild makes the view read the changed searchHighlight value.
    f.rebuild();
    f.dialogs.answer({{QStringLiteral("text"), QStringLiteral("one")}});
    onFindNextInput(*f.view);
    QCOMPARE(displayState(*f.view).lastSearch, QStringLiteral("one"));
    QVERIFY(displayState(*f.view).searchSlotText.isEmpty());
    QVERIFY(!f.view->settings().highlightArmed);
}

void TestQuickSearch::standingMessageEndsAtTheNextSearch()
{
    ViewFixture f;
    f.load(QStringLiteral("abc"), 0, 0);
    displayState(*f.view).lastSearch = QStringLiteral("zz");
    onQuickFindNext(*f.view);
    QCOMPARE(f.view->statusMessageCode(), int(kSearchNotFound));
    displayState(*f.view).lastSearch = QStringLiteral("b");
    // The next successful search clears the "not found" code and stops timer 1.
    onQuickFindNext(*f.view);
    QCOMPARE(f.view->statusMessageCode(), 0);
    QVERIFY(!f.timers.running.contains(1));
    QCOMPARE(f.selection().start, 1);
    QVERIFY(f.timers.running.contains(2)); // the selection watch runs after a search
}

void TestQuickSearch::optionTogglesWriteAndRecheck()
{
    ViewFixture f;
    f.load(QStringLiteral("Abc"), 0, 0);
    DisplayState &d = displayState(*f.view);
    // "abc" matches "Abc" while case is ignored.
    d.searchSlotText = QStringLiteral("abc");
    optionRefresh(*f.view);
    QVERIFY(d.textHasMatch);

    // Turning case matching on writes 1 to the store, and the match is lost. Turning it off again
    // brings the match back.
    onFindMatchCase(*f.view);
    QVERIFY(f.view->settings().distinguish);
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("distinguish"), 0), 1);
    QVERIFY(!d.textHasMatch);
    onFindMatchCase(*f.view);
    QVERIFY(d.textHasMatch);

    onFindSeparated(*f.view);
    QCOMPARE(f.store.readInt(kOptions, QStringLiteral("separate"), 0), 1);
    QVERIFY(f.view->settings().separate);
}

QTEST_GUILESS_MAIN(TestQuickSearch)
#include "tst_quicksearch.moc"
