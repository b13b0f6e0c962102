#pragma once

#include "commandlist.h"

namespace vorlane {

// Command identifiers, made from the command list.
enum CommandId : int {
#define VORLANE_COMMAND_ID(id, number, ...) id = number,
    VORLANE_COMMANDS(VORLANE_COMMAND_ID)
#undef VORLANE_COMMAND_ID
};

} // namespace vorlane
