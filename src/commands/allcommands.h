#pragma once

namespace vorlane {

class CommandHandlers;

// Binds the handlers of every command family that runs on the view (the rewriting tools,
// calculation, clipboard, ...). Called by the composition roots: the window, the headless
// runner, the test fixture and the benchmarks.
void registerAllCommands(CommandHandlers &handlers);

} // namespace vorlane
