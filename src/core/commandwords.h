#pragma once

namespace vorlane {

// What the tool search knows of a command beyond its menu text: the reading of its Japanese label
// in kana (words apart, so that each can begin a match), a few English words a user might type
// for it, and a label for a command that only keys reach. Data kept beside the command rows.
struct CommandWords
{
    const char *name;    // the identifier
    const char *reading; // "くうぎょう さくじょ"
    const char *english; // "delete remove empty blank lines"
    const char *label{}; // for a command without a menu item: what the search lists
};

// The words of a command by its identifier, or nullptr.
const CommandWords *findCommandWords(const char *name);

} // namespace vorlane
