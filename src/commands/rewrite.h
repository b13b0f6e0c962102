#pragma once

#include <QString>
#include <QStringView>
#include <span>

namespace vorlane {

class CVorlaneView;
class CommandHandlers;

// What a rewriting command works on when something is selected (with nothing selected it is
// always the whole text).
enum class Target : unsigned char {
    ExactSelection,
    Lines,              // the selection widened to whole lines
    LinesWordMeansAll,  // the same, but a selection without LF, space or tab means the whole text
};

// A rewriting command as data: its target, the shortest whole text it acts on, and its rule.
struct RewriteCommand
{
    int id;
    Target target;
    int minLength;
    QString (*rule)(QStringView target, CVorlaneView &view);
};

// Adapts a rule that needs nothing of the view: {ID_X, Target::Lines, 1, pureRule<ruleX>}.
template <QString (*Rule)(QStringView)>
QString pureRule(QStringView text, CVorlaneView &)
{
    return Rule(text);
}

// Reads the target, applies the rule and writes the result back as one undo step (even when the
// rule changed nothing). Returns false when the text was too short to act.
bool runRewrite(CVorlaneView &view, const RewriteCommand &command);

void registerRewrites(CommandHandlers &handlers, std::span<const RewriteCommand> commands);

} // namespace vorlane
