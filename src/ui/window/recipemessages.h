#pragma once

#include "core/recipe.h"

#include <QString>

namespace vorlane {

// A recipe error as the window says it: the runner's English messages in Japanese, with the line
// number first ("5行目: ..."). A message without a Japanese form is shown as it is.
QString japaneseRecipeError(const RecipeError &error);

} // namespace vorlane
