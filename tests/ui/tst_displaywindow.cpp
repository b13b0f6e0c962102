// The display around the text in the real window: highlights, guide line, line-number strip,
// wrapping, and the keyword and guide line dialogs.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingkeys.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "display/displaycommands.h"
#include "display/displaystate.h"
#include "display/displayvalues.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/displaydialogs.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/dialogs/updownfield.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/displaywindow.h"
#include "ui/window/linenumberstrip.h"
#include "ui/window/mainframe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextLayout>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {

// Turns a colour stored as 0xBBGGRR, red in the low byte, into a QColor; for example 0x00FFFF
// gives red 255, green 255, blue 0.
QColor bgr(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Window fixture built from the given settings with startUp off, at a chosen size (800 × 500
// unless given).
struct Window : WindowFixture
{
    explicit Window(const QHash<QString, QVariant> &settings = {}, QSize size = QSize(800, 500))
        : WindowFixture({.settings = settings, .startUp = false, .size = size})
    {}
    // Loads the text and lets layout and painting settle before the test measures anything.
    void load(const QString &text)
    {
        surface().load(text);
        settle();
    }
    // Settles first so the grabbed viewport pixels include highlights painted for the latest
    // state.
    QImage shot() const
    {
        settle();
        return edit()->viewport()->grab().toImage();
    }
    // Where unit `pos` of line `line` starts in the viewport, and its row's top and height.
    QRectF unitRect(int line, int pos) const
    {
        // caretRectAt takes an absolute offset, so the line's start is added to pos; the result is
        // narrowed to a 1-px-wide rect at the caret's x.
        const QRect r = edit()->caretRectAt(edit()->model().lineStart(line) + pos);
        return QRectF(r.x(), r.y(), 1, r.height());
    }
    // Null while the line-number strip is hidden, as the toggle test checks.
    CLineWnd *strip() const { return frame->display().strip(); }
};

// Pixel rectangle from one unit's left edge to another's, on the first unit's row, inset 1 px at
// top-left and 2 px at bottom-right; from x 10.2, top 0.5, bottom 18 to x 50 it spans (12, 2) to
// (48, 16).
QRect span(const QRectF &from, const QRectF &to)
{
    return QRect(QPoint(qCeil(from.left()) + 1, qCeil(from.top()) + 1),
                 QPoint(qFloor(to.left()) - 2, qFloor(from.bottom()) - 2));
}

} // namespace

class TestDisplayWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void highlightUnderTheMatchOnly();
    void nothingPaintedWithoutAMatch();
    void guideLineColumn_data();
    void guideLineColumn();
    void wrappedMatchOnBothRows();
    void stripNumbersFirstRowsOnly();
    void stripNumbersPast99999();
    void stripClickSelectsLines();
    void togglesKeepTextSelectionAndUndo();
    void commandsFromTheWindow();
    void keywordDialog();
    void guideLineDialog();
    void guideLinePositionOutOfRangeIsRefused_data();
    void guideLinePositionOutOfRangeIsRefused();
    void keywordFieldsTakeTabs();
};

void TestDisplayWindow::highlightUnderTheMatchOnly()
{
    Window w({{"keyWord0", QStringLiteral("needle")}, {"keyWord1", QStringLiteral("yy")}});
    w.load(QStringLiteral("xx needle zz yy"));
    const QImage img = w.shot();
    const QColor c0 = bgr(KeywordValues::defaultColours()[0]);
    const QColor c1 = bgr(KeywordValues::defaultColours()[1]);
    // In "xx needle zz yy", offsets 3–9 hold "needle", 9–13 " zz " and 13–15 "yy".
    const QRect match = span(w.unitRect(0, 3), w.unitRect(0, 9));
    const QRect after = span(w.unitRect(0, 9), w.unitRect(0, 13));
    // Over half the match's pixels carry keyword colour 0, and neither keyword colour appears in
    // the stretch after it.
    QVERIFY(countColour(img, match, c0) > match.width() * match.height() / 2);
    QCOMPARE(countColour(img, after, c0), 0);
    QCOMPARE(countColour(img, after, c1), 0);
    const QRect yy = span(w.unitRect(0, 13), w.unitRect(0, 15));
    QVERIFY(countColour(img, yy, c1) > 0);

    // The search string wins an equal start.
    displayState(w.view()).searchSlotText = QStringLiteral("needle");
    // optionRefresh applies the changed search text so the next shot repaints with it.
    optionRefresh(w.view());
    const QImage searched = w.shot();
    QCOMPARE(countColour(searched, match, c0), 0);
    // Where the search text and keyword 0 start at the same place, the search colour 0x00FFFF
    // replaces keyword colour 0.
    QVERIFY(countColour(searched, match, bgr(0x00FFFF)) > match.width() * match.height() / 2);
}

void TestDisplayWindow::nothingPaintedWithoutAMatch()
{
    Window w({{"keyWord0", QStringLiteral("absent")}});
    w.load(QStringLiteral("xx needle zz"));
    // A keyword is set, so highlighting is armed, yet nothing in the text matches it and no
    // keyword colour is painted anywhere.
    QVERIFY(w.view().settings().highlightArmed);
    QVERIFY(!displayState(w.view()).textHasMatch);
    const QImage img = w.shot();
    const QColor c0 = bgr(KeywordValues::defaultColours()[0]);
    QCOMPARE(countColour(img, img.rect(), c0), 0);
}

void TestDisplayWindow::guideLineColumn_data()
{
    QTest::addColumn<int>("posLine");
    QTest::newRow("72") << 72;
    QTest::newRow("10") << 10;
}

void TestDisplayWindow::guideLineColumn()
{
    QFETCH(int, posLine);
    // A 100-character line of 'm's in a 1000-px-wide window, so the guide line sits over text at
    // both columns tested.
    Window w({{"showLine", 1}, {"posLine", posLine}}, QSize(1000, 400));
    w.load(QString(100, u'm'));
    const QImage img = w.shot();
    // The line is drawn at the left edge of unit posLine, and the painter's reported x must agree.
    const int x = qRound(w.unitRect(0, posLine).left());
    QCOMPARE(w.frame->display().painter().guideLineViewportX(), x);
    const int y = img.height() - 5; // below the text
    const QColor line = bgr(0xB4B4B4);
    // Only column x has the line colour 0xB4B4B4; two pixels to either side do not.
    QCOMPARE(img.pixelColor(x, y), line);
    QVERIFY(img.pixelColor(x - 2, y) != line);
    QVERIFY(img.pixelColor(x + 2, y) != line);

    // Scrolled far enough, the line leaves the area and is not drawn at all.
    w.edit()->horizontalScrollBar()->setValue(w.edit()->horizontalScrollBar()->maximum());
    // Checked only when scrolling to the end moved the column to x ≤ 1; then the painter reports
    // -1 and the row below the text holds no line pixel.
    if (w.unitRect(0, posLine).left() <= 1) {
        QCOMPARE(w.frame->display().painter().guideLineViewportX(), -1);
        QCOMPARE(countColour(w.shot(), QRect(0, y, img.width(), 1), line), 0);
    }
}

void TestDisplayWindow::wrappedMatchOnBothRows()
{
    Window w({{"wordWrap", 1}, {"keyWord0", QStringLiteral("zzzzzz")}}, QSize(400, 300));
    w.load(QString(200, u'a'));
    // The first load only measures how many units one row holds at this width.
    const int firstRow = w.edit()->rowLength(0);
    QVERIFY(firstRow > 10 && firstRow < 200);
    // The six-letter keyword starts three units before the wrap point; with a 40-unit row it
    // covers 37–42, so 37–39 end row one and 40–42 begin row two.
    w.load(QString(firstRow - 3, u'a') + QStringLiteral("zzzzzz") + QString(40, u'a'));
    const QImage img = w.shot();
    const QColor c0 = bgr(KeywordValues::defaultColours()[0]);
    const QRectF endOfRow = w.unitRect(0, firstRow - 1);
    const QRectF startOfNext = w.unitRect(0, firstRow);
    QVERIFY(startOfNext.top() > endOfRow.top()); // the match runs over the wrap point
    // Width of one unit, taken from the first two units of the line.
    const int cell = qRound(w.unitRect(0, 1).left() - w.unitRect(0, 0).left());
    QVERIFY(countColour(img, span(endOfRow, endOfRow.translated(cell, 0)), c0) > 0);
    QVERIFY(countColour(img, span(startOfNext, startOfNext.translated(cell, 0)), c0) > 0);
    // firstRow + 3 is the first unit after the keyword, checked over three cells.
    const QRectF after = w.unitRect(0, firstRow + 3);
    QCOMPARE(countColour(img, span(after, after.translated(cell * 3, 0)), c0), 0);
}

void TestDisplayWindow::stripNumbersFirstRowsOnly()
{
    Window w({{"wordWrap", 1}}, QSize(400, 300));
    // A 150-character line that wraps, then "short", an empty line and "end": four numbered lines.
    w.load(QString(150, u'a') + QStringLiteral("\r\nshort\r\n\r\nend"));
    QVERIFY(w.strip());
    w.strip()->repaint();
    const QStringList shown = w.strip()->shownTexts();
    QVERIFY(shown.size() >= 5);
    // Numbers are right-aligned in five characters; each continuation row of the wrapped line gets
    // an empty text.
    QCOMPARE(shown.first(), QStringLiteral("    1"));
    const int rows = int(shown.indexOf(QStringLiteral("    2")));
    QVERIFY(rows >= 2); // the long line takes more than one row
    for (int i = 1; i < rows; ++i)
        QVERIFY(shown[i].isEmpty());
    QCOMPARE(shown.mid(rows, 3), (QStringList{"    2", "    3", "    4"}));

    // The continuation row of the strip is the strip colour alone.
    const QImage img = w.strip()->grab().toImage();
    const QRectF row2 = w.unitRect(0, w.edit()->rowStartOffset(1));
    const QRect cont(0, qCeil(row2.top()) + 1, img.width(), qFloor(row2.height()) - 2);
    QCOMPARE(countColour(img, cont, bgr(0xE6E6E6)), cont.width() * cont.height());
    const QRectF row1 = w.unitRect(0, 0);
    const QRect first(0, qCeil(row1.top()) + 1, img.width(), qFloor(row1.height()) - 2);
    QVERIFY(countColour(img, first, bgr(0xE6E6E6)) < first.width() * first.height());
}

void TestDisplayWindow::stripNumbersPast99999()
{
    Window w;
    QString text;
    for (int i = 0; i < 100100; ++i)
        text += QStringLiteral("\r\n");
    w.load(text);
    w.surface().scrollLines(99997);
    w.strip()->repaint();
    QCOMPARE(w.strip()->shownTexts().mid(0, 4), (QStringList{"99998", "99999", "00000", "00001"}));
}

void TestDisplayWindow::stripClickSelectsLines()
{
    Window w;
    w.load(QStringLiteral("zero\r\none\r\ntwo"));
    w.view().RefreshVisible();
    CLineWnd *strip = w.strip();
    // Vertical centre of a block's first row, used as the click's y in the strip.
    const auto rowY = [&](int block) { return qRound(w.unitRect(block, 0).center().y()); };
    // A click on a line's row selects the whole line with its break, 6–11; Shift-click on the next
    // row extends the selection to that line's end, 14.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, rowY(1)));
    QCOMPARE(w.surface().selection().start, 6);
    QCOMPARE(w.surface().selection().end, 11);
    QTest::mouseClick(strip, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, rowY(2)));
    QCOMPARE(w.surface().selection().start, 6);
    QCOMPARE(w.surface().selection().end, 14);

    // Below the last row nothing is selected.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, strip->height() - 3));
    // The selection is left as the Shift-click made it.
    QCOMPARE(w.surface().selection().start, 6);
    QCOMPARE(w.surface().selection().end, 14);
}

void TestDisplayWindow::togglesKeepTextSelectionAndUndo()
{
    Window w;
    w.load(QStringLiteral("one two\r\nthree"));
    // setSelection takes the anchor, then the caret: (5, 2) covers "e t", which "X" replaces to
    // give "onXwo"; (8, 3) then selects offsets 3–8 with the caret at the start.
    w.surface().setSelection(5, 2);
    w.surface().replaceSelection(QStringLiteral("X"));
    w.surface().setSelection(8, 3);
    QVERIFY(w.strip());
    // With the strip shown, the viewport starts 50 px right of the contents rect; with the strip
    // hidden it starts at the contents' left edge.
    QCOMPARE(w.edit()->viewport()->geometry().left() - w.edit()->contentsRect().left(), 50);

    // Toggling wrap and line numbers must keep the text, the selection, the caret's side and the
    // undo history, so undo still reverts the replacement.
    onWordWrap(w.view());
    QVERIFY(w.edit()->wrapping());
    onLineNumbers(w.view());
    Window::settle();
    QVERIFY(!w.strip());
    QCOMPARE(w.edit()->viewport()->geometry().left(), w.edit()->contentsRect().left());
    QCOMPARE(w.surface().text(), QStringLiteral("onXwo\r\nthree"));
    QCOMPARE(w.surface().selection().start, 3);
    QCOMPARE(w.surface().selection().end, 8);
    QVERIFY(w.surface().selection().caretAtStart);
    QVERIFY(w.surface().undo());
    QCOMPARE(w.surface().text(), QStringLiteral("one two\r\nthree"));

    // Toggled back: wrap off, strip shown, and wordWrap stored as 0.
    onWordWrap(w.view());
    onLineNumbers(w.view());
    QVERIFY(!w.edit()->wrapping());
    QVERIFY(w.strip());
    QCOMPARE(w.store.readInt(kOptions, QStringLiteral("wordWrap"), -1), 0);
}

// Each command through the window's routing, with its dialog answered as a user would.
void TestDisplayWindow::commandsFromTheWindow()
{
    Window w;
    w.load(QStringLiteral("abc xyz abc"));
    w.surface().setSelection(0, 3);
    // From the selected "abc" at 0, quick find next reaches the "abc" at 8 and shows highlights;
    // previous returns to 0, and one more previous wraps round to 8 with status message code 4.
    QVERIFY(w.frame->dispatch(ID_QUICK_FIND_NEXT));
    QCOMPARE(w.surface().selection().start, 8);
    QVERIFY(highlightsShown(w.view()));
    QVERIFY(w.frame->dispatch(ID_QUICK_FIND_PREV));
    QCOMPARE(w.surface().selection().start, 0);
    QVERIFY(w.frame->dispatch(ID_QUICK_FIND_PREV));
    QCOMPARE(w.surface().selection().start, 8);
    QCOMPARE(w.view().statusMessageCode(), 4);

    GuiDialogHost &host = w.frame->dialogs();
    // answer installs an autoRun hook: the next dialog a command opens is filled by the lambda and
    // accepted at once, and the hook reports whether it ended accepted.
    auto answer = [&host](std::function<void(ToolDialog &)> fill) {
        host.autoRun = [fill](ToolDialog &d) {
            fill(d);
            d.accept();
            return d.result() == QDialog::Accepted;
        };
    };
    // Field 1028 takes the search text: forward from 0, "xyz" is at 4; backward from there, "abc"
    // is at 0.
    answer([](ToolDialog &d) { d.findChild<QLineEdit *>("1028")->setText(QStringLiteral("xyz")); });
    QVERIFY(w.frame->dispatch(ID_FIND_NEXT_INPUT));
    QCOMPARE(w.surface().selection().start, 4);
    answer([](ToolDialog &d) { d.findChild<QLineEdit *>("1028")->setText(QStringLiteral("abc")); });
    QVERIFY(w.frame->dispatch(ID_FIND_PREV_INPUT));
    QCOMPARE(w.surface().selection().start, 0);

    // Field 1060 becomes keyword 0, both in the view's settings and in the store.
    answer([](ToolDialog &d) { d.findChild<QLineEdit *>("1060")->setText(QStringLiteral("xyz")); });
    QVERIFY(w.frame->dispatch(ID_KEYWORDS));
    QCOMPARE(w.view().settings().keywords[0].text, QStringLiteral("xyz"));
    QCOMPARE(w.store.readString(kKeyWords, QStringLiteral("keyWord0"), {}), QStringLiteral("xyz"));

    // Checkbox 1015 and up-down field 1016 turn the guide line on at column 20; guide-at-caret
    // then moves it to the caret's column 7.
    answer([](ToolDialog &d) {
        d.findChild<QCheckBox *>("1015")->setChecked(true);
        d.findChild<UpDownField *>("1016")->setNumber(20);
    });
    QVERIFY(w.frame->dispatch(ID_GUIDE_LINE));
    QVERIFY(w.frame->action(ID_GUIDE_LINE)->isChecked());
    QCOMPARE(w.view().settings().posLine, 20);
    QVERIFY(w.frame->display().painter().guideLineViewportX() > 0);
    w.surface().setSelection(7, 7);
    QVERIFY(w.frame->dispatch(ID_GUIDE_AT_CARET));
    QCOMPARE(w.view().settings().posLine, 7);

    // Each toggle dispatched through the window also updates its checked action or the view's
    // settings.
    QVERIFY(w.frame->dispatch(ID_FIND_MATCH_CASE));
    QVERIFY(w.frame->action(ID_FIND_MATCH_CASE)->isChecked());
    QVERIFY(w.frame->dispatch(ID_FIND_SEPARATED));
    QVERIFY(w.view().settings().separate);
    QVERIFY(w.frame->dispatch(ID_WORD_WRAP));
    QVERIFY(w.edit()->wrapping());
    QVERIFY(w.frame->action(ID_WORD_WRAP)->isChecked());
    QVERIFY(w.frame->dispatch(ID_LINE_NUMBERS));
    QVERIFY(!w.strip());
    QVERIFY(!w.frame->action(ID_LINE_NUMBERS)->isChecked());
}

void TestDisplayWindow::keywordDialog()
{
    KeywordValues v;
    v.resetColours();
    // Keyword 2 has a leading tab and a trailing space; its preview shows it trimmed to "abc".
    v.keywords[2] = QStringLiteral("\tabc ");
    v.separate[2] = true;
    v.searchText = QStringLiteral("あいうえお");
    QWidget host; // the window whose view font the previews use
    // The GridEdit named "view" supplies the font for the previews; host owns it and deletes it.
    auto *viewEdit = new GridEdit(viewFont(), &host);
    viewEdit->setObjectName(QStringLiteral("view"));
    DialogContext context;
    context.parent = &host;
    // Supplies the text that the digit key on the OK button picks from.
    context.viewSelection = [] { return QStringLiteral("picked\r\nmore"); };
    CKeyWordDlg dlg(v, context);
    dlg.load();
    QCOMPARE(dlg.findChild<QLineEdit *>("1062")->text(), v.keywords[2]);
    QVERIFY(dlg.findChild<QCheckBox *>("1098")->isChecked());
    QCOMPARE(dlg.panel()->previewText(2), QStringLiteral("abc"));
    // Slot 10 previews the search text cut to three characters, an empty slot 0 shows "sample",
    // and slot 11 shows " 12345".
    QCOMPARE(dlg.panel()->previewText(10), QStringLiteral("あいう"));
    QCOMPARE(dlg.panel()->previewText(0), QStringLiteral("sample"));
    QCOMPARE(dlg.panel()->previewText(11), QStringLiteral(" 12345"));

    // A digit on the OK button puts the first line of the view's selection into that field.
    auto *ok = dlg.findChild<QPushButton *>("1");
    dlg.show();
    ok->setFocus();
    // Digit 0 fills field 1069 with only the part of the selection before its first CRLF.
    QTest::keyClick(ok, Qt::Key_0);
    QCOMPARE(dlg.findChild<QLineEdit *>("1069")->text(), QStringLiteral("picked"));

    // The panel follows the fields when clicked.
    dlg.findChild<QLineEdit *>("1060")->setText(QStringLiteral("new"));
    // A click on the panel refreshes the previews from the fields' current text.
    QTest::mouseClick(dlg.panel(), Qt::LeftButton, {}, QPoint(20, 12));
    QCOMPARE(dlg.panel()->previewText(0), QStringLiteral("new"));

    dlg.findChild<QCheckBox *>("1096")->setChecked(false);
    // Button 1083 empties the keyword fields and unchecks their per-keyword boxes.
    dlg.findChild<QPushButton *>("1083")->click();
    QVERIFY(dlg.findChild<QLineEdit *>("1062")->text().isEmpty());
    QVERIFY(!dlg.findChild<QCheckBox *>("1098")->isChecked());
    QVERIFY(!dlg.findChild<QCheckBox *>("1096")->isChecked()); // the bottom boxes stay

    v.colours[4] = 1;
    // Button 1094 puts every colour back to its default; the slot 11 swatch then shows
    // bgr(15132390), that is 0xE6E6E6, and the panel's corner stays white.
    dlg.findChild<QPushButton *>("1094")->click();
    QCOMPARE(v.colours, KeywordValues::defaultColours());
    const QImage panel = dlg.panel()->grab().toImage();
    QCOMPARE(panel.pixelColor(KeywordColourPanel::swatchRect(11).bottomRight()), bgr(15132390));
    QCOMPARE(panel.pixelColor(2, 2), QColor(Qt::white));
    // store() takes the values and leaves search highlighting off.
    QVERIFY(dlg.store());
    QVERIFY(!v.searchHighlight);
}

void TestDisplayWindow::guideLineDialog()
{
    GuideLineValues v;
    v.positionText = QStringLiteral("30");
    // Column 1000 lies outside the 2–999 range the dialog accepts, so at-caret button 1027 is
    // disabled; column 40 enables it.
    v.caretColumn = 1000;
    {
        CLineDlg dlg(v, DialogContext{});
        dlg.load();
        QVERIFY(!dlg.findChild<QPushButton *>("1027")->isEnabled());
        auto *field = dlg.findChild<UpDownField *>("1016");
        QCOMPARE(field->digits(), QStringLiteral("30"));
    }
    v.caretColumn = 40;
    v.colour = 0x123456;
    CLineDlg dlg(v, DialogContext{});
    dlg.load();
    dlg.show();
    auto *caret = dlg.findChild<QPushButton *>("1027");
    QVERIFY(caret->isEnabled());
    // Copies the caret column into field 1016 and moves focus to OK.
    caret->click();
    QCOMPARE(dlg.findChild<UpDownField *>("1016")->digits(), QStringLiteral("40"));
    QCOMPARE(dlg.focusWidget(), dlg.findChild<QPushButton *>("1"));
    // Button 1094 resets the colour to 0xB4B4B4, which sample 1080 then shows in its middle with
    // white at its top edge.
    dlg.findChild<QPushButton *>("1094")->click();
    QCOMPARE(v.colour, 0xB4B4B4);
    const QImage sample = dlg.findChild<QWidget *>("1080")->grab().toImage();
    QCOMPARE(sample.pixelColor(sample.width() / 2, sample.height() / 2), bgr(0xB4B4B4));
    QCOMPARE(sample.pixelColor(sample.width() / 2, 2), QColor(Qt::white));
    dlg.findChild<QCheckBox *>("1015")->setChecked(true);
    QVERIFY(dlg.store());
    // store() sets show and a position of 40.
    QVERIFY(v.show);
    QCOMPARE(v.position(), 40);
}

void TestDisplayWindow::guideLinePositionOutOfRangeIsRefused_data()
{
    // stored is the field's starting text, shown the digits expected after typing and stepping,
    // refused whether OK brings up the range message.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // replaces the field's text when not null
    QTest::addColumn<int>("steps");     // arrow steps after that
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::newRow("stored 1000 stays as it is") << "1000" << QString() << 0 << "1000" << true;
    // Typed after clearing, all four digits stay in the field, yet OK still refuses the value.
    QTest::newRow("typed 1000 keeps its last digit") << "72"
                                                     << "1000" << 0 << "1000" << true;
    QTest::newRow("typed 999") << "72"
                               << "999" << 0 << "999" << false;
    QTest::newRow("250, as Shift+F1 sets it, is taken")
        << "250" << QString() << 0 << "250" << false;
    // Arrow steps clamp to the range: up from 1000 gives 999, and down from 2 stays at 2.
    QTest::newRow("arrow up from 1000 lands on 999") << "1000" << QString() << 1 << "999" << false;
    QTest::newRow("arrow down from 2 stays") << "2" << QString() << -1 << "2" << false;
    // The letter is dropped, leaving "7".
    QTest::newRow("letters are not taken") << "72"
                                           << "7a" << 0 << "7" << false;
}

void TestDisplayWindow::guideLinePositionOutOfRangeIsRefused()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    GuideLineValues v;
    v.positionText = stored;
    CLineDlg dlg(v, DialogContext{});
    dlg.load();
    dlg.show();
    auto *field = dlg.findChild<UpDownField *>("1016");
    // A null typed keeps the stored text; otherwise the field is emptied and the keys are typed
    // into it.
    if (!typed.isNull()) {
        field->setDigits(QString());
        field->setFocus();
        QTest::keyClicks(field, typed);
    }
    field->stepBy(steps);
    QCOMPARE(field->digits(), shown);
    QString message;
    // The range message is modal, so a zero-delay timer queued before the click reads and closes
    // whichever QMessageBox is active once the click's nested loop runs.
    QTimer::singleShot(0, &dlg, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->close();
        }
    });
    dlg.findChild<QPushButton *>("1")->click();
    // A message appears only when the value is refused; then the dialog ends rejected, otherwise
    // the shown digits become positionText.
    QCOMPARE(message.isEmpty(), !refused);
    if (refused) {
        QCOMPARE(message, QStringLiteral("2 から 999 までの整数を入力してください。"));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    } else {
        QCOMPARE(v.positionText, shown);
    }
}

void TestDisplayWindow::keywordFieldsTakeTabs()
{
    KeywordValues v;
    CKeyWordDlg dlg(v, DialogContext{});
    dlg.load();
    dlg.show();
    // Waits until the dialog is active so that focus and key events reach the field.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto *first = dlg.findChild<QLineEdit *>("1060");
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("a"));
    // Tab inserts a tab character into a keyword field and keeps the focus there; Ctrl+Tab moves
    // the focus out.
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClicks(first, QStringLiteral("b"));
    QCOMPARE(first->text(), QStringLiteral("a\tb"));
    QVERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!first->hasFocus());
    QVERIFY(dlg.store());
    QCOMPARE(v.keywords[0], QStringLiteral("a\tb"));
}

QTEST_MAIN(TestDisplayWindow)
#include "tst_displaywindow.moc"
