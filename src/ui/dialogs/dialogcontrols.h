#pragma once

#include <QList>
#include <QString>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vorlane {

class ToolDialog;

// Controls of the tool dialogs, each named by its control number so that tests find it.
QLineEdit *numberedEdit(QWidget *parent, int id, bool digitsOnly = false);
QCheckBox *numberedCheck(QWidget *parent, int id, const QString &text);
QRadioButton *numberedRadio(QWidget *parent, int id, const QString &text);

// The buttons that close a dialog. Button 1 ("OK" or "実行") is the default and accepts,
// button 2 ("キャンセル" or "戻る") rejects; each is named by its number, so that tests find it.
enum class ClosingButtons {
    OkCancel,  // "OK" and "キャンセル"
    RunCancel, // "実行" and "キャンセル"
    Ok,        // "OK" alone
    Back,      // "戻る", with a hidden "OK" so that Enter closes the dialog too
};

struct ButtonRowStyle
{
    QList<QWidget *> leading = {}; // at the left of the row, before the stretch (e.g. "中断")
    bool stretch = true;           // false: no stretch, the buttons share the row's width
    bool autoDefault = true;       // false: a focused button does not take Enter from the default
    bool enterGoesBack = false;    // Back: Enter rejects as "戻る" does, instead of accepting
};

struct ButtonRow
{
    QHBoxLayout *layout = nullptr; // the leading widgets, the stretch, then the buttons
    QPushButton *ok = nullptr;     // button 1 (Back: the hidden one)
    QPushButton *cancel = nullptr; // button 2, if any
};

// Makes the closing buttons of `dialog` (1 before 2, except Back's "戻る" before its hidden
// button) and the row that holds them. Every dialog makes its closing buttons here.
ButtonRow buttonRow(QDialog *dialog, ClosingButtons buttons, const ButtonRowStyle &style = {});

// "キャンセル" (button 2) alone, for a dialog that keeps it in a column of other buttons.
QPushButton *cancelButton(QDialog *dialog);

// Shows the values' refusal, if any, in a message box and puts the focus on `field`; true when the
// values may be accepted.
bool acceptOrRefuse(ToolDialog *dialog, QLineEdit *field);

} // namespace vorlane
