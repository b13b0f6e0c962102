// Printing: the note goes to a PDF file, which poppler's tools read back as a reader would see
// it (the text, the embedded face, the ink on the page).
#include "ui/desktop/fonts.h"
#include "ui/window/printing.h"

#include <QAbstractButton>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

namespace {

constexpr int kRenderDpi = 144;

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Prints `text` in the view font to an A4 PDF with the notepad's margins; returns the page count.
int printToPdf(const QString &path, const QString &text, qreal tabStop = 0,
               const QString &title = {})
{
    std::unique_ptr<QPrinter> printer = newNotePrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printPages(*printer, PrintJob{text, viewFont(), tabStop, title});
}

QImage renderPage(const QString &pdf, int page)
{
    const QString prefix = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), QStringLiteral("-gray"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

bool inked(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The rows of the page that hold ink, as runs [top, bottom).
QList<QPair<int, int>> inkRows(const QImage &image)
{
    QList<QPair<int, int>> runs;
    int top = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width() && !any; ++x)
            any = inked(image, x, y);
        if (any && top < 0)
            top = y;
        if (!any && top >= 0) {
            runs.append({top, y});
            top = -1;
        }
    }
    return runs;
}

QRect inkBounds(const QImage &image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

int mmToPixels(qreal mm)
{
    return qRound(mm / 25.4 * kRenderDpi);
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void printsAtTheViewFontsPointSize();
    void linesWrapAndPagesBreakInsideTheMargins();
    void tabsKeepTheirColumns();
    void footerNamesTheFileAndThePage();
    void printDialogSpeaksJapanese();

private:
    QTemporaryDir m_dir;
};

void TestPrinting::initTestCase()
{
    registerFontSubstitutions();
    QVERIFY(m_dir.isValid());
    for (const char *tool : {"pdftoppm", "pdftotext", "pdffonts"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils is missing (scripts/install-deps installs it)");
}

void TestPrinting::printsAtTheViewFontsPointSize()
{
    const QString pdf = m_dir.filePath(QStringLiteral("size.pdf"));
    // Capital H has no descender: its ink is the cap height.
    QCOMPARE(printToPdf(pdf, QStringLiteral("HHHH\r\n\r\nあいう")), 1);

    const QFont font = printFont(viewFont());
    QCOMPARE(font.pointSizeF(), 12.0); // 16 px on a 96 dpi screen
    // The view's face is embedded, not a fallback (by its PostScript name, the same in every
    // locale).
    QVERIFY(QStringList({"IPAGothic", "IPAゴシック"}).contains(QFontInfo(font).family()));
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains(QStringLiteral("IPAGothic")), qPrintable(fonts));

    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(kRenderDpi / 0.0254));
    probe.setDotsPerMeterY(qRound(kRenderDpi / 0.0254));
    const qreal capHeight = QFontMetricsF(font, &probe).capHeight();
    QVERIFY(capHeight > 15); // 12 pt at 144 dpi: 24 px to the em

    const QList<QPair<int, int>> rows = inkRows(renderPage(pdf, 1));
    // The H row and the kana row (the empty line leaves a gap), then the footer.
    QCOMPARE(rows.size(), 3);
    const int h = rows[0].second - rows[0].first;
    QVERIFY2(qAbs(h - capHeight) <= capHeight * 0.2,
             qPrintable(QStringLiteral("ink %1 px, cap height %2 px").arg(h).arg(capHeight)));
    // Two row pitches from the first row to the third.
    const qreal pitch = QFontMetricsF(font, &probe).height();
    QVERIFY(rows[1].first - rows[0].first > 1.5 * pitch);
}

void TestPrinting::linesWrapAndPagesBreakInsideTheMargins()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("line %1 end").arg(i, 3, 10, QLatin1Char('0'));
    const QString longLine = QString(400, u'x');
    lines.insert(10, longLine);
    const QString pdf = m_dir.filePath(QStringLiteral("pages.pdf"));
    const int pages = printToPdf(pdf, lines.join(QStringLiteral("\r\n")));
    QVERIFY(pages >= 3);

    // Every line arrives whole and in order; the long one on several rows, none of them lost.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QCOMPARE(text.count(u'\f'), pages);
    qsizetype at = 0;
    for (int i = 1; i <= 150; ++i) {
        const QString line = QStringLiteral("line %1 end").arg(i, 3, 10, QLatin1Char('0'));
        const qsizetype next = text.indexOf(line, at);
        QVERIFY2(next >= at, qPrintable(line));
        at = next + line.size();
    }
    QCOMPARE(text.count(u'x'), 400);
    // Every page ends with its footer: the title and its number of the whole.
    for (int page = 1; page <= pages; ++page)
        QVERIFY(text.simplified().contains(
            pageFooter(QStringLiteral("無題"), page, pages).simplified()));
    static const QRegularExpression xRow(QStringLiteral("^x+$"),
                                         QRegularExpression::MultilineOption);
    QVERIFY(text.count(xRow) >= 3);

    // Ink only inside the margins, on a full page and on the last one.
    for (int page : {1, pages}) {
        const QImage image = renderPage(pdf, page);
        QVERIFY(!image.isNull());
        const QRect ink = inkBounds(image);
        const int side = mmToPixels(20);
        const int edge = mmToPixels(15);
        QVERIFY2(ink.left() >= side - 2 && ink.right() <= image.width() - side + 2,
                 qPrintable(QStringLiteral("page %1: ink x %2..%3 of %4")
                                .arg(page)
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(image.width())));
        QVERIFY(ink.top() >= edge - 2 && ink.bottom() <= image.height() - edge + 2);
        if (page == 1) // a full page reaches down near its bottom margin
            QVERIFY(ink.bottom() > image.height() - edge - mmToPixels(12));
    }
}

void TestPrinting::footerNamesTheFileAndThePage()
{
    QCOMPARE(pageFooter(QStringLiteral("memo.txt"), 2, 5),
             QStringLiteral("memo.txt    ページ 2 / 5"));
    const QString pdf = m_dir.filePath(QStringLiteral("footer.pdf"));
    QCOMPARE(printToPdf(pdf, QStringLiteral("one line"), 0, QStringLiteral("memo.txt")), 1);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // (pdftotext keeps one blank of a run of blanks)
    QVERIFY2(text.simplified().contains(QStringLiteral("memo.txt ページ 1 / 1")), qPrintable(text));
    // The footer sits at the bottom of the printed area, below the text.
    const QList<QPair<int, int>> rows = inkRows(renderPage(pdf, 1));
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[1].first > renderPage(pdf, 1).height() * 3 / 4);
}

void TestPrinting::printDialogSpeaksJapanese()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    translatePagesChoice(dialog);
    QStringList texts;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        texts << b->text();
    QVERIFY2(texts.contains(QStringLiteral("ページ指定(&G)")), qPrintable(texts.join(u'|')));
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        QVERIFY2(QString(b->text()).remove(u'&') != QLatin1String("Pages"), qPrintable(b->text()));
}

void TestPrinting::tabsKeepTheirColumns()
{
    // With tab stops of four columns, "a\tb" puts b where "abcdb" puts its last letter.
    const QFont font = viewFont();
    const qreal tab = 4 * QFontMetricsF(font).horizontalAdvance(QLatin1Char('m'));
    const QString tabbed = m_dir.filePath(QStringLiteral("tab.pdf"));
    const QString spaced = m_dir.filePath(QStringLiteral("spaced.pdf"));
    printToPdf(tabbed, QStringLiteral("H\tH"), tab);
    printToPdf(spaced, QStringLiteral("HmmmH"), tab);
    // The text's row, above the footer.
    auto upper = [](const QImage &page) {
        return page.copy(0, 0, page.width(), page.height() / 2);
    };
    const QRect a = inkBounds(upper(renderPage(tabbed, 1)));
    const QRect b = inkBounds(upper(renderPage(spaced, 1)));
    QVERIFY2(qAbs(a.right() - b.right()) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3").arg(a.left()).arg(a.right()).arg(b.right())));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
