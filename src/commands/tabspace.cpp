/*
 * Converts text between tabs, spaces and line breaks, and binds each conversion to a view command.
 * The layout-keeping rules split the target at CR LF through eachLine, walk each line's tabs with
 * eachTab, and ask the ColumnMeasure for pixel widths and tab stops, turning pixels into columns
 * through referenceWidth. Every output is reserved through cappedReserve and stops growing once
 * pastCapacity reports it too large. kCommands pairs each rule with its command id, target and
 * minimum length, and registerRewrites installs the rows.
 */
#include "tabspace.h"

#include "core/capacity.h"
#include "core/charclass.h"
#include "core/columns.h"
#include "core/commandids.h"
#include "core/linebreaks.h"
#include "core/unitscan.h"
#include "core/vorlaneview.h"
#include "rewrite.h"

#include <vector>

namespace vorlane {

namespace {

// Calls `convert(line, out)` for every line of `target` without its CR LF, and appends the CR LF.
template <typename Convert>
QString eachLine(QStringView target, qsizetype reserve, Convert convert)
{
    QString out;
    out.reserve(cappedReserve(reserve));
    // The callback returns false to end the walk. The last line gets no CR LF because the target
    // had none after it, and a full output also stops the walk. Example: "a\r\nb" gives
    // convert("a"), then "\r\n", then convert("b").
    forEachLine<LineBreaks::CrLf>(target, [&](qsizetype start, qsizetype length) {
        convert(target.sliced(start, length), out);
        if (start + length == target.size() || pastCapacity(out))
            return false;
        out += u"\r\n";
        return true;
    });
    return out;
}

// Walks the tabs of `line` left to right; each segment between tabs starts on a tab stop.
// `onTab(before, gap)` gets the units before the tab in its segment and the tab's width.
template <typename OnTab>
void eachTab(QStringView line, const ColumnMeasure &columns, QString &out, OnTab onTab)
{
    // Once the output is past capacity, the rest of the line is not written.
    while (!pastCapacity(out)) {
        const qsizetype k = findUnit(line, u'\t');
        if (k < 0) {
            out += line;
            return;
        }
        const QStringView before = line.first(k);
        // Measuring only `before` works because its segment starts on a stop, so its width is also
        // its offset from that stop.
        const int p0 = columns.MeasureTextWidth(before);
        onTab(before, columns.nextTabStop(p0) - p0);
        line = line.sliced(k + 1);
    }
}

} // namespace

QString tabsToSpaces(QStringView target, const ColumnMeasure &columns)
{
    const int w = columns.referenceWidth();
    // tabStop is the tab width in half-width columns.
    const int tabStop = columns.tabWidth() / w;
    return eachLine(target, target.size() * 2, [&](QStringView line, QString &out) {
        eachTab(line, columns, out, [&](QStringView before, int gap) {
            out += before;
            // A tab with nothing before it in its segment takes a full tab of spaces. Otherwise
            // the pixel gap is rounded to the nearest column: with w 8, a gap of 20 gives (20+4)/8
            // = 3 spaces.
            const int spaces = before.isEmpty() ? tabStop : (gap + w / 2) / w;
            appendCapped(out, spaces, u' ');
        });
    });
}

QString spacesToTabs(QStringView target, const ColumnMeasure &columns)
{
    const int w = columns.referenceWidth();
    const int tw = columns.tabWidth();
    // Reused for every line, so the position table is not rebuilt from scratch each time.
    std::vector<int> pos;
    return eachLine(target, target.size(), [&](QStringView line, QString &out) {
        const qsizetype n = line.size();
        qsizetype k = line.indexOf(u' ');
        if (k < 0) {
            out += line;
            return;
        }
        columns.positions(line, pos); // pos[j]: pixel position after the first j units
        out += line.first(k);
        while (k < n) {
            // A run of spaces [k, end): the part up to its last space that ends on a stop (within
            // half a column) becomes tabs, the spaces after that stay.
            qsizetype end = k;
            while (end < n && line[end] == u' ')
                ++end;
            qsizetype last = end - 1;
            // A position counts as on a stop when its remainder modulo tw is below half a column.
            // With tw 32 and w 8, 64 and 66 qualify and 62 does not, so `last` moves back until it
            // finds such a position or leaves the run.
            while (last >= k && pos[size_t(last) + 1] % tw >= w / 2)
                --last;
            if (last >= k) {
                const int gap = pos[size_t(last) + 1] - pos[size_t(k)];
                // Ceiling of the gap over the tab width gives the tabs needed to reach the stop: a
                // run from 20 to 64 with tw 32 has gap 44, giving (44+31)/32 = 2 tabs.
                appendCapped(out, (gap + tw - 1) / tw, u'\t');
            }
            // When no space in the run ends on a stop, last is k-1 and the whole run of end-k
            // spaces stays.
            appendCapped(out, end - 1 - last, u' ');
            // The text up to the next run is copied as it is, and the loop resumes at that run.
            const qsizetype next = line.indexOf(u' ', end);
            const qsizetype stop = next < 0 ? n : next;
            out += line.sliced(end, stop - end);
            k = stop;
        }
    });
}

QString leadingSpacesToTabs(QStringView target, int tabStop)
{
    // A tab stop below 1 is taken as 1, so the modulo never divides by zero.
    const int t = std::max(1, tabStop);
    QString out;
    out.reserve(target.size());
    bool leading = true;
    int column = 0;
    int pending = 0; // spaces not yet written
    for (QChar c : target) {
        // Past the first non-blank, units are copied until a line break unit starts leading mode
        // again.
        if (!leading) {
            out += c;
            if (isLineBreakUnit(c)) {
                column = 0;
                leading = true;
            }
            continue;
        }
        // Spaces that have reached a stop become one tab before the next unit is handled. With t
        // 4, "      x" turns into "\t  x".
        if (pending > 0 && column % t == 0) {
            out += u'\t';
            pending = 0;
        }
        if (c == u' ') {
            ++column;
            ++pending;
        } else if (c == u'\t') {
            // The tab reaches the next stop by itself, so any spaces still pending before it are
            // dropped: "  \t" turns into "\t".
            column = column - column % t + t;
            pending = 0;
            out += c;
        } else {
            appendCapped(out, pending, u' ');
            pending = 0;
            ++column;
            out += c;
            // A line break unit restarts the column and stays in leading mode, so an empty line's
            // CR and LF do not end it.
            if (isLineBreakUnit(c))
                column = 0;
            else
                leading = false;
        }
    }
    // The text ended inside leading blanks. Spaces that reached a stop still become a tab,
    // otherwise they are written as spaces.
    if (leading) {
        if (pending > 0 && column % t == 0)
            out += u'\t';
        else
            appendCapped(out, pending, u' ');
    }
    return out;
}

QString spaceRunsToSpace(QStringView target)
{
    QString out;
    out.reserve(target.size());
    bool afterSpace = false;
    for (QChar c : target) {
        const bool space = c == u' ' || c == u'\t' || isFullWidthSpace(c);
        if (space && afterSpace)
            continue;
        out += space ? QChar(u' ') : c;
        afterSpace = space;
    }
    return out;
}

QString singleTabsToSpace(QStringView target, const ColumnMeasure &columns)
{
    const int w = columns.referenceWidth();
    return eachLine(target, target.size(), [&](QStringView line, QString &out) {
        eachTab(line, columns, out, [&](QStringView before, int gap) {
            out += before;
            // A tab gap of at most one half-width column becomes a space; wider gaps keep the tab.
            out += gap > w ? u'\t' : u' ';
        });
    });
}

QString tabsToLineBreaks(QStringView target)
{
    return target.toString().replace(u'\t', QLatin1String("\r\n"));
}

QString lineBreaksToTabs(QStringView target)
{
    // A lone CR or LF matches no pair and stays as it is.
    return target.toString().replace(QLatin1String("\r\n"), QLatin1String("\t"));
}

namespace {

// Adapts a measuring rule to the row's signature by taking its measurer from the view.
template <QString (*Rule)(QStringView, const ColumnMeasure &)>
QString measured(QStringView text, CVorlaneView &view)
{
    return Rule(text, viewColumns(view));
}

QString leadingToTabs(QStringView text, CVorlaneView &view)
{
    // Counts in characters from the settings' tab stop, not in pixels.
    return leadingSpacesToTabs(text, view.settings().tabStop);
}

constexpr RewriteRow kCommands[] = {
    {.id = ID_TABS_TO_SPACES, .target = Target::Lines, .rule = measured<tabsToSpaces>},
    {.id = ID_SPACES_TO_TABS, .target = Target::Lines, .rule = measured<spacesToTabs>},
    {.id = ID_LEADING_SPACES_TO_TABS, .target = Target::Lines, .rule = leadingToTabs},
    // Minimum 2: a one-character note is no run.
    {.id = ID_SPACE_RUNS_TO_SPACE, .minLength = 2, .rule = pureRule<spaceRunsToSpace>},
    {.id = ID_SINGLE_TABS_TO_SPACE, .target = Target::Lines, .rule = measured<singleTabsToSpace>},
    {.id = ID_TABS_TO_LINE_BREAKS, .rule = pureRule<tabsToLineBreaks>},
    // Minimum 2: a line break is two units, CR LF.
    {.id = ID_LINE_BREAKS_TO_TABS, .minLength = 2, .rule = pureRule<lineBreaksToTabs>},
};

} // namespace

void registerTabSpaceCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
}

} // namespace vorlane
