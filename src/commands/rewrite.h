#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <span>

namespace vorlane {

class CVorlaneView;
class CommandHandlers;

// What a rewriting command works on when something is selected (with nothing selected it is
// always the whole text).
enum class Target : unsigned char {
    ExactSelection,
    Lines,             // the selection widened to whole lines
    LinesWordMeansAll, // the same, but a selection without LF, space or tab means the whole text
};

// What the shortest length is measured on: the whole text, before anything is read (most
// commands), or the target once it is widened (the commands that work at columns and on lines).
enum class MinimumOf : unsigned char { Text, Target };

// The one frame of every rewriting command:
//  1. nothing at all when the text is empty, or shorter than `minLength` (MinimumOf::Text);
//  2. the dialog step `ask`, if any: false stops the command with nothing changed;
//  3. the target: the whole text, the exact selection, or the selection widened to whole lines
//     (which are then selected); the command stops when the target is shorter than `minLength`
//     (MinimumOf::Target);
//  4. the dialog step `askOnTarget`, if any: false stops the command and gives the user back the
//     selection they had before it was widened;
//  5. the rule builds the new text, or declines with nothing (the command stops unwritten);
//  6. the write-back: one undo step, the caret at the top after a whole-text rewrite.
struct RewriteCommand
{
    using Step = std::function<bool(CVorlaneView &view)>;
    using Rule = std::function<std::optional<QString>(QStringView target, CVorlaneView &view)>;

    Target target = Target::ExactSelection;
    int minLength = 1;
    MinimumOf minimumOf = MinimumOf::Text;
    Step ask = {};
    Step askOnTarget = {};
    Rule rule = {};
};

// Runs the frame; returns whether the result was written.
bool runRewrite(CVorlaneView &view, const RewriteCommand &command);

// A command whose rule needs nothing but the target and the view, bound from a table:
// {.id = ID_DELETE_EMPTY_LINES, .minLength = 4, .rule = pureRule<deleteEmptyLines>}.
struct RewriteRow
{
    int id = 0;
    Target target = Target::ExactSelection;
    int minLength = 1; // measured on the whole text
    QString (*rule)(QStringView target, CVorlaneView &view) = nullptr;
};

// Adapts a rule that needs nothing of the view.
template <QString (*Rule)(QStringView)>
QString pureRule(QStringView text, CVorlaneView &)
{
    return Rule(text);
}

// Binds each row to the frame (minimum measured on the whole text).
void registerRewrites(CommandHandlers &handlers, std::span<const RewriteRow> rows);

} // namespace vorlane
