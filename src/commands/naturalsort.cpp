/*
 * Orders lines the way people read numbers and sorts whole texts with that order.
 * compareByNumbersFirst walks both lines together, compares digit runs by value through
 * compareNumbers and other units by code unit; compareNaturally breaks its ties by plain code
 * units. sortLinesNaturally cuts the text into line ranges, sorts them stably with
 * compareNaturally and joins them again with CR LF. The sort is registered as a table-driven
 * rewrite on whole lines.
 */
#include "naturalsort.h"

#include "core/commandids.h"
#include "rewrite.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vorlane {

namespace {

// 0 to 9 for an ASCII or full-width digit, otherwise -1.
inline int digitValue(char16_t c)
{
    // Full-width digits are U+FF10 to U+FF19, so "１" and "1" both give 1.
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= 0xFF10 && c <= 0xFF19)
        return c - 0xFF10;
    return -1;
}

// Compares the digit runs starting at a[i] and b[j] by value and moves i and j past them.
int compareNumbers(const char16_t *a, qsizetype na, qsizetype &i, const char16_t *b, qsizetype nb,
                   qsizetype &j)
{
    // Leading zeros are skipped first, so "007" keeps one significant digit and a run of zeros
    // only keeps none, equal to "0".
    while (i < na && digitValue(a[i]) == 0)
        ++i;
    while (j < nb && digitValue(b[j]) == 0)
        ++j;
    qsizetype ea = i;
    while (ea < na && digitValue(a[ea]) >= 0)
        ++ea;
    qsizetype eb = j;
    while (eb < nb && digitValue(b[eb]) >= 0)
        ++eb;
    int result = 0;
    // More significant digits means a larger number whatever the digits are: "007" against "12"
    // gives lengths 1 and 2, so -1.
    if (ea - i != eb - j) {
        result = ea - i < eb - j ? -1 : 1; // fewer significant digits, smaller number
    } else {
        // Runs of equal length compare digit by digit by value, so ASCII and full-width digits of
        // the same number come out equal.
        for (qsizetype k = 0; k < ea - i && result == 0; ++k) {
            const int x = digitValue(a[i + k]);
            const int y = digitValue(b[j + k]);
            if (x != y)
                result = x < y ? -1 : 1;
        }
    }
    // Both indices move past their runs so that, when the numbers are equal, the caller goes on
    // with the units after them.
    i = ea;
    j = eb;
    return result;
}

int compareByNumbersFirst(QStringView a, QStringView b)
{
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < na && j < nb) {
        const char16_t ca = pa[i];
        const char16_t cb = pb[j];
        // Equal units that are not digits are passed over; digits always go to the number
        // comparison.
        if (ca == cb && digitValue(ca) < 0) {
            ++i;
            ++j;
            continue;
        }
        // Only one side, or neither, is a digit here, and when neither is the two units differ.
        const bool da = digitValue(ca) >= 0;
        const bool db = digitValue(cb) >= 0;
        if (da && db) {
            if (const int r = compareNumbers(pa, na, i, pb, nb, j))
                return r;
            continue;
        }
        // A number stands where the digit "0" would.
        const char16_t ka = da ? u'0' : ca;
        // The two keys always differ here, since a "0" on the other side would itself be a digit,
        // so no equality case is needed.
        const char16_t kb = db ? u'0' : cb;
        return ka < kb ? -1 : 1;
    }
    // A line that runs out first sorts first: "ab" before "abc".
    if (i < na)
        return 1;
    if (j < nb)
        return -1;
    return 0;
}

} // namespace

int compareNaturally(QStringView a, QStringView b)
{
    // Lines equal by the first walk are ordered by raw code units: "7" against "007" compares "7"
    // with "0" and puts "007" first.
    if (const int r = compareByNumbersFirst(a, b))
        return r;
    const std::u16string_view x(a.utf16(), size_t(a.size()));
    const std::u16string_view y(b.utf16(), size_t(b.size()));
    return x < y ? -1 : (x == y ? 0 : 1);
}

QString sortLinesNaturally(QStringView text)
{
    struct Line
    {
        qsizetype start;
        qsizetype length;
    };
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    std::vector<Line> lines;
    // The LF count plus one is only a size hint; lone CRs add further lines and the vector grows.
    lines.reserve(size_t(std::count(d, d + n, u'\n')) + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.push_back({start, i - start});
        // A CR followed by LF counts as one break, so no empty line appears between them.
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes a line only when there is some; an empty piece is dropped.
    if (start < n)
        lines.push_back({start, n - start});
    // compareNaturally gives 0 only for identical lines, so the stable sort only keeps identical
    // lines in their order.
    std::stable_sort(lines.begin(), lines.end(), [d](const Line &x, const Line &y) {
        return compareNaturally(QStringView(d + x.start, x.length),
                                QStringView(d + y.start, y.length))
               < 0;
    });
    QString out;
    // Each line gains two units for CR LF while its old break took at least one, so this reserve
    // covers the output.
    out.reserve(n + qsizetype(lines.size()) + 2);
    for (const Line &l : lines) {
        out.append(QStringView(d + l.start, l.length));
        // The last line also ends with CR LF, even when it had no break in the input.
        out.append(QLatin1String("\r\n"));
    }
    return out;
}

namespace {

// The sort takes the selection widened to whole lines, with the default minimum of 1 measured on
// the whole text.
constexpr RewriteRow kCommands[] = {
    {.id = ID_SORT_NATURAL_ASCENDING,
     .target = Target::Lines,
     .rule = pureRule<sortLinesNaturally>},
};

} // namespace

void registerNaturalSortCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
}

} // namespace vorlane
