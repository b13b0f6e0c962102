// The column tools in the window: the caret's column measured in the view font, and the N-th
// blank dialog.
#include "commands/nspacevalues.h"
#include "core/clipboard.h"
#include "core/columns.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "support/ui/windowfixture.h"
#include "support/viewfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/fontmeasurer.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QtTest>
#include <ctime>
#include <memory>
#include <vector>

using namespace vorlane;

namespace {

struct Window : WindowFixture
{
    Window() : WindowFixture({.show = false}) {}
    void show() { WindowFixture::show(QSize(900, 500)); }
    // Where the view draws the caret before the unit at `offset`, from the start of its line.
    int drawnX(int lineStart, int offset) const
    {
        return frame->edit()->caretRectAt(offset).x() - frame->edit()->caretRectAt(lineStart).x();
    }
};

// Starts of lines the view draws with placeholders, fallback glyphs or clusters of several code
// points, each followed in the tests by a tab.
const QList<std::pair<const char *, QString>> &drawnHeads()
{
    static const QList<std::pair<const char *, QString>> heads = {
        {"lone CR", QStringLiteral("c\r")},
        {"lone LF", QStringLiteral("c\n")},
        {"NUL", QStringLiteral("c") + QChar(0)},
        {"line separator", QStringLiteral("c\u2028")},
        {"paragraph separator", QStringLiteral("c\u2029")},
        {"frame marker", QStringLiteral("c\uFDD0")},
        {"lone high surrogate", QStringLiteral("c") + QChar(0xD83D)},
        {"lone low surrogate", QStringLiteral("c") + QChar(0xDC01)},
        {"emoji with modifier", QStringLiteral("c\U0001F44D\U0001F3FD")},
        {"flag", QStringLiteral("c\U0001F1EF\U0001F1F5")},
        {"emoji", QStringLiteral("c\U0001F600")},
        {"kana and kanji", QStringLiteral("cあ漢")},
        {"all at once", QStringLiteral("\r") + QChar(0)
                            + QStringLiteral("\U0001F44D\U0001F3FDあ\u2029") + QChar(0xDC01)
                            + QStringLiteral("\U0001F1EF\U0001F1F5\n")},
    };
    return heads;
}

} // namespace

class TestColumnsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void prefixWidthsMatchWholeRuns_data();
    void prefixWidthsMatchWholeRuns();
    void longRunWithClusterInOnePass();
    void caretColumnUsesViewFontAndCaretSide_data();
    void caretColumnUsesViewFontAndCaretSide();
    void nSpaceDialog();
    void headsMeasureAsDrawn_data();
    void headsMeasureAsDrawn();
    void tabsToSpacesKeepsDrawnColumns();
    void gridFollowsEdits();
    void cutsKeepClustersWhole_data();
    void cutsKeepClustersWhole();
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

// A long run that does not add up (an emoji sequence, a mark, right-to-left letters in it) is
// still measured in one pass: every prefix at once costs about as much as the whole run.
void TestColumnsWindow::longRunWithClusterInOnePass()
{
    const FontMeasurer m(viewFont());
    const QString run = QStringLiteral("text 表示 ").repeated(30'000)
                        + QStringLiteral("👍🏽e\u0301\u05D0") + QStringLiteral("x");
    std::vector<int> out(size_t(run.size()));
    const std::clock_t start = std::clock();
    m.prefixWidths(run, out);
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    QVERIFY2(seconds < 1.0, qPrintable(QString::number(seconds)));
    QCOMPARE(out.back(), m.width(run));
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

void TestColumnsWindow::headsMeasureAsDrawn_data()
{
    QTest::addColumn<QString>("head");
    for (const auto &[name, head] : drawnHeads())
        QTest::newRow(name) << head;
}

// The measurer gives every start the width the view draws it at, on whole columns, and the tab
// after it reaches the stop the view draws it to.
void TestColumnsWindow::headsMeasureAsDrawn()
{
    QFETCH(QString, head);
    Window w;
    w.show();
    const QString line = head + QStringLiteral("\tz");
    w.surface().load(line);
    const TextMeasurer &m = w.frame->view().measurer();
    const int drawn = w.drawnX(0, int(head.size()));
    QCOMPARE(m.width(head), drawn);
    QCOMPARE(drawn % m.referenceWidth(), 0);
    std::vector<int> prefixes(size_t(head.size()));
    m.prefixWidths(head, prefixes);
    QCOMPARE(prefixes.back(), drawn);
    const ColumnMeasure columns(m, w.frame->view().settings().tabStop);
    QCOMPARE(columns.MeasureTextWidth(line, head.size() + 1), w.drawnX(0, int(head.size()) + 1));
}

// Tabs to spaces on lines starting with each kind: the character after the tab stays where the
// view drew it before (the same pixel column on every line whose start is under one tab width),
// and undo brings the tabs back.
void TestColumnsWindow::tabsToSpacesKeepsDrawnColumns()
{
    Window w;
    w.show();
    QStringList lines{QStringLiteral("c\tz")};
    for (const auto &[name, head] : drawnHeads())
        lines << head + QStringLiteral("\tz");
    const QString text = lines.join(QStringLiteral("\r\n"));
    w.surface().load(text);
    // Where each line's "z" is drawn.
    auto zColumns = [&w] {
        QList<int> xs;
        const QStringList now = w.surface().text().split(QStringLiteral("\r\n"));
        int start = 0;
        for (const QString &line : now) {
            xs << w.drawnX(start, start + int(line.size()) - 1);
            start += int(line.size()) + 2;
        }
        return xs;
    };
    const QList<int> before = zColumns();
    QCOMPARE(before.size(), lines.size());
    w.surface().setSelection(0, 0);
    QVERIFY(w.frame->dispatch(ID_TABS_TO_SPACES));
    QVERIFY(!w.surface().text().contains(u'\t'));
    const QList<int> after = zColumns();
    QCOMPARE(after.size(), lines.size());
    for (qsizetype l = 0; l < lines.size(); ++l) {
        QVERIFY2(after[l] == before[l], qPrintable(QStringLiteral("line %1: z moved from %2 to %3")
                                                       .arg(l)
                                                       .arg(before[l])
                                                       .arg(after[l])));
    }
    QCOMPARE(before.mid(0, lines.size() - 1), QList<int>(lines.size() - 1, before[0]));
    QVERIFY(w.surface().undo());
    QCOMPARE(w.surface().text(), text);
}

// The room after a cluster off the grid comes and goes with the cluster as the text is edited.
void TestColumnsWindow::gridFollowsEdits()
{
    Window w;
    w.show();
    const TextMeasurer &m = w.frame->view().measurer();
    w.surface().load(QStringLiteral("a\U0001F44D\U0001F3FDb\r\nc"));
    auto drawnMatches = [&] {
        const QString line = w.surface().text().section(QStringLiteral("\r\n"), 0, 0);
        return w.drawnX(0, int(line.size())) == m.width(line);
    };
    QVERIFY(drawnMatches());
    w.surface().setSelection(1, 5);
    QVERIFY(w.surface().typeText(QStringLiteral("x")));
    QCOMPARE(w.drawnX(0, 3), 3 * m.referenceWidth()); // no room left behind
    w.surface().setSelection(2, 2);
    QVERIFY(w.surface().typeText(QStringLiteral("\U0001F600\u2029")));
    QVERIFY(drawnMatches());
    w.surface().setSelection(0, 0);
    QVERIFY(w.surface().typeText(QStringLiteral("\r\n"))); // the line moves to a new block
    QCOMPARE(w.drawnX(2, 2 + 6), m.width(w.surface().text().mid(2, 6)));

    // A change over many blocks pads each of them, wherever its clusters stand.
    const QStringList lines = {QStringLiteral("plain"), QStringLiteral("ab\U0001F600c"), QString(),
                               QStringLiteral("\U0001F44D\U0001F3FDあ\U0001F1EF\U0001F1F5"),
                               QStringLiteral("tail\U0001F600")};
    w.surface().setSelection(0, w.surface().length());
    QVERIFY(w.surface().replaceSelection(lines.join(QStringLiteral("\r\n"))));
    int start = 0;
    for (const QString &line : lines) {
        QVERIFY2(w.drawnX(start, start + int(line.size())) == m.width(line), qPrintable(line));
        start += int(line.size()) + 2;
    }
}

void TestColumnsWindow::cutsKeepClustersWhole_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("line");
    const QList<std::pair<const char *, QString>> lines = {
        {"emoji ZWJ sequence", QStringLiteral("abcde\U0001F468\u200D\U0001F469\u200D\U0001F467fg")},
        {"flags", QStringLiteral("ab\U0001F1EF\U0001F1F5\U0001F1FA\U0001F1F8cd")},
        {"keycaps", QStringLiteral("a1\uFE0F\u20E3#\uFE0F\u20E3b")},
        {"tag sequence", QStringLiteral("x\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E"
                                        "\U000E0067\U000E007Fy")},
        {"emoji with modifier", QStringLiteral("a\U0001F44D\U0001F3FDb")},
        {"half-width kana and sound marks", QStringLiteral("ｱｶﾞｻﾟｲ")},
        {"marks", QStringLiteral("e\u0301e\u0301\u0302f\U000E0100")},
        {"conjoining jamo", QStringLiteral("\u1100\u1161\u11A8\u1100\u1161x")},
        {"between tabs", QStringLiteral("\t\U0001F468\u200D\U0001F469\t\U0001F1EF\U0001F1F5a")},
    };
    for (bool window : {false, true}) {
        for (const auto &[name, line] : lines)
            QTest::addRow("%s: %s", window ? "window" : "memory", name) << window << line;
    }
}

// Cutting at the guide or the caret column, on the runner's surface and measurer and on the
// window's, never ends a part inside a character drawn as one: every cut is a grapheme boundary.
void TestColumnsWindow::cutsKeepClustersWhole()
{
    QFETCH(bool, window);
    QFETCH(QString, line);
    std::unique_ptr<Window> w;
    std::unique_ptr<ViewFixture> f;
    if (window)
        w = std::make_unique<Window>();
    else
        f = std::make_unique<ViewFixture>();
    CVorlaneView &view = window ? w->view() : *f->view;
    EditSurface &s = view.surface();
    view.settings().showLine = true;
    auto boundary = [&line](qsizetype at) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
        finder.setPosition(at);
        return finder.isAtBoundary();
    };
    const int columns = view.measurer().width(line) / view.measurer().referenceWidth() + 2;
    for (int c = 1; c <= columns; ++c) {
        const QString where = QStringLiteral("column %1").arg(c);
        view.settings().posLine = c;
        s.load(line);
        QVERIFY(view.execute(ID_DELETE_AFTER_GUIDE));
        const QString before = s.text();
        QVERIFY2(line.startsWith(before) && boundary(before.size()), qPrintable(where));
        s.load(line);
        QVERIFY(view.execute(ID_DELETE_BEFORE_GUIDE));
        QCOMPARE(before + s.text(), line);

        // The caret after c narrow letters on the next line stands at column c.
        const QString text = line + QStringLiteral("\r\n") + QString(c, u'x');
        s.load(text);
        s.setSelection(int(text.size()), int(text.size()));
        QVERIFY(view.execute(ID_DELETE_AFTER_CARET_COLUMN));
        QCOMPARE(s.text().section(QStringLiteral("\r\n"), 0, 0), before);

        s.load(line);
        QVERIFY(view.execute(ID_BREAK_AT_GUIDE));
        const QStringList pieces = s.text().split(QStringLiteral("\r\n"));
        QCOMPARE(pieces.join(QString()), line);
        qsizetype at = 0;
        for (const QString &piece : pieces) {
            at += piece.size();
            QVERIFY2(boundary(at), qPrintable(where + QStringLiteral(": ") + pieces.join(u'|')));
        }
    }
}

QTEST_MAIN(TestColumnsWindow)
#include "tst_columnswindow.moc"
