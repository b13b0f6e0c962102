#pragma once

#include "tooldialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vorlane {

class AlarmValues;
class DialogRegistry;
struct DialogContext;

// "アラーム時間設定" (dialog 147): a waiting time or a clock time, the beep and the colour.
class CAlarmDlg : public ToolDialog
{
    Q_OBJECT
public:
    CAlarmDlg(AlarmValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    void modeChanged();
    void showColour();

    AlarmValues &m_v;
    QSpinBox *m_fields[3];
    QButtonGroup *m_mode;
    QLabel *m_unitLabel;
    QLabel *m_afterLabel;
    QCheckBox *m_beep;
    QLabel *m_swatch;
    QPushButton *m_stop;
    int m_colour = 0;
};

void registerAlarmDialog(DialogRegistry &registry);

} // namespace vorlane
