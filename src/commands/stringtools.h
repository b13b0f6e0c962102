#pragma once

namespace vorlane {

class CommandHandlers;

// Batch replace, batch line deletion and deletion between strings, with their dialogs.
void registerStringToolCommands(CommandHandlers &handlers);

} // namespace vorlane
