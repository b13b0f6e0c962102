// The tool search in the real window: opening it, narrowing, running, closing.
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"
#include "ui/window/toolpalette.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>

using namespace vorlane;

namespace {

struct Window : WindowFixture
{
    explicit Window(const QString &text = {})
    {
        load(text);
        edit()->setFocus();
        QApplication::setActiveWindow(frame.get());
    }
    ToolPalette *open()
    {
        QTest::keyClick(edit(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        return frame->toolPalette();
    }
    // Types into the search field as an input method does: composing, then committing.
    static void type(ToolPalette *p, const QString &text, bool commit = true)
    {
        QInputMethodEvent e(commit ? QString() : text, {});
        if (commit)
            e.setCommitString(text);
        QApplication::sendEvent(p->searchField(), &e);
    }
    static void key(ToolPalette *p, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(p->searchField(), k, m);
        settle();
    }
};

} // namespace

class TestToolPalette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void opensFromKeyAndMenu();
    void escLeavesTheNoteUntouched();
    void enterRunsTheCommand_data();
    void enterRunsTheCommand();
    void enterRunsTheDialogToo();
    void disabledRowsAreShownButNotRun();
    void recentlyRunComesFirst();
    void saysWhenNothingMatches();
    void rowsFollowTheMenusText();
};

// Ctrl+Shift+P and 編集 → "ツールを検索..." open it over the note, with the focus in the field.
void TestToolPalette::opensFromKeyAndMenu()
{
    Window w(QStringLiteral("abc"));
    QAction *item = w.frame->action(ID_TOOL_PALETTE);
    QVERIFY(w.frame->popup(1)->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("ツールを検索...\tCtrl+Shift+P"));
    // The key is this item's alone.
    const QKeySequence key(QStringLiteral("Ctrl+Shift+P"));
    for (QAction *a : w.frame->findChildren<QAction *>()) {
        if (a != item)
            QVERIFY2(!a->shortcuts().contains(key), qPrintable(a->objectName()));
    }

    ToolPalette *p = w.open();
    QVERIFY(p && p->isVisible());
    QVERIFY(p->searchField()->hasFocus());
    QVERIFY(w.frame->centralWidget()->geometry().contains(p->geometry()));
    // Every menu item but its own.
    QCOMPARE(p->shownNames().size(), qsizetype(menuToolRows(ID_TOOL_PALETTE).size()));
    QCOMPARE(p->currentName(), QStringLiteral("ID_FILE_SAVE_AS"));
    const QTreeWidgetItem *first = p->list()->topLevelItem(0);
    QCOMPARE(first->text(0), QStringLiteral("名前を付けて保存..."));
    QCOMPARE(p->list()->topLevelItem(8)->text(1), QStringLiteral("Ctrl+A"));
    QCOMPARE(p->list()->topLevelItem(8)->text(2), QStringLiteral("ID_EDIT_SELECT_ALL"));

    Window::key(p, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier); // closes it again
    QVERIFY(!p->isVisible());
    QVERIFY(w.edit()->hasFocus());
    // Chosen in the open menu: the focus the closing menu gives back does not take it away.
    QMenu *menu = w.frame->popup(1);
    menu->popup(w.frame->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    Window::settle();
    QVERIFY(p->isVisible());
    QVERIFY(p->searchField()->hasFocus());
    QVERIFY(p->searchField()->text().isEmpty());
}

// While it is open the window's keys do not reach the note; Esc closes it and nothing changed.
void TestToolPalette::escLeavesTheNoteUntouched()
{
    const QString text = QStringLiteral("a\r\n\r\nb");
    Window w(text);
    ToolPalette *p = w.open();
    Window::type(p, QStringLiteral("空行"));
    QCOMPARE(p->currentName(), QStringLiteral("ID_DELETE_EMPTY_LINES"));
    Window::key(p, Qt::Key_E, Qt::ControlModifier); // the key of 空行削除
    Window::key(p, Qt::Key_A, Qt::ControlModifier);
    Window::key(p, Qt::Key_Down);
    Window::key(p, Qt::Key_Escape);
    QVERIFY(!p->isVisible());
    QVERIFY(w.edit()->hasFocus());
    QCOMPARE(w.surface().text(), text);
    QVERIFY(!w.surface().canUndo());
    QCOMPARE(w.surface().selection().start, 0);
    QCOMPARE(w.surface().selection().end, 0);
    QVERIFY(!w.store.contains(kOptions, ToolPalette::recentKey()));
}

void TestToolPalette::enterRunsTheCommand_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("composing");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("ran");
    QTest::addColumn<QString>("result");
    QTest::newRow("kanji") << "空行" << false << 0 << "ID_DELETE_EMPTY_LINES"
                           << "a\r\nb\r\nc";
    QTest::newRow("hiragana still composing") << "そーと" << true << 1 << "ID_SORT_DESCENDING"
                                              << "c\r\nb\r\na\r\n\r\n";
    QTest::newRow("identifier words") << "reverse lines" << false << 0 << "ID_REVERSE_LINES"
                                      << "c\r\nb\r\n\r\na";
    QTest::newRow("key text") << "ctrl+q" << false << 0 << "ID_QUOTE_LINES"
                              << "> a\r\n> \r\n> b\r\n> c";
}

// Enter runs the chosen row as its menu item would: one undo step, focus back on the note.
void TestToolPalette::enterRunsTheCommand()
{
    QFETCH(QString, query);
    QFETCH(bool, composing);
    QFETCH(int, downs);
    QFETCH(QString, ran);
    QFETCH(QString, result);
    Window w(QStringLiteral("a\r\n\r\nb\r\nc"));
    ToolPalette *p = w.open();
    Window::type(p, query, !composing);
    for (int i = 0; i < downs; ++i)
        Window::key(p, Qt::Key_Down);
    QCOMPARE(p->currentName(), ran);
    Window::key(p, Qt::Key_Return);
    QVERIFY(!p->isVisible());
    QVERIFY(w.edit()->hasFocus());
    QCOMPARE(w.surface().text(), result);
    QCOMPARE(w.store.readString(kOptions, ToolPalette::recentKey(), {}), ran);
    w.surface().undo();
    QCOMPARE(w.surface().text(), QStringLiteral("a\r\n\r\nb\r\nc"));
}

// A command with a dialog shows it, and its answer is used, as from the menu.
void TestToolPalette::enterRunsTheDialogToo()
{
    Window w(QStringLiteral("ab c"));
    QStringList shown;
    w.frame->dialogs().autoRun = [&](ToolDialog &d) {
        shown << d.windowTitle();
        d.findChild<QLineEdit *>(QStringLiteral("1026"))->setText(QStringLiteral(">"));
        d.accept();
        return true;
    };
    ToolPalette *p = w.open();
    // The reading, still composing, already finds the commands whose labels read so.
    Window::type(p, QStringLiteral("ぎょうとう"), false);
    QVERIFY(p->shownNames().contains(QStringLiteral("ID_ADD_TO_LINES")));
    Window::type(p, QStringLiteral("行頭/行末")); // converted and committed
    QCOMPARE(p->currentName(), QStringLiteral("ID_ADD_TO_LINES"));
    Window::key(p, Qt::Key_Enter);
    QCOMPARE(shown, QStringList{"行頭/行末に指定文字付加"});
    QCOMPARE(w.surface().text(), QStringLiteral(">ab c"));
}

// On an empty note the text tools are listed greyed; Enter skips to a row that may run, and does
// nothing when none may.
void TestToolPalette::disabledRowsAreShownButNotRun()
{
    Window w;
    ToolPalette *p = w.open();
    Window::type(p, QStringLiteral("空行"));
    const QStringList names = p->shownNames();
    QCOMPARE(names.first(), QStringLiteral("ID_DELETE_EMPTY_LINES"));
    QVERIFY(names.contains(QStringLiteral("ID_ADD_EMPTY_LINES")));
    QVERIFY(!(p->list()->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(p->currentName(), QStringLiteral("ID_ADD_EMPTY_LINES"));
    Window::key(p, Qt::Key_Up); // nothing above that may run
    QCOMPARE(p->currentName(), QStringLiteral("ID_ADD_EMPTY_LINES"));

    int dialogs = 0;
    w.frame->dialogs().autoRun = [&](ToolDialog &) { return ++dialogs, false; };
    p->searchField()->clear();
    Window::type(p, QStringLiteral("空行削除"));
    QCOMPARE(p->shownNames(), QStringList{"ID_DELETE_EMPTY_LINES"});
    QVERIFY(p->currentName().isEmpty());
    Window::key(p, Qt::Key_Return);
    QVERIFY(p->isVisible());
    QCOMPARE(dialogs, 0);
    QVERIFY(w.surface().text().isEmpty());
}

// What ran from it last comes first next time, with or without a query.
void TestToolPalette::recentlyRunComesFirst()
{
    Window w(QStringLiteral("b\r\na"));
    ToolPalette *p = w.open();
    Window::type(p, QStringLiteral("ID_SORT_DESCENDING"));
    Window::key(p, Qt::Key_Return);
    QCOMPARE(w.surface().text(), QStringLiteral("b\r\na\r\n"));
    w.open();
    QCOMPARE(p->currentName(), QStringLiteral("ID_SORT_DESCENDING"));
    Window::type(p, QStringLiteral("ｿｰﾄ"));
    QCOMPARE(p->shownNames().first(), QStringLiteral("ID_SORT_DESCENDING"));
    Window::key(p, Qt::Key_Down);
    QCOMPARE(p->currentName(), QStringLiteral("ID_SORT_ASCENDING"));
    Window::key(p, Qt::Key_Return);
    QCOMPARE(w.surface().text(), QStringLiteral("a\r\nb\r\n"));
    QCOMPARE(w.store.readString(kOptions, ToolPalette::recentKey(), {}),
             QStringLiteral("ID_SORT_ASCENDING,ID_SORT_DESCENDING"));
}

// A query nothing matches shows a line saying so instead of an empty list; Enter runs nothing.
void TestToolPalette::saysWhenNothingMatches()
{
    Window w(QStringLiteral("abc"));
    ToolPalette *p = w.open();
    QVERIFY(p->noMatch()->isHidden());
    Window::type(p, QStringLiteral("zzzz"));
    QVERIFY(p->shownNames().isEmpty());
    QVERIFY(!p->noMatch()->isHidden());
    QVERIFY(p->list()->isHidden());
    QCOMPARE(p->noMatch()->text(), QStringLiteral("一致するツールはありません"));
    Window::key(p, Qt::Key_Return);
    QCOMPARE(w.surface().text(), QStringLiteral("abc"));
    Window::key(p, Qt::Key_Escape);
    p = w.open();
    Window::type(p, QStringLiteral("くうぎょう"));
    QVERIFY(p->noMatch()->isHidden());
    QCOMPARE(p->currentName(), QStringLiteral("ID_DELETE_EMPTY_LINES"));
}

// While recording, the record row says 記録終了 as its menu item does; Ctrl+S is in the list.
void TestToolPalette::rowsFollowTheMenusText()
{
    Window w(QStringLiteral("abc"));
    QVERIFY(w.frame->dispatch(ID_RECIPE_RECORD));
    ToolPalette *p = w.open();
    Window::type(p, QStringLiteral("ID_RECIPE_RECORD"));
    QCOMPARE(p->list()->currentItem()->text(0), QStringLiteral("記録終了"));
    Window::key(p, Qt::Key_Escape);
    QVERIFY(w.frame->dispatch(ID_RECIPE_RECORD));
    p = w.open();
    Window::type(p, QStringLiteral("ctrl+s"));
    QCOMPARE(p->currentName(), QStringLiteral("ID_FILE_SAVE"));
    QCOMPARE(p->list()->currentItem()->text(0), QStringLiteral("上書き保存"));
}

QTEST_MAIN(TestToolPalette)
#include "tst_toolpalette.moc"
