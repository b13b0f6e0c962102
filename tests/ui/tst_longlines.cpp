// Long lines and row heights in the real window: every row the view font's line spacing, long
// rows drawn and highlighted where the widget's own layout puts their characters, and a line of a
// million units that leaves the window answering.
#include "core/commandids.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/displayvalues.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/highlightpainter.h"
#include "ui/window/mainframe.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QtTest>
#include <ctime>

using namespace vorlane;

namespace {

// The window with the text loaded and settled.
struct Window : WindowFixture
{
    explicit Window(const QHash<QString, QVariant> &settings = {}, QSize size = QSize(800, 500))
        : WindowFixture({.settings = settings, .startUp = false, .size = size})
    {}
    void put(const QString &text)
    {
        load(text);
        settle();
    }
    QImage image() const
    {
        settle();
        return edit()->viewport()->grab().toImage();
    }
    // The viewport x range of units [s, e) of the first line's first row as the view places
    // them, and that row's top.
    QRectF units(int s, int e) const
    {
        const QRect a = edit()->caretRectAt(s);
        const QRect b = edit()->caretRectAt(e);
        return QRectF(a.left(), a.top(), b.left() - a.left(), view().measurer().lineHeight());
    }
    void key(int k, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(edit(), &press);
    }
};

// The inside of `r` (a pixel off each edge), in whole pixels.
QRect inside(const QRectF &r)
{
    return QRect(QPoint(qCeil(r.left()) + 1, qCeil(r.top()) + 1),
                 QPoint(qFloor(r.right()) - 2, qFloor(r.bottom()) - 2));
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

class TestLongLines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void evenRows_data();
    void evenRows();
    void longRowHighlights_data();
    void longRowHighlights();
    void longRowTextWhereTheLayoutPutsIt_data();
    void longRowTextWhereTheLayoutPutsIt();
    void longBlockFollowsEdits_data();
    void longBlockFollowsEdits();
    void millionUnitLineAnswers();
};

void TestLongLines::evenRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("extension B ideograph") << QStringLiteral("abc\r\n𠮷\r\nxyz\r\nend") << false;
    QTest::newRow("emoji and 𩸽") << QStringLiteral("a😀b\r\nplain\r\n𩸽x\r\n\r\nend") << false;
    QTest::newRow("wrapped around 𠮷")
        << QString(120, u'a') + QStringLiteral("𠮷") + QString(120, u'b') + QStringLiteral("\r\nz")
        << true;
}

void TestLongLines::evenRows()
{
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    Window w({{"wordWrap", wrap ? 1 : 0}}, QSize(400, 300));
    w.put(text);
    const int h = w.view().measurer().lineHeight();
    // Every row on screen is one row of the grid, whatever faces it draws with, and every line
    // starts on the row after the last row of the line before it.
    const std::vector<GridEdit::ScreenRow> rows = w.edit()->rowsOnScreen();
    QVERIFY(rows.size() > 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].rect.top(), int(i) * h);
        QCOMPARE(rows[i].rect.height(), h);
        QCOMPARE(w.edit()->caretRectAt(rows[i].start).top(), int(i) * h);
    }
    if (wrap)
        QVERIFY(rows[2].line == 0);
}

void TestLongLines::longRowHighlights_data()
{
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<double>("scroll"); // of the horizontal range
    QTest::newRow("start") << false << 0.0;
    QTest::newRow("middle") << false << 0.5;
    QTest::newRow("end") << false << 1.0;
    QTest::newRow("tabs, middle") << true << 0.5;
}

void TestLongLines::longRowHighlights()
{
    QFETCH(bool, tabs);
    QFETCH(double, scroll);
    Window w({{"keyWord0", QStringLiteral("needle")}});
    QString text;
    for (int k = 0; text.size() < 6000; ++k)
        text += QStringLiteral("needle 表示 ") + (tabs && k % 3 == 0 ? QStringLiteral("\tx") : "")
                + QStringLiteral("かなabc ");
    w.put(text);
    QScrollBar *bar = w.edit()->horizontalScrollBar();
    bar->setValue(int(bar->maximum() * scroll));
    const QImage img = w.image();
    const QColor c0 = bgrColour(KeywordValues::defaultColours()[0]);
    int checked = 0;
    for (qsizetype at = text.indexOf(u"needle"); at >= 0; at = text.indexOf(u"needle", at + 1)) {
        const QRectF match = w.units(int(at), int(at) + 6);
        const QRectF after = w.units(int(at) + 7, int(at) + 9); // "表"
        if (match.left() < 0 || after.right() > img.width() - 1)
            continue;
        const QRect in = inside(match);
        QVERIFY2(countColour(img, in, c0) > in.width() * in.height() / 2,
                 qPrintable(QStringLiteral("match at %1").arg(at)));
        QCOMPARE(countColour(img, inside(after), c0), 0);
        ++checked;
    }
    QVERIFY(checked > 3);
}

void TestLongLines::longRowTextWhereTheLayoutPutsIt_data()
{
    QTest::addColumn<bool>("tabs");
    QTest::newRow("squares and spaces") << false;
    QTest::newRow("with tabs") << true;
}

void TestLongLines::longRowTextWhereTheLayoutPutsIt()
{
    QFETCH(bool, tabs);
    Window w;
    QString text;
    for (int k = 0; text.size() < 8000; ++k)
        text += (tabs && k % 7 == 3) ? QStringLiteral("■\t") : QStringLiteral("■ ");
    w.put(text);
    QScrollBar *bar = w.edit()->horizontalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const QImage img = w.image();
    const QColor base = w.edit()->palette().color(QPalette::Base);
    int squares = 0;
    for (int at = 0; at + 1 < text.size(); at += 2) {
        const QRectF square = w.units(at, at + 1);
        const QRectF gap = w.units(at + 1, at + 2);
        if (square.left() < 2 || gap.right() > img.width() - 2)
            continue;
        // Ink in the middle of each square, none in the middle of the blank after it.
        const QPoint mid = square.center().toPoint();
        QVERIFY2(img.pixelColor(mid).lightness() < 128, qPrintable(QString::number(at)));
        QCOMPARE(img.pixelColor(gap.center().toPoint()), base);
        ++squares;
    }
    QVERIFY(squares > 10);
}

void TestLongLines::longBlockFollowsEdits_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::newRow("unwrapped") << false;
    QTest::newRow("wrapped") << true;
}

// A long line is measured again after every kind of edit: its rows hold all of its text, one after
// the other, and a click where the caret is drawn puts it back where it was.
void TestLongLines::longBlockFollowsEdits()
{
    QFETCH(bool, wrap);
    Window w({{"wordWrap", wrap ? 1 : 0}});
    w.put(QStringLiteral("apple 表示 banana かな ").repeated(400)); // 7,600 units
    auto check = [&w](const char *after) {
        w.settle();
        w.edit()->viewport()->repaint();
        GridEdit *e = w.edit();
        const QString text = w.surface().text();
        int at = 0;
        for (int r = 0; r < e->rowCount(); ++r) {
            if (e->rowStartOffset(r) == at + 2 && text.mid(at, 2) == QStringLiteral("\r\n"))
                at += 2;
            QVERIFY2(e->rowStartOffset(r) == at, after);
            at += e->rowLength(r);
        }
        QVERIFY2(at == text.size(), after);
        const int caret = w.surface().selection().caret();
        const QRect c = e->caretRect();
        QVERIFY2(e->viewport()->rect().contains(c.topLeft()), after);
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {},
                          c.topLeft() + QPoint(0, c.height() / 2));
        QVERIFY2(w.surface().selection().caret() == caret, after);
    };
    w.surface().setSelection(3000, 3000);
    w.key(Qt::Key_X, QStringLiteral("x"));
    check("typed");
    w.key(Qt::Key_Backspace);
    w.key(Qt::Key_Backspace);
    check("erased");
    w.surface().undo();
    check("undone");
    w.key(Qt::Key_Return);
    check("split");
    w.key(Qt::Key_Backspace);
    check("joined");
    w.key(Qt::Key_End);
    check("at the end");
    // A narrower window: the rows and the scroll range follow.
    w.frame->resize(w.frame->width() - 200, w.frame->height());
    w.surface().scrollCaret();
    check("narrower");
    const QScrollBar *bar = w.edit()->horizontalScrollBar();
    QCOMPARE(bar->maximum() == 0, wrap);
}

void TestLongLines::millionUnitLineAnswers()
{
    Window w({{"keyWord0", QStringLiteral("apple")}, {"keyWord1", QStringLiteral("日本語")}});
    QString line;
    while (line.size() < 0xFFFFF - 16)
        line += QStringLiteral("apple banana 日本語 ");
    w.clipboard.setText(line);
    const double pasteStart = threadCpuMs();
    w.frame->dispatch(ID_PASTE_ALL);
    w.settle();
    w.frame->updateStatus();
    w.edit()->viewport()->repaint();
    const double paste = threadCpuMs() - pasteStart;
    QVERIFY2(paste < 1000, qPrintable(QStringLiteral("paste: %1 ms").arg(paste)));
    QCOMPARE(w.surface().length(), int(line.size()));

    // Each input is handled and painted within a second of the window's time.
    for (int k : {Qt::Key_End, Qt::Key_X, Qt::Key_Home, Qt::Key_PageDown}) {
        const double start = threadCpuMs();
        w.key(k, k == Qt::Key_X ? QStringLiteral("x") : QString());
        w.settle();
        w.frame->updateStatus();
        w.edit()->viewport()->repaint();
        const double spent = threadCpuMs() - start;
        QVERIFY2(spent < 1000, qPrintable(QStringLiteral("key %1: %2 ms").arg(k).arg(spent)));
    }
    QCOMPARE(w.surface().length(), int(line.size()) + 1);
    // At the start of the line the first "apple" is highlighted.
    const QImage img = w.image();
    const QRect first = inside(w.units(0, 5));
    QVERIFY(countColour(img, first, bgrColour(KeywordValues::defaultColours()[0])) > 0);
}

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
