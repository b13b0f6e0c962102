// The looking tools in the window: F5 steps through the note with the viewer open, Shift+F5 and
// F6 show their dialogs, and the viewer's faces are chosen at the first start.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "support/ui/windowfixture.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QLabel>
#include <QtTest>

using namespace vorlane;

class TestInspectWindow : public QObject
{
    Q_OBJECT
private slots:
    void f5StepsThroughTheNote();
    void f5NeedsOneCharacter();
    void shiftF5AndF6ShowTheirDialogs();
    void defaultFacesWrittenAtFirstStart();
};

namespace {

struct Window : WindowFixture
{
    QStringList titles;
    QStringList lines; // line 1134 or row 5, by dialog

    Window() { frame->edit()->setFocus(); }
    // Each dialog is answered with `key` while it has steps left, then closed.
    void answer(Qt::Key key, int steps)
    {
        frame->dialogs().autoRun = [this, key, steps](ToolDialog &d) mutable {
            titles << d.windowTitle();
            if (auto *line = d.findChild<QLabel *>(QStringLiteral("1134")))
                lines << line->text();
            else if (auto *total = d.findChild<QLabel *>(QStringLiteral("1004")))
                lines << total->text();
            if (steps-- > 0)
                QTest::keyClick(&d, key);
            else
                d.reject();
            return false;
        };
    }
};

} // namespace

void TestInspectWindow::f5StepsThroughTheNote()
{
    Window w;
    w.load(QStringLiteral("あ \tい\r\n😀x"), 0, 1);
    w.answer(Qt::Key_Right, 2);
    QTest::keyClick(w.frame->edit(), Qt::Key_F5);
    QCOMPARE(w.titles, QStringList({QStringLiteral("文字形状確認      UTF-8  E3 81 82"),
                                    QStringLiteral("文字形状確認      UTF-8  E3 81 84"),
                                    QStringLiteral("文字形状確認      UTF-8  F0 9F 98 80")}));
    QCOMPARE(w.lines.first(), QStringLiteral("Shift JIS  82 A0"));
    const Selection sel = w.frame->surface().selection();
    QCOMPARE(sel.start, 6);
    QCOMPARE(sel.end, 8);
    w.frame->updateStatus();
    QVERIFY(w.frame->indicatorPane()->text().contains(QStringLiteral("ｺｰﾄﾞ 1F600")));

    // Back from the first character ends the command with the selection kept.
    w.titles.clear();
    w.frame->surface().setSelection(0, 1);
    w.answer(Qt::Key_Left, 1);
    QTest::keyClick(w.frame->edit(), Qt::Key_F5);
    QCOMPARE(w.titles.size(), 1);
    QCOMPARE(w.frame->surface().selection().end, 1);
}

void TestInspectWindow::f5NeedsOneCharacter()
{
    Window w;
    w.load(QStringLiteral("ab"), 0, 2);
    w.answer(Qt::Key_Escape, 0);
    QTest::keyClick(w.frame->edit(), Qt::Key_F5);
    QVERIFY(w.titles.isEmpty());
    QVERIFY(!w.frame->view().isEnabled(ID_LETTER_SHAPE));
    w.frame->surface().setSelection(0, 1);
    QVERIFY(w.frame->view().isEnabled(ID_LETTER_SHAPE));
}

void TestInspectWindow::shiftF5AndF6ShowTheirDialogs()
{
    Window w;
    w.load(QStringLiteral("a b\r\nc"), 0, 3);
    w.answer(Qt::Key_Escape, 0);
    QTest::keyClick(w.frame->edit(), Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(w.frame->edit(), Qt::Key_F6);
    QCOMPARE(w.titles, QStringList({QStringLiteral("文字形状確認"),
                                    QStringLiteral("文字数詳細カウント （選択範囲）")}));
    QCOMPARE(w.lines, QStringList({QStringLiteral("61 62"), QStringLiteral("3")}));
    QCOMPARE(w.frame->surface().text(), QStringLiteral("a b\r\nc"));
}

void TestInspectWindow::defaultFacesWrittenAtFirstStart()
{
    Window w;
    // The test fonts hold the IPA faces, which stand in for the serif and sans defaults.
    QCOMPARE(w.store.readString(kOptions, QStringLiteral("letterShapeFont1"), QString()),
             QStringLiteral("IPAMincho"));
    QCOMPARE(w.store.readInt(kOptions, QStringLiteral("letterShapeHeavy1"), -1), 1);
    QCOMPARE(w.store.readString(kOptions, QStringLiteral("letterShapeFont2"), QString()),
             QStringLiteral("IPAGothic"));
    QCOMPARE(w.store.readInt(kOptions, QStringLiteral("letterShapeHeavy2"), -1), 0);
}

QTEST_MAIN(TestInspectWindow)
#include "tst_inspectwindow.moc"
