/*
 * Checks the clipboard commands through ViewFixture and its fake clipboard. Pastes are checked for
 * line-break handling, for file lists, for whole-text replacement and for marking lone CR and LF.
 * Pasting with a move down the column, pasting to the right of the guide, appending copies,
 * cutting all and swapping with the copied range are covered too. Most checks also look at the
 * caret afterwards and at undo. One table checks that each paste whose result is too large leaves
 * the text unchanged and shows one message.
 */
#include "commands/clipboardcommands.h"
#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

class TestClipboardCommands : public QObject
{
    Q_OBJECT
private slots:
    void pasteNormalisesLineBreaks_data();
    void pasteNormalisesLineBreaks();
    void pasteFileListGoesAboveCaretLine();
    void pasteAllReplacesEverything();
    void pasteMarkingCrLf_data();
    void pasteMarkingCrLf();
    void pasteAndMoveDownWalksTheColumn();
    void pasteAndMoveDownStopsAtShortLineEnd();
    void pasteRightOfGuide_data();
    void pasteRightOfGuide();
    void appendCopyAndCopyAll();
    void cutAllIsOneUndoStep();
    void swapWithCopied_data();
    void swapWithCopied();
    void swapDisabledAfterTyping();
    void undoCollapsesSelection();
    void pastePastCapacityTellsSo_data();
    void pastePastCapacityTellsSo();
};

// clang-format off
void TestClipboardCommands::pasteNormalisesLineBreaks_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("bare LF becomes CR LF") << "a\nb\n" << "a\r\nb\r\n";
    QTest::newRow("CR LF only stays") << "a\r\nb" << "a\r\nb";
    QTest::newRow("mixed: lone CR, CR LF, LF") << "a\rb\r\nc\nd" << "a\r\nb\r\nc\r\nd";
}
// clang-format on

void TestClipboardCommands::pasteNormalisesLineBreaks()
{
    QFETCH(QString, clip);
    QFETCH(QString, inserted);
    ViewFixture f;
    // The caret sits between the brackets, so the pasted text lands inside them.
    f.load(QStringLiteral("[]"), 1, 1);
    f.clipboard.setText(clip);
    QVERIFY(f.run(ID_EDIT_PASTE));
    QCOMPARE(f.text(), u'[' + inserted + u']');
    // After a paste the caret stands right after the inserted units.
    QCOMPARE(f.selection().start, 1 + inserted.size());
    f.run(ID_EDIT_UNDO);
    QCOMPARE(f.text(), QStringLiteral("[]"));
}

void TestClipboardCommands::pasteFileListGoesAboveCaretLine()
{
    ViewFixture f;
    // Each file goes on its own line followed by CR LF.
    f.window.fileInfo = [](const QStringList &files) {
        return files.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    };
    // The caret at 7 is inside "two", which starts at 5. The list is inserted at 5, above that
    // line, not at the caret.
    f.load(QStringLiteral("one\r\ntwo"), 7, 7);
    f.clipboard.setFileList({QStringLiteral("/a.txt"), QStringLiteral("/b.txt")});
    QVERIFY(f.run(ID_EDIT_PASTE));
    QCOMPARE(f.text(), QStringLiteral("one\r\n/a.txt\r\n/b.txt\r\ntwo"));
    // Without file information lines a file list pastes nothing.
    f.window.fileInfo = {};
    f.run(ID_EDIT_PASTE);
    QCOMPARE(f.text(), QStringLiteral("one\r\n/a.txt\r\n/b.txt\r\ntwo"));
}

void TestClipboardCommands::pasteAllReplacesEverything()
{
    ViewFixture f;
    f.load(QStringLiteral("old text"), 3, 3);
    f.clipboard.setText(QStringLiteral("new\nlines"));
    // The clipboard's bare LF becomes CR LF; the caret goes to 0 with nothing selected.
    QVERIFY(f.run(ID_PASTE_ALL));
    QCOMPARE(f.text(), QStringLiteral("new\r\nlines"));
    QCOMPARE(f.selection().start, 0);
    QVERIFY(f.selection().isEmpty());
    f.run(ID_EDIT_UNDO);
    QCOMPARE(f.text(), QStringLiteral("old text"));
    // An empty clipboard changes nothing.
    f.clipboard.clear();
    f.run(ID_PASTE_ALL);
    QCOMPARE(f.text(), QStringLiteral("old text"));
}

// clang-format off
void TestClipboardCommands::pasteMarkingCrLf_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("lone CR and LF marked")
        << "a\rb\nc\r\nd" << QString::fromUtf8("a\u2182b\u2188c\r\nd");
    // With no lone CR or LF, nothing is marked and the BEL stays.
    QTest::newRow("all CR LF unchanged") << "a\r\nb\u0007" << "a\r\nb\u0007";
    // Once marking runs, BEL becomes CR LF and the lone LF is marked.
    QTest::newRow("BEL becomes CR LF once marking runs") << "a\u0007b\n" << "a\r\nb\u2188";
}
// clang-format on

void TestClipboardCommands::pasteMarkingCrLf()
{
    QFETCH(QString, clip);
    QFETCH(QString, inserted);
    ViewFixture f;
    f.clipboard.setText(clip);
    QVERIFY(f.run(ID_PASTE_MARKING_CR_LF));
    QCOMPARE(f.text(), inserted);
}

void TestClipboardCommands::pasteAndMoveDownWalksTheColumn()
{
    ViewFixture f;
    // The caret starts at column 4 of the first line; each paste moves it down to the same column.
    f.load(QStringLiteral("abcdef\r\nghijkl\r\nmnopqr\r\nstuvwx"), 4, 4);
    f.clipboard.setText(QStringLiteral("*"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.run(ID_PASTE_AND_MOVE_DOWN));
    QCOMPARE(f.text(), QStringLiteral("abcd*ef\r\nghij*kl\r\nmnop*qr\r\nstuvwx"));
    // Three lines of nine units each ("abcd*ef\r\n") put line four at 27, and column 4 is 27 + 4 =
    // 31.
    QCOMPARE(f.selection().start, 31); // line 4, column 4
    // Text holding CR LF is not pasted this way.
    f.clipboard.setText(QStringLiteral("x\r\ny"));
    f.run(ID_PASTE_AND_MOVE_DOWN);
    QCOMPARE(f.text(), QStringLiteral("abcd*ef\r\nghij*kl\r\nmnop*qr\r\nstuvwx"));
}

void TestClipboardCommands::pasteAndMoveDownStopsAtShortLineEnd()
{
    ViewFixture f;
    f.load(QStringLiteral("\t\u3042bcdef\r\nab\r\nlast"), 4, 4); // column 8 + 2 + 1 = 11
    f.clipboard.setText(QStringLiteral("#"));
    QVERIFY(f.run(ID_PASTE_AND_MOVE_DOWN));
    // Line one grew to 10 units with the "#", so "ab" spans 10..12. That line is too short for the
    // column, so the caret stops at its end.
    QCOMPARE(f.selection().start, 12); // end of "ab"
    f.load(QStringLiteral("only line"), 2, 2);
    f.run(ID_PASTE_AND_MOVE_DOWN);
    // On the last line there is no line to move to, so the caret stays at 3, after the "#" pasted
    // at 2.
    QCOMPARE(f.selection().start, 3); // the last line: caret stays after the pasted text
}

// clang-format off
void TestClipboardCommands::pasteRightOfGuide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expected");
    // The guide is at 4, so each clip line is put at column 4 with spaces before it. The third
    // clip line has no text line, so it becomes a new line of four spaces and "3".
    QTest::newRow("three clip lines on two text lines")
        << "ab\r\ncd" << "1\r\n2\r\n3" << "ab  1\r\ncd  2\r\n    3";
    // "abcdefg" is already past the guide, so "1" is appended with no space.
    QTest::newRow("line wider than the guide: no space")
        << "abcdefg\r\nx\r\n" << "1\r\n2\r\n" << "abcdefg1\r\nx   2\r\n";
    QTest::newRow("fewer clip lines than text lines keeps the rest")
        << "a\r\nb\r\nc" << "1" << "a   1\r\nb\r\nc";
    QTest::newRow("no final break stays without one") << "ab" << "1" << "ab  1";
}
// clang-format on

void TestClipboardCommands::pasteRightOfGuide()
{
    QFETCH(QString, text);
    QFETCH(QString, clip);
    QFETCH(QString, expected);
    ViewFixture f;
    f.setInt(QStringLiteral("showLine"), 1);
    f.setInt(QStringLiteral("posLine"), 4);
    // The view is rebuilt after the guide settings are written, so it starts with them.
    f.rebuild();
    f.load(text, 0, 0);
    f.clipboard.setText(clip);
    QVERIFY(f.run(ID_PASTE_RIGHT_OF_GUIDE));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().start, 0);
}

void TestClipboardCommands::appendCopyAndCopyAll()
{
    ViewFixture f;
    f.load(QStringLiteral("hello world"), 0, 5);
    // The clipboard is empty, so append copy puts the selection there alone.
    QVERIFY(f.run(ID_APPEND_COPY)); // empty clipboard: the selection alone
    QCOMPARE(f.clipboard.text(), QStringLiteral("hello"));
    f.surface.setSelection(5, 11);
    // The second append adds " world" to the clipboard's "hello".
    f.run(ID_APPEND_COPY);
    QCOMPARE(f.clipboard.text(), QStringLiteral("hello world"));
    f.surface.setSelection(2, 2);
    QVERIFY(!f.run(ID_APPEND_COPY)); // disabled without a selection
    f.clipboard.clear();
    QVERIFY(f.run(ID_COPY_ALL));
    QCOMPARE(f.clipboard.text(), QStringLiteral("hello world"));
    // Copy all leaves the caret where it was.
    QCOMPARE(f.selection().start, 2);
    QVERIFY(f.run(ID_CLEAR_CLIPBOARD));
    QVERIFY(!f.clipboard.hasText());
}

void TestClipboardCommands::cutAllIsOneUndoStep()
{
    ViewFixture f;
    f.load(QStringLiteral("a\r\nb"), 1, 1);
    QVERIFY(f.run(ID_CUT_ALL));
    QCOMPARE(f.text(), QString());
    QCOMPARE(f.clipboard.text(), QStringLiteral("a\r\nb"));
    QVERIFY(f.run(ID_EDIT_UNDO));
    QCOMPARE(f.text(), QStringLiteral("a\r\nb"));
}

void TestClipboardCommands::swapWithCopied_data()
{
    // a and b are the loaded selection, c and e the copied range, and caret the expected caret
    // afterwards, all on "one two three".
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("e");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    // Text "one two three".
    QTest::newRow("selection first") << 0 << 3 << 8 << 13 << "three two one" << 5;
    // Here the caret ends at 13, after "one" at its new place 10..13.
    QTest::newRow("selection second") << 8 << 13 << 0 << 3 << "three two one" << 13;
    // With only a caret at 7, "one" is moved there, giving " twoone three" with the caret after
    // it.
    QTest::newRow("empty selection moves the word to the caret")
        << 7 << 7 << 0 << 3 << " twoone three" << 7;
    QTest::newRow("overlapping ranges: nothing") << 2 << 5 << 0 << 3 << "one two three" << 5;
    // A caret at 3, the copied range's end, counts as touching the range, so nothing changes.
    QTest::newRow("caret at the copy's end: nothing") << 3 << 3 << 0 << 3 << "one two three" << 3;
}

void TestClipboardCommands::swapWithCopied()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, e);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    ViewFixture f;
    f.load(QStringLiteral("one two three"), a, b);
    // The copied range is set directly instead of by a double click.
    f.view->doubleClickCopy = {c, e};
    QVERIFY(f.run(ID_SWAP_WITH_COPIED));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().caret(), caret);
}

void TestClipboardCommands::swapDisabledAfterTyping()
{
    ViewFixture f;
    f.load(QStringLiteral("one two"), 7, 7);
    f.view->doubleClickCopy = {0, 3};
    QVERIFY(f.view->isEnabled(ID_SWAP_WITH_COPIED));
    // Typing ends the swap: the command is disabled afterwards.
    f.surface.typeText(QStringLiteral("!"));
    QVERIFY(!f.view->isEnabled(ID_SWAP_WITH_COPIED));
    QVERIFY(!f.run(ID_SWAP_WITH_COPIED));
}

void TestClipboardCommands::undoCollapsesSelection()
{
    ViewFixture f;
    // All three units are selected and then replaced by the paste.
    f.load(QStringLiteral("abc"), 0, 3);
    f.clipboard.setText(QStringLiteral("X"));
    f.run(ID_EDIT_PASTE);
    QVERIFY(f.run(ID_EDIT_UNDO));
    QCOMPARE(f.text(), QStringLiteral("abc"));
    // Undo gives the text back with the selection collapsed at its end, 3.
    QVERIFY(f.selection().isEmpty());
    QCOMPARE(f.selection().start, 3);
    QVERIFY(f.run(ID_EDIT_SELECT_ALL));
    QCOMPARE(f.selection().end, 3);
    QVERIFY(f.timers.running.contains(2));
}

// A paste whose result would not fit changes nothing and says why.
void TestClipboardCommands::pastePastCapacityTellsSo_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("paste") << int(ID_EDIT_PASTE);
    QTest::newRow("paste all") << int(ID_PASTE_ALL);
    QTest::newRow("paste marking CR LF") << int(ID_PASTE_MARKING_CR_LF);
    QTest::newRow("paste right of the guide") << int(ID_PASTE_RIGHT_OF_GUIDE);
}

void TestClipboardCommands::pastePastCapacityTellsSo()
{
    QFETCH(int, command);
    ViewFixture f;
    f.setInt(QStringLiteral("showLine"), 1);
    f.rebuild();
    const QString note(600000, u'n');
    f.load(note, 3, 5);
    // Paste all replaces the whole text, so its clip alone is 0xFFFFF + 1 = 1048576 units. The
    // others insert 1048576 − 590000 = 458576 units into a 600000-unit text with 2 units selected.
    f.clipboard.setText(QString(0xFFFFF + 1 - (command == ID_PASTE_ALL ? 0 : 590000), u'p'));
    // The command is reported as handled, yet the text is unchanged and exactly one message is
    // shown.
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), note);
    QCOMPARE(f.dialogs.messages,
             QStringList{QStringLiteral("結果が大きすぎるため、書き込めませんでした。")});
}

QTEST_GUILESS_MAIN(TestClipboardCommands)
#include "tst_clipboardcommands.moc"
