#pragma once

namespace vorlane {

class CVorlaneView;
class CommandHandlers;

// The display commands: line-number strip and wrapping toggles, the guide line dialog and the
// guide line at the caret, and the keyword dialog.
void onLineNumbers(CVorlaneView &view);
void onWordWrap(CVorlaneView &view);
void onGuideLine(CVorlaneView &view);
void onGuideAtCaret(CVorlaneView &view);
void onKeywords(CVorlaneView &view);

// Binds the display commands (these five and the search commands) to their handlers.
void registerDisplayCommands(CommandHandlers &handlers);

} // namespace vorlane
