/*
 * Exercises MemoryEditSurface, an in-memory text buffer with a selection, a single toggling undo
 * step, a length cap of kCapacity, CR LF line indexing and a change callback. Each slot builds its
 * own surface from a string, places the selection with setSelection, edits through
 * replaceSelection or typeText, and then checks the text, selection, undo state or line figures.
 */
#include "core/memoryeditsurface.h"

#include <QtTest>

using namespace vorlane;

class TestMemoryEditSurface : public QObject
{
    Q_OBJECT
private slots:
    void replaceIsOneStepAndUndoToggles();
    void typingMergesIntoOneStep();
    void capacityRefusesWholeInsertion();
    void selectionKeepsCaretSide();
    void linesEndAtCrLfOnly();
    void changeHandlerSeesEveryChange();
};

void TestMemoryEditSurface::replaceIsOneStepAndUndoToggles()
{
    MemoryEditSurface s(QStringLiteral("hello world"));
    QVERIFY(!s.canUndo());
    s.setSelection(6, 11);
    QVERIFY(s.replaceSelection(QStringLiteral("there")));
    QCOMPARE(s.text(), QStringLiteral("hello there"));
    // Replacing [6, 11) with five characters collapses the caret to the end of the inserted text:
    // 6 + 5 = 11.
    QCOMPARE(s.selection().start, 11);
    QVERIFY(s.selection().isEmpty());

    // Undo toggles rather than pops. After the first call the text is restored and canUndo stays
    // true, so the next call swaps the edit back in.
    QVERIFY(s.undo());
    QCOMPARE(s.text(), QStringLiteral("hello world"));
    QVERIFY(s.canUndo());
    QVERIFY(s.undo()); // undoing again re-applies the step
    QCOMPARE(s.text(), QStringLiteral("hello there"));

    // forgetUndo drops the step and leaves the text as it is. After it, undo returns false and
    // changes nothing.
    s.forgetUndo();
    QVERIFY(!s.canUndo());
    QVERIFY(!s.undo());
    QCOMPARE(s.text(), QStringLiteral("hello there"));
}

void TestMemoryEditSurface::typingMergesIntoOneStep()
{
    MemoryEditSurface s(QStringLiteral("ab"));
    s.setSelection(2, 2);
    s.typeText(QStringLiteral("c"));
    s.typeText(QStringLiteral("d"));
    // A non-ASCII character typed straight after the ASCII ones joins the same step, so one undo
    // removes all three insertions.
    s.typeText(QStringLiteral("あ"));
    QCOMPARE(s.text(), QStringLiteral("abcdあ"));
    QVERIFY(s.undo());
    QCOMPARE(s.text(), QStringLiteral("ab"));

    // Moving the caret starts a new step.
    MemoryEditSurface t(QStringLiteral("xy"));
    t.setSelection(2, 2);
    t.typeText(QStringLiteral("1"));
    // Moving the caret between the two typeText calls closes the first step, so the undo removes
    // only "2".
    t.setSelection(0, 0);
    t.typeText(QStringLiteral("2"));
    QVERIFY(t.undo());
    QCOMPARE(t.text(), QStringLiteral("xy1"));
}

void TestMemoryEditSurface::capacityRefusesWholeInsertion()
{
    // The text starts two short of the cap. Three more characters would pass it, so the whole
    // insertion is refused rather than cut short, and no undo step is recorded.
    MemoryEditSurface s(QString(kCapacity - 2, u'a'));
    s.setSelection(0, 0);
    QVERIFY(!s.replaceSelection(QStringLiteral("xyz")));
    QCOMPARE(s.length(), kCapacity - 2);
    QVERIFY(!s.canUndo());
    QVERIFY(s.replaceSelection(QStringLiteral("xy")));
    QCOMPARE(s.length(), kCapacity);
    // At exactly kCapacity, even a single typed character is refused.
    QVERIFY(!s.typeText(QStringLiteral("z")));
    QCOMPARE(s.length(), kCapacity);
    // Replacing a selection only needs room for the difference.
    s.setSelection(0, 2);
    // Two selected characters replaced by two new ones keep the length at kCapacity, so the edit
    // is allowed.
    QVERIFY(s.replaceSelection(QStringLiteral("12")));

    MemoryEditSurface big;
    // load refuses an over-long text as a whole and leaves the surface empty.
    QVERIFY(!big.load(QString(kCapacity + 1, u'b')));
    QCOMPARE(big.length(), 0);
}

void TestMemoryEditSurface::selectionKeepsCaretSide()
{
    MemoryEditSurface s(QStringLiteral("abcdef"));
    // A backwards pair is stored as start 1 and end 4. caretAtStart records that the caret sits at
    // the lower end.
    s.setSelection(4, 1);
    QCOMPARE(s.selection().start, 1);
    QCOMPARE(s.selection().end, 4);
    QVERIFY(s.selection().caretAtStart);
    // An end of -1 stands for the end of the text, here 6.
    s.setSelection(0, -1);
    QCOMPARE(s.selection().end, 6);
    QVERIFY(!s.selection().caretAtStart);
    s.setSelection(2, 99); // clamped to the text
    QCOMPARE(s.selection().end, 6);
}

void TestMemoryEditSurface::linesEndAtCrLfOnly()
{
    MemoryEditSurface s(QStringLiteral("ab\r\ncd\re\nf\r\n"));
    QCOMPARE(s.lineCount(), 3);
    QCOMPARE(s.lineStart(1), 4);
    QCOMPARE(s.lineLength(1), 6); // "cd\re\nf": lone CR and LF are characters
    QCOMPARE(s.lineStart(2), 12);
    QCOMPARE(s.lineLength(2), 0);
    QCOMPARE(s.lineFromOffset(3), 0);
    QCOMPARE(s.lineFromOffset(4), 1);
    QCOMPARE(s.lineFromOffset(12), 2);
}

void TestMemoryEditSurface::changeHandlerSeesEveryChange()
{
    MemoryEditSurface s(QStringLiteral("a"));
    int changes = 0;
    s.setChangeHandler([&] { ++changes; });
    s.setSelection(0, 1);
    // replaceSelection, typeText, undo and load each fire the handler once, and the setSelection
    // calls add nothing to the count.
    s.replaceSelection(QStringLiteral("b"));
    s.typeText(QStringLiteral("c"));
    s.undo();
    s.load(QStringLiteral("d"));
    QCOMPARE(changes, 4);
    s.setSelection(0, 0);
    // The text is "d" here, so inserting kCapacity characters would reach kCapacity + 1 and is
    // refused.
    QVERIFY(!s.replaceSelection(QString(kCapacity, u'x')));
    QCOMPARE(changes, 4); // a refused change is no change
}

QTEST_GUILESS_MAIN(TestMemoryEditSurface)
#include "tst_memoryeditsurface.moc"
