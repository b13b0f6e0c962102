#pragma once

class QPlainTextEdit;
class QPrinter;
class QWidget;

namespace vorlane {

// Printing the note with Qt's print dialog, preview and page set-up; `printer` keeps the choices
// between the commands.
void printNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit);
void previewNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit);
void pageSetup(QWidget *parent, QPrinter &printer);

// "vorlaneのバージョン情報".
void showAboutDialog(QWidget *parent);

} // namespace vorlane
