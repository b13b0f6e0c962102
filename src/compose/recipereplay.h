#pragma once

#include "core/recipe.h"

#include <QString>
#include <QStringList>

namespace vorlane {

class CVorlaneView;
class CommandHandlers;

// What a replay did.
struct ReplayReport
{
    enum class Result { Done, Refused, Failed };
    Result result = Result::Done;
    // The step that refused (its result would not fit the note) or failed: its line and command.
    int line = 0;
    QString command;
    QString error;        // why its answers were refused; empty when the command told why itself
    QStringList messages; // what the commands told the user, in order
    bool lastRan = true;  // whether the last command ran (a disabled one is skipped)
    bool changed = false; // whether the note changed
};

// Replays a recipe (checked by checkRecipe()) on the view's note, the same way in the window and
// in the headless runner: the commands run in order without showing their dialogs (the recipe's
// answers are used; a dialog without answers is cancelled, a command disabled at its turn is
// skipped), on a copy of the note with the view's settings and the recipe's, so that the whole
// run reaches the note as one undoable change. A refusal or a failure stops the replay and
// leaves the note as it was. `families`, when given, are the view families registered already
// (by registerAllCommands()), so that a caller running many notes registers them once.
ReplayReport replayRecipe(CVorlaneView &view, const Recipe &recipe,
                          const CommandHandlers *families = nullptr);

} // namespace vorlane
