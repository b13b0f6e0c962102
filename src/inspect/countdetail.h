#pragma once

#include "charcount.h"
#include "core/infodialog.h"

namespace vorlane {

class CVorlaneView;

// "文字数詳細カウント" (CCountDlg): the fifteen counts of the selection or the whole text. Shown
// fields: "row1" to "row15".
class CountDlgValues : public InformationValues
{
public:
    static QString dialogNameText() { return QStringLiteral("CCountDlg"); }
    QString dialogName() const override { return dialogNameText(); }
    QString caption() const override { return countCaption(counts.selection); }
    Fields shownFields() const override;

    CharCounts counts;
};

// F6: counts the selection, or the whole text when nothing is selected, and shows the counts.
void runCountDetail(CVorlaneView &view);

} // namespace vorlane
