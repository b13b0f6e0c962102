#pragma once

namespace vorlane {

class DialogRegistry;

// The options, calendar, alarm and window-title dialogs.
void registerDeskDialogs(DialogRegistry &registry);

} // namespace vorlane
