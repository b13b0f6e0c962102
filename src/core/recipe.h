#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <optional>

namespace vorlane {

class CommandHandlers;

// A recipe: commands of the table run in order on a note, each with the answers its dialog is
// given, and the settings it needs. Kept in a plain UTF-8 file (.vrecipe), meant to be written by
// hand too:
//
//     # Cleans a pasted table
//     set tabStop=4
//     ID_TABS_TO_SPACES
//     ID_BATCH_REPLACE
//     old="  "
//     new=" "
//
// One item a line; blanks around a line are ignored. A line starting with '#' is a comment.
// `set KEY=VALUE` sets a setting for the whole recipe, wherever it stands. A line of letters,
// digits and '_' is a command's identifier; `FIELD=VALUE` lines after it answer its dialog. A
// value is taken as written from its first non-blank after the '=' to the end of the line, or,
// starting with a double quote, up to the closing one with the escapes \" \\ \t \r \n and
// \uXXXX (needed for blanks at either end, line breaks and tabs).
struct RecipeAnswer
{
    int line = 0;
    QString field;
    QString value;
};

struct RecipeStep
{
    int line = 0;
    QString command; // the identifier, ID_...
    QList<RecipeAnswer> answers;
    QList<QPair<QString, QString>> answerPairs() const;
};

struct RecipeSetting
{
    int line = 0;
    QString key;
    QString value;
};

struct Recipe
{
    QList<RecipeSetting> settings;
    QList<RecipeStep> steps;
    bool isEmpty() const { return steps.isEmpty() && settings.isEmpty(); }
};

// Why a recipe was refused, and on which line (1-based; 0: the recipe as a whole).
struct RecipeError
{
    int line = 0;
    QString message;
    QString text() const;
};

// Reads a recipe's text (a leading byte-order mark is skipped); a line it cannot read refuses it.
std::optional<Recipe> parseRecipe(QStringView text, RecipeError &error);

// The recipe's text, read back by parseRecipe() to the same recipe.
QString recipeText(const Recipe &recipe, const QString &title = QString());

// Checks a recipe against the command families before it runs: every command known and available,
// every answer a field of the command's dialog with a value the dialog takes, every setting known
// and well formed.
std::optional<RecipeError> checkRecipe(const Recipe &recipe, const CommandHandlers &handlers);

// Whether a recipe may set the setting `key` or run the command `id`: never what starts a
// program, touches files or chooses them, or changes the window.
bool recipeMaySet(QStringView key);
bool recipeMayRun(int id);

// A value as the recipe writes it: as it is, or quoted when blanks at its ends, a quote at its
// start or control characters need it.
QString recipeValueText(const QString &value);

// The same run as a vorlane-cli command line, every argument quoted for a POSIX shell: the note
// on standard input, the result on standard output.
QString recipeCommandLine(const Recipe &recipe);

} // namespace vorlane
