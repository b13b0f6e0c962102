/*
 * Builds the controls shared by the tool dialogs, each given its control number as its object
 * name. buttonRow creates the closing buttons and connects button 1 to accept (or to reject for
 * Back with enterGoesBack) and button 2 to reject. It then lays out any leading widgets, an
 * optional stretch and the visible buttons. acceptOrRefuse turns the values' validation text into
 * a warning box and a refusal.
 */
#include "dialogcontrols.h"

#include "core/dialogfields.h"
#include "core/dialoghost.h"
#include "tooldialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace vorlane {

QLineEdit *numberedEdit(QWidget *parent, int id, bool digitsOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    // The pattern admits only ASCII digits, an empty text included. The validator is parented to
    // the edit, so it is deleted with it.
    if (digitsOnly)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QCheckBox *numberedCheck(QWidget *parent, int id, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QString::number(id));
    return box;
}

QRadioButton *numberedRadio(QWidget *parent, int id, const QString &text)
{
    auto *radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::number(id));
    return radio;
}

namespace {

QPushButton *closingButton(QDialog *dialog, int id, const QString &text, bool autoDefault)
{
    auto *button = new QPushButton(text, dialog);
    button->setObjectName(QString::number(id));
    // Without auto-default, a focused button does not become the one that Enter presses in place
    // of the dialog's default.
    if (!autoDefault)
        button->setAutoDefault(false);
    return button;
}

} // namespace

ButtonRow buttonRow(QDialog *dialog, ClosingButtons buttons, const ButtonRowStyle &style)
{
    ButtonRow row;
    const bool back = buttons == ClosingButtons::Back;
    // Back creates its visible button 2 before button 1, so the visible button comes first in
    // creation order.
    if (back)
        row.cancel = closingButton(dialog, 2, backButtonText(), style.autoDefault);
    row.ok = closingButton(dialog, 1,
                           buttons == ClosingButtons::RunCancel ? runButtonText() : okButtonText(),
                           style.autoDefault);
    row.ok->setDefault(true);
    if (buttons == ClosingButtons::OkCancel || buttons == ClosingButtons::RunCancel)
        row.cancel = closingButton(dialog, 2, cancelButtonText(), style.autoDefault);

    QObject::connect(row.ok, &QPushButton::clicked, dialog,
                     back && style.enterGoesBack ? &QDialog::reject : &QDialog::accept);
    if (row.cancel)
        QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    row.layout = new QHBoxLayout;
    for (QWidget *w : style.leading)
        row.layout->addWidget(w);
    if (style.stretch)
        row.layout->addStretch();
    if (back)
        row.ok->hide(); // and kept out of the row
    else
        row.layout->addWidget(row.ok);
    if (row.cancel)
        row.layout->addWidget(row.cancel);
    return row;
}

QPushButton *cancelButton(QDialog *dialog)
{
    auto *cancel = closingButton(dialog, 2, cancelButtonText(), true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

bool acceptOrRefuse(ToolDialog *dialog, QLineEdit *field)
{
    const QString refusal = dialog->values().validate();
    // An empty refusal text means the values passed validate and the dialog may close.
    if (refusal.isEmpty())
        return true;
    QMessageBox::warning(dialog, dialog->windowTitle(), refusal);
    field->setFocus();
    field->selectAll();
    return false;
}

} // namespace vorlane
