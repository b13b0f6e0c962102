#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class CommandHandlers;

// Reordering and thinning out lines. CR LF, a lone CR and a lone LF each end a line, and every
// line of the result ends with CR LF whatever the input used.

// By UTF-16 code units; a last line without a break gains one.
QString sortLinesByCode(QStringView text, bool descending);
// By Shift JIS (code page 932) code: single-byte characters first, then double-byte ones in code
// order, characters the code page cannot hold last; equal keys by code units.
QString sortLinesByShiftJis(QStringView text, bool descending);
// By the first run of ASCII digits as an unsigned 32-bit number (larger values are clamped, a line
// without a digit counts as the largest); equal keys by code units.
QString sortLinesByNumber(QStringView text, bool descending);
// A line equal to the line kept before it goes; the last line keeps having no break.
QString deleteDuplicateLines(QStringView text);
// Last line first. Only LF ends a line; the result ends with a break exactly when the text did.
QString reverseLines(QStringView text);

void registerSortCommands(CommandHandlers &handlers);

} // namespace vorlane
