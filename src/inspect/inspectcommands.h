#pragma once

namespace vorlane {

class CommandHandlers;

// The looking tools: the character count detail (F6) and the letter shape viewer (F5, Shift+F5).
void registerInspectionCommands(CommandHandlers &handlers);

} // namespace vorlane
