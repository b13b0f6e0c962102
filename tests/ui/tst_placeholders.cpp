// Lone CR, lone LF, NUL, U+2028 and U+2029 are shown as labelled boxes the view paints itself, so
// each looks different from the others whatever faces are installed (none here has the control
// pictures, and a missing glyph is the same empty box for all of them).
#include "core/clipboard.h"
#include "core/settingsstore.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"
#include "ui/window/placeholders.h"

#include <QFontMetrics>
#include <QtTest>

using namespace vorlane;

namespace {

QImage cell(GridEdit *edit, const QImage &shot, int at)
{
    const QRect a = edit->caretRectAt(at);
    const QRect b = edit->caretRectAt(at + 1);
    return shot.copy(QRect(a.left(), a.top(), b.left() - a.left(), a.height()));
}

// Pixels that differ from the cell's corner (the background).
int marked(const QImage &image)
{
    const QRgb ground = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != ground ? 1 : 0;
    return n;
}

} // namespace

class TestPlaceholders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void eachIsDrawnDistinctly();
};

void TestPlaceholders::eachIsDrawnDistinctly()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    frame.resize(500, 200);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    GridEdit *edit = frame.edit();
    // a, lone LF, b, lone CR, c, NUL, d, LS, e, PS, f: the placeholders at 1, 3, 5, 7, 9.
    const QString text = QStringLiteral("a\nb\rc") + QChar(0) + QStringLiteral("d\u2028e\u2029f");
    frame.surface().load(text);
    const QList<int> at = {1, 3, 5, 7, 9};
    const int full = QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("あ"));

    for (bool selected : {false, true}) {
        frame.surface().setSelection(0, selected ? int(text.size()) : 0);
        QCoreApplication::processEvents();
        const QImage shot = edit->viewport()->grab().toImage();
        QList<QImage> cells;
        for (int i : at) {
            cells << cell(edit, shot, i);
            QCOMPARE(cells.last().width(), full); // a full-width cell each
            QVERIFY2(marked(cells.last()) > full * 4,
                     qPrintable(QStringLiteral("placeholder at %1 is nearly blank").arg(i)));
        }
        for (int i = 0; i < cells.size(); ++i)
            for (int j = i + 1; j < cells.size(); ++j)
                QVERIFY2(cells[i] != cells[j],
                         qPrintable(QStringLiteral("%1 and %2 look alike").arg(at[i]).arg(at[j])));
    }
    // Each has its own label; other units have none.
    QStringList labels;
    for (char16_t u : {u'\r', u'\n', u'\0', u'\u2028', u'\u2029'})
        labels << placeholderLabel(QChar(u));
    QCOMPARE(labels, (QStringList{"CR", "LF", "NUL", "LS", "PS"}));
    QVERIFY(placeholderLabel(QChar(u'a')).isEmpty());
}

QTEST_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"
