#pragma once

#include "core/dialoghost.h"
#include "statusindicator.h"

namespace vorlane {

class CVorlaneView;

// The values of the status bar settings dialog (CStatusBarDlg): the whole-text counts to show
// now, the code display, the column unit and base. Fields: "total" (digits), "halfTotal" (an
// integer, optionally followed by ".5"), "decimal", "columnUnit" (0 half-width columns,
// 1 characters, 2 units), "baseZero".
class StatusBarValues : public DescribedValues<StatusBarValues>
{
public:
    static constexpr const char *kDialogName = "CStatusBarDlg";
    static const FieldTable<StatusBarValues> &fields();
    QString refusal() const;

    int total = 0;
    int halfTotal = 0;
    bool halfFlag = false;
    int actualTotal = 0; // what the reset buttons restore
    int actualHalfTotal = 0;
    bool actualHalfFlag = false;
    bool decimal = false;
    int columnUnit = 0;
    bool baseZero = false;
    bool secondFocus = false; // the dialog opens in the second count field

    QString halfText() const; // "%d" or "%d.5"

private:
    QString m_halfText; // as typed; validated on OK
    QString m_totalText;
};

// The right click on the status bar: fills the dialog from the counting state and the settings,
// runs it, and on OK applies the adjustments and stores the changed settings.
void runStatusBarSettings(CVorlaneView &view, StatusCounting &counting);

} // namespace vorlane
