#pragma once

#include <QString>

namespace vorlane {

// Helpers shared by the tool dialogs' values: the texts every dialog uses and the reading of
// answers given by name.

QString okButtonText();      // "実行"
QString cancelButtonText();  // "キャンセル"
QString matchCaseText();     // the case check box
QString separatedOnlyText(); // the separated-words check box


// Whether `value` holds only the digits 0 to 9 (what a number-only edit field lets through).
bool isDigitsOnly(const QString &value);

// The refusal of a number-only field holding `text` when it must lie in [min, max], or an empty
// string when it is acceptable.
QString unsignedRangeRefusal(const QString &text, int min, int max);

} // namespace vorlane
