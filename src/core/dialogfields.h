#pragma once

#include "core/dialogvalues.h"

#include <QString>

namespace vorlane {

// The texts every tool dialog uses. (Reading answers by name: core/dialogvalues.h.)

// The buttons that close a dialog (the row of them: ui/dialogs/dialogcontrols.h).
QString okButtonText();     // "OK"
QString runButtonText();    // "実行", in place of "OK" where the dialog runs its tool
QString cancelButtonText(); // "キャンセル"
QString backButtonText();   // "戻る", the close button of a dialog that only shows something

QString matchCaseText();     // the case check box
QString separatedOnlyText(); // the separated-words check box

} // namespace vorlane
