/*
 * Runs the frame shared by every rewriting command and binds table-driven commands to it.
 * runRewrite goes through the steps in a fixed order: length check, `ask`, building the target,
 * `askOnTarget`, the rule, then the write-back. registerRewrites wraps each row in a handler that
 * calls runRewrite with the minimum measured on the whole text.
 */
#include "rewrite.h"

#include "core/commandhandlers.h"
#include "core/vorlaneview.h"

namespace vorlane {

bool runRewrite(CVorlaneView &view, const RewriteCommand &command)
{
    EditSurface &s = view.surface();
    const int length = s.length();
    // An empty text stops every command, whichever way its minimum is measured.
    if (length == 0 || (command.minimumOf == MinimumOf::Text && length < command.minLength))
        return false;
    if (command.ask && !command.ask(view))
        return false;

    const Selection before = s.selection();
    LineTarget target;
    if (command.target == Target::ExactSelection) {
        target.text = s.text();
        if (!before.isEmpty()) {
            // With a selection, the exact selected range and its bounds make the target.
            target.text = target.text.mid(before.start, before.end - before.start);
            target.start = before.start;
            target.end = before.end;
        }
    } else {
        // The argument is true only for LinesWordMeansAll.
        target = view.ExpandToLines(command.target == Target::LinesWordMeansAll);
    }
    // An empty target also stops the command, even when the minimum is measured on the text.
    if (target.length() == 0
        || (command.minimumOf == MinimumOf::Target && target.length() < command.minLength))
        return false;
    if (command.askOnTarget && !command.askOnTarget(view)) {
        // The selection is restored only on this path, since the widening above has already
        // changed it.
        s.setSelection(before.anchor(), before.caret());
        return false;
    }
    const std::optional<QString> result = command.rule(target.text, view);
    if (!result)
        return false;
    // The result replaces the whole range of the target in a single write.
    return view.WriteBack(target.whole(), *result);
}

void registerRewrites(CommandHandlers &handlers, std::span<const RewriteRow> rows)
{
    for (const RewriteRow &row : rows) {
        // The row is captured by value, so the handler does not depend on the lifetime of the
        // table.
        handlers.bind(row.id, [row](CVorlaneView &view) {
            runRewrite(view, {.target = row.target,
                              .minLength = row.minLength,
                              .minimumOf = MinimumOf::Text,
                              .rule = [rule = row.rule](QStringView t, CVorlaneView &v) {
                                  // Table rules return a plain QString, which is wrapped here, so
                                  // they never decline.
                                  return std::optional<QString>(rule(t, v));
                              }});
        });
    }
}

} // namespace vorlane
