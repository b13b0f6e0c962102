// The line insertion commands: their frames, dialogs and remembered values.
#include "core/columns.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "lineinsertvalues.h"
#include "lineinsert.h"
#include "searchvalues.h"

#include <functional>
#include <optional>

namespace vorlane {

namespace {

// What the pad command remembers while the program runs.
struct PadMemory
{
    QString padString;
};

// The target (the whole text, or the selection widened to whole lines), left alone when shorter
// than `minLength`; the rule may still decline by giving nothing.
void runOnLines(CVorlaneView &view, bool wordMeansAll, int minLength,
                const std::function<std::optional<QString>(QStringView)> &rule)
{
    QString target;
    int start = 0;
    int end = 0;
    const int length = view.ExpandToLines(target, start, end, wordMeansAll);
    if (length == 0 || length < minLength)
        return;
    if (const auto result = rule(target))
        view.WriteBack(start >= end, *result);
}

void quote(CVorlaneView &view)
{
    runOnLines(view, false, 1,
               [](QStringView t) -> std::optional<QString> { return quoteLines(t); });
}

void number(CVorlaneView &view)
{
    if (view.surface().length() == 0)
        return;
    SequentialNumberValues values;
    if (!view.dialogs().run(values) || !values.validate().isEmpty())
        return;
    NumberFormat format;
    format.hex = values.hex;
    format.start = parseStartNumber(values.startText, values.hex);
    format.digits = values.digits();
    format.zeros = values.zeros;
    format.lower = values.hex && values.lower;
    runOnLines(view, false, 1,
               [&](QStringView t) -> std::optional<QString> { return numberLines(t, format); });
}

void addTo(CVorlaneView &view)
{
    if (view.surface().length() == 0)
        return;
    InsertValues values(view.store());
    if (!view.dialogs().run(values) || !values.validate().isEmpty())
        return;
    values.accept(view.store());
    runOnLines(view, false, 1, [&](QStringView t) -> std::optional<QString> {
        return addToLines(t, values.string, values.position == InsertValues::LineEnd);
    });
}

void addEmptyLines(CVorlaneView &view)
{
    EmptyLinesValues values;
    if (!view.dialogs().run(values) || !values.validate().isEmpty())
        return;
    EditSurface &s = view.surface();
    const Selection before = s.selection();
    const int at = emptyLinesInsertPoint(s.text(), before);
    s.setSelection(at, at);
    s.scrollCaret();
    if (!s.replaceSelection(QString(QLatin1String("\r\n")).repeated(values.count()))) {
        s.setSelection(before.caretAtStart ? before.end : before.start, before.caret());
        view.reportCapacityExceeded();
    }
}

void duplicate(CVorlaneView &view)
{
    runOnLines(view, true, 2,
               [](QStringView t) -> std::optional<QString> { return duplicateLines(t); });
}

void breakAtGuide(CVorlaneView &view)
{
    runOnLines(view, false, 2, [&](QStringView t) -> std::optional<QString> {
        return breakAtColumn(t, viewColumns(view), view.settings().posLine);
    });
}

void padToGuide(CVorlaneView &view)
{
    runOnLines(view, false, 2, [&](QStringView t) -> std::optional<QString> {
        return padToColumn(t, viewColumns(view), view.settings().posLine);
    });
}

void padMatching(CVorlaneView &view)
{
    PadMemory &memory = view.toolState<PadMemory>();
    SearchValues values(memory.padString);
    if (!view.dialogs().run(values) || values.text.isEmpty())
        return;
    const ColumnMeasure columns = viewColumns(view);
    const int posLine = view.settings().posLine;
    if (qint64(posLine) * columns.referenceWidth() - columns.MeasureTextWidth(values.text) <= 0)
        return;
    memory.padString = values.text;
    runOnLines(view, true, 2, [&](QStringView t) -> std::optional<QString> {
        return padMatchingLines(t, columns, posLine, values.text);
    });
}

} // namespace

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
    handlers.describeDialog<SequentialNumberValues>();
    handlers.describeDialog<InsertValues>();
    handlers.describeDialog<EmptyLinesValues>();
    handlers.describeDialog<SearchValues>();
}

} // namespace vorlane
