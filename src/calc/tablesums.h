#pragma once

#include "evaluator.h"

#include <QString>
#include <QStringView>

namespace vorlane {

// The line written after a table: "=" (or "\r\n=" when `lines` does not end with a line break),
// then for every column a blank and its sum ("%g"), then CR LF. Cells are separated by blanks and
// tabs and evaluated one by one; a cell that does not evaluate adds nothing but still counts as a
// column. At most 256 columns are summed; the rest of a longer line is ignored. In all-hex mode
// the sums are written in hexadecimal.
QString tableColumnSums(QStringView lines, const EvaluatorSettings &settings);

} // namespace vorlane
