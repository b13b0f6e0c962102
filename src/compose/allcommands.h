#pragma once

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// Binds the handlers of every command family that runs on the view (the rewriting tools,
// calculation, clipboard, ...). Called by the composition roots: the window, the headless
// runner, the test fixture and the benchmarks.
void registerAllCommands(CommandHandlers &handlers);

// What a composition root does once it has made a view: binds every command family to it and
// connects the display (highlighting, the visible rows) to its changes.
void setUpView(CVorlaneView &view);
// The same with the families registered already (by registerAllCommands()), so that a caller that
// looked at them first does not register them twice.
void setUpView(CVorlaneView &view, CommandHandlers handlers);

} // namespace vorlane
