#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class ColumnMeasure;
class CommandHandlers;

// Converting between tabs, spaces and line breaks. The measuring rules keep the layout: positions
// are measured through the view's measurer with tabs expanded, so full-width characters count as
// wide as they are drawn. Lines end at CR LF; lone CR and LF stay inside their line.

// Every tab becomes the spaces that reach its stop (the gap rounded to whole columns).
QString tabsToSpaces(QStringView target, const ColumnMeasure &columns);
// Every run of spaces whose end lies on a tab stop (within half a column) becomes the fewest tabs
// that reach that stop; spaces past the run's last stop stay.
QString spacesToTabs(QStringView target, const ColumnMeasure &columns);
// Spaces at the start of each line become tabs, counting one column per character.
QString leadingSpacesToTabs(QStringView target, int tabStop);
// Tabs and full-width spaces become spaces, and every run of spaces one space.
QString spaceRunsToSpace(QStringView target);
// A tab no wider than one half-width column becomes a space.
QString singleTabsToSpace(QStringView target, const ColumnMeasure &columns);
QString tabsToLineBreaks(QStringView target); // every tab becomes CR LF
QString lineBreaksToTabs(QStringView target); // every CR LF becomes a tab

void registerTabSpaceCommands(CommandHandlers &handlers);

} // namespace vorlane
