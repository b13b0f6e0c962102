/*
 * Prints a note. printJobOf gathers the text, font and tab distance. printPages lays every line
 * out at the printer's resolution, assigns each row a page and position, then paints rows and a
 * centred footer per page through PrintedGlyphs. printNote and previewNote drive Qt's dialogs over
 * one shared QPrinter; the preview reprints the job on each paint request. The about dialog also
 * lives here.
 */
#include "printing.h"

#include "printedglyphs.h"

#include "ui/grid/gridedit.h"

#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/tooldialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace vorlane {

namespace {

// Used to turn a pixel-sized view font into points.
constexpr qreal kScreenDpi = 96;

// The lines of a text, whatever breaks separate them (CR LF, CR, LF, U+2028, U+2029).
QStringList linesOf(const QString &text)
{
    // For example, "a\r\nb\rc\n" gives "a", "b", "c" and a final empty line. CR LF counts as one
    // break, while CR CR counts as two.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n' && c != 0x2028 && c != 0x2029)
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

} // namespace

PrintJob printJobOf(const GridEdit *edit, bool selectionOnly)
{
    PrintJob job;
    const QString text = edit->model().text();
    const Selection sel = edit->model().selection();
    job.text = selectionOnly ? text.mid(sel.start, sel.end - sel.start) : text;
    job.viewFont = edit->font();
    job.tabStopDistance = edit->tabStopDistance();
    return job;
}

QFont printFont(const QFont &viewFont)
{
    QFont font = viewFont;
    // A 16-pixel font becomes 12 points.
    if (viewFont.pointSizeF() <= 0)
        font.setPointSizeF(viewFont.pixelSize() * 72.0 / kScreenDpi);
    return font;
}

void translatePagesChoice(QPrintDialog &dialog)
{
    // Qt's Japanese translation has no text for the page-range choice of its print dialog.
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>()) {
        // Mnemonic ampersands are dropped before comparing, so "&Pages" matches too.
        if (QString(b->text()).remove(u'&') == QLatin1String("Pages"))
            b->setText(QStringLiteral("ページ指定(&G)"));
    }
}

QString pageFooter(const QString &title, int page, int pages)
{
    return QStringLiteral("%1    ページ %2 / %3").arg(title).arg(page).arg(pages);
}

int printPages(QPrinter &printer, const PrintJob &job)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QFont font = printFont(job.viewFont);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The painter's origin is the top left of the area inside the margins; the footer takes the
    // last line of it.
    const qreal width = printer.width();
    const QFontMetricsF footerMetrics(font, &printer);
    // The footer band is two lines high. The text area is never less than one line, so layout
    // still progresses with small pages.
    const qreal footerHeight = footerMetrics.height() * 2;
    const qreal height = std::max<qreal>(printer.height() - footerHeight, footerMetrics.height());

    QTextOption option;
    // Breaks inside words too, so a long line with no spaces still fits the width.
    option.setWrapMode(QTextOption::WrapAnywhere);
    if (job.tabStopDistance > 0) {
        // The same number of half-width columns as on screen.
        const qreal viewColumn = QFontMetricsF(job.viewFont).horizontalAdvance(QLatin1Char('m'));
        const qreal printColumn = QFontMetricsF(font, &printer).horizontalAdvance(QLatin1Char('m'));
        // The layout scales tab stops by the device's resolution over the screen's.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal screenDpi = screen ? qRound(screen->logicalDotsPerInchY()) : 100;
        const qreal scale = printer.logicalDpiY() / screenDpi;
        if (viewColumn > 0 && scale > 0)
            option.setTabStopDistance(job.tabStopDistance / viewColumn * printColumn / scale);
    }

    // Lay everything out first: the footer names the number of pages.
    struct Placed
    {
        int layout;
        int row;
        int page;
        qreal y;
    };
    // The layouts are kept alive because each QTextLine refers to its layout. Placed entries index
    // into this vector.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Placed> placed;
    int pages = 1;
    qreal y = 0;
    for (const QString &line : linesOf(job.text)) {
        auto layout = std::make_unique<QTextLayout>(line, font, &printer);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine())
            row.setLineWidth(width);
        layout->endLayout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine row = layout->lineAt(i);
            // The y > 0 test puts a row taller than the page on an empty page instead of starting
            // page after page.
            if (y > 0 && y + row.height() > height) {
                ++pages;
                y = 0;
            }
            placed.push_back({int(layouts.size()), i, pages, y});
            y += row.height();
        }
        layouts.push_back(std::move(layout));
    }

    // Emoji go to the page as images (see printedglyphs.h), at 300 dpi.
    PrintedGlyphs glyphs(300, printer.resolution());
    const QString title = job.title.isEmpty() ? QStringLiteral("無題") : job.title;
    // The footer is elided in the middle to the width, centred, and set on the last line of the
    // printer's area, below the text height.
    auto footer = [&](int page) {
        QTextLayout layout(
            footerMetrics.elidedText(pageFooter(title, page, pages), Qt::ElideMiddle, width), font,
            &printer);
        layout.beginLayout();
        QTextLine row = layout.createLine();
        row.setLineWidth(width);
        layout.endLayout();
        const qreal left = (width - row.naturalTextWidth()) / 2;
        glyphs.draw(painter, row, QPointF(left, printer.height() - row.height()));
    };
    int page = 1;
    for (const Placed &p : placed) {
        // The finished page gets its footer before the printer moves on; the last page gets its
        // footer after the loop.
        if (p.page != page) {
            footer(page);
            printer.newPage();
            page = p.page;
        }
        const QTextLine row = layouts[size_t(p.layout)]->lineAt(p.row);
        // row.y() is the row's position inside its own layout; subtracting it puts the row at its
        // page y.
        glyphs.draw(painter, row, QPointF(0, p.y - row.y()));
    }
    footer(page);
    painter.end();
    return pages;
}

std::unique_ptr<QPrinter> newNotePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    return printer;
}

void printNote(QWidget *parent, QPrinter &printer, GridEdit *edit, const QString &title)
{
    // The note's name titles the PDF and proposes its file name ("memo.txt.pdf", not print.pdf).
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    // Offers the selection range only when there is a selection.
    if (!edit->model().selection().isEmpty())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    translatePagesChoice(dialog);
    if (dialog.exec() == QDialog::Accepted) {
        PrintJob job = printJobOf(edit, printer.printRange() == QPrinter::Selection);
        job.title = title;
        printPages(printer, job);
    }
}

void previewNote(QWidget *parent, QPrinter &printer, GridEdit *edit, const QString &title)
{
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    PrintJob job = printJobOf(edit, false);
    job.title = title;
    // The job sits on this function's stack while exec runs, and each paint request prints it
    // again.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter *p) { printPages(*p, job); });
    preview.exec();
}

void pageSetup(QWidget *parent, QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

void showAboutDialog(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("100"));
    dialog.setWindowTitle(QStringLiteral("vorlaneのバージョン情報"));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *icon = new QLabel(&dialog);
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(32, 32));
    auto *text = new QLabel(QStringLiteral("vorlane Version 20.1"), &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(buttonRow(&dialog, ClosingButtons::Ok, {.leading = {icon, text}}).layout);
    layout->activate();
    // A fixed size that is at least as wide as captionWidth gives for the title.
    dialog.setFixedSize(
        std::max(dialog.sizeHint().width(), ToolDialog::captionWidth(dialog.windowTitle())),
        dialog.sizeHint().height());
    dialog.exec();
}

} // namespace vorlane
