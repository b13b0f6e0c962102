#pragma once

#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vorlane {

class ToolDialog;

// Controls of the tool dialogs, each named by its control number so that tests find it.
QLineEdit *numberedEdit(QWidget *parent, int id, bool digitsOnly = false);
QCheckBox *numberedCheck(QWidget *parent, int id, const QString &text);
QRadioButton *numberedRadio(QWidget *parent, int id, const QString &text);

// The row of "実行" (button 1, the default) and "キャンセル" (button 2), wired to the dialog.
QHBoxLayout *runCancelRow(ToolDialog *dialog);

// Shows the values' refusal, if any, in a message box and puts the focus on `field`; true when the
// values may be accepted.
bool acceptOrRefuse(ToolDialog *dialog, QLineEdit *field);

} // namespace vorlane
