#include "stringtools.h"

#include "batchreplace.h"
#include "betweendelete.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "linedelete.h"
#include "stringtoolvalues.h"

namespace vorlane {

namespace {

// The frame of the three: the dialog first (opening on the remembered strings and choices,
// which only "実行" keeps), then the target (a selection without LF, space or tab means the
// whole text), the rule, and the write-back.
template <class Values, class Rule>
void runStringTool(CVorlaneView &view, typename Values::Choices StringToolChoices::*kept, Rule rule)
{
    if (view.surface().length() == 0)
        return;
    StringToolChoices &state = view.toolState<StringToolChoices>();
    Values values(view.store(), state.*kept);
    if (!view.dialogs().run(values) || !values.validate().isEmpty())
        return;
    values.accept(view.store(), state.*kept);
    QString target;
    int start = 0;
    int end = 0;
    if (view.ExpandToLines(target, start, end, true) == 0)
        return;
    view.WriteBack(start >= end, rule(std::move(target), values, view));
}

QString batchReplace(QString target, const ConvertValues &v, CVorlaneView &)
{
    ReplaceWithOptions(v.choices.matchCase, v.choices.separatedOnly, target, v.oldString,
                       v.newString);
    return target;
}

QString batchDeleteLines(QString target, const DeleteValues &v, CVorlaneView &view)
{
    LineDeleteOptions o;
    o.position = LineDeleteOptions::Position(v.choices.position);
    o.invert = v.choices.invert;
    o.matchCase = v.choices.matchCase;
    o.separatedOnly = v.choices.separatedOnly;
    return deleteLinesByString(target, v.string1, v.string2, o, view.measurer());
}

QString deleteBetweenStrings(QString target, const BetweenTextValues &v, CVorlaneView &)
{
    BetweenOptions o;
    o.include = v.choices.include;
    o.matchCase = v.choices.matchCase;
    o.separatedOnly = v.choices.separatedOnly;
    return deleteBetween(target, v.leading, v.trailing, o);
}

} // namespace

void registerStringToolCommands(CommandHandlers &handlers)
{
    handlers.bind(ID_BATCH_REPLACE, [](CVorlaneView &v) {
        runStringTool<ConvertValues>(v, &StringToolChoices::convert, batchReplace);
    });
    handlers.bind(ID_BATCH_DELETE_LINES, [](CVorlaneView &v) {
        runStringTool<DeleteValues>(v, &StringToolChoices::deleteLines, batchDeleteLines);
    });
    handlers.bind(ID_DELETE_BETWEEN, [](CVorlaneView &v) {
        runStringTool<BetweenTextValues>(v, &StringToolChoices::between, deleteBetweenStrings);
    });
    handlers.describeDialog<ConvertValues>();
    handlers.describeDialog<DeleteValues>();
    handlers.describeDialog<BetweenTextValues>();
}

} // namespace vorlane
