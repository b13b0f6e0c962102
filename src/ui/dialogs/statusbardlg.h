#pragma once

#include "tooldialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace vorlane {

class DialogRegistry;
class StatusBarValues;

// "ステータスバー設定": the whole-text counts to show, the code display and the column unit.
class CStatusBarDlg : public ToolDialog
{
    Q_OBJECT
public:
    CStatusBarDlg(StatusBarValues &values, const struct DialogContext &context);
    void load() override;
    bool store() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StatusBarValues &m_v;
    QLineEdit *m_total;
    QLineEdit *m_half;
    QCheckBox *m_decimal;
    QButtonGroup *m_unit;
    QCheckBox *m_baseZero;
};

void registerStatusBarDialog(DialogRegistry &registry);

} // namespace vorlane
