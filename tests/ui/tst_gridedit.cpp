// The grid view: a line's rows and caret stops found from its geometry, the keys, the mouse and
// input methods editing the text, and a line of a million units answering at once.
#include "core/columns.h"
#include "core/textmeasurer.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridcolumns.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/linegeometry.h"
#include "ui/window/cellgrid.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtTest>
#include <ctime>

using namespace vorlane;

namespace {

std::vector<int> rowStarts(const LineGeometry &g)
{
    std::vector<int> out;
    for (int r = 0; r < g.rowCount(); ++r)
        out.push_back(g.rowStart(r));
    return out;
}

// The line's geometry with the fixed-pitch measurer's positions (8 pixels a column, East Asian
// wide characters two, marks none), tab stops every 8 columns.
LineGeometry fixedPitch(const QString &line, int wrapColumns)
{
    const FixedPitchMeasurer measurer;
    std::vector<int> x;
    ColumnMeasure(measurer, 8).positions(line, x);
    return LineGeometry(line, std::move(x), wrapColumns * 8);
}

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class TestGridEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerFontSubstitutions(); }

    // Rows of a line at a width in columns of the fixed-pitch measurer (8 pixels a column, East
    // Asian wide characters two): a row ends at the last character that fits, a character wider
    // than the row takes one of its own, and a cluster is never cut.
    void rows_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("wrapColumns");
        QTest::addColumn<std::vector<int>>("starts");
        QTest::addColumn<int>("widthColumns");
        QTest::newRow("unwrapped") << "abcdefghij" << 0 << std::vector<int>{0} << 10;
        QTest::newRow("ascii by four") << "abcdefghij" << 4 << std::vector<int>{0, 4, 8} << 10;
        QTest::newRow("wide in an odd width")
            << "日本語日本" << 5 << std::vector<int>{0, 2, 4} << 10;
        QTest::newRow("wider than the row") << "日本" << 1 << std::vector<int>{0, 1} << 4;
        QTest::newRow("mark stays with its letter")
            << "ae\u0301bc" << 1 << std::vector<int>{0, 1, 3, 4} << 4;
        QTest::newRow("surrogate pair whole")
            << "a\U00020BB7b" << 2 << std::vector<int>{0, 1, 3} << 4;
        QTest::newRow("tab to its stop") << "a\tb" << 0 << std::vector<int>{0} << 9;
        QTest::newRow("fits") << "abc" << 40 << std::vector<int>{0} << 3;
        QTest::newRow("empty") << "" << 4 << std::vector<int>{0} << 0;
    }
    void rows()
    {
        QFETCH(QString, line);
        QFETCH(int, wrapColumns);
        QFETCH(std::vector<int>, starts);
        QFETCH(int, widthColumns);
        const LineGeometry g = fixedPitch(line, wrapColumns);
        QCOMPARE(rowStarts(g), starts);
        QCOMPARE(g.width(), widthColumns * 8);
        for (int r = 0; r < g.rowCount(); ++r)
            QVERIFY(g.isStop(g.rowStart(r)));
    }

    // The grid view's columns in the view font: characters in whole columns, a cluster's units all
    // at its end, tabs to their stops.
    void columns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::vector<int>>("columns"); // at every position after the first
        QTest::newRow("ascii") << "ab" << std::vector<int>{1, 2};
        QTest::newRow("wide") << "日本" << std::vector<int>{2, 4};
        QTest::newRow("tab") << "a\tb" << std::vector<int>{1, 4, 5};
        QTest::newRow("attached mark") << "e\u0301x" << std::vector<int>{1, 1, 2};
        QTest::newRow("half-width kana and its mark") << "ｶﾞ" << std::vector<int>{2, 2};
    }
    void columns()
    {
        QFETCH(QString, line);
        QFETCH(std::vector<int>, columns);
        const QFont font = viewFont();
        const GridColumns grid(font, std::make_shared<CellGrid>(font));
        std::vector<int> x;
        grid.positions(line, 4, x);
        std::vector<int> got;
        for (size_t i = 1; i < x.size(); ++i)
            got.push_back(x[i] / grid.columnWidth());
        QCOMPARE(got, columns);
        // An emoji with its modifier: one cluster, every unit of it at its end.
        grid.positions(u"👍🏽", 4, x);
        QVERIFY(x[4] > 0);
        QCOMPARE(x[1], x[4]);
        QCOMPARE(x[3], x[4]);
    }

    // The caret stop nearest a point of a row; never inside a cluster, and a wrapped row's last
    // stop is before its break (the break itself is the next row's start).
    void positionAt_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("wrapColumns");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("position");
        QTest::newRow("nearer the left") << "abcd" << 0 << 0 << 11 << 1;
        QTest::newRow("nearer the right") << "abcd" << 0 << 0 << 13 << 2;
        QTest::newRow("left of the row") << "abcd" << 0 << 0 << -5 << 0;
        QTest::newRow("past the end") << "abcd" << 0 << 0 << 500 << 4;
        QTest::newRow("inside a pair") << "a\U00020BB7b" << 0 << 0 << 15 << 1;
        QTest::newRow("past a wrapped row") << "abcdefgh" << 4 << 0 << 500 << 4;
        QTest::newRow("second row") << "abcdefgh" << 4 << 1 << 9 << 5;
        QTest::newRow("last row to its end") << "abcdefgh" << 4 << 1 << 500 << 8;
    }
    void positionAt()
    {
        QFETCH(QString, line);
        QFETCH(int, wrapColumns);
        QFETCH(int, row);
        QFETCH(int, x);
        QFETCH(int, position);
        const LineGeometry g = fixedPitch(line, wrapColumns);
        QCOMPARE(g.positionAt(row, x), position);
    }

    // Keys move over characters and CR LF line breaks, keep their column going up and down, and
    // edit the text as one typing step.
    void keys()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        edit.setFocus();
        edit.model().load(QStringLiteral("abcdef\r\nxy\r\n12345"));
        edit.model().setSelection(4, 4);
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.model().selection().caret(), 10); // "xy" is shorter: its end
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.model().selection().caret(), 16); // the column is kept: "1234|5"
        QTest::keyClick(&edit, Qt::Key_Home);
        QCOMPARE(edit.model().selection().caret(), 12);
        QTest::keyClick(&edit, Qt::Key_Left);
        QCOMPARE(edit.model().selection().caret(), 10); // over the CR LF
        QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(edit.model().selection().start, 10);
        QCOMPARE(edit.model().selection().end, 12);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.model().text(), QStringLiteral("abcdef\r\nxy12345"));
        QTest::keyClicks(&edit, QStringLiteral("ok"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.model().text(), QStringLiteral("abcdef\r\nxyok\r\n12345"));
        QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.model().selection().caret(), edit.model().length());
        QVERIFY(edit.model().undo());
        QCOMPARE(edit.model().text(), QStringLiteral("abcdef\r\nxy\r\n12345"));
    }

    // Word moves stop at the start of words, step over line breaks, and take words away.
    void wordMoves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expectedCaret");
        QTest::addColumn<QString>("expectedText");
        const int ctrl = Qt::ControlModifier;
        const QString t = QStringLiteral("foo bar  baz\r\nqux");
        QTest::newRow("right to the next word") << t << 0 << int(Qt::Key_Right) << ctrl << 4 << t;
        QTest::newRow("right over blanks") << t << 7 << int(Qt::Key_Right) << ctrl << 9 << t;
        QTest::newRow("right over the break") << t << 12 << int(Qt::Key_Right) << ctrl << 14 << t;
        QTest::newRow("left to the word's start") << t << 6 << int(Qt::Key_Left) << ctrl << 4 << t;
        QTest::newRow("left over blanks") << t << 9 << int(Qt::Key_Left) << ctrl << 4 << t;
        QTest::newRow("left over the break") << t << 14 << int(Qt::Key_Left) << ctrl << 12 << t;
        QTest::newRow("katakana is one word")
            << QStringLiteral("カタカナabc") << 0 << int(Qt::Key_Right) << ctrl << 4
            << QStringLiteral("カタカナabc");
        QTest::newRow("ctrl+backspace takes the word")
            << t << 7 << int(Qt::Key_Backspace) << ctrl << 4 << QStringLiteral("foo   baz\r\nqux");
        // Japanese by its runs of one script, as a double-click sees words.
        const QString ja = QStringLiteral("日本語をべんきょうコーヒー、café au");
        QTest::newRow("kanji run") << ja << 0 << int(Qt::Key_Right) << ctrl << 3 << ja;
        QTest::newRow("hiragana run") << ja << 3 << int(Qt::Key_Right) << ctrl << 9 << ja;
        QTest::newRow("katakana with its long mark")
            << ja << 9 << int(Qt::Key_Right) << ctrl << 13 << ja;
        QTest::newRow("accented latin word") << ja << 14 << int(Qt::Key_Right) << ctrl << 19 << ja;
        QTest::newRow("back over the katakana run")
            << ja << 13 << int(Qt::Key_Left) << ctrl << 9 << ja;
        QTest::newRow("back from inside the kanji run")
            << ja << 2 << int(Qt::Key_Left) << ctrl << 0 << ja;
        QTest::newRow("ctrl+backspace takes the hiragana run")
            << ja << 9 << int(Qt::Key_Backspace) << ctrl << 3
            << QStringLiteral("日本語コーヒー、café au");
        QTest::newRow("supplementary kanji in the run")
            << QStringLiteral("𠮷野家です") << 0 << int(Qt::Key_Right) << ctrl << 4
            << QStringLiteral("𠮷野家です");
    }
    void wordMoves()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expectedCaret);
        QFETCH(QString, expectedText);
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.model().load(text);
        edit.select(caret, caret);
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit.model().selection().caret(), expectedCaret);
        QCOMPARE(edit.model().text(), expectedText);
    }

    // A lone surrogate of a broken file is a character of its own: the caret stops on both sides
    // of it, and text can go in between.
    void loneSurrogates()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        QString line = QStringLiteral("_s_t");
        line[0] = QChar(0xD800);
        line[2] = QChar(0xDC00);
        edit.model().load(line);
        edit.select(0, 0);
        QList<int> stops;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(&edit, Qt::Key_Right);
            stops << edit.model().selection().caret();
        }
        QCOMPARE(stops, (QList<int>{1, 2, 3, 4}));
        QVERIFY(edit.lineX(1) > edit.lineX(0));
        QVERIFY(edit.lineX(3) > edit.lineX(2));
        edit.select(1, 1);
        QTest::keyClicks(&edit, QStringLiteral("x"));
        QCOMPARE(edit.model().text(), line.left(1) + u'x' + line.mid(1));
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.model().text(), u'x' + line.mid(1));
    }

    // End, then Down on a wrapped line: the caret goes to the end of the next row, not to the
    // start of the row after it.
    void endThenDownOnWrappedRows()
    {
        GridEdit edit(viewFont());
        edit.setWrapping(true);
        edit.resize(200, 200);
        edit.model().load(QString(200, u'a'));
        edit.select(0, 0);
        QTest::keyClick(&edit, Qt::Key_End);
        const int firstEnd = edit.rowStartOffset(1);
        QCOMPARE(edit.model().selection().caret(), firstEnd);
        QCOMPARE(edit.caretRect().y(), 0);
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.model().selection().caret(), edit.rowStartOffset(2));
        QCOMPARE(edit.caretRect().y(), edit.rowHeight()); // shown at the end of row 1
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.model().selection().caret(), firstEnd);
        QCOMPARE(edit.caretRect().y(), 0);
    }

    // Alt or Ctrl with a letter is not typing: the menu bar's mnemonics and the shortcuts get it.
    void altLettersGoToTheMenus_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain letter") << int(Qt::NoModifier) << true;
        QTest::newRow("shifted letter") << int(Qt::ShiftModifier) << true;
        QTest::newRow("alt letter") << int(Qt::AltModifier) << false;
        QTest::newRow("ctrl letter") << int(Qt::ControlModifier) << false;
    }
    void altLettersGoToTheMenus()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, kept);
        GridEdit edit(viewFont());
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_V, Qt::KeyboardModifiers(modifiers),
                           QStringLiteral("v"));
        override.ignore();
        QApplication::sendEvent(&edit, &override);
        QCOMPARE(override.isAccepted(), kept);
    }

    // Tab is typed into the text, never a move to the next widget.
    void tabStaysInTheView()
    {
        QWidget host;
        auto *edit = new GridEdit(viewFont(), &host);
        auto *other = new QLineEdit(&host);
        other->move(0, 250);
        host.resize(400, 300);
        edit->resize(400, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->model().text(), QStringLiteral("\t"));
    }

    // What an input method composes stands at the caret, in the row: the rest of the row moves
    // right to make room for it.
    void compositionInTheRow()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        edit.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.model().load(QStringLiteral("abcdef"));
        edit.select(1, 1);
        const int end = edit.caretRectAt(6).x();
        QInputMethodEvent compose(QStringLiteral("にほんご"), {});
        QApplication::sendEvent(&edit, &compose);
        const QImage img = edit.viewport()->grab().toImage();
        int ink = 0;
        for (int x = end + 2; x < end + 40; ++x) {
            for (int y = 2; y < edit.rowHeight() - 2; ++y)
                ink += img.pixelColor(x, y).lightness() < 128;
        }
        QVERIFY2(ink > 10, "the characters after the caret are drawn past the composition");
        QCOMPARE(edit.model().text(), QStringLiteral("abcdef"));
    }

    // Accessibility tools read the view as an editable text: its text, caret and selection, where
    // a character stands, and edits.
    void accessibleText()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.model().load(QStringLiteral("ab\r\n日本"));
        edit.select(1, 3);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::EditableText);
        QAccessibleTextInterface *t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->characterCount(), 6);
        QCOMPARE(t->text(4, 6), QStringLiteral("日本"));
        QCOMPARE(t->cursorPosition(), 3);
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
        const QRect second = t->characterRect(5);
        QCOMPARE(t->offsetAtPoint(second.topLeft() + QPoint(1, second.height() / 2)), 5);
        a->editableTextInterface()->insertText(0, QStringLiteral(">"));
        QCOMPARE(edit.model().text(), QStringLiteral(">ab\r\n日本"));
    }

    // An input method's composition changes nothing until it commits; the commit is typing.
    void inputMethod()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.model().load(QStringLiteral("ab"));
        edit.model().setSelection(1, 1);
        QInputMethodEvent compose(QStringLiteral("にほん"), {});
        QApplication::sendEvent(&edit, &compose);
        QCOMPARE(edit.model().text(), QStringLiteral("ab"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("日本"));
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(edit.model().text(), QStringLiteral("a日本b"));
        QCOMPARE(edit.model().selection().caret(), 3);
        QVERIFY(static_cast<QWidget &>(edit)
                    .inputMethodQuery(Qt::ImCursorRectangle)
                    .toRectF()
                    .isValid());
    }

    // A click puts the caret at the character boundary nearest to it, on the row clicked.
    void click()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        edit.model().load(QStringLiteral("abcdef\r\nxyz"));
        const int column = QFontMetrics(viewFont()).horizontalAdvance(u'm');
        QTest::mouseClick(edit.viewport(), Qt::LeftButton, {},
                          QPoint(4 + 2 * column + 1, edit.rowHeight() + 2));
        QCOMPARE(edit.model().selection().caret(), 10);
    }

    // Double and triple clicks, and the drags after them: the word under the pointer (its first
    // letter's left half too), the line with its break, extended by whole words and lines.
    void multiClicks_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("at");     // the character clicked (its left edge, 1 pixel in)
        QTest::addColumn<int>("dragTo"); // the character dragged to after it, -1: none
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        // "one two\r\nthree four five\r\nsix": two at 4, three at 9, four at 15, six at 26.
        QTest::newRow("double on a word's first letter") << 2 << 4 << -1 << 4 << 7;
        QTest::newRow("double inside a word") << 2 << 16 << -1 << 15 << 19;
        QTest::newRow("double then drag forward") << 2 << 4 << 16 << 4 << 19;
        QTest::newRow("double then drag back") << 2 << 16 << 1 << 19 << 0;
        QTest::newRow("triple takes the line break") << 3 << 10 << -1 << 9 << 26;
        QTest::newRow("triple then drag down") << 3 << 10 << 27 << 9 << 29;
        QTest::newRow("triple then drag up") << 3 << 10 << 2 << 26 << 0;
    }
    void multiClicks()
    {
        QFETCH(int, clicks);
        QFETCH(int, at);
        QFETCH(int, dragTo);
        QFETCH(int, anchor);
        QFETCH(int, caret);
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.model().load(QStringLiteral("one two\r\nthree four five\r\nsix"));
        QWidget *v = edit.viewport();
        auto send = [v](QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(pos), v->mapToGlobal(QPointF(pos)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
            QApplication::sendEvent(v, &e);
        };
        const QPoint p = edit.caretRectAt(at).topLeft() + QPoint(1, edit.rowHeight() / 2);
        send(QEvent::MouseButtonPress, p, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, p, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, p, Qt::LeftButton);
        if (clicks == 3) {
            send(QEvent::MouseButtonRelease, p, Qt::NoButton);
            send(QEvent::MouseButtonPress, p, Qt::LeftButton);
        }
        QPoint last = p;
        if (dragTo >= 0) {
            last = edit.caretRectAt(dragTo).topLeft() + QPoint(1, edit.rowHeight() / 2);
            send(QEvent::MouseMove, last, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, last, Qt::NoButton);
        QCOMPARE(edit.model().selection().anchor(), anchor);
        QCOMPARE(edit.model().selection().caret(), caret);
    }

    // A drag held below the text goes on scrolling it and selecting.
    void dragBelowScrolls()
    {
        GridEdit edit(viewFont());
        edit.resize(300, 120);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << QString::number(i);
        edit.model().load(lines.join(QStringLiteral("\r\n")));
        QWidget *v = edit.viewport();
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(5, v->height() + 20),
                         v->mapToGlobal(QPointF(5, v->height() + 20)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QTRY_VERIFY(edit.topRow() > 3);
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(5, v->height() - 2));
        const int top = edit.topRow();
        QTest::qWait(150);
        QCOMPARE(edit.topRow(), top); // stopped with the button
        QCOMPARE(edit.model().selection().start, 0);
        QVERIFY(edit.model().selection().end > 10);
    }

    // The further below the text the mouse is held, the faster the drag scrolls.
    void dragScrollSpeedsUpWithDistance()
    {
        GridEdit edit(viewFont());
        edit.resize(300, 120);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QStringList lines;
        for (int i = 0; i < 500; ++i)
            lines << QString::number(i);
        edit.model().load(lines.join(QStringLiteral("\r\n")));
        QWidget *v = edit.viewport();
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(5, 5));
        const QPointF far(5, v->height() + 10 * edit.rowHeight());
        QMouseEvent move(QEvent::MouseMove, far, v->mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        const int start = edit.topRow();
        QTRY_VERIFY(edit.topRow() > start);
        QVERIFY2(edit.topRow() - start >= 8, "one tick ten rows away scrolls about ten rows");
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Right-to-left text shows reordered, and the caret, the mouse and the selection follow the
    // glyphs: inside a Hebrew run the caret goes left as it goes forward, a point finds the
    // position drawn there, and a selection covers the glyphs of its characters.
    void rightToLeftRuns()
    {
        GridEdit edit(viewFont());
        edit.resize(500, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QString line = QStringLiteral("ab שלום cd مرحبا");
        edit.model().load(line);
        for (int p = 3; p < 6; ++p)
            QVERIFY2(edit.caretRectAt(p).x() > edit.caretRectAt(p + 1).x(), "right to left");
        QVERIFY(edit.caretRectAt(3).x() < edit.caretRectAt(8).x()); // "cd" right of the run
        for (int p = 0; p <= int(line.size()); ++p) {
            const QRect r = edit.caretRectAt(p);
            // At a run's edge two positions show at one x: either will do.
            const int found = edit.offsetAt(QPoint(r.x(), r.center().y()));
            QCOMPARE(edit.caretRectAt(found).x(), r.x());
        }
        edit.select(3, 5); // ש and ל: the right half of the run
        edit.clearFocus();
        const QImage img = edit.viewport()->grab().toImage();
        const int y = 1; // above the glyphs
        const QColor band = edit.palette().color(QPalette::Highlight);
        QCOMPARE(img.pixelColor((edit.caretRectAt(3).x() + edit.caretRectAt(5).x()) / 2, y), band);
        QVERIFY(img.pixelColor((edit.caretRectAt(5).x() + edit.caretRectAt(6).x()) / 2, y) != band);
        // Arabic takes the room of its joined letters.
        const int arabic = edit.caretRectAt(11).x() - edit.caretRectAt(int(line.size())).x();
        QVERIFY(std::abs(arabic - QFontMetrics(edit.font()).horizontalAdvance(line.mid(11))) <= 2);
    }

    // A selected row is painted a row high: its band does not cover the glyphs of the rows above
    // and below, which look the same whether their neighbour is selected or not.
    void selectionStaysInItsRow()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.model().load(QStringLiteral("日本語。gjpq\r\n日本語。gjpq\r\n日本語。gjpq"));
        const int h = edit.rowHeight();
        auto rows = [&](int first, int last) {
            const QImage all = edit.viewport()->grab().toImage();
            return all.copy(0, first * h, all.width(), (last - first + 1) * h);
        };
        edit.select(0, 0);
        edit.clearFocus();
        const QImage top = rows(0, 0);
        const QImage bottom = rows(2, 2);
        edit.select(9, 18); // the middle row whole
        QCOMPARE(rows(0, 0), top);
        QCOMPARE(rows(2, 2), bottom);
        const QImage middle = rows(1, 1);
        QCOMPARE(middle.pixelColor(middle.width() / 8, 0),
                 edit.palette().color(QPalette::Highlight));
    }

    // An input method's clauses keep their formats: the clause being converted is drawn apart
    // from the rest, and a click while composing commits the composition where it was.
    void compositionClauses()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        edit.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.model().load(QStringLiteral("abcd\r\nefgh"));
        edit.select(2, 2);
        const QString preedit = QStringLiteral("私は日本語を");
        auto compose = [&](int converting) {
            QTextCharFormat rest;
            rest.setUnderlineStyle(QTextCharFormat::DashUnderline);
            QTextCharFormat current;
            current.setBackground(Qt::black);
            current.setForeground(Qt::white);
            QList<QInputMethodEvent::Attribute> attrs{
                {QInputMethodEvent::TextFormat, 0, 2, rest},
                {QInputMethodEvent::TextFormat, 2, 4, current},
                {QInputMethodEvent::Cursor, converting, 1}};
            if (converting == 0)
                attrs = {{QInputMethodEvent::TextFormat, 0, 6, rest},
                         {QInputMethodEvent::Cursor, 6, 1}};
            QInputMethodEvent e(preedit, attrs);
            QApplication::sendEvent(&edit, &e);
            return edit.viewport()->grab().toImage();
        };
        const QImage plain = compose(0);
        const QImage clause = compose(2);
        const QRect caret = edit.caretRectAt(2);
        const QFontMetrics fm(edit.font());
        const int clauseX = caret.x() + fm.horizontalAdvance(preedit.left(2));
        const int clauseWidth = fm.horizontalAdvance(preedit.mid(2, 4));
        int dark = 0;
        for (int x = clauseX + 2; x < clauseX + clauseWidth - 2; ++x)
            dark += clause.pixelColor(x, caret.y() + 1).lightness() < 64;
        QVERIFY2(dark > clauseWidth / 2, "the converting clause has its own background");
        QVERIFY(plain.pixelColor(clauseX + 3, caret.y() + 1).lightness() > 200);
        // The candidates are shown at the clause.
        const QRect cursor = static_cast<QWidget &>(edit)
                                 .inputMethodQuery(Qt::ImCursorRectangle)
                                 .toRect()
                                 .translated(-edit.viewport()->pos());
        QVERIFY(std::abs(cursor.x() - clauseX) <= 1);
        // A click on the next row: what was composed is kept where it was, the caret moves.
        QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.caretRectAt(9).center());
        QCOMPARE(edit.model().text(), QStringLiteral("ab私は日本語をcd\r\nefgh"));
        QVERIFY(!edit.isComposing());
        QCOMPARE(edit.model().selection().caret(), 15);
    }

    // With wrapping on, a composition near the right edge goes on in the next row, and the caret
    // inside it is kept on screen.
    void compositionWraps()
    {
        GridEdit edit(viewFont());
        edit.setWrapping(true);
        edit.resize(240, 3 * 20);
        edit.show();
        edit.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QStringList lines(8, QString());
        lines.last() = QString(20, u'a');
        edit.model().load(lines.join(QStringLiteral("\r\n")));
        edit.select(edit.model().length(), edit.model().length());
        const QString preedit = QStringLiteral("にほんごにほんごにほんごにほんご");
        QInputMethodEvent e(preedit, {{QInputMethodEvent::Cursor, int(preedit.size()), 1}});
        QApplication::sendEvent(&edit, &e);
        const QRect cursor = static_cast<QWidget &>(edit)
                                 .inputMethodQuery(Qt::ImCursorRectangle)
                                 .toRect()
                                 .translated(-edit.viewport()->pos());
        QVERIFY2(edit.viewport()->rect().contains(cursor.center()), "the caret is on screen");
        QVERIFY2(cursor.y() > edit.caretRect().y(), "the composition went on in a row below");
        QVERIFY(cursor.right() < edit.viewport()->width());
    }

    // The view's own selection dragged elsewhere in it: moved as one step, or copied.
    void dropOwnText_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("selStart");
        QTest::newRow("moved forward") << 14 << false << "one three two four" << 10;
        QTest::newRow("moved back") << 0 << false << "two one three four" << 0;
        QTest::newRow("copied") << 0 << true << "two one two three four" << 0;
        QTest::newRow("onto itself") << 5 << false << "one two three four" << 4;
    }
    void dropOwnText()
    {
        QFETCH(int, at);
        QFETCH(bool, copy);
        QFETCH(QString, expected);
        QFETCH(int, selStart);
        GridEdit edit(viewFont());
        edit.model().load(QStringLiteral("one two three four"));
        edit.select(4, 8); // "two "
        edit.dropText({4, 8}, at, copy);
        QCOMPARE(edit.model().text(), expected);
        QCOMPARE(edit.model().selection().start, selStart);
        if (!copy && at != 5) {
            QVERIFY(edit.model().undo());
            QCOMPARE(edit.model().text(), QStringLiteral("one two three four"));
        }
    }

    // A line of a million units: wrapped or not, End, typing and a page down answer within a
    // frame's reach, and the caret stays on screen.
    void millionUnitLine_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("unwrapped") << false;
        QTest::newRow("wrapped") << true;
    }
    void millionUnitLine()
    {
        QFETCH(bool, wrap);
        GridEdit edit(viewFont());
        edit.resize(800, 500);
        edit.setWrapping(wrap);
        edit.show();
        edit.setFocus();
        const QString line = QStringLiteral("apple banana 日本語 ").repeated(1'000'000 / 17);
        edit.model().setSelection(0, -1);
        QVERIFY(edit.model().replaceSelection(line));
        edit.viewport()->repaint();
        const double start = cpuSeconds();
        QTest::keyClick(&edit, Qt::Key_End);
        edit.viewport()->repaint();
        QVERIFY(edit.viewport()->rect().contains(edit.caretRect().topLeft()));
        QTest::keyClicks(&edit, QStringLiteral("xyz"));
        edit.viewport()->repaint();
        QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_PageDown);
        edit.viewport()->repaint();
        QVERIFY2(cpuSeconds() - start < 1.0, "a million-unit line must not freeze the view");
        QVERIFY(edit.model().text().endsWith(QStringLiteral("xyz")));
        QVERIFY(edit.viewport()->rect().contains(edit.caretRect().topLeft()));
        if (wrap)
            QVERIFY(edit.rowCount() > 1000);
        else
            QVERIFY(edit.horizontalScrollBar()->maximum() > 1'000'000);
    }
};

QTEST_MAIN(TestGridEdit)
#include "tst_gridedit.moc"
