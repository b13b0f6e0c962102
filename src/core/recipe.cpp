/*
 * Reads recipes made of command names, FIELD=VALUE answers to the dialog of the command above
 * them, set KEY=VALUE settings and # comments. It writes them back as text or as a command line,
 * and checks them against the command handlers and the settings. parseRecipe keeps each entry's
 * line number, so checkRecipe and its helpers can report a RecipeError with its line. Quoted
 * values use one escape table for both reading and writing.
 */
#include "recipe.h"

#include "commandhandlers.h"
#include "commandids.h"
#include "commandtable.h"
#include "dialogvalues.h"
#include "settingsstore.h"

#include <algorithm>
#include <iterator>

namespace vorlane {

namespace {

// Names use only ASCII letters, digits and underscores.
bool isNameChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
           || c == u'_';
}

bool isName(QStringView s)
{
    if (s.isEmpty() || (s[0] >= u'0' && s[0] <= u'9'))
        return false;
    for (QChar c : s) {
        if (!isNameChar(c))
            return false;
    }
    return true;
}

// Blanks are space, tab and the ideographic space U+3000; any other whitespace counts as part of
// the text.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000);
}

QStringView trimBlanks(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The escapes of a quoted value besides \uXXXX: the letter after the backslash and what it
// stands for.
struct Escape
{
    char16_t letter;
    char16_t unit;
};
// Because one table serves both directions, recipeValueText writes only escapes that parseValue
// reads.
constexpr Escape kEscapes[] = {
    {u'"', u'"'}, {u'\\', u'\\'}, {u't', u'\t'}, {u'r', u'\r'}, {u'n', u'\n'},
};

std::optional<char16_t> unescaped(QChar letter)
{
    for (const Escape &e : kEscapes) {
        if (letter == e.letter)
            return e.unit;
    }
    return std::nullopt;
}

std::optional<char16_t> escapeLetter(QChar unit)
{
    for (const Escape &e : kEscapes) {
        if (unit == e.unit)
            return e.letter;
    }
    return std::nullopt;
}

// A value after its '=': as written, or a quoted one with its escapes.
std::optional<QString> parseValue(QStringView s, QString &error)
{
    // An unquoted value runs to the end of the line; its trailing blanks are already gone, since
    // parseRecipe trims the whole line.
    if (!s.startsWith(u'"'))
        return s.toString();
    QString out;
    for (qsizetype i = 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            // The closing quote must end the line.
            if (i + 1 != s.size()) {
                error = QStringLiteral("text after the closing quote");
                return std::nullopt;
            }
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash as the last character ends the loop and gives the no-closing-quote error.
        if (++i == s.size())
            break;
        if (const auto unit = unescaped(s[i])) {
            out += QChar(*unit);
            continue;
        }
        if (s[i] != u'u') {
            error = QStringLiteral("unknown escape '\\%1' (use \\\" \\\\ \\t \\r \\n or \\uXXXX)")
                        .arg(s[i]);
            return std::nullopt;
        }
        // Exactly four hex digits give one UTF-16 unit: the digits 0, 0, 4, 1 give the code 0x41.
        // A character beyond the basic plane needs two escapes, one for each surrogate half.
        int code = 0;
        for (int k = 1; k <= 4; ++k) {
            const int d = i + k < s.size() ? hexDigit(s[i + k]) : -1;
            if (d < 0) {
                error = QStringLiteral("\\u needs four hexadecimal digits");
                return std::nullopt;
            }
            code = code * 16 + d;
        }
        out += QChar(char16_t(code));
        // Skips the four digits; the loop's increment then steps past the last one.
        i += 4;
    }
    error = QStringLiteral("the quoted value has no closing quote");
    return std::nullopt;
}

// NAME=VALUE
bool parsePair(QStringView s, QString &name, QString &value, QString &error)
{
    const qsizetype eq = s.indexOf(u'=');
    // A missing '=' or a bad name returns false with no error set, and callers then give their own
    // message.
    if (eq < 0)
        return false;
    const QStringView n = trimBlanks(s.left(eq));
    if (!isName(n))
        return false;
    QStringView rest = s.mid(eq + 1);
    // Blanks after '=' are dropped, so a quote that follows them still starts a quoted value.
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.mid(1);
    const auto v = parseValue(rest, error);
    if (!v)
        return false;
    name = n.toString();
    value = *v;
    return true;
}

// The dialogs that a command may show.
QList<const CommandHandlers::DialogDescription *> dialogsOf(const CommandHandlers &handlers, int id)
{
    QList<const CommandHandlers::DialogDescription *> out;
    for (const auto &d : handlers.dialogs()) {
        if (d.commands.contains(id))
            out << &d;
    }
    return out;
}

std::optional<RecipeError> checkAnswers(const RecipeStep &step, int id,
                                        const CommandHandlers &handlers)
{
    // A step without answers needs no dialog.
    if (step.answers.isEmpty())
        return std::nullopt;
    const auto dialogs = dialogsOf(handlers, id);
    if (dialogs.isEmpty())
        return RecipeError{step.answers.first().line,
                           QStringLiteral("%1 shows no dialog to answer").arg(step.command)};
    // The dialog that has every field answered (a command showing two takes one of them).
    const CommandHandlers::DialogDescription *dialog = nullptr;
    for (const auto *d : dialogs) {
        bool all = true;
        for (const RecipeAnswer &a : step.answers)
            all = all && d->fields.contains(a.field);
        if (all) {
            dialog = d;
            break;
        }
    }
    // When no dialog has every field, at least one answer's field is missing from the first
    // dialog, and the error reports that answer's line.
    if (!dialog) {
        for (const RecipeAnswer &a : step.answers) {
            if (!dialogs.first()->fields.contains(a.field))
                return RecipeError{
                    a.line,
                    QStringLiteral("the dialog of %1 has no field '%2' (fields: %3)")
                        .arg(step.command, a.field, handlers.dialogFieldsOf(id).join(u", "))};
        }
    }
    // Without a make function, only the field names are checked.
    if (!dialog->make)
        return std::nullopt;
    const std::unique_ptr<DialogValues> values = dialog->make();
    for (const RecipeAnswer &a : step.answers) {
        if (!values->setField(a.field, a.value))
            return RecipeError{a.line, QStringLiteral("the dialog of %1 refuses %2=%3")
                                           .arg(step.command, a.field, a.value)};
    }
    // An empty refusal means validate accepts the answers taken together.
    const QString refusal = values->validate();
    if (!refusal.isEmpty())
        return RecipeError{
            step.line,
            QStringLiteral("the dialog of %1 refuses the answers: %2").arg(step.command, refusal)};
    return std::nullopt;
}

// A control character, or half of a surrogate pair standing alone (UTF-8 cannot hold it).
bool needsEscape(const QString &s, qsizetype i)
{
    const QChar c = s[i];
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return true;
    if (c.isHighSurrogate())
        return i + 1 >= s.size() || !s[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !s[i - 1].isHighSurrogate();
    return false;
}

bool needsQuotes(const QString &value)
{
    // An empty value stays bare, since "KEY=" reads back as empty.
    if (value.isEmpty())
        return false;
    // A leading quote would be read as the start of a quoted value, and blanks at either end would
    // be trimmed away, so such values are quoted.
    if (value.startsWith(u'"') || isBlank(value.front()) || isBlank(value.back()))
        return true;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (needsEscape(value, i))
            return true;
    }
    return false;
}

QString shellQuoted(const QString &arg)
{
    bool plain = !arg.isEmpty();
    for (QChar c : arg) {
        // Only name characters and =.,:/+@%- pass bare; an empty argument is quoted as ''.
        plain = plain && (isNameChar(c) || QStringView(u"=.,:/+@%-").contains(c));
    }
    if (plain)
        return arg;
    // Inside single quotes each ' becomes '\'' (close the quote, add an escaped quote, reopen), so
    // it's gives 'it'\''s'.
    return u'\'' + QString(arg).replace(u'\'', QLatin1String("'\\''")) + u'\'';
}

} // namespace

// A recipe is someone else's data. It may shape the note's text, but never choose a program to
// start, a folder, or the window itself, nor run a command that starts a program or chooses
// such settings (the options dialog sets them all).
// clang-format off
constexpr const char *kSettingsOutsideTheNote[] = {
    "editorEditExe", "editorEditFolder", "editorLineOption", // the editor F8 starts
    "wndWidth", "wndHeight",                                 // the window
};
constexpr int kCommandsOutsideTheNote[] = {
    ID_LAUNCH_EDITOR, // starts a program
    ID_OPTIONS,       // sets the editor, its folder and the rest
};
// clang-format on

bool recipeMaySet(QStringView key)
{
    // Keys are compared exactly, case included.
    for (const char *outside : kSettingsOutsideTheNote) {
        if (key == QLatin1String(outside))
            return false;
    }
    return true;
}

bool recipeMayRun(int id)
{
    return std::find(std::begin(kCommandsOutsideTheNote), std::end(kCommandsOutsideTheNote), id)
           == std::end(kCommandsOutsideTheNote);
}

QList<QPair<QString, QString>> RecipeStep::answerPairs() const
{
    QList<QPair<QString, QString>> out;
    for (const RecipeAnswer &a : answers)
        out.append({a.field, a.value});
    return out;
}

QString RecipeError::text() const
{
    // A line number of 0 or less gives the message alone.
    return line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(message) : message;
}

std::optional<Recipe> parseRecipe(QStringView text, RecipeError &error)
{
    // A leading byte order mark is skipped.
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1);
    Recipe recipe;
    int lineNumber = 0;
    qsizetype at = 0;
    // The <= lets the last line be read even with no newline after it; a text ending in a newline
    // gives one more empty line, which is skipped.
    while (at <= text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = trimBlanks(text.mid(at, end - at));
        // CR LF counts as one line end, and a lone CR or LF counts as one each: "a\r\nb" puts the
        // next line at 3, while "a\n\rb" gives an empty line between.
        at = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        auto refuse = [&](const QString &message) {
            error = RecipeError{lineNumber, message};
            return std::nullopt;
        };
        QString name, value, why;
        // A bare name is a command, "set" followed by a blank starts a setting, and any other
        // NAME=VALUE answers the last command.
        if (isName(line)) {
            recipe.steps.append({lineNumber, line.toString(), {}});
        } else if (line.startsWith(u"set") && line.size() > 3 && isBlank(line[3])) {
            if (!parsePair(trimBlanks(line.mid(3)), name, value, why))
                return refuse(why.isEmpty() ? QStringLiteral("expected set KEY=VALUE") : why);
            recipe.settings.append({lineNumber, name, value});
        } else if (parsePair(line, name, value, why)) {
            if (recipe.steps.isEmpty())
                return refuse(QStringLiteral("the answer %1 comes before any command").arg(name));
            recipe.steps.last().answers.append({lineNumber, name, value});
        } else {
            return refuse(why.isEmpty() ? QStringLiteral("expected a command (ID_...), "
                                                         "FIELD=VALUE, set KEY=VALUE or # comment")
                                        : why);
        }
    }
    return recipe;
}

QString recipeValueText(const QString &value)
{
    if (!needsQuotes(value))
        return value;
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (const auto letter = escapeLetter(c)) {
            out += u'\\';
            out += QChar(*letter);
        } else if (needsEscape(value, i)) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

QString recipeText(const Recipe &recipe, const QString &title)
{
    QString out;
    // The title goes out as a # comment, which parseRecipe skips.
    if (!title.isEmpty())
        out += QStringLiteral("# %1\n").arg(title);
    for (const RecipeSetting &s : recipe.settings)
        out += QStringLiteral("set %1=%2\n").arg(s.key, recipeValueText(s.value));
    for (const RecipeStep &step : recipe.steps) {
        out += step.command + u'\n';
        for (const RecipeAnswer &a : step.answers)
            out += QStringLiteral("    %1=%2\n").arg(a.field, recipeValueText(a.value));
    }
    return out;
}

std::optional<RecipeError> checkRecipe(const Recipe &recipe, const CommandHandlers &handlers)
{
    // Settings go into a throwaway store only so that writeSettingText checks each key and value;
    // that check runs before the recipeMaySet one.
    MemorySettingsStore store;
    for (const RecipeSetting &s : recipe.settings) {
        QString error;
        if (!writeSettingText(store, s.key, s.value, error))
            return RecipeError{s.line, error};
        if (!recipeMaySet(s.key))
            return RecipeError{s.line, QStringLiteral("a recipe may not set '%1': it chooses a "
                                                      "program, a folder or the window")
                                           .arg(s.key)};
    }
    for (const RecipeStep &step : recipe.steps) {
        const CommandInfo *c = findCommand(step.command);
        if (!c)
            return RecipeError{step.line, QStringLiteral("unknown command '%1'").arg(step.command)};
        // Only commands that have a handler and are owned by the view may run.
        if (!handlers.contains(c->id) || c->owner != Owner::View)
            return RecipeError{
                step.line, QStringLiteral("command '%1' cannot run in a recipe").arg(step.command)};
        if (!recipeMayRun(c->id))
            return RecipeError{step.line, QStringLiteral("command '%1' starts a program or "
                                                         "changes what lies outside the note: "
                                                         "not in a recipe")
                                              .arg(step.command)};
        // The first error found is returned, and later lines are not checked.
        if (auto error = checkAnswers(step, c->id, handlers))
            return error;
    }
    return std::nullopt;
}

QString recipeCommandLine(const Recipe &recipe)
{
    QStringList args{QStringLiteral("vorlane-cli")};
    for (const RecipeSetting &s : recipe.settings)
        args << QStringLiteral("--set") << shellQuoted(s.key + u'=' + s.value);
    for (const RecipeStep &step : recipe.steps) {
        // Each step's --answer options come before its command name.
        for (const RecipeAnswer &a : step.answers)
            args << QStringLiteral("--answer") << shellQuoted(a.field + u'=' + a.value);
        args << step.command;
    }
    return args.join(u' ');
}

} // namespace vorlane
