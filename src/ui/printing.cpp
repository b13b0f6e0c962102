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
#include <QVBoxLayout>

namespace vorlane {

void printNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit)
{
    QPrintDialog dialog(&printer, parent);
    if (edit->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        edit->print(&printer);
}

void previewNote(QWidget *parent, QPrinter &printer, QPlainTextEdit *edit)
{
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, edit,
                     [edit](QPrinter *p) { edit->print(p); });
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
