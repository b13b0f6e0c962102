#include "evaluator.h"

#include "exprtokens.h"

namespace vorlane {

QString EvaluateExpression(QStringView expression, bool newlineAsPlus, bool hexOutput,
                           const EvaluatorSettings &settings)
{
    using namespace expr;
    QString text;
    std::vector<quint8> functionCodes;
    std::vector<Token> tokens;
    bool isTime = false;
    double value = 0;
    Error e = prepare(expression, newlineAsPlus, settings, text, functionCodes);
    if (e == Ok)
        e = tokenize(text, settings.allHex, tokens, isTime);
    if (e == Ok)
        e = assignDepths(tokens, functionCodes);
    if (e == Ok) {
        if (tokens.size() <= 1)
            isTime = false; // a lone time literal is just its seconds
        e = reduce(tokens, value);
    }
    if (e != Ok) {
        // Static texts: a table of cells is mostly errors, and these cost no allocation.
        static const QString kErrors[] = {
            QStringLiteral("ERR:0"), QStringLiteral("ERR:1"), QStringLiteral("ERR:2"),
            QStringLiteral("ERR:3"), QStringLiteral("ERR:4"), QStringLiteral("ERR:5"),
            QStringLiteral("ERR:6"), QStringLiteral("ERR:7"), QStringLiteral("ERR:8"),
            QStringLiteral("ERR:9"),
        };
        return kErrors[int(e)];
    }
    return formatResult(value, isTime, hexOutput);
}

} // namespace vorlane
