// Text committed by an input method reaches the note as typing does: one undo step with the
// typing around it, placeholder glyphs kept as characters, the capacity kept.
#include "core/clipboard.h"
#include "core/editsurface.h"
#include "core/settingsstore.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QInputMethodEvent>
#include <QtTest>

using namespace vorlane;

class TestInputMethod : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void commitIsTyping_data();
    void commitIsTyping();
    void preeditWaitsAndCapacityHolds();
};

void TestInputMethod::commitIsTyping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typedFirst"); // key clicks before the commit
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("afterUndo");

    // Typed keys and the commit undo together: "ab" typed at 1, then the commit, gives "xab漢字y",
    // and one undo goes straight back to "xy".
    QTest::newRow("merges with the typing before it")
        << QStringLiteral("xy") << 1 << 1 << QStringLiteral("ab") << QStringLiteral("漢字")
        << QStringLiteral("xab漢字y") << QStringLiteral("xy");
    // Units 1 to 3 ("bc") are selected, so the commit takes their place.
    QTest::newRow("replaces the selection")
        << QStringLiteral("abcd") << 1 << 3 << QString() << QStringLiteral("日本")
        << QStringLiteral("a日本d") << QStringLiteral("abcd");
    // The commit is U+240D, the glyph, put right after the lone CR at 2; it stays that character
    // and is not turned into a line break.
    QTest::newRow("glyph after a lone CR stays a glyph")
        << QStringLiteral("x\ry") << 2 << 2 << QString() << QStringLiteral("\u240D")
        << QStringLiteral("x\r\u240Dy") << QStringLiteral("x\ry");
    QTest::newRow("kana after a lone LF")
        << QStringLiteral("x\ny") << 2 << 2 << QString() << QStringLiteral("かな")
        << QStringLiteral("x\nかなy") << QStringLiteral("x\ny");
    // The kanji is two UTF-16 units, committed at 3, the start of the line after CRLF.
    QTest::newRow("supplementary kanji at a line start")
        << QStringLiteral("a\r\nb") << 3 << 3 << QString() << QString::fromUcs4(U"𠮷")
        << QString::fromUcs4(U"a\r\n𠮷b") << QStringLiteral("a\r\nb");
}

void TestInputMethod::commitIsTyping()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, typedFirst);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    QFETCH(QString, afterUndo);

    // An in-memory settings store and clipboard keep the run away from real settings; the window
    // must be exposed before events are sent to its editor.
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    GridEdit *edit = frame.edit();
    edit->setFocus();
    GridSurface &s = frame.surface();
    // The note is loaded before the selection is set, so anchor and caret index into `text`;
    // anchor may exceed caret.
    s.load(text);
    s.setSelection(anchor, caret);
    QTest::keyClicks(edit, typedFirst);

    // The usual course: the reading is composed in the pre-edit text, then committed.
    QInputMethodEvent compose(QStringLiteral("よみ"), {});
    QCoreApplication::sendEvent(edit, &compose);
    // The pre-edit already removes the selection but puts none of its reading into the note: for
    // the second row this gives "a" + "" + "d" = "ad".
    QCOMPARE(s.text(),
             text.left(std::min(anchor, caret)) + typedFirst + text.mid(std::max(anchor, caret)));
    QInputMethodEvent done;
    done.setCommitString(commit);
    QCoreApplication::sendEvent(edit, &done);

    QCOMPARE(s.text(), expected);
    // The caret lands before the text that followed the replaced range: row one gives 7 - (2 - 1)
    // = 6, just after "字"; row five gives 6 - (4 - 3) = 5, past both surrogate units.
    const int end = int(expected.size()) - int(text.size() - std::max(anchor, caret));
    QCOMPARE(s.selection().caret(), end);
    QVERIFY(s.undo());
    QCOMPARE(s.text(), afterUndo);
    QVERIFY(s.undo()); // undoing again re-applies the whole step
    QCOMPARE(s.text(), expected);
}

void TestInputMethod::preeditWaitsAndCapacityHolds()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    GridSurface &s = frame.surface();

    // A note one unit short of the capacity takes a one-unit commit and refuses a longer one.
    s.load(QString(kCapacity - 2, u'a'));
    // Clearing the history after the load lets the canUndo checks below see only what the pre-edit
    // and the commits record.
    s.forgetUndo();
    s.setSelection(0, 0);
    QInputMethodEvent compose(QStringLiteral("かんじ"), {});
    QCoreApplication::sendEvent(frame.edit(), &compose);
    // Composing alone changes neither the length nor the history.
    QCOMPARE(s.length(), kCapacity - 2);
    QVERIFY(!s.canUndo());

    QInputMethodEvent tooLong;
    tooLong.setCommitString(QStringLiteral("漢字か"));
    // A three-unit commit would pass kCapacity by one; it is dropped whole, with no partial
    // insertion and no undo step.
    QCoreApplication::sendEvent(frame.edit(), &tooLong);
    QCOMPARE(s.length(), kCapacity - 2);
    QVERIFY(!s.canUndo());

    QInputMethodEvent fits;
    fits.setCommitString(QStringLiteral("漢字"));
    QCoreApplication::sendEvent(frame.edit(), &fits);
    QCOMPARE(s.length(), kCapacity);
    // The caret is at 0, so the two units go in front of the run of 'a's and the length reaches
    // exactly kCapacity.
    QVERIFY(s.text().startsWith(QStringLiteral("漢字a")));
}

QTEST_MAIN(TestInputMethod)
#include "tst_inputmethod.moc"
