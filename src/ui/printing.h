#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QPlainTextEdit;
class QPrinter;
class QWidget;

namespace vorlane {

// What goes on paper: the note's text (line breaks of any kind), the view font and the view's tab
// stop distance in its own pixels.
struct PrintJob
{
    QString text;
    QFont viewFont;
    qreal tabStopDistance = 0;
};

// The job for the edit's whole text, or for its selection.
PrintJob printJobOf(const QPlainTextEdit *edit, bool selectionOnly);

// The view's face at its point size (a pixel-sized view font is taken at 96 pixels an inch), so
// that it prints as large as it shows.
QFont printFont(const QFont &viewFont);

// Lays the text out on the printer's pages inside their margins: long lines wrap anywhere, tabs
// keep their columns, and pages break between rows. Returns the number of pages (0 when the
// printer cannot be painted on).
int printPages(QPrinter &printer, const PrintJob &job);

// A high-resolution printer with page margins of 20 mm at the sides and 15 mm at top and bottom.
std::unique_ptr<QPrinter> newNotePrinter();

// Printing the note with Qt's print dialog, preview and page set-up; `printer` keeps the choices
// between the commands.
void printNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit);
void previewNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit);
void pageSetup(QWidget *parent, QPrinter &printer);

// "vorlaneのバージョン情報".
void showAboutDialog(QWidget *parent);

} // namespace vorlane
