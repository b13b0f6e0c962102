#pragma once

#include "core/dialogvalues.h"

#include <QString>

namespace vorlane {

// The texts every tool dialog uses. (Reading answers by name: core/dialogvalues.h.)

QString okButtonText();      // "実行"
QString cancelButtonText();  // "キャンセル"
QString matchCaseText();     // the case check box
QString separatedOnlyText(); // the separated-words check box

} // namespace vorlane
