#pragma once

#include "unitscan.h"

#include <QString>
#include <QStringView>
#include <type_traits>

namespace vorlane {

// True when the text holds an LF that does not follow a CR, or a CR not followed by an LF.
bool hasLoneLineBreak(QStringView text);

// Makes every line break CR LF when the text holds a lone CR or LF (CR LF and lone CR and LF
// alike become CR LF); text whose breaks are all CR LF comes back unchanged.
QString normalizeLineBreaks(const QString &text);

// Where the next CR LF at or after `from` starts, or -1.
qsizetype findCrLf(QStringView text, qsizetype from);

// The line breaks a walk over the lines stops at. U+2028 and U+2029 never end a line here.
enum class LineBreaks {
    CrLf, // only CR LF: a lone CR or LF is an ordinary character of its line
    Any,  // CR LF, a lone CR, a lone LF
};

// Calls `onLine(start, length)` for each line of `text` in order, without its line break; a line
// that a break ends has start + length < text.size(). The piece after the last break counts only
// when it is not empty. With LineBreaks::CrLf `onLine` may return false to stop the walk.
template <LineBreaks Breaks, typename OnLine>
void forEachLine(QStringView text, OnLine onLine)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    if constexpr (Breaks == LineBreaks::CrLf) {
        while (start < n) {
            const qsizetype br = findCrLf(text, start);
            const qsizetype end = br < 0 ? n : br;
            if constexpr (std::is_same_v<std::invoke_result_t<OnLine, qsizetype, qsizetype>,
                                         bool>) {
                if (!onLine(start, end - start))
                    return;
            } else {
                onLine(start, end - start);
            }
            if (br < 0)
                return;
            start = br + 2;
        }
    } else {
        const char16_t *d = text.utf16();
        forEachUnit(text, u'\r', u'\n', [&](qsizetype i) {
            if (i < start)
                return; // the LF of a CR LF
            onLine(start, i - start);
            start = d[i] == u'\r' && i + 1 < n && d[i + 1] == u'\n' ? i + 2 : i + 1;
        });
        if (start < n)
            onLine(start, n - start);
    }
}

// The start of the line that holds `pos`: just after the nearest CR or LF before it.
int lineStartAt(QStringView text, int pos);

// Just past the line break that ends the line holding `pos` (CR LF, a lone CR or a lone LF), or
// the text's length when no break follows.
int pastLineBreak(QStringView text, int pos);

} // namespace vorlane
