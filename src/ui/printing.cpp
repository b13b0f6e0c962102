#include "printing.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <memory>

namespace vorlane {

namespace {

// The view font is sized in screen pixels, which on a printer of 600 or 1200 dots per inch come
// out a fraction of a millimetre high: the printed copy takes the same size in points.
void printAtScreenSize(QPlainTextEdit *edit, QPrinter *printer)
{
    QFont font = edit->font();
    if (font.pixelSize() <= 0) {
        edit->print(printer);
        return;
    }
    font.setPointSizeF(font.pixelSize() * 72.0 / edit->logicalDpiY());
    const std::unique_ptr<QTextDocument> copy(edit->document()->clone());
    copy->setDefaultFont(font);
    if (printer->printRange() == QPrinter::Selection) {
        QTextCursor selected = edit->textCursor();
        copy->setPlainText(QString());
        QTextCursor(copy.get()).insertFragment(selected.selection());
    }
    copy->print(printer);
}

} // namespace

void printNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit)
{
    QPrintDialog dialog(&printer, parent);
    if (edit->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        printAtScreenSize(edit, &printer);
}

void previewNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit)
{
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, edit,
                     [edit](QPrinter *p) { printAtScreenSize(edit, p); });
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
    auto *icon = new QLabel(&dialog);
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
    dialog.exec();
}

} // namespace vorlane
