// Kanji of CJK Extension B (𠮷) are drawn by a fallback face in the view, without changing the
// view font or the metrics of the characters it has.
#include "core/clipboard.h"
#include "core/settingsstore.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {

// The viewport pixels of characters [from, to) of the text on one line.
QImage cell(GridEdit *edit, const QImage &shot, int from, int to)
{
    const QRect a = edit->caretRectAt(from);
    const QRect b = edit->caretRectAt(to);
    return shot.copy(QRect(a.left() + 1, a.top(), b.left() - a.left() - 1, a.height()));
}

int inkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

} // namespace

class TestFallbackGlyph : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void extensionBKanjiIsDrawn();
};

void TestFallbackGlyph::extensionBKanjiIsDrawn()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    GridEdit *edit = frame.edit();

    // Line 0 holds the kanji between ASCII and kana, line 1 an unassigned code point that no
    // face has (drawn as the empty box).
    const QString kanji = QString::fromUcs4(U"𠮷");
    frame.surface().load(QStringLiteral("a") + kanji + QStringLiteral("あ\r\na\u0378あ"));
    QCoreApplication::processEvents();
    const QImage shot = edit->viewport()->grab().toImage();
    QCOMPARE(QFontInfo(edit->font()).family(), QFontInfo(viewFont()).family());

    const int p = edit->model().lineStart(0);
    const int boxed = edit->model().lineStart(1);
    // The kanji has its glyph: it differs from the box and has ink of its own.
    const QImage drawn = cell(edit, shot, p + 1, p + 3);
    const QImage box = cell(edit, shot, boxed + 1, boxed + 2);
    QVERIFY(inkPixels(drawn) > 10);
    QVERIFY(drawn != box);

    // ASCII and kana keep the view font's advances beside it.
    const QFontMetrics view(viewFont());
    auto x = [edit](int pos) { return edit->caretRectAt(pos).left(); };
    QCOMPARE(x(p + 1) - x(p), view.horizontalAdvance(u'a'));
    QCOMPARE(x(p + 4) - x(p + 3), view.horizontalAdvance(QStringLiteral("あ")));
    // The kanji itself is full-width.
    QCOMPARE(x(p + 3) - x(p + 1), view.horizontalAdvance(QStringLiteral("あ")));

    // The glyph comes from a face that has it (a glyph index of 0 is the box).
    QTextLayout line(kanji, edit->font());
    line.beginLayout();
    line.createLine();
    line.endLayout();
    const QList<QGlyphRun> runs = line.glyphRuns();
    QCOMPARE(runs.size(), 1);
    QVERIFY(runs.first().glyphIndexes().value(0) != 0);
}

QTEST_MAIN(TestFallbackGlyph)
#include "tst_fallbackglyph.moc"
