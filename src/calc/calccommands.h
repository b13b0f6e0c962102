#pragma once

#include "evaluator.h"

#include <QString>
#include <QStringView>

namespace vorlane {

class CVorlaneView;
class CommandHandlers;

// What the evaluator reads from the view: hex0x, caretXor and the all-hex mode.
EvaluatorSettings evaluatorSettings(const CVorlaneView &view);

// The line written after a table: "=" (or "\r\n=" when `lines` does not end with a line break),
// then for every column a blank and its sum, then CR LF. Cells are separated by blanks and tabs;
// a cell that does not evaluate adds nothing but still counts as a column.
QString tableColumnSums(QStringView lines, const EvaluatorSettings &settings);

void registerCalcCommands(CommandHandlers &handlers);

} // namespace vorlane
