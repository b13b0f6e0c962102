#pragma once

#include "evaluator.h"

namespace vorlane {

class CVorlaneView;
class CommandHandlers;

// The calculations' state on the view: every number read as hexadecimal (ID_ALL_HEX), off at
// start.
struct CalcState
{
    bool allHex = false;
};
CalcState &calcState(const CVorlaneView &view);

// What the evaluator reads from the view: hex0x, caretXor and the all-hex mode.
EvaluatorSettings evaluatorSettings(const CVorlaneView &view);

void registerCalcCommands(CommandHandlers &handlers);

} // namespace vorlane
