#pragma once

#include "evaluator.h"

namespace vorlane {

class CVorlaneView;
class CommandHandlers;

// What the evaluator reads from the view: hex0x, caretXor and the all-hex mode.
EvaluatorSettings evaluatorSettings(const CVorlaneView &view);

void registerCalcCommands(CommandHandlers &handlers);

} // namespace vorlane
