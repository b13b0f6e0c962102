/*
 * Sums the blank- or tab-separated cells of a table column by column and builds one summary line
 * from the sums. Each cell is evaluated as an expression, and the leading number of its result
 * text is added to the sum for its column. A single scan carries the cell start, the column and
 * the widest line so far, and the endOfCell and endOfLine lambdas share that state.
 */
#include "tablesums.h"

#include "exprtokens.h"

#include <algorithm>

namespace vorlane {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

QString tableColumnSums(QStringView lines, const EvaluatorSettings &settings)
{
    constexpr int kColumns = 256;
    // Decides both the scan length and the output prefix: with no closing line break, the scan
    // runs one step past the end.
    const bool closed = !lines.isEmpty() && isLineBreak(lines.back());
    double sums[kColumns] = {};
    int column = 0;
    int widest = 0;
    qsizetype cellStart = 0; // the cell is lines[cellStart, i)
    bool skipping = false;   // past the last column: the rest of the line is ignored
    auto endOfCell = [&](qsizetype end) {
        // Two blanks in a row give an empty cell, which neither adds anything nor counts as a
        // column.
        if (end > cellStart) {
            const QStringView cell = lines.sliced(cellStart, end - cellStart);
            const QString value = EvaluateExpression(cell, false, false, settings);
            if (!value.startsWith(QLatin1String("ERR:")))
                sums[column] += expr::readDecimalPrefix(value);
            ++column;
        }
        cellStart = end + 1;
    };
    auto endOfLine = [&] {
        widest = std::max(widest, column);
        column = 0;
    };
    // An unterminated last line ends at a CR added for the scan.
    const qsizetype n = lines.size() + (closed ? 0 : 1);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = i < lines.size() ? lines[i] : QChar(u'\r');
        if (skipping) {
            if (isLineBreak(c)) {
                cellStart = i + 1;
                endOfLine();
                skipping = false;
            }
            continue;
        }
        if (c != u' ' && c != u'\t' && !isLineBreak(c))
            continue;
        // At the added CR, i equals lines.size(), so min keeps the slice inside the text.
        endOfCell(std::min(i, lines.size()));
        if (isLineBreak(c))
            endOfLine();
        else if (column >= kColumns)
            skipping = true;
    }

    QString out = closed ? QStringLiteral("=") : QStringLiteral("\r\n=");
    // The %g text of the sum is read back as decimal (allHex off) and written as hexadecimal
    // (hexOutput true).
    EvaluatorSettings asHex = settings;
    asHex.allHex = false;
    for (int i = 0; i < widest; ++i) {
        QString sum = expr::formatG(sums[i], 6);
        if (settings.allHex)
            sum = EvaluateExpression(sum, false, true, asHex);
        out += u' ' + sum;
    }
    return out + QLatin1String("\r\n");
}

} // namespace vorlane
