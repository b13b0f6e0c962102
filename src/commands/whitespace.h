#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class CommandHandlers;

// Deleting blanks, line breaks and empty lines. A blank is a space, a tab or U+3000.
QString deleteLineBreaks(QStringView text);     // every CR and every LF
QString deleteEmptyLines(QStringView text);     // runs of CR LF become one; a leading CR LF goes
QString squeezeEmptyLines(QStringView text);    // runs of CR LF longer than two become two
QString deleteSpacesTabs(QStringView text);     // every blank
QString deleteLeadingBlanks(QStringView text);  // blanks at the start of every line
QString deleteTrailingBlanks(QStringView text); // blanks at the end of every line and the text

void registerWhitespaceCommands(CommandHandlers &handlers);

} // namespace vorlane
