// The string tool and line insertion dialogs in the real window on the offscreen platform: the
// refusal keeps a dialog open, the Insert and Ctrl+A keys of their fields, and the profile written
// only when "実行" is accepted.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {

// Passes only the showLine setting, as 1, and leaves the fixture's other options at their
// defaults, so each test starts on a window that has already started up.
struct Window : WindowFixture
{
    Window() : WindowFixture({.settings = {{"showLine", 1}}}) {}
    QString text() const { return surface().text(); }
    // Runs `id`, handling its dialog with `handle` (which says whether the dialog ended accepted).
    void run(int id, const std::function<bool(ToolDialog &)> &handle)
    {
        // The handler's boolean is dropped here; only WindowFixture::run's own result is verified,
        // and each test's later checks on the text decide whether the handler did its work.
        QVERIFY(WindowFixture::run(id, [handle](ToolDialog &d) { handle(d); }));
    }
};

// Controls are found by object name, the decimal id: id 1018 looks for a QLineEdit named "1018". A
// missing control stops the whole run with qFatal instead of failing one test.
QLineEdit *edit(ToolDialog &d, int id)
{
    auto *e = d.findChild<QLineEdit *>(QString::number(id));
    if (!e)
        qFatal("the dialog has no line edit %d", id);
    return e;
}

// The same lookup for any widget type; press uses it as control<QPushButton>(d, 1) for "実行" and id
// 2 for "キャンセル".
template <class T>
T *control(ToolDialog &d, int id)
{
    auto *c = d.findChild<T *>(QString::number(id));
    if (!c)
        qFatal("the dialog has no control %d", id);
    return c;
}

// Clicks "実行" (or "キャンセル" with `cancel`); a message box it raises is answered and its text
// kept in `message`.
bool press(ToolDialog &d, QString *message = nullptr, bool cancel = false)
{
    // The timer is armed before the click because a refusal opens a modal message box whose event
    // loop blocks the click; the zero-delay timer fires inside that loop. When no modal box is up,
    // it does nothing.
    QTimer::singleShot(0, [message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (message)
                *message = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(control<QPushButton>(d, cancel ? 2 : 1), Qt::LeftButton);
    // After a refusal the dialog is still open, so its result is not Accepted and press returns
    // false; the caller can then correct the field and press again.
    return d.result() == QDialog::Accepted;
}

} // namespace

class TestStringToolDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so every window built below gets the substitutions.
    void initTestCase() { registerFontSubstitutions(); }
    void refusalKeepsTheDialogOpen_data();
    void refusalKeepsTheDialogOpen();
    void insertKeyPutsTheFirstSelectedLine();
    void profileWrittenOnlyOnRun();
    void dialogsOpenOnWhatWasAccepted();
    void lowerCaseOnlyWithHexadecimal();
    void inputBoxAcceptsWithEnter();
};

// Each row names a command, the title its dialog must show, the field to fill, a value the dialog
// refuses, one it accepts, the refusal's message and the text that results from "ab c".
void TestStringToolDialogs::refusalKeepsTheDialogOpen_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("field"); // emptied; the focus returns there
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("batch replace")
        << int(ID_BATCH_REPLACE) << "文字指定一括変換 (削除)" << 1018 << ""
        << "b"
        << "変更前の文字を入力してください"
        << "a c";
    QTest::newRow("line deletion")
        << int(ID_BATCH_DELETE_LINES) << "文字指定一括行削除" << 1025 << ""
        << "a"
        << "指定する文字を入力してください"
        << "";
    QTest::newRow("deletion between")
        << int(ID_DELETE_BETWEEN) << "行ごとの指定文字間削除" << 1098 << ""
        << "b"
        << "指定する文字を入力してください"
        << "ab";
    QTest::newRow("add to lines") << int(ID_ADD_TO_LINES) << "行頭/行末に指定文字付加" << 1026 << ""
                                  << ">"
                                  << "付加する文字を入力してください"
                                  << ">ab c";
    // Worked rows: a width of 11 is outside 1 to 10, while 2 right-aligns the number in two
    // columns, giving " 1 ab c"; 0 empty lines is refused, and 1 puts one CR LF before "ab c".
    QTest::newRow("numbering digits") << int(ID_NUMBER_LINES) << "行頭に連番付加" << 1043 << "11"
                                      << "2"
                                      << "1 から 10 までの整数を入力してください。"
                                      << " 1 ab c";
    QTest::newRow("empty lines") << int(ID_ADD_EMPTY_LINES) << "空行を追加" << 1014 << "0"
                                 << "1"
                                 << "1 から 1000 までの整数を入力してください。"
                                 << "\r\nab c";
}

void TestStringToolDialogs::refusalKeepsTheDialogOpen()
{
    QFETCH(int, command);
    QFETCH(QString, caption);
    QFETCH(int, field);
    QFETCH(QString, bad);
    QFETCH(QString, good);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    Window w;
    w.load(QStringLiteral("ab c"));
    bool stayedOpen = false;
    QString shown;
    w.run(command, [&](ToolDialog &d) {
        // A dialog with another title is left untouched, so shown stays empty and the comparison
        // with the message fails.
        if (d.windowTitle() != caption)
            return false;
        edit(d, field)->setText(bad);
        // An accepted bad value ends here with shown still empty, which also fails the message
        // comparison.
        if (press(d, &shown))
            return true;
        // The refusal must leave the dialog visible and hand the focus back to the emptied field.
        stayedOpen = d.isVisible() && d.focusWidget() == edit(d, field);
        edit(d, field)->setText(good);
        return press(d);
    });
    QCOMPARE(shown, message);
    QVERIFY(stayedOpen);
    QCOMPARE(w.text(), expected);
}

void TestStringToolDialogs::insertKeyPutsTheFirstSelectedLine()
{
    Window w;
    // The selection from 0 to 8 crosses the CR LF, so Insert takes only its first line, "abc"; the
    // replacement becomes "abc!" and the result is "abc!\r\ndef x".
    w.load(QStringLiteral("abc\r\ndef x"), 0, 8);
    w.run(ID_BATCH_REPLACE, [](ToolDialog &d) {
        QLineEdit *old = edit(d, 1018);
        old->setText(QStringLiteral("zz"));
        old->setFocus();
        // Ctrl+A must select the field's own text rather than reach the view; the check on "zz"
        // proves it.
        QTest::keyClick(old, Qt::Key_A, Qt::ControlModifier);
        if (old->selectedText() != u"zz")
            return false;
        QTest::keyClick(old, Qt::Key_Insert); // replaces the field's selection
        QLineEdit *replacement = edit(d, 1019);
        replacement->setFocus();
        QTest::keyClick(replacement, Qt::Key_Insert);
        replacement->insert(QStringLiteral("!"));
        QTest::mouseClick(replacement, Qt::RightButton); // swallowed
        return press(d);
    });
    // The selection holds a line break: its lines are the target.
    QCOMPARE(w.text(), QStringLiteral("abc!\r\ndef x"));

    // Without a selection in the view the Insert key changes nothing, not even the field's
    // selection.
    w.load(QStringLiteral("abc"), 1, 1);
    w.run(ID_BATCH_REPLACE, [](ToolDialog &d) {
        QLineEdit *old = edit(d, 1018);
        old->setText(QStringLiteral("b"));
        old->setFocus();
        old->selectAll();
        QTest::keyClick(old, Qt::Key_Insert);
        edit(d, 1019)->clear(); // it opened on the replacement accepted before
        return press(d);
    });
    // Deleting "b" from "abc" leaves "ac", which shows the field still held "b" after Insert.
    QCOMPARE(w.text(), QStringLiteral("ac"));
}

void TestStringToolDialogs::profileWrittenOnlyOnRun()
{
    Window w;
    w.load(QStringLiteral("k:v:w"));
    // A cancelled run, check box on, must change neither the text nor the stored profile.
    w.run(ID_DELETE_BETWEEN, [](ToolDialog &d) {
        edit(d, 1098)->setText(QStringLiteral(":"));
        control<QCheckBox>(d, 1100)->setChecked(true);
        return press(d, nullptr, true);
    });
    QCOMPARE(w.text(), QStringLiteral("k:v:w"));
    QVERIFY(!w.store.contains(kOptions, QStringLiteral("stringPrevious")));
    QVERIFY(!w.store.contains(kOptions, QStringLiteral("stringAfter")));

    w.run(ID_DELETE_BETWEEN, [](ToolDialog &d) {
        // Cancel kept nothing: the fields open empty and the check box off.
        if (!edit(d, 1098)->text().isEmpty() || control<QCheckBox>(d, 1100)->isChecked())
            return false;
        edit(d, 1098)->setText(QStringLiteral(":"));
        return press(d);
    });
    // As in the "deletion between" row, the text after the given string goes: here the "w" after
    // the last ":".
    QCOMPARE(w.text(), QStringLiteral("k:v:"));
    QCOMPARE(w.store.readString(kOptions, QStringLiteral("stringPrevious"), {}),
             QStringLiteral(":"));
    QCOMPARE(w.store.readString(kOptions, QStringLiteral("stringAfter"), {}), QString());
}

void TestStringToolDialogs::dialogsOpenOnWhatWasAccepted()
{
    Window w;
    w.load(QStringLiteral("ab\r\ncd"));
    w.run(ID_BATCH_DELETE_LINES, [](ToolDialog &d) {
        edit(d, 1025)->setText(QStringLiteral("c"));
        control<QRadioButton>(d, 1022)->setChecked(true);
        control<QCheckBox>(d, 1024)->setChecked(true);
        control<QCheckBox>(d, 1082)->setChecked(true);
        return press(d);
    });
    QCOMPARE(w.text(), QStringLiteral("cd"));
    bool reopened = false;
    // Every choice accepted last time must reappear; 1083 was never set, so it must still be off.
    w.run(ID_BATCH_DELETE_LINES, [&](ToolDialog &d) {
        reopened = edit(d, 1025)->text() == u"c" && control<QRadioButton>(d, 1022)->isChecked()
                   && control<QCheckBox>(d, 1024)->isChecked()
                   && control<QCheckBox>(d, 1082)->isChecked()
                   && !control<QCheckBox>(d, 1083)->isChecked();
        return press(d, nullptr, true);
    });
    QVERIFY(reopened);
}

void TestStringToolDialogs::lowerCaseOnlyWithHexadecimal()
{
    Window w;
    w.load(QStringLiteral("a\r\nb"));
    w.run(ID_NUMBER_LINES, [](ToolDialog &d) {
        // The lower-case box starts disabled and turns on only after the hexadecimal box 1151 is
        // clicked.
        auto *lower = control<QCheckBox>(d, 1152);
        if (lower->isEnabled())
            return false;
        control<QCheckBox>(d, 1151)->click();
        if (!lower->isEnabled())
            return false;
        lower->setChecked(true);
        edit(d, 1042)->setText(QStringLiteral("ff"));
        return press(d);
    });
    // Starting at ff in hexadecimal, the second line gets ff + 1 = 100.
    QCOMPARE(w.text(), QStringLiteral("ff a\r\n100 b"));
}

void TestStringToolDialogs::inputBoxAcceptsWithEnter()
{
    Window w;
    w.load(QStringLiteral("ab;\r\nc"));
    // With posLine 6, "ab" is padded with three spaces so ";" lands in the sixth column: "ab   ;".
    w.frame->view().settings().posLine = 6;
    w.run(ID_PAD_MATCHING_LINES, [](ToolDialog &d) {
        // The command must open the input box named CSearchDlg, which has no title bar hint.
        if (d.objectName() != u"CSearchDlg" || d.windowFlags().testFlag(Qt::WindowTitleHint))
            return false;
        QLineEdit *text = edit(d, 1028);
        text->setText(QStringLiteral(";"));
        QTest::keyClick(text, Qt::Key_Return);
        return d.result() == QDialog::Accepted;
    });
    QCOMPARE(w.text(), QStringLiteral("ab   ;\r\nc"));
}

QTEST_MAIN(TestStringToolDialogs)
#include "tst_stringtooldlgs.moc"
