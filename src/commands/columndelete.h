#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class ColumnMeasure;
class CommandHandlers;

// Cutting every line of a whole-line target at one place and keeping one side. Lines end at
// CR LF; lone CR and LF stay inside their line. The last line needs no line break.

// Cut at a display column: keep the part before the cut (`keepBefore`) or the part from it on.
// A line that fits the column is kept whole, or becomes empty when the part after is kept.
QString cutAtColumn(QStringView target, const ColumnMeasure &columns, int column, bool keepBefore);
// Everything from the last tab of a line (the tab included) goes; CR and LF end a line.
QString deleteAfterLastTab(QStringView target);
// Everything up to and including the first tab of a line goes; CR and LF end a line.
QString deleteBeforeFirstTab(QStringView target);
// The n-th space or tab of a line and what follows it, up to the line's end, go.
QString deleteFromNthBlank(QStringView target, int n);
// Everything up to and including the n-th space or tab of a line goes; lines with fewer stay.
QString deleteUpToNthBlank(QStringView target, int n);

void registerColumnDeleteCommands(CommandHandlers &handlers);

} // namespace vorlane
