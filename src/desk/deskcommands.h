#pragma once

namespace vorlane {

class CommandHandlers;

// The desk tools: options, date and time, stopwatch and calendar, alarm, window titles and the
// external editor.
void registerDeskCommands(CommandHandlers &handlers);

} // namespace vorlane
