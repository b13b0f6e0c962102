#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace vorlane {

class GridEdit;

// What goes on paper: the note's text (line breaks of any kind), the view font, the view's tab
// stop distance in its own pixels, and the title the footer names (the file name; empty: "無題").
struct PrintJob
{
    QString text;
    QFont viewFont;
    qreal tabStopDistance = 0;
    QString title;
};

// The job for the edit's whole text, or for its selection.
PrintJob printJobOf(const GridEdit *edit, bool selectionOnly);

// The view's face at its point size (a pixel-sized view font is taken at 96 pixels an inch), so
// that it prints as large as it shows.
QFont printFont(const QFont &viewFont);

// Gives the print dialog's page-range choice ("Pages") the Japanese text Qt's translation lacks.
void translatePagesChoice(QPrintDialog &dialog);

// The footer of a page: the title and "ページ N / M".
QString pageFooter(const QString &title, int page, int pages);

// Lays the text out on the printer's pages inside their margins: long lines wrap anywhere, tabs
// keep their columns, pages break between rows, and each page ends with its footer. Returns the
// number of pages (0 when the printer cannot be painted on).
int printPages(QPrinter &printer, const PrintJob &job);

// A high-resolution printer with page margins of 20 mm at the sides and 15 mm at top and bottom.
std::unique_ptr<QPrinter> newNotePrinter();

// Printing the note with Qt's print dialog, preview and page set-up; `printer` keeps the choices
// between the commands; `title` is the file name for the footer.
void printNote(QWidget *parent, QPrinter &printer, GridEdit *edit, const QString &title);
void previewNote(QWidget *parent, QPrinter &printer, GridEdit *edit, const QString &title);
void pageSetup(QWidget *parent, QPrinter &printer);

// "vorlaneのバージョン情報".
void showAboutDialog(QWidget *parent);

} // namespace vorlane
