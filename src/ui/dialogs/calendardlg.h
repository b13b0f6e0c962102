/*
 * Declares the dialog that edits a CalendarValues' era, year and month, and the function that adds
 * it to a DialogRegistry.
 */
#pragma once

#include "tooldialog.h"

class QComboBox;
class QLineEdit;

namespace vorlane {

class CalendarValues;
class DialogRegistry;
struct DialogContext;

// The month calendar's era, year and month (dialog 141).
class CCalendarDlg : public ToolDialog
{
    Q_OBJECT
public:
    CCalendarDlg(CalendarValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    CalendarValues &m_v;
    QComboBox *m_era;
    QLineEdit *m_year;
    QComboBox *m_month;
};

void registerCalendarDialog(DialogRegistry &registry);

} // namespace vorlane
