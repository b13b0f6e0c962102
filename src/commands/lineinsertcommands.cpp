// The line insertion commands: their frames, dialogs and remembered values.
#include "core/columns.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/searchvalues.h"
#include "core/vorlaneview.h"
#include "lineinsert.h"
#include "lineinsertvalues.h"
#include "rewrite.h"

#include <functional>
#include <optional>

namespace vorlane {

namespace {

// The line insertion commands measure their minimum on the target. The line walk (duplicate,
// break at the guide, the two paddings) takes lines with their CR LF, so a target of fewer than 2
// units has no line to walk: their minimum is 2.
RewriteCommand onLines(Target target, int minLength, RewriteCommand::Rule rule,
                       RewriteCommand::Step ask = {})
{
    // MinimumOf::Target makes runRewrite skip the whole-text length check and compare minLength
    // with the target after it is widened to lines; `ask` still runs before the widening, so a
    // cancelled dialog leaves the selection as it was.
    return {.target = target,
            .minLength = minLength,
            .minimumOf = MinimumOf::Target,
            .ask = std::move(ask),
            .rule = std::move(rule)};
}

// A dialog that must be accepted with values that validate.
template <class Values>
bool accepted(CVorlaneView &view, Values &values)
{
    // A cancelled dialog or a non-empty validate() message both make the step return false, and
    // runRewrite then stops with nothing changed.
    return view.dialogs().run(values) && values.validate().isEmpty();
}

void quote(CVorlaneView &view)
{
    // No dialog, and the rule never declines, so any non-empty widened target is rewritten.
    runRewrite(view, onLines(Target::Lines, 1, [](QStringView t, CVorlaneView &) {
                   return std::optional<QString>(quoteLines(t));
               }));
}

void number(CVorlaneView &view)
{
    // Made afresh on every call, so the dialog opens on its defaults; both lambdas capture it by
    // reference and run only inside runRewrite, while it still lives.
    SequentialNumberValues values;
    runRewrite(view, onLines(
                         Target::Lines, 1,
                         [&](QStringView t, CVorlaneView &) {
                             // The rule runs only after the ask step accepted the values, so
                             // digits() reads a validated count and parseStartNumber reads a start
                             // text that startNumberRefusal passed.
                             NumberFormat format;
                             format.hex = values.hex;
                             format.start = parseStartNumber(values.startText, values.hex);
                             format.digits = values.digits();
                             format.zeros = values.zeros;
                             // Lower case is kept only in hexadecimal mode, the same rule
                             // lowerEnabled() gives the check box.
                             format.lower = values.hex && values.lower;
                             return std::optional<QString>(numberLines(t, format));
                         },
                         [&](CVorlaneView &v) { return accepted(v, values); }));
}

void addTo(CVorlaneView &view)
{
    // Constructed from the store, so the edit opens on the string remembered from the last
    // accepted run.
    InsertValues values(view.store());
    runRewrite(view, onLines(
                         Target::Lines, 1,
                         [&](QStringView t, CVorlaneView &) {
                             return std::optional<QString>(addToLines(
                                 t, values.string, values.position == InsertValues::LineEnd));
                         },
                         [&](CVorlaneView &v) {
                             if (!accepted(v, values))
                                 return false;
                             // Written to the profile only after the dialog is accepted and its
                             // values validate; a cancel leaves the remembered string as it was.
                             values.accept(v.store());
                             return true;
                         }));
}

void addEmptyLines(CVorlaneView &view)
{
    EmptyLinesValues values;
    // Adding lines inserts instead of rewriting a target, so it runs its dialog itself instead of
    // going through runRewrite.
    if (!view.dialogs().run(values) || !values.validate().isEmpty())
        return;
    EditSurface &s = view.surface();
    const Selection before = s.selection();
    // The selection collapses to the insertion point and the caret is scrolled there before the
    // write, so the new lines appear where the user can see them.
    const int at = emptyLinesInsertPoint(s.text(), before);
    s.setSelection(at, at);
    s.scrollCaret();
    // The count is repeated as CR LF pairs: a count of 3 inserts six units. If the replacement
    // fails, the earlier selection is restored with anchor and caret in their old order before the
    // capacity report.
    if (!s.replaceSelection(QString(QLatin1String("\r\n")).repeated(values.count()))) {
        s.setSelection(before.anchor(), before.caret());
        view.reportCapacityExceeded();
    }
}

void duplicate(CVorlaneView &view)
{
    // A selection with no LF, space or tab stands for the whole text; the minimum of 2 lets a
    // target hold at least one CR LF.
    runRewrite(view, onLines(Target::LinesWordMeansAll, 2, [](QStringView t, CVorlaneView &) {
                   return std::optional<QString>(duplicateLines(t));
               }));
}

void breakAtGuide(CVorlaneView &view)
{
    // The guide column is read from the settings inside the rule, after the target has been
    // widened.
    runRewrite(view, onLines(Target::Lines, 2, [](QStringView t, CVorlaneView &v) {
                   return std::optional<QString>(
                       breakAtColumn(t, viewColumns(v), v.settings().posLine));
               }));
}

void padToGuide(CVorlaneView &view)
{
    runRewrite(view, onLines(Target::Lines, 2, [](QStringView t, CVorlaneView &v) {
                   return std::optional<QString>(
                       padToColumn(t, viewColumns(v), v.settings().posLine));
               }));
}

// The string whose lines were padded last, kept while the program runs.
struct PadMemory
{
    QString padString;
};

void padMatching(CVorlaneView &view)
{
    // The memory comes from the view's family state, so the dialog opens on the string padded
    // last.
    PadMemory &memory = view.familyState<PadMemory>();
    SearchValues values(memory.padString);
    // Measured once before the frame runs, so the width check in the dialog step and the rule use
    // the same column measure and guide.
    const ColumnMeasure columns = viewColumns(view);
    const int posLine = view.settings().posLine;
    runRewrite(view, onLines(
                         Target::LinesWordMeansAll, 2,
                         [&](QStringView t, CVorlaneView &) {
                             return std::optional<QString>(
                                 padMatchingLines(t, columns, posLine, values.text));
                         },
                         [&](CVorlaneView &v) {
                             // A cancelled dialog or an empty string stops the command before the
                             // target is widened.
                             if (!v.dialogs().run(values) || values.text.isEmpty())
                                 return false;
                             // A string as wide as the guide line leaves nothing to pad.
                             if (qint64(posLine) * columns.referenceWidth()
                                     - columns.MeasureTextWidth(values.text)
                                 <= 0)
                                 return false;
                             // Remembered only once the string passed both checks.
                             memory.padString = values.text;
                             return true;
                         }));
}

} // namespace

// Each command id is bound to its handler.
void registerLineInsertCommands(CommandHandlers &handlers)
{
    handlers.bind(ID_QUOTE_LINES, quote);
    handlers.bind(ID_NUMBER_LINES, number);
    handlers.bind(ID_ADD_TO_LINES, addTo);
    handlers.bind(ID_ADD_EMPTY_LINES, addEmptyLines);
    handlers.bind(ID_DUPLICATE_LINES, duplicate);
    handlers.bind(ID_BREAK_AT_GUIDE, breakAtGuide);
    handlers.bind(ID_PAD_TO_GUIDE, padToGuide);
    handlers.bind(ID_PAD_MATCHING_LINES, padMatching);
    // Each dialog described here is tied to the id of the command that opens it; padding matching
    // lines reuses SearchValues.
    handlers.describeDialog<SequentialNumberValues>({ID_NUMBER_LINES});
    handlers.describeDialog<InsertValues>({ID_ADD_TO_LINES});
    handlers.describeDialog<EmptyLinesValues>({ID_ADD_EMPTY_LINES});
    handlers.describeDialog<SearchValues>({ID_PAD_MATCHING_LINES});
}

} // namespace vorlane
