/*
 * Whole-line column deletions: each rewrite function walks its target once and copies what it
 * keeps into a reserved output. Line breaks stay where they were. cutAtColumn splits lines only at
 * CR LF, while the tab and blank functions end a line at any line break unit. The registration
 * binds each command id to a runRewrite call whose rule calls one of these functions.
 * deleteAtNthBlank's rule reads the values that its dialog fills in on the widened target.
 */
#include "columndelete.h"

#include "core/charclass.h"
#include "core/columns.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/dialoghost.h"
#include "core/linebreaks.h"
#include "core/vorlaneview.h"
#include "nspacevalues.h"
#include "rewrite.h"

#include <functional>
#include <optional>

namespace vorlane {

QString cutAtColumn(QStringView target, const ColumnMeasure &columns, int column, bool keepBefore)
{
    QString out;
    out.reserve(target.size());
    // Each line arrives without its break. The break is written back only when text follows the
    // line, so a target without a final break still ends without one.
    forEachLine<LineBreaks::CrLf>(target, [&](qsizetype start, qsizetype length) {
        const QStringView line = target.sliced(start, length);
        // A negative cut means the line fits the column. The kept-before side then takes the whole
        // line and the other side takes nothing.
        const qsizetype cut = columns.FindColumnCut(line, column);
        if (keepBefore)
            out += cut < 0 ? line : line.first(cut);
        else if (cut >= 0)
            out += line.sliced(cut);
        if (start + length < target.size())
            out += u"\r\n";
    });
    return out;
}

QString deleteAfterLastTab(QStringView target)
{
    QString out;
    out.reserve(target.size());
    qsizetype pendingFrom = -1; // start of the held text from the line's latest tab, -1 when none
    const qsizetype n = target.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = target[i];
        // The text from a tab is held by index and written only when another tab comes, so only
        // the stretch from the line's last tab is lost. Example: "a\tb\tc" holds from index 1,
        // writes "\tb" at the second tab and drops "\tc", giving "a\tb".
        if (c == u'\t') {
            if (pendingFrom >= 0)
                out += target.sliced(pendingFrom, i - pendingFrom);
            pendingFrom = i;
        } else if (isLineBreakUnit(c)) {
            pendingFrom = -1;
            out += c;
        } else if (pendingFrom < 0) {
            out += c;
        }
    }
    return out;
}

QString deleteBeforeFirstTab(QStringView target)
{
    QString out;
    out.reserve(target.size());
    qsizetype lineFrom = 0; // start of the line's text held until its first tab, -1 once passed
    const qsizetype n = target.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = target[i];
        // Once the first tab has passed, everything up to and including the next line break is
        // copied. Example: "ab\tcd\n" gives "cd\n", and a line without a tab is copied whole at
        // its break.
        if (lineFrom < 0) {
            out += c;
            if (isLineBreakUnit(c))
                lineFrom = i + 1;
        } else if (c == u'\t') {
            lineFrom = -1;
        } else if (isLineBreakUnit(c)) {
            out += target.sliced(lineFrom, i + 1 - lineFrom);
            lineFrom = i + 1;
        }
    }
    // A last line without a break and without a tab is still held here, so it is kept whole.
    if (lineFrom >= 0)
        out += target.sliced(lineFrom);
    return out;
}

QString deleteFromNthBlank(QStringView target, int n)
{
    QString out;
    out.reserve(target.size());
    int blanks = 0;
    // The count restarts at every line break unit. The break itself is written because the reset
    // makes the count 0 again before the test. Example with n = 2: "a b c\n" gives "a b\n". With n
    // of 0 or less, nothing is written.
    for (QChar c : target) {
        if (isHalfBlank(c))
            ++blanks;
        else if (isLineBreakUnit(c))
            blanks = 0;
        if (blanks < n)
            out += c;
    }
    return out;
}

QString deleteUpToNthBlank(QStringView target, int n)
{
    QString out;
    out.reserve(target.size());
    int blanks = 0;
    qsizetype lineFrom = 0; // start of the line's text held until the cut, -1 once cut
    const qsizetype size = target.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = target[i];
        if (lineFrom < 0) {
            out += c;
            if (isLineBreakUnit(c)) {
                lineFrom = i + 1;
                blanks = 0;
            }
        } else if (isHalfBlank(c) && ++blanks == n) {
            lineFrom = -1;
            blanks = 0;
        } else if (isLineBreakUnit(c)) {
            out += target.sliced(lineFrom, i + 1 - lineFrom);
            lineFrom = i + 1;
            blanks = 0;
        }
    }
    if (lineFrom >= 0)
        out += target.sliced(lineFrom);
    return out;
}

namespace {

// The column commands measure their minimum on the widened target.
RewriteCommand onLines(int minLength, RewriteCommand::Rule rule)
{
    // Target::Lines widens the target to whole lines, and the minimum length is measured on that
    // widened target.
    return {.target = Target::Lines,
            .minLength = minLength,
            .minimumOf = MinimumOf::Target,
            .rule = std::move(rule)};
}

void cutLines(CVorlaneView &view, int column, bool keepBefore)
{
    // Minimum 2: a one-character target is left as it is (as it always was).
    runRewrite(view, onLines(2, [&](QStringView target, CVorlaneView &v) -> std::optional<QString> {
                   return cutAtColumn(target, viewColumns(v), column, keepBefore);
               }));
}

void deleteAtNthBlank(CVorlaneView &view)
{
    // Both lambdas capture values by reference. It lives until runRewrite returns because it is a
    // local of this call.
    NSpaceValues values;
    RewriteCommand command = onLines(1, [&](QStringView target, CVorlaneView &) {
        return std::optional<QString>(values.direction == NSpaceValues::DeleteAfter
                                          ? deleteFromNthBlank(target, values.count())
                                          : deleteUpToNthBlank(target, values.count()));
    });
    // The dialog comes after the widening; cancelling it gives the selection back.
    command.askOnTarget = [&](CVorlaneView &v) {
        // The rewrite goes on only when the dialog is accepted and validate gives no refusal.
        return v.dialogs().run(values) && values.validate().isEmpty();
    };
    runRewrite(view, command);
}

} // namespace

void registerColumnDeleteCommands(CommandHandlers &handlers)
{
    // The guide position from the view settings serves as the cut column.
    handlers.bind(ID_DELETE_AFTER_GUIDE,
                  [](CVorlaneView &v) { cutLines(v, v.settings().posLine, true); });
    handlers.bind(ID_DELETE_BEFORE_GUIDE,
                  [](CVorlaneView &v) { cutLines(v, v.settings().posLine, false); });
    // The caret column is read before the selection is widened.
    handlers.bind(ID_DELETE_AFTER_CARET_COLUMN, [](CVorlaneView &v) {
        cutLines(v, GetCaretColumn(v.surface(), viewColumns(v)), true);
    });
    handlers.bind(ID_DELETE_BEFORE_CARET_COLUMN, [](CVorlaneView &v) {
        cutLines(v, GetCaretColumn(v.surface(), viewColumns(v)), false);
    });
    handlers.bind(ID_DELETE_AFTER_LAST_TAB, [](CVorlaneView &v) {
        runRewrite(v, onLines(1, [](QStringView t, CVorlaneView &) {
                       return std::optional<QString>(deleteAfterLastTab(t));
                   }));
    });
    handlers.bind(ID_DELETE_BEFORE_FIRST_TAB, [](CVorlaneView &v) {
        runRewrite(v, onLines(1, [](QStringView t, CVorlaneView &) {
                       return std::optional<QString>(deleteBeforeFirstTab(t));
                   }));
    });
    handlers.bind(ID_DELETE_FROM_NTH_SPACE, deleteAtNthBlank);
    // The dialog description is tied to the same command id that deleteAtNthBlank is bound to.
    handlers.describeDialog<NSpaceValues>({ID_DELETE_FROM_NTH_SPACE});
}

} // namespace vorlane
