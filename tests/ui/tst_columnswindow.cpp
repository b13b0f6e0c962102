// The column tools in the window: the caret's column measured in the view font, and the N-th
// blank dialog.
#include "commands/nspacevalues.h"
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "ui/fontmeasurer.h"
#include "ui/fonts.h"
#include "ui/guidialoghost.h"
#include "ui/mainframe.h"
#include "ui/qteditsurface.h"
#include "ui/tooldialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <vector>

using namespace vorlane;

namespace {

struct Window
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    std::unique_ptr<CMainFrame> frame;

    Window()
    {
        frame = std::make_unique<CMainFrame>(store, clipboard);
        frame->dialogs().autoAnswer = [](const QString &) { return DialogHost::Choice::No; };
        QVERIFY(frame->startUp({}));
    }
    EditSurface &surface() const { return frame->surface(); }
};

} // namespace

class TestColumnsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void prefixWidthsMatchWholeRuns_data();
    void prefixWidthsMatchWholeRuns();
    void caretColumnUsesViewFontAndCaretSide_data();
    void caretColumnUsesViewFontAndCaretSide();
    void nSpaceDialog();
};

void TestColumnsWindow::prefixWidthsMatchWholeRuns_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("ascii") << QStringLiteral("abc mm xyz");
    QTest::newRow("kana, kanji, half-width") << QStringLiteral("あア漢ｶﾅa");
    QTest::newRow("ambiguous width") << QStringLiteral("α○①Ω");
    QTest::newRow("combining mark") << QStringLiteral("e\u0301x");
    QTest::newRow("long mixed line")
        << QStringLiteral("Type 123, ＡＢＣ and ｱｲｳ: 漢字かなカナ «quoted» — dash… ok.")
               .repeated(4);
    QTest::newRow("right to left") << QStringLiteral("ab\u05D0\u05D1c");
}

void TestColumnsWindow::prefixWidthsMatchWholeRuns()
{
    QFETCH(QString, run);
    const FontMeasurer m(viewFont());
    std::vector<int> out(size_t(run.size()));
    m.prefixWidths(run, out);
    // Each prefix's width as measured on its own, at the ends of whole characters.
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (i + 1 < run.size() && QChar(run[i + 1]).category() == QChar::Mark_NonSpacing)
            continue;
        QCOMPARE(out[size_t(i)], m.width(QStringView(run).first(i + 1)));
    }
}

void TestColumnsWindow::caretColumnUsesViewFontAndCaretSide_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("expected");
    // The caret stands after "αβ" at the selection's start: four half-width columns in the view
    // font (where a fixed-pitch count would give two).
    QTest::newRow("after") << int(ID_DELETE_AFTER_CARET_COLUMN)
                           << QStringLiteral("αβ\r\nabcd\r\nkeep γδε");
    QTest::newRow("before") << int(ID_DELETE_BEFORE_CARET_COLUMN)
                            << QStringLiteral("γδ\r\nefghij\r\nkeep γδε");
}

void TestColumnsWindow::caretColumnUsesViewFontAndCaretSide()
{
    QFETCH(int, command);
    QFETCH(QString, expected);
    Window w;
    const FontMeasurer m(viewFont());
    const int ref = m.referenceWidth();
    QCOMPARE(m.width(u"αβ"), 4 * ref); // the premise: full-width Greek in the view font
    QCOMPARE(FixedPitchMeasurer().width(u"αβ"), 2 * FixedPitchMeasurer().referenceWidth());

    const QString text = QStringLiteral("αβγδ\r\nabcdefghij\r\nkeep γδε");
    w.surface().load(text);
    // Selected from the second line back to just after "αβ": the caret is at the start.
    w.surface().setSelection(8, 2);
    QVERIFY(w.surface().selection().caretAtStart);
    QVERIFY(w.frame->dispatch(command));
    QCOMPARE(w.surface().text(), expected);
    QVERIFY(w.surface().undo());
    QCOMPARE(w.surface().text(), text);
}

void TestColumnsWindow::nSpaceDialog()
{
    Window w;
    w.surface().load(QStringLiteral("a b c d"));
    w.surface().setSelection(0, 0);
    QStringList warnings;
    int runs = 0;
    w.frame->dialogs().autoRun = [&](ToolDialog &d) {
        ++runs;
        auto *count = d.findChild<QLineEdit *>(QStringLiteral("1035"));
        auto *after = d.findChild<QRadioButton *>(QStringLiteral("1036"));
        auto *before = d.findChild<QRadioButton *>(QStringLiteral("1021"));
        auto *run = d.findChild<QPushButton *>(QStringLiteral("1"));
        auto *cancel = d.findChild<QPushButton *>(QStringLiteral("2"));
        // Fresh every time: 1 and "以降を削除".
        if (!count || !after || !before || !run || !cancel || count->text() != u"1"
            || !after->isChecked() || d.windowTitle() != NSpaceValues::caption()
            || run->text() != u"実行" || cancel->text() != u"キャンセル")
            return false;
        // 100 is refused with the range message and the dialog stays open.
        count->setText(QStringLiteral("100"));
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                warnings << box->text();
                box->accept();
            }
        });
        run->click();
        if (d.result() == QDialog::Accepted)
            return false;
        count->setText(QStringLiteral("2"));
        if (runs == 2)
            before->click();
        run->click();
        return d.result() == QDialog::Accepted;
    };
    QVERIFY(w.frame->dispatch(ID_DELETE_FROM_NTH_SPACE));
    QCOMPARE(w.surface().text(), QStringLiteral("a b"));
    QCOMPARE(warnings, QStringList{QStringLiteral("1 から 99 までの整数を入力してください。")});
    w.surface().load(QStringLiteral("a b c d"));
    QVERIFY(w.frame->dispatch(ID_DELETE_FROM_NTH_SPACE));
    QCOMPARE(runs, 2);
    QCOMPARE(w.surface().text(), QStringLiteral("c d"));
}

QTEST_MAIN(TestColumnsWindow)
#include "tst_columnswindow.moc"
