#pragma once

#include "tooldialog.h"

class QLabel;

namespace vorlane {

class CountDlgValues;
class DialogRegistry;
struct DialogContext;

// "文字数詳細カウント": fifteen read-only counts in three groups (characters, invisible units,
// lines). The value fields keep their control numbers 1000 to 1014 as object names.
class CCountDlg : public ToolDialog
{
    Q_OBJECT
public:
    CCountDlg(CountDlgValues &values, QWidget *parent);
    void load() override;

private:
    CountDlgValues &m_v;
    QList<QLabel *> m_values;
};

void registerCountDialog(DialogRegistry &registry);

} // namespace vorlane
