#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class CommandHandlers;

// Orders two lines as people read numbers: runs of digits (ASCII and full-width alike, leading
// zeros aside) compare by their value, at the place of the digit "0" among the other units, which
// compare by code unit; lines equal so far ("7" and "007", "1" and "１") by code units. Returns
// <0, 0 or >0; 0 only for identical lines. No length limit on the numbers.
int compareNaturally(QStringView a, QStringView b);

// Sorts the lines ascending by compareNaturally, stably. CR LF, a lone CR and a lone LF each end a
// line; every line of the result ends with CR LF, and an empty piece after the last break is not
// a line.
QString sortLinesNaturally(QStringView text);

void registerNaturalSortCommands(CommandHandlers &handlers);

} // namespace vorlane
