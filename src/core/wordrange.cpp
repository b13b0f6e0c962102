/*
 * Finds the span a double-click at offset p selects: a run of units of one class ending at p,
 * bounded by the start of the line.
 */
#include "wordrange.h"

namespace vorlane {

namespace {
int unitClass(QChar c)
{
    const char16_t u = c.unicode();
    return u <= 0x20 ? 0 : (u <= 0x7F ? 1 : 2);
}
} // namespace

TextRange doubleClickWordRange(QStringView text, int p)
{
    const int len = int(text.size());
    if (p < 0 || p > len)
        return {};
    int lineStart = p;
    while (lineStart > 0 && text[lineStart - 1] != u'\r' && text[lineStart - 1] != u'\n')
        --lineStart;
    if (lineStart == p)
        return {p, p};
    // For "ab cd" and p 4, the unit before p is 'c' (ASCII), so the run goes back to 3 and stops
    // at the blank. Going forward it stops at a NUL, CR, LF or change of class, giving {3, 5}.
    const int cls = unitClass(text[p - 1]);
    int start = p - 1;
    while (start > lineStart && unitClass(text[start - 1]) == cls)
        --start;
    int end = p;
    while (end < len) {
        const QChar c = text[end];
        if (c == u'\0' || c == u'\r' || c == u'\n' || unitClass(c) != cls)
            break;
        ++end;
    }
    return {start, end};
}

} // namespace vorlane
