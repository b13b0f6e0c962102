#pragma once
// The evaluator's stages, shared between its source files.

#include "evaluator.h"

#include <QtGlobal>
#include <vector>

namespace vorlane::expr {

// Error codes of the evaluator (the result text is "ERR:" and the code).
enum Error : int {
    Ok = 0,
    BadCharacter = 1,
    Unpaired = 2,
    TooDeep = 3,
    Malformed = 4,
    IntegerRange = 7,
    FunctionRange = 8,
    DivideByZero = 9,
};

// One entry of the token list: kind 'N' is a number, every other kind is the operator itself.
struct Token
{
    char16_t kind = u'N';
    quint8 depth = 0;
    quint8 function = 0; // on '(' only: 0 a plain bracket, 1-32 the function table
    double value = 0;
};

// Maps, simplifies and checks the text; records one function code per '(' in order and takes the
// function names out. Returns Ok or BadCharacter.
Error prepare(QStringView expression, bool newlineAsPlus, const EvaluatorSettings &settings,
              QString &text, std::vector<quint8> &functionCodes);

// Splits the prepared text into tokens (implicit products and inserted zeros included) and
// converts the literals; `isTime` is set when a time literal was read.
Error tokenize(const QString &text, bool allHex, std::vector<Token> &tokens, bool &isTime);

// Gives every token its bracket depth and every '(' its function code.
Error assignDepths(std::vector<Token> &tokens, const std::vector<quint8> &functionCodes);

// Reduces the innermost groups first; `value` is the last number. Malformed when no number is
// left.
Error reduce(std::vector<Token> &tokens, double &value);

// The result text of a value.
QString formatResult(double value, bool isTime, bool hexOutput);

// printf-style "%.*g" and "%.*f" in the C locale.
QString formatG(double value, int precision);
QString formatF(double value, int precision);
// The longest leading decimal number of an ASCII text ("12:30" reads 12); 0 when there is none.
double readDecimalPrefix(QStringView text);

} // namespace vorlane::expr
