#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// What the evaluator reads besides the expression: two profile settings and the all-hex mode.
struct EvaluatorSettings
{
    bool hex0x = true;     // "0x" before digits starts a hexadecimal literal
    bool caretXor = false; // "^" is exclusive or ("**" stays power)
    bool allHex = false;   // every literal is hexadecimal
};

// Evaluates free text such as "１,２３４×(2+3)" and returns the result as text, or "ERR:" and
// one digit: 1 character not allowed, 2 brackets do not pair, 3 brackets too deep, 4 malformed
// expression, 7 integer out of range, 8 function out of range, 9 division by zero.
// With `newlineAsPlus` every line is bracketed and the lines are added up; with `hexOutput` the
// result is written in hexadecimal unless it is a time.
QString EvaluateExpression(QStringView expression, bool newlineAsPlus, bool hexOutput,
                           const EvaluatorSettings &settings = {});

} // namespace vorlane
