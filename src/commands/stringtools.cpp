/*
 * Connects the three string tool commands to their dialogs and rewrite rules. Each command builds
 * its dialog values from the store and the view's remembered choices, asks through the dialog, and
 * then rewrites the target with the matching batch function.
 */
#include "stringtools.h"

#include "batchreplace.h"
#include "betweendelete.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "linedelete.h"
#include "rewrite.h"
#include "stringtoolvalues.h"

namespace vorlane {

namespace {

// The three open their dialog first (on the remembered strings and choices, which only "実行"
// keeps), then work on the selection widened to whole lines, where a selection without LF, space
// or tab means the whole text.
template <class Values, class Rule>
void runStringTool(CVorlaneView &view, typename Values::Choices StringToolChoices::*kept, Rule rule)
{
    // The remembered choices live in the view's family state, so they carry over between runs;
    // kept selects which of the three members this tool uses.
    StringToolChoices &memory = view.familyState<StringToolChoices>();
    Values values(view.store(), memory.*kept);
    RewriteCommand command;
    command.target = Target::LinesWordMeansAll;
    command.ask = [&](CVorlaneView &v) {
        // A cancelled dialog, or values that validate refuses, stops the command before anything
        // is saved.
        if (!v.dialogs().run(values) || !values.validate().isEmpty())
            return false;
        values.accept(v.store(), memory.*kept);
        return true;
    };
    command.rule = [&](QStringView target, CVorlaneView &v) {
        // The rule always yields a result, never nullopt, and passes on a copy of the target.
        return std::optional<QString>(rule(target.toString(), values, v));
    };
    runRewrite(view, command);
}

QString batchReplace(QString target, const ConvertValues &v, CVorlaneView &)
{
    ReplaceWithOptions(v.choices.matchCase, v.choices.separatedOnly, target, v.oldString,
                       v.newString);
    // The result is the target as ReplaceWithOptions left it.
    return target;
}

QString batchDeleteLines(QString target, const DeleteValues &v, CVorlaneView &view)
{
    LineDeleteOptions o;
    // The position is converted by numeric value, so both Position enums must number their cases
    // alike.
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
    // Registers each values type against the command id that opens its dialog.
    handlers.describeDialog<ConvertValues>({ID_BATCH_REPLACE});
    handlers.describeDialog<DeleteValues>({ID_BATCH_DELETE_LINES});
    handlers.describeDialog<BetweenTextValues>({ID_DELETE_BETWEEN});
}

} // namespace vorlane
