#pragma once

namespace vorlane {

class CommandHandlers;

// Binds the commands the window handles (files, printing, exit, window state) to the frame
// port. Only the window calls it; without a window those commands stay unbound.
void registerFrameCommands(CommandHandlers &handlers);

} // namespace vorlane
