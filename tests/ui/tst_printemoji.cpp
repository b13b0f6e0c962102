// Colour emoji and printing: the PDF carries them in colour, and printing leaves the view's
// fonts alone, so emoji the view meets for the first time after a print are drawn whole. A test
// program of its own: the fonts' caches start empty, as in a notepad just started.
#include "core/clipboard.h"
#include "core/settingsstore.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"
#include "ui/window/printing.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

namespace {

// Pixels of clear colour (not grey), as emoji have and text does not.
int colourPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.saturation() > 80 && c.value() > 60 ? 1 : 0;
        }
    }
    return n;
}

QImage cell(GridEdit *edit, const QImage &shot, int from, int to)
{
    const QRect a = edit->caretRectAt(from);
    const QRect b = edit->caretRectAt(to);
    return shot.copy(QRect(a.left() + 1, a.top(), b.left() - a.left() - 1, a.height()));
}

int widthOf(GridEdit *edit, int from, int to)
{
    return edit->caretRectAt(to).left() - edit->caretRectAt(from).left();
}

} // namespace

class TestPrintEmoji : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void printingLeavesTheViewAlone();

private:
    QTemporaryDir m_dir;
};

void TestPrintEmoji::initTestCase()
{
    registerFontSubstitutions();
    QVERIFY(m_dir.isValid());
}

void TestPrintEmoji::printingLeavesTheViewAlone()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    frame.resize(600, 300);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    GridEdit *edit = frame.edit();
    const int l1 = 2 + 2 + 2; // "👍😀" and CR LF

    frame.surface().load(QStringLiteral("👍😀\r\n"));
    QCoreApplication::processEvents();
    const QImage before = edit->viewport()->grab().toImage();
    const int thumb = widthOf(edit, 0, 2);
    const int face = widthOf(edit, 2, 4);
    QVERIFY(thumb >= 16 && face >= 16);
    QVERIFY(colourPixels(cell(edit, before, 0, 2)) > 20);

    const QString pdf = m_dir.filePath(QStringLiteral("emoji.pdf"));
    {
        std::unique_ptr<QPrinter> printer = newNotePrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        QCOMPARE(printPages(*printer, printJobOf(edit, false)), 1);
    }

    // Clusters the view has not met before: a thumb with a skin tone, a flag.
    frame.surface().load(QStringLiteral("👍😀\r\n👍🏽🇯🇵\r\n"));
    QCoreApplication::processEvents();
    const QImage after = edit->viewport()->grab().toImage();
    QCOMPARE(widthOf(edit, 0, 2), thumb);
    QCOMPARE(widthOf(edit, l1, l1 + 4), thumb);
    QCOMPARE(widthOf(edit, l1 + 4, l1 + 8), face);
    for (const auto &[from, to] : {std::pair{0, 2}, {2, 4}, {l1, l1 + 4}, {l1 + 4, l1 + 8}}) {
        QVERIFY2(colourPixels(cell(edit, after, from, to)) > 20,
                 qPrintable(QStringLiteral("cluster at %1 has no colour").arg(from)));
    }

    // The page carries the two emoji in colour (rendered by poppler, as a reader shows it).
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, m_dir.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000) && render.exitCode() == 0);
    const QImage page(m_dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    const QImage top = page.copy(0, 0, page.width(), page.height() / 4);
    QVERIFY2(colourPixels(top) > 60, qPrintable(QString::number(colourPixels(top))));
}

QTEST_MAIN(TestPrintEmoji)
#include "tst_printemoji.moc"
