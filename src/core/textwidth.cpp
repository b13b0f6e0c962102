/*
 * Measures a line in pixels with tabs expanded, and finds where a line must be cut to fit a column
 * count. Both take the tab width as tabStop times the measurer's reference width, and never less
 * than 1. Text between tabs is measured as a whole run, not unit by unit, and each tab rounds the
 * run before it up to the next stop.
 */
#include "textwidth.h"

#include "textmeasurer.h"

#include <algorithm>

namespace vorlane {

bool isAttachedMarkUnit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0300 && u <= 0x036F) || (u >= 0x1AB0 && u <= 0x1AFF)
           || (u >= 0x1DC0 && u <= 0x1DFF) || (u >= 0x20D0 && u <= 0x20FF)
           || (u >= 0xFE20 && u <= 0xFE2F) || (u >= 0x3099 && u <= 0x309A)
           || (u >= 0xFE00 && u <= 0xFE0F) || (u >= 0x180B && u <= 0x180D);
}

int measureTextWidth(const TextMeasurer &measurer, int tabStop, QStringView line)
{
    const int tab = std::max(1, tabStop * measurer.referenceWidth());
    int total = 0;
    qsizetype t;
    while ((t = line.indexOf(u'\t')) >= 0) {
        if (t == 0) {
            total += tab;
        } else {
            const int w = measurer.width(line.left(t));
            // This moves strictly to the next stop: with a tab of 56, a run of 30 gives 56, and a
            // run of exactly 56 gives 112.
            total += w - w % tab + tab;
        }
        line = line.mid(t + 1);
    }
    if (!line.isEmpty())
        total += measurer.width(line);
    return total;
}

int findColumnCut(const TextMeasurer &measurer, int tabStop, QStringView line, int column)
{
    const int tab = std::max(1, tabStop * measurer.referenceWidth());
    int budget = column * measurer.referenceWidth();
    int segStart = 0;
    int w = 0;
    int unmeasuredFrom = -1;
    const int n = int(line.size());
    auto cutAt = [&](int i) { return unmeasuredFrom >= 0 ? unmeasuredFrom : i; };
    for (int i = 0; i < n; ++i) {
        const QChar u = line[i];
        if (u == u'\t') {
            const int stop = w - w % tab + tab;
            if (stop > budget)
                return cutAt(i);
            budget -= stop;
            segStart = i + 1;
            w = 0;
            unmeasuredFrom = -1;
            continue;
        }
        // A high surrogate, a unit followed by an attached mark, or a unit followed by the
        // supplementary selector pair is not measured on its own. A cut that lands inside such a
        // cluster goes back to the cluster's first unit, kept in unmeasuredFrom.
        const bool unmeasured
            = u.isHighSurrogate() || (i + 1 < n && isAttachedMarkUnit(line[i + 1]))
              || (i + 2 < n && line[i + 1].unicode() == 0xDB40 && line[i + 2].unicode() >= 0xDD00
                  && line[i + 2].unicode() < 0xDDF0);
        if (unmeasured) {
            if (unmeasuredFrom < 0)
                unmeasuredFrom = i;
            continue;
        }
        // The whole run since the last tab is measured in one call, so a width that depends on
        // neighbouring characters is counted.
        w = measurer.width(line.mid(segStart, i + 1 - segStart));
        if (w > budget)
            return cutAt(i);
        unmeasuredFrom = -1;
    }
    return -1;
}

} // namespace vorlane
