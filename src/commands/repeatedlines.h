#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class CommandHandlers;

// Keeps the first occurrence of every line and drops each later repetition, wherever it stands;
// the kept lines stay in their order. CR LF, a lone CR and a lone LF each end a line and lines
// compare without their breaks, so a last line without a break equals the same line earlier.
// Kept lines end with CR LF, except a kept last line that had no break. Linear time.
QString deleteRepeatedLines(QStringView text);

void registerRepeatedLineCommands(CommandHandlers &handlers);

} // namespace vorlane
