#include "columns.h"

#include "charclass.h"
#include "columnclusters.h"
#include "editsurface.h"
#include "textmeasurer.h"
#include "unitscan.h"
#include "vorlaneview.h"

#include <algorithm>

namespace vorlane {

ColumnMeasure::ColumnMeasure(const TextMeasurer &measurer, int tabStop)
    : m_measurer(measurer), m_ref(std::max(1, measurer.referenceWidth()))
{
    m_tab = int(std::min<qint64>(qint64(m_ref) * saneTabStop(tabStop), INT_MAX / 4));
}

int ColumnMeasure::MeasureTextWidth(QStringView line, qsizetype count) const
{
    if (count >= 0 && count < line.size())
        line = line.first(count);
    qint64 total = 0; // many wide tabs can pass the range of int
    while (!line.isEmpty()) {
        const qsizetype tab = findUnit(line, u'\t');
        if (tab < 0) {
            total += m_measurer.width(line);
            break;
        }
        total += nextTabStop(tab == 0 ? 0 : m_measurer.width(line.first(tab)));
        line = line.sliced(tab + 1);
    }
    return int(std::min<qint64>(total, INT_MAX));
}

void ColumnMeasure::positions(QStringView line, std::vector<int> &out) const
{
    const qsizetype n = line.size();
    out.assign(size_t(n) + 1, 0);
    int base = 0;
    qsizetype start = 0;
    while (start <= n) {
        qsizetype tab = line.indexOf(u'\t', start);
        const qsizetype end = tab < 0 ? n : tab;
        const qsizetype len = end - start;
        if (len > 0)
            m_measurer.prefixWidths(line.sliced(start, len),
                                    std::span<int>(out.data() + start + 1, size_t(len)));
        int w = 0;
        for (qsizetype j = start + 1; j <= end; ++j) {
            w = out[size_t(j)];
            out[size_t(j)] += base;
        }
        if (tab < 0)
            break;
        base = int(std::min<qint64>(qint64(base) + nextTabStop(w), INT_MAX / 2));
        out[size_t(tab) + 1] = base;
        start = tab + 1;
    }
}

qsizetype ColumnMeasure::FindColumnCut(QStringView line, int column) const
{
    const qsizetype n = line.size();
    qint64 budget = qint64(column) * m_ref; // wide: a huge column must not wrap round
    int w = 0;               // width of the current segment through its last measured unit
    qsizetype segStart = 0;  // the current segment begins after the previous tab
    qsizetype held = -1;     // first of the unmeasured units directly before the current one
    std::vector<int> widths; // prefix widths of the first widths.size() units of the segment
    // A line is usually cut near the column, often again and again (breaking at the guide): the
    // clusters are looked for that far first.
    ColumnClusters clusters(line, qsizetype(std::clamp<qint64>(2 * qint64(column) + 8, 32, 4096)));

    // The segment's prefixes are measured in one pass, over a prefix that doubles when the walk
    // passes it: a line is usually cut near its start, and a long one need not be measured (or
    // searched for its next tab) whole, so cutting a long line again and again stays linear.
    auto startSegment = [&](qsizetype from) {
        segStart = from;
        widths.clear();
    };
    auto widthThrough = [&](qsizetype i) {
        const qsizetype k = i - segStart;
        if (k >= qsizetype(widths.size())) {
            QStringView run = line.sliced(segStart);
            run = run.first(std::min(run.size(), std::max<qsizetype>(256, 2 * (k + 1))));
            if (const qsizetype tab = run.indexOf(u'\t'); tab >= 0)
                run = run.first(tab); // the walk meets the tab before it passes `i`
            widths.resize(size_t(run.size()));
            m_measurer.prefixWidths(run, widths);
        }
        return widths[size_t(k)];
    };
    startSegment(0);

    for (qsizetype i = 0; i < n; ++i) {
        const QChar u = line[i];
        if (u == u'\t') {
            const int stop = nextTabStop(w);
            if (stop > budget)
                return held >= 0 ? held : i;
            budget -= stop;
            w = 0;
            held = -1;
            startSegment(i + 1);
            continue;
        }
        // Units that carry the next one are measured together with it.
        if (clusters.holdsNext(i)) {
            if (held < 0)
                held = i;
            continue;
        }
        w = widthThrough(i);
        if (w > budget)
            return held >= 0 ? held : i;
        held = -1;
    }
    return -1;
}

int ColumnMeasure::CountColumns(QStringView text) const
{
    return m_measurer.width(text) / m_ref;
}

int ColumnMeasure::widestLineWidth(const EditSurface &surface) const
{
    const QString text = surface.text();
    if (text.isEmpty())
        return 0;
    int widest = 0;
    const int lines = surface.lineCount();
    for (int l = 0; l < lines; ++l) {
        const QStringView line =
            QStringView(text).sliced(surface.lineStart(l), surface.lineLength(l));
        widest = std::max(widest, MeasureTextWidth(line));
    }
    return widest;
}

ColumnMeasure viewColumns(const CVorlaneView &view)
{
    return ColumnMeasure(view.measurer(), view.settings().tabStop);
}

int GetCaretColumn(const EditSurface &surface, const ColumnMeasure &columns)
{
    const QString text = surface.text();
    if (text.isEmpty())
        return 0;
    const int caret = std::clamp(surface.selection().caret(), 0, int(text.size()));
    int lineStart = caret;
    while (lineStart > 0 && !isLineBreakUnit(text[lineStart - 1]))
        --lineStart;
    const QStringView prefix = QStringView(text).sliced(lineStart, caret - lineStart);
    return columns.MeasureTextWidth(prefix) / columns.referenceWidth();
}

int WidestLineCache::GetWidestLineWidth(const EditSurface &surface, const ColumnMeasure &columns,
                                        int scrollRange)
{
    if (scrollRange < 0) {
        m_range = -1;
        m_width = 0;
        return 0;
    }
    if (scrollRange != m_range) {
        m_range = scrollRange;
        m_width = columns.widestLineWidth(surface);
    }
    return m_width;
}

QString TakeCharacters(QStringView text, int n)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (int taken = 0; taken < n && i < size; ++taken) {
        if (text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            i += 2;
        else if (i + 1 < size && isAttachedMark(text[i + 1]))
            i += 2;
        else if (supplementarySelectorAt(text, i + 1))
            i += 3;
        else
            i += 1;
    }
    return text.first(i).toString();
}

QString ReverseCharacters(QStringView text)
{
    QString out;
    out.reserve(text.size());
    // Units met (walking backwards) that belong after a base still to come.
    QChar low;         // a low surrogate
    QChar selector[2]; // a supplementary variation selector
    QChar mark;        // an attached mark
    bool hasLow = false;
    bool hasSelector = false;
    bool hasMark = false;
    auto flush = [&] {
        if (hasLow)
            out += low;
        if (hasSelector) {
            out += selector[0];
            out += selector[1];
        }
        if (hasMark)
            out += mark;
        hasLow = hasSelector = hasMark = false;
    };

    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar u = text[i];
        if (u.isLowSurrogate()) {
            // A low surrogate already waiting had no high half: it stands for its own character.
            if (hasLow) {
                out += low;
                hasLow = false;
                flush();
            }
            low = u;
            hasLow = true;
        } else if (u.isHighSurrogate()) {
            if (u.unicode() == 0xDB40 && hasLow && isSupplementaryVariationSelector(u, low)
                && !hasSelector) {
                selector[0] = u;
                selector[1] = low;
                hasSelector = true;
                hasLow = false;
            } else {
                out += u;
                flush();
            }
        } else if (isAttachedMark(u)) {
            if (hasMark)
                out += mark;
            mark = u;
            hasMark = true;
        } else if (u.unicode() <= 0x20) {
            flush();
            out += u;
        } else {
            out += u;
            flush();
        }
    }
    flush();
    return out;
}

} // namespace vorlane
