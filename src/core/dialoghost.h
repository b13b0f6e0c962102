#pragma once

#include "dialogvalues.h"

#include <QString>

namespace vorlane {

// Runs dialogs and message boxes for the view.
class DialogHost
{
public:
    virtual ~DialogHost() = default;
    // Shows the dialog on `values`; true when the user accepted it (the values are updated).
    virtual bool run(DialogValues &values) = 0;
    // A message box with an OK button.
    virtual void message(const QString &text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask(const QString &text) = 0;
    // A question with Yes, No and Cancel.
    enum class Choice { Yes, No, Cancel };
    virtual Choice askYesNoCancel(const QString &text)
    {
        return ask(text) ? Choice::Yes : Choice::No;
    }
};

} // namespace vorlane
