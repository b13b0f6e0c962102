#pragma once

#include "core/dialoghost.h"

namespace vorlane {

// The one-line input box CSearchDlg (dialog 135): a caption-less box of 107 x 14 dialog units
// holding only the edit field 1028. Enter accepts it, Esc cancels it. It opens on the text its
// command gives it (the last search string, the remembered pad string).
class SearchValues : public DescribedValues<SearchValues>
{
public:
    static constexpr const char *kDialogName = "CSearchDlg";
    static const FieldTable<SearchValues> &fields()
    {
        static const FieldTable<SearchValues> table = {
            textField<SearchValues>("text", &SearchValues::text),
        };
        return table;
    }
    static constexpr int kDialogId = 135;
    static constexpr int kTextEdit = 1028;
    static constexpr int kWidthDialogUnits = 107;
    static constexpr int kHeightDialogUnits = 14;

    SearchValues() = default;
    explicit SearchValues(QString initial) : text(std::move(initial)) {}

    QString text;
};

} // namespace vorlane
