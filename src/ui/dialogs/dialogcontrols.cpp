#include "dialogcontrols.h"

#include "core/dialogfields.h"
#include "core/dialoghost.h"
#include "tooldialog.h"

#include <QCheckBox>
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

QHBoxLayout *runCancelRow(ToolDialog *dialog)
{
    auto *run = new QPushButton(okButtonText(), dialog);
    run->setObjectName(QStringLiteral("1"));
    run->setDefault(true);
    auto *cancel = new QPushButton(cancelButtonText(), dialog);
    cancel->setObjectName(QStringLiteral("2"));
    QObject::connect(run, &QPushButton::clicked, dialog, &ToolDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &ToolDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(run);
    row->addWidget(cancel);
    return row;
}

bool acceptOrRefuse(ToolDialog *dialog, QLineEdit *field)
{
    const QString refusal = dialog->values().validate();
    if (refusal.isEmpty())
        return true;
    QMessageBox::warning(dialog, dialog->windowTitle(), refusal);
    field->setFocus();
    field->selectAll();
    return false;
}

} // namespace vorlane
