// The real window on the offscreen platform: keys, menus, start-up, closing, the status bar.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/menutree.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "desk/alarm.h"
#include "display/statustext.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/appicon.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {

// A window made from the fixture with the given clipboard text and settings. Each test builds its
// own, so settings and clipboard never carry over from one test to the next.
struct Window : WindowFixture
{
    explicit Window(const QString &clip = QString(), const QHash<QString, QVariant> &settings = {})
        : WindowFixture({.settings = settings, .clipboard = clip})
    {
        // The editor gets keyboard focus first, as it has after start-up, so the key clicks below
        // reach a focused editor the way a user's typing does.
        edit()->setFocus();
    }
    // One press and release of k with the given modifiers, sent to the editor widget.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(edit(), k, m); }
    // The counting pane's text after a forced refresh.
    QString indicator()
    {
        // Refreshing first makes the text follow the current text and selection, not what the pane
        // showed before the last change.
        frame->updateStatus();
        return frame->indicatorPane()->text();
    }
};

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every test. The widths the tests expect, such as 8 and 16 pixels, assume
    // these substitutions are in place.
    void initTestCase() { registerFontSubstitutions(); }
    void viewFontIsIpaGothic();
    void statusTextsAreReadableAtTheDefaultSize();
    void appIconIsDrawn();
    void keyRunsCommandAsOneUndoStep();
    void disabledCommandKeyDoesNothing();
    void keysWorkRightAfterTheFirstChange();
    void typedCharacterKeys();
    void tabIndentsLinesOnly();
    void startUpFromClipboardWithLoneLf();
    void exitNowSkipsSaveQuestion();
    void closeAsksAboutAlarmAndChanges();
    void statusBarTexts_data();
    void statusBarTexts();
    void statusMessageShowsUntilTimer();
    void menusAndContextMenuFromTheTable();
    void everyKeyIsUniqueAndParses();
    void doubleClickSelectsAndCopiesWord();
    void ctrlDoubleClickCutsWord();
    void unicodeMenuInsertsControlCharacters();
    void rightDoubleClickPastes_data();
    void rightDoubleClickPastes();
    void shrinkWindowNeverEnlarges();
    void frameToggles();
    void statusBarDialogSetsCounts();
    void toolDialogInsertKeyAndRightButton();
    void paintHooksFrameTheText();
};

// The view font gives 8 pixels for the reference width and 16 for the full-width hiragana あ, which
// is twice that. An unnamed document has the title 無題, with the [*] marker where Qt shows the
// modified flag.
void TestMainFrame::viewFontIsIpaGothic()
{
    Window w;
    // fontconfig names the face in the session's language when it can.
    const QStringList ipaGothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
    // The second argument prints the family actually found when the check fails.
    QVERIFY2(ipaGothic.contains(QFontInfo(w.edit()->font()).family()),
             qPrintable(QFontInfo(w.edit()->font()).family()));
    QCOMPARE(w.view().measurer().referenceWidth(), 8);
    QCOMPARE(w.view().measurer().width(QStringLiteral("\u3042")), 16);
    QCOMPARE(w.frame->windowTitle(), QStringLiteral("無題[*] - vorlane"));
}

void TestMainFrame::statusTextsAreReadableAtTheDefaultSize()
{
    Window w;
    QStatusBar *bar = w.frame->statusBar();
    QLabel *counts = w.frame->indicatorPane();
    const QFontMetrics m(bar->font());
    // The longest notice of the message pane: it gets the bar when it does not fit beside the
    // counts, which come back with the selection's texts afterwards.
    const QString notice =
        QStringLiteral("文字コードを判別できないため、UTF-16として読み込みました。");
    bar->showMessage(notice);
    // While the counts are shown, the message only has the bar up to the counts' left edge.
    // Otherwise it has the whole width. The 8 pixels below leave a margin.
    const int room = counts->isVisible() ? counts->geometry().left() : bar->width();
    QVERIFY2(m.horizontalAdvance(notice) + 8 < room,
             qPrintable(QStringLiteral("%1 in %2").arg(m.horizontalAdvance(notice)).arg(room)));
    bar->clearMessage();
    // Clearing the message must bring the counts pane back.
    QVERIFY(counts->isVisible());
    // The search and calculation messages of the counting pane.
    for (int code : {1, 2, 3, 4, 11, 12, 13, 14, 17, 18, 19}) {
        const QString text = statusMessageText(code);
        QVERIFY2(counts->fontMetrics().horizontalAdvance(text) <= counts->contentsRect().width(),
                 qPrintable(text));
    }
}

// Renders the icon at 32×32 and counts the pixels more than half opaque. More than 200 of the 1024
// pixels means a shape was drawn and the image is not empty or transparent.
void TestMainFrame::appIconIsDrawn()
{
    // The scalable icon of the desktop entry, drawn by Qt's SVG support.
    const QImage icon = appIcon().pixmap(32, 32).toImage();
    QVERIFY(!icon.isNull());
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            opaque += qAlpha(icon.pixel(x, y)) > 128;
    QVERIFY2(opaque > 200, qPrintable(QString::number(opaque)));
}

// Ctrl+D removes the leading blanks of each line: "  a" and "\t b" become "a" and "b". One Ctrl+Z
// brings both lines back, so the two-line change is a single undo step.
void TestMainFrame::keyRunsCommandAsOneUndoStep()
{
    Window w(QStringLiteral("  a\r\n\t b"));
    w.key(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.surface().text(), QStringLiteral("a\r\nb"));
    QVERIFY(w.frame->document().modified);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.surface().text(), QStringLiteral("  a\r\n\t b"));
    w.key(Qt::Key_Backspace, Qt::AltModifier); // undo again re-applies
    QCOMPARE(w.surface().text(), QStringLiteral("a\r\nb"));
}

void TestMainFrame::disabledCommandKeyDoesNothing()
{
    Window w;
    // The caret sits at offset 3, after "abc", with no selection.
    w.load(QStringLiteral("abc def"), 3, 3);
    // Ctrl+L (after the guide line) is off while the guide line is hidden; Ctrl+K would be the
    // widget's own "delete to the end of the line" if the key reached it.
    QVERIFY(!w.view().isEnabled(ID_DELETE_AFTER_GUIDE));
    w.key(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(w.surface().text(), QStringLiteral("abc def"));
    // Ctrl+K goes to its command, never to the widget's "delete to the end of the line".
    w.view().handlers().rebind(ID_DELETE_AFTER_LAST_TAB, [](CVorlaneView &) {});
    w.key(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(w.surface().text(), QStringLiteral("abc def"));
    // The window starts with an empty clipboard, so the empty result after Ctrl+C and Ctrl+X shows
    // that neither copied nor cut anything.
    w.key(Qt::Key_C, Qt::ControlModifier); // copy without a selection
    w.key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(w.surface().text(), QStringLiteral("abc def"));
    QCOMPARE(w.clipboard.text(), QString());
}

void TestMainFrame::keysWorkRightAfterTheFirstChange()
{
    Window w;
    QVERIFY(w.surface().text().isEmpty());
    // Popup 1 is the Edit menu. Raising aboutToShow on it and on each submenu computes their
    // enabled states once, while the text is still empty, as if the user had opened them.
    QMenu *edit = w.frame->popup(1);
    QMetaObject::invokeMethod(edit, "aboutToShow");
    for (QAction *a : edit->actions()) {
        if (a->menu())
            QMetaObject::invokeMethod(a->menu(), "aboutToShow");
    }
    QAction *deleteLeading = w.frame->action(ID_DELETE_LEADING_SPACES);
    QVERIFY(!deleteLeading->isEnabled());
    // Typing " x" gives a line with a leading blank.
    QTest::keyClicks(w.edit(), QStringLiteral(" x"));
    QVERIFY(deleteLeading->isEnabled());                      // at once, without opening the menu
    QVERIFY(!w.frame->action(ID_DECODE_U_PLUS)->isEnabled()); // not one of those keys
    // The key then runs the command at once and removes that blank.
    w.key(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.surface().text(), QStringLiteral("x"));
}

void TestMainFrame::typedCharacterKeys()
{
    Window w;
    QList<int> ran;
    for (int id : {int(ID_ENCODE_NCR), int(ID_CALCULATE_LINE), int(ID_DECODE_NCR)})
        w.view().handlers().rebind(id, [&ran, id](CVorlaneView &) { ran << id; });
    w.load(QStringLiteral("x "), 1, 2); // only a blank selected: ID_ENCODE_NCR is disabled
    w.key(Qt::Key_Escape);
    // Nothing ran while the command was disabled.
    QVERIFY(ran.isEmpty());
    // Selecting the "x" enables ID_ENCODE_NCR for the next Esc.
    w.surface().setSelection(0, 1);
    w.key(Qt::Key_Escape); // Esc types character 27
    QTest::keyClick(w.edit(), Qt::Key_BracketLeft, Qt::ControlModifier);
    QTest::keyClick(w.edit(), Qt::Key_Backslash, Qt::ControlModifier);
    QTest::keyClick(w.edit(), Qt::Key_BracketRight, Qt::ControlModifier);
    QCOMPARE(ran, QList<int>({ID_ENCODE_NCR, ID_ENCODE_NCR, ID_CALCULATE_LINE, ID_DECODE_NCR}));
    // The recording handlers leave the text alone, and no control character was typed into it.
    QCOMPARE(w.surface().text(), QStringLiteral("x "));
}

void TestMainFrame::tabIndentsLinesOnly()
{
    Window w;
    // Offsets 1 to 5 run from inside "ab" to inside "cd", so the selection spans both lines.
    w.load(QStringLiteral("ab\r\ncd"), 1, 5);
    // A selection over more than one line makes Tab indent each line rather than replace the text.
    w.key(Qt::Key_Tab);
    QCOMPARE(w.surface().text(), QStringLiteral("\tab\r\n\tcd"));
    // Shift+Tab takes one tab off each of the same lines.
    w.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.surface().text(), QStringLiteral("ab\r\ncd"));
    w.surface().setSelection(0, 1); // inside one line: the tab replaces the selection
    w.key(Qt::Key_Tab);
    QCOMPARE(w.surface().text(), QStringLiteral("\tb\r\ncd"));
}

void TestMainFrame::startUpFromClipboardWithLoneLf()
{
    // With endLineStart set, start-up takes the clipboard text as the document. Each lone LF
    // becomes CR LF.
    Window w(QStringLiteral("one\ntwo\nthree"), {{"endLineStart", 1}});
    QCOMPARE(w.surface().text(), QStringLiteral("one\r\ntwo\r\nthree"));
    QCOMPARE(w.edit()->rowCount(), 3);
    // 15 is the length of "one\r\ntwo\r\nthree" (3+2+3+2+5), so the caret starts at the end of the
    // text.
    QCOMPARE(w.surface().selection().start, 15);
    // The start-up load is not a change the user can undo, and it does not mark the document
    // modified.
    QVERIFY(!w.surface().canUndo());
    QVERIFY(!w.frame->document().modified);
    QVERIFY(!w.frame->action(ID_EDIT_UNDO)->isEnabled());
}

void TestMainFrame::exitNowSkipsSaveQuestion()
{
    Window w(QStringLiteral("text"));
    QTest::keyClicks(w.edit(), QStringLiteral("more"));
    QVERIFY(w.frame->document().modified);
    // The fixture answers the next question with Cancel.
    w.answer = DialogHost::Choice::Cancel;
    w.frame->close(); // the save question comes and Cancel keeps the window
    QCOMPARE(w.frame->dialogs().shownTexts, QStringList{"無題 への変更を保存しますか?"});
    QVERIFY(w.frame->isVisible());
    w.key(Qt::Key_Escape, Qt::ShiftModifier); // ID_EXIT_NOW
    QTRY_VERIFY(!w.frame->isVisible());
    // Still one text: Shift+Esc closed the window without asking about saving again.
    QCOMPARE(w.frame->dialogs().shownTexts.size(), 1);
}

void TestMainFrame::closeAsksAboutAlarmAndChanges()
{
    Window w(QStringLiteral("text"), {{"noConfirm", 1}});
    QTest::keyClicks(w.edit(), QStringLiteral("x"));
    // Arming the alarm state directly makes closing meet a pending alarm without running the alarm
    // itself.
    alarmState(w.view()).armed = true;
    // No to the alarm question stops the close.
    w.answer = DialogHost::Choice::No;
    w.frame->close();
    QVERIFY(w.frame->isVisible());
    QCOMPARE(w.frame->dialogs().shownTexts, QStringList{"アラーム待ち状態ですが、終了しますか？"});
    w.answer = DialogHost::Choice::Yes;
    QVERIFY(w.frame->dispatch(ID_APP_EXIT));
    QVERIFY(!w.frame->isVisible()); // noConfirm: no save question
    // Both texts are the alarm question, one for each close attempt.
    QCOMPARE(w.frame->dialogs().shownTexts.size(), 2);
}

// clang-format off
void TestMainFrame::statusBarTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("pane0");
    const QString sel = QStringLiteral(" \u3000\u3000\u3000選択範囲 文字数 ");
    const QString code = QStringLiteral("選択範囲 文字数 ");
    QTest::newRow("empty text") << "" << 0 << 0
                                << " \u3000\u3000\u3000\u3000\u3000\u3000\u3000 文字数 0 (0)"
                                << " 1 行，1 列";
    QTest::newRow("A and CR LF") << "A\r\nb" << 0 << 3 << code + "2 (1) (ｺｰﾄﾞ 41)" << " 2 行，1 列";
    QTest::newRow("hiragana a") << "x\u3042" << 1 << 2 << code + "1 (1) (ｺｰﾄﾞ 3042)"
                                << " 1 行，4 列";
    // Drawn from the colour emoji face, about 20 pixels wide: three columns.
    QTest::newRow("emoji") << "\U0001F600" << 0 << 2 << code + "2 (2) (ｺｰﾄﾞ 1F600)"
                           << " 1 行，4 列";
    // Drawn as the replacement glyph of the fallback face the tests' fonts give: two columns.
    QTest::newRow("lone surrogate") << QString(QChar(0xDC01)) + "x" << 0 << 1 << sel + "1 (1)"
                                    << " 1 行，3 列";
    // Offset 2 falls between the two halves of the emoji. The caret is put at 1, so the column is
    // 2, just after "a".
    QTest::newRow("caret inside a pair moves before it")
        << "a\U0001F600" << 2 << 2 << " \u3000\u3000\u3000\u3000\u3000\u3000\u3000 文字数 3 (2.5)"
        << " 1 行，2 列";
}
// clang-format on

void TestMainFrame::statusBarTexts()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, indicator);
    QFETCH(QString, pane0);
    Window w;
    // Loads the row's text and sets its selection from start to end.
    w.load(text, start, end);
    QCOMPARE(w.indicator(), indicator);
    QCOMPARE(w.frame->linePane()->text(), pane0);
}

void TestMainFrame::statusMessageShowsUntilTimer()
{
    Window w(QStringLiteral("abc"));
    // Message 2 goes to the counting pane, after nine ideographic spaces.
    w.view().showStatusMessage(2);
    QCOMPARE(w.indicator(), QString(9, QChar(0x3000)) + "【 他にはありません 】");
    // Code 7 has no text, and the existing comment holds.
    w.view().showStatusMessage(7); // no text: the pane keeps what it showed
    QCOMPARE(w.indicator(), QString(9, QChar(0x3000)) + "【 他にはありません 】");
    // Timer 1 ends the message. The pane goes back to the counts, here the 3 characters of "abc".
    w.view().onTimer(1);
    QVERIFY(w.indicator().contains(QStringLiteral("文字数 3")));
}

void TestMainFrame::menusAndContextMenuFromTheTable()
{
    Window w;
    QStringList titles;
    // The first four popups are File, Edit, Insert and View, in the order of the menu table.
    for (int i = 0; i < 4; ++i)
        titles << w.frame->popup(i)->title();
    QCOMPARE(titles, QStringList({"ファイル(&F)", "編集(&E)", "記入(&I)", "表示(&V)"}));
    // The context menu copies the Edit menu entry by entry.
    QCOMPARE(w.frame->contextMenu()->actions().size(), w.frame->popup(1)->actions().size());
    for (int i = 0; i < w.frame->popup(1)->actions().size(); ++i) {
        QAction *main = w.frame->popup(1)->actions().at(i);
        QAction *context = w.frame->contextMenu()->actions().at(i);
        QCOMPARE(context->text(), main->text());
        // Command entries are the very same QAction objects, so enabled and checked states stay in
        // step between the two menus. Submenus and separators only match by text.
        if (!main->menu() && !main->isSeparator())
            QCOMPARE(context, main); // the same command
    }
    QAction *calc = w.frame->action(ID_CALCULATE_LINE);
    // The calculate command's text lists both of its key spellings.
    QVERIFY(calc->text().contains(QStringLiteral("Ctrl+\u00A5, Ctrl+\u29F9")));
    // Status tips come from the same table as the menu texts.
    QCOMPARE(w.frame->action(ID_EDIT_COPY)->statusTip(),
             QStringLiteral("選択範囲をコピーしてクリップボードに保存"));
}

void TestMainFrame::everyKeyIsUniqueAndParses()
{
    QSet<QString> seen;
    for (const KeyBinding &k : keyBindings()) {
        // Typed-character bindings are matched by the character they type, not by a QKeySequence,
        // so they are left out here.
        if (k.typedChar)
            continue;
        const QKeySequence seq(k.sequence, QKeySequence::PortableText);
        // Each binding must parse as exactly one key combination.
        QVERIFY2(seq.count() == 1, qPrintable(k.sequence));
        // The normalised PortableText spelling catches two spellings of the same key, which a
        // plain comparison of the raw strings would miss.
        const QString norm = seq.toString(QKeySequence::PortableText);
        QVERIFY2(!seen.contains(norm), qPrintable(norm));
        seen.insert(norm);
    }
    QVERIFY(seen.contains(QStringLiteral("Shift+Ins")));
}

// The centre of the caret rectangle at a text offset. A click there lands on that offset.
static QPoint pointOf(GridEdit *edit, int offset)
{
    return edit->caretRectAt(offset).center();
}

void TestMainFrame::doubleClickSelectsAndCopiesWord()
{
    Window w(QString(), {{"autoCopy", 1}});
    w.load(QStringLiteral("foo barbaz qux"), 0, 0);
    // The platform sends a press before the double-click; QTest's double-click alone does not.
    QTest::mouseClick(w.edit()->viewport(), Qt::LeftButton, {}, pointOf(w.edit(), 6));
    // Offset 6 lies inside "barbaz", which spans offsets 4 to 10. The word is selected and, with
    // autoCopy on, also copied.
    QTest::mouseDClick(w.edit()->viewport(), Qt::LeftButton, {}, pointOf(w.edit(), 6));
    const Selection sel = w.surface().selection();
    QCOMPARE(sel.start, 4);
    QCOMPARE(sel.end, 10);
    QCOMPARE(w.clipboard.text(), QStringLiteral("barbaz"));
    // The view records where the double-click copy came from, and that enables swapping with the
    // copied text.
    QCOMPARE(w.view().doubleClickCopy.start, 4);
    QVERIFY(w.view().isEnabled(ID_SWAP_WITH_COPIED));
}

void TestMainFrame::ctrlDoubleClickCutsWord()
{
    Window w(QString(), {{"autoCopy", 1}});
    w.load(QStringLiteral("foo bar"), 0, 0);
    QTest::mouseClick(w.edit()->viewport(), Qt::LeftButton, {}, pointOf(w.edit(), 1));
    // With Ctrl held, the double-click on "foo" cuts the word instead of selecting it.
    QTest::mouseDClick(w.edit()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                       pointOf(w.edit(), 1));
    QCOMPARE(w.surface().text(), QStringLiteral(" bar"));
    QCOMPARE(w.clipboard.text(), QStringLiteral("foo"));
    QCOMPARE(w.view().doubleClickCopy.end, 0); // the cut, as any change, empties it
}

// With the Unicode menu on, a right click shows the view's own edit menu: the edit commands as
// the window has them, and the control characters typed at the caret.
void TestMainFrame::unicodeMenuInsertsControlCharacters()
{
    Window w(QString(), {{"unicodeMenu", 1}});
    w.load(QStringLiteral("ab"), 1, 1);
    // The menu belongs to the caller. The unique_ptr frees it at the end of the test and when it
    // is reset below.
    std::unique_ptr<QMenu> menu(w.edit()->createEditMenu());
    QMenu *controls = nullptr;
    // Keeps the last entry that has a submenu, which is the control-character menu.
    for (QAction *a : menu->actions()) {
        if (a->menu())
            controls = a->menu();
    }
    QVERIFY(controls);
    QCOMPARE(controls->actions().size(), 14);
    // Entry 3 is the copy command, which is off with only a caret.
    QVERIFY(!menu->actions().at(3)->isEnabled()); // copy: nothing selected
    // The first control entry inserts U+200E at the caret, between "a" and "b".
    controls->actions().first()->trigger();
    QCOMPARE(w.surface().text(), QStringLiteral("a\u200Eb"));
    w.surface().setSelection(0, 1);
    // A new menu is built after the selection changes, and its copy entry copies the selected "a".
    menu.reset(w.edit()->createEditMenu());
    menu->actions().at(3)->trigger();
    QCOMPARE(w.clipboard.text(), QStringLiteral("a"));
}

void TestMainFrame::rightDoubleClickPastes_data()
{
    QTest::addColumn<int>("lineNumbers");
    QTest::addColumn<bool>("pastes");
    QTest::newRow("autoPaste pastes at the click point") << 0 << true;
    QTest::newRow("inside the 50-pixel band with line numbers") << 1 << false;
}

void TestMainFrame::rightDoubleClickPastes()
{
    QFETCH(int, lineNumbers);
    QFETCH(bool, pastes);
    // Both rows turn on autoPaste. They differ only in whether line numbers are shown.
    Window w(QString(), {{"autoPaste", 1}, {"showLineNumber", lineNumbers}});
    w.load(QStringLiteral("abcd"), 0, 0);
    w.clipboard.setText(QStringLiteral("XY"));
    const QPoint at = pointOf(w.edit(), 2);
    // The click point lies left of x=50, so with line numbers it falls in the 50-pixel band, where
    // a right double-click does not paste.
    QVERIFY(at.x() < 50);
    QTest::mouseDClick(w.edit()->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(w.surface().text(), pastes ? QStringLiteral("abXYcd") : QStringLiteral("abcd"));
}

void TestMainFrame::shrinkWindowNeverEnlarges()
{
    Window w(QStringLiteral("short\r\nlines"));
    w.frame->resize(900, 700);
    // Waits for the resize to take effect before shrinking.
    QTRY_COMPARE(w.frame->width(), 900);
    QVERIFY(w.frame->dispatch(ID_SHRINK_WINDOW));
    QTRY_VERIFY(w.frame->width() < 900);
    QVERIFY(w.frame->height() < 700);
    const QSize small = w.frame->size();
    // A single line of 300 x's is wider than the shrunken window, so the command leaves the size
    // as it is.
    w.load(QString(300, u'x'), 0, 0); // wider than the window now: nothing happens
    w.frame->dispatch(ID_SHRINK_WINDOW);
    QCOMPARE(w.frame->size(), small);
}

void TestMainFrame::frameToggles()
{
    Window w;
    // Each toggle must update both the view's checked state and the window's action.
    QVERIFY(w.frame->dispatch(ID_ALL_HEX));
    QVERIFY(w.view().isChecked(ID_ALL_HEX));
    QVERIFY(w.frame->action(ID_ALL_HEX)->isChecked());
    QVERIFY(w.frame->dispatch(ID_VIEW_STATUS_BAR));
    QVERIFY(!w.view().isChecked(ID_VIEW_STATUS_BAR));
    QVERIFY(w.frame->statusBar()->isHidden());
    // F3 toggles the status bar back on.
    w.key(Qt::Key_F3);
    QVERIFY(w.view().isChecked(ID_VIEW_STATUS_BAR));
    QVERIFY(!w.frame->statusBar()->isHidden());
    QVERIFY(w.frame->dispatch(ID_ALWAYS_ON_TOP));
    QVERIFY(w.frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // A second dispatch clears the always-on-top flag again.
    w.frame->dispatch(ID_ALWAYS_ON_TOP);
    QVERIFY(!(w.frame->windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestMainFrame::statusBarDialogSetsCounts()
{
    Window w(QStringLiteral("abcd"));
    // Shows the counts for "abcd" before the dialog runs.
    w.indicator();
    w.frame->dialogs().autoRun = [](ToolDialog &d) {
        // Any other dialog gets false without being touched.
        if (d.windowTitle() != QStringLiteral("ステータスバー設定"))
            return false;
        // The fields are found by their object names and filled as a user would fill them before
        // pressing OK.
        d.findChild<QLineEdit *>("1127")->setText("100");
        d.findChild<QCheckBox *>("1129")->setChecked(true);
        d.findChild<QRadioButton *>("1021")->setChecked(true);
        d.accept();
        return d.result() == QDialog::Accepted;
    };
    w.frame->runStatusBarDialog();
    // The entered 100 becomes the count shown: the 4 characters of "abcd" plus an adjustment of
    // 96.
    QCOMPARE(w.frame->counting().charAdjust, 96);
    QVERIFY(w.frame->counting().decimalCodes);
    QCOMPARE(w.view().settings().columnCharacter, 1);
    QVERIFY(w.indicator().contains(QStringLiteral("文字数 100 (2)")));
}

void TestMainFrame::toolDialogInsertKeyAndRightButton()
{
    Window w;
    // Offsets 0 to 10 select "first\r\nsec", across the line break.
    w.load(QStringLiteral("first\r\nsecond"), 0, 10);
    // A one-field dialog model whose single field "text" stores what the dialog sets.
    struct Values : DialogValues
    {
        QString dialogName() const override { return QStringLiteral("Probe"); }
        QStringList fieldNames() const override { return {QStringLiteral("text")}; }
        QString field(const QString &) const override { return value; }
        bool setField(const QString &, const QString &v) override
        {
            value = v;
            return true;
        }
        QString value;
    } values;
    w.frame->dialogs().autoRun = [](ToolDialog &d) {
        d.show();
        auto *edit = d.findChild<QLineEdit *>("text");
        edit->setFocus();
        // Insert in the field inserts the window's selection, cut at its first line break.
        QTest::keyClick(edit, Qt::Key_Insert);
        QTest::mouseClick(edit, Qt::RightButton); // swallowed: no context menu
        d.accept();
        return d.result() == QDialog::Accepted;
    };
    QVERIFY(w.frame->dialogs().run(values));
    // Only "first" arrives, without the CR LF or "sec".
    QCOMPARE(values.value, QStringLiteral("first")); // up to the first line break
}

void TestMainFrame::paintHooksFrameTheText()
{
    Window w;
    w.load(QStringLiteral("text"), 0, 0);
    // The below-text hook fills the top 60 rows, up to x=400, with red. The text is drawn over it.
    w.edit()->paintBelowText = [](QPainter &p, const QRect &) {
        p.fillRect(QRect(0, 0, 400, 60), QColor(255, 0, 0));
    };
    // The above-text hook draws a 2-pixel blue bar at x 200–201, over the text.
    w.edit()->paintAboveText = [](QPainter &p, const QRect &) {
        p.fillRect(QRect(200, 0, 2, 60), QColor(0, 0, 255));
    };
    const QImage img = w.edit()->viewport()->grab().toImage();
    // Row 30 at x=300 lies inside the red fill and past the short text, so the red shows there.
    QCOMPARE(img.pixelColor(300, 30), QColor(255, 0, 0)); // below, not covered by the widget
    QCOMPARE(img.pixelColor(201, 30), QColor(0, 0, 255));
    // Row 100 is below both fills, so it shows the palette's Base colour.
    QCOMPARE(img.pixelColor(300, 100), w.edit()->palette().color(QPalette::Base));
}

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
