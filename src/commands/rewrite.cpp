#include "rewrite.h"

#include "core/commandhandlers.h"
#include "core/vorlaneview.h"

namespace vorlane {

bool runRewrite(CVorlaneView &view, const RewriteCommand &command)
{
    EditSurface &s = view.surface();
    const int len = s.length();
    if (len == 0 || len < command.minLength)
        return false;

    QString text;
    bool whole = true;
    if (command.target == Target::ExactSelection) {
        const Selection sel = s.selection();
        text = s.text();
        if (!sel.isEmpty()) {
            text = text.mid(sel.start, sel.end - sel.start);
            whole = false;
        }
    } else {
        int start = 0;
        int end = 0;
        if (view.ExpandToLines(text, start, end, command.target == Target::LinesWordMeansAll) == 0)
            return false;
        whole = start >= end;
    }
    view.WriteBack(whole, command.rule(text, view));
    return true;
}

void registerRewrites(CommandHandlers &handlers, std::span<const RewriteCommand> commands)
{
    for (const RewriteCommand &c : commands)
        handlers.bind(c.id, [c](CVorlaneView &view) { runRewrite(view, c); });
}

} // namespace vorlane
