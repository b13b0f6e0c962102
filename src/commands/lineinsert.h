#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class ColumnMeasure;
class CommandHandlers;
struct Selection;

// Line insertion. Here only CR LF separates lines; a lone CR or LF is an ordinary character of
// its line. The rules take the target text and give its replacement.

// "> " at the start of every line (none after a final line break).
QString quoteLines(QStringView text);

// `s` at the start (or with `atEnd` at the end) of every line, the last one included.
QString addToLines(QStringView text, QStringView s, bool atEnd);

struct NumberFormat
{
    qint64 start = 1;
    int digits = 1; // the least number of characters
    bool zeros = false;
    bool hex = false;
    bool lower = false;
};

// The start number as typed: decimal (blanks, an optional sign, the digits up to the first other
// character, 0 without any), or in hexadecimal mode hexadecimal with an optional "0x"; values
// beyond 32 bits stop at the 32-bit limits.
qint64 parseStartNumber(QStringView text, bool hex);
// The refusal of a start text without digits or beyond the 32-bit limits (which the reading
// above would turn into 0 or a limit without a word), or an empty string.
QString startNumberRefusal(QStringView text, bool hex);
// One number as the format writes it; hexadecimal shows a negative number in 32-bit two's
// complement.
QString formatNumber(qint64 n, const NumberFormat &format);
// A running number and a blank before every line (just the number on an empty line).
QString numberLines(QStringView text, const NumberFormat &format);

// Every line twice.
QString duplicateLines(QStringView text);

// Every line broken into pieces no wider than `column` half-width columns. A character that is
// wider than the column by itself (a tab whose stop passes a narrow column) becomes a piece of
// its own, so that the rest always gets shorter.
QString breakAtColumn(QStringView text, const ColumnMeasure &columns, int column);

// Blanks after every line narrower than `column`, up to the last whole column before it.
QString padToColumn(QStringView text, const ColumnMeasure &columns, int column);

// Blanks before `s` in every line that ends with `s`, so that `s` ends at `column`. Lines where
// it would not fit are left alone.
QString padMatchingLines(QStringView text, const ColumnMeasure &columns, int column, QStringView s);

// Where the empty lines go: the start of the caret's line, or the end of the text when nothing is
// selected and the caret stands there.
int emptyLinesInsertPoint(QStringView text, const Selection &selection);

// Registers the line insertion commands and their dialogs.
void registerLineInsertCommands(CommandHandlers &handlers);

} // namespace vorlane
