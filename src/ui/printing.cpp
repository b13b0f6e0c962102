/*
 * Turns the note's text into printed pages and hosts the print, preview and page set-up commands,
 * plus the about box. printJobOf takes a snapshot of the edit's text, font and tab distance.
 * printPages lays out each text line with QTextLayout on the printer device, wrapping anywhere and
 * breaking pages between rows. printNote and previewNote run Qt's dialogs and hand the job to
 * printPages, while the caller's printer carries margins and dialog choices from one command to
 * the next.
 */
#include "printing.h"

#include "tooldialog.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>

namespace vorlane {

namespace {

// Resolution assumed for a pixel-sized view font: 16 px becomes 16 × 72 / 96 = 12 pt.
constexpr qreal kScreenDpi = 96;

// The lines of a text, whatever breaks separate them (CR LF, CR, LF, U+2028, U+2029).
QStringList linesOf(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n' && c != 0x2028 && c != 0x2029)
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one break, so the LF is skipped rather than yielding an empty line:
        // "a\r\nb" gives {"a","b"}, while "a\n\nb" gives {"a","","b"}.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The tail after the last break is always added, so empty text gives one empty line and a
    // trailing break gives a final empty line.
    lines << text.mid(start);
    return lines;
}

} // namespace

PrintJob printJobOf(const QPlainTextEdit *edit, bool selectionOnly)
{
    PrintJob job;
    // selectedText separates paragraphs with U+2029 rather than LF, which is why linesOf treats
    // that character as a break.
    job.text = selectionOnly ? edit->textCursor().selectedText() : edit->toPlainText();
    job.viewFont = edit->font();
    job.tabStopDistance = edit->tabStopDistance();
    return job;
}

QFont printFont(const QFont &viewFont)
{
    QFont font = viewFont;
    if (viewFont.pointSizeF() <= 0)
        font.setPointSizeF(viewFont.pixelSize() * 72.0 / kScreenDpi);
    return font;
}

int printPages(QPrinter &printer, const PrintJob &job)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QFont font = printFont(job.viewFont);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The painter's origin is the top left of the area inside the margins.
    const qreal width = printer.width();
    const qreal height = printer.height();

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    // The tab distance is converted as a column count: for example, 32 view pixels over an 8 px
    // view 'm' is 4 columns, which are then multiplied by the printer's 'm' advance.
    if (job.tabStopDistance > 0) {
        // The same number of half-width columns as on screen.
        const qreal viewColumn = QFontMetricsF(job.viewFont).horizontalAdvance(QLatin1Char('m'));
        const qreal printColumn = QFontMetricsF(font, &printer).horizontalAdvance(QLatin1Char('m'));
        // The layout scales tab stops by the device's resolution over the screen's.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal screenDpi = screen ? qRound(screen->logicalDotsPerInchY()) : 100;
        const qreal scale = printer.logicalDpiY() / screenDpi;
        // When either value is zero, the option keeps its default tab stops.
        if (viewColumn > 0 && scale > 0)
            option.setTabStopDistance(job.tabStopDistance / viewColumn * printColumn / scale);
    }

    // Counting starts at 1 because the painter begins on the first page; each newPage adds one.
    int pages = 1;
    qreal y = 0;
    for (const QString &line : linesOf(job.text)) {
        QTextLayout layout(line, font, &printer);
        layout.setTextOption(option);
        layout.beginLayout();
        // Every row gets the full printable width; with WrapAnywhere, a line that overflows breaks
        // at any character.
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            QTextLine row = layout.lineAt(i);
            // The y > 0 test means the first row on a page is always drawn, even one taller than
            // the page, so such a row cannot force an endless run of new pages.
            if (y > 0 && y + row.height() > height) {
                printer.newPage();
                ++pages;
                y = 0;
            }
            // Each row carries its own y within its layout; subtracting it places the row at the
            // running position on the page.
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height();
        }
    }
    painter.end();
    return pages;
}

std::unique_ptr<QPrinter> newNotePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    return printer;
}

void printNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit)
{
    QPrintDialog dialog(&printer, parent);
    // The Selection range is offered only when the edit has selected text.
    if (edit->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    // Whether only the selection prints is read back from the printer's range once the dialog is
    // accepted.
    if (dialog.exec() == QDialog::Accepted)
        printPages(printer, printJobOf(edit, printer.printRange() == QPrinter::Selection));
}

void previewNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit)
{
    QPrintPreviewDialog preview(&printer, parent);
    // The preview always shows the whole text. The job lives in this frame, which lasts through
    // the modal exec, so the lambda's reference stays valid for every repaint.
    const PrintJob job = printJobOf(edit, false);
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
    // Falls back to the style's information icon when the application has no window icon.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(32, 32));
    auto *text = new QLabel(QStringLiteral("vorlane Version 20.1"), &dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    row->addWidget(ok);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    // Activating the layout first makes sizeHint reflect the children. The width is then widened
    // to fit the title caption and fixed together with the height, so the box cannot be resized.
    layout->activate();
    dialog.setFixedSize(
        std::max(dialog.sizeHint().width(), ToolDialog::captionWidth(dialog.windowTitle())),
        dialog.sizeHint().height());
    dialog.exec();
}

} // namespace vorlane
