#include "sortlines.h"

#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/cp932.h"
#include "core/linebreaks.h"
#include "core/unitscan.h"
#include "core/vorlaneview.h"
#include "rewrite.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlane {

namespace {

using Line = std::u16string_view;

size_t countBreaks(QStringView text)
{
    return size_t(countUnit(text, u'\n') + countUnit(text, u'\r'));
}

// Orders two unit sequences by unsigned code units, a prefix first; four units at a time.
int compareUnits(Line a, Line b)
{
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= n; i += 4) {
            uint64_t x;
            uint64_t y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y) {
                i += size_t(std::countr_zero(x ^ y) / 16); // the first differing unit
                return a[i] < b[i] ? -1 : 1;
            }
        }
    }
    for (; i < n; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The Shift JIS and number sorts first end a target that does not end with LF, or that is one
// unit long, with CR LF. Splitting treats the end of the text as a break anyway, so this only
// matters where it makes one more, empty, line: after a final lone CR, or after a lone break.
bool gainsEmptyLine(QStringView text)
{
    return !text.isEmpty() && (text.back() == u'\r' || (text.size() == 1 && text.back() == u'\n'));
}

// A line to sort: where it lies, and its first units (or first key units) packed so that integer
// order is their order, which decides most comparisons without touching the text.
struct Entry
{
    uint64_t packed;
    uint32_t start;
    uint32_t length;
};

// Two unit runs whose first `packed` units are equal, zero standing for units past their end.
int compareAfterPacked(const char16_t *a, uint32_t aLength, const char16_t *b, uint32_t bLength,
                       uint32_t packed)
{
    if (aLength <= packed || bLength <= packed) // one is a prefix of the other
        return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
    return compareUnits(Line(a + packed, aLength - packed), Line(b + packed, bLength - packed));
}

// Packs up to `count` (at most 4) units from `d` into the low bits, first unit highest.
uint64_t packUnits(const char16_t *d, qsizetype length, int count)
{
    if (count == 4 && length >= 4 && std::endian::native == std::endian::little) {
        // One load: reversing the bytes puts the first unit highest, then each unit's two bytes
        // are put back in order.
        uint64_t x;
        std::memcpy(&x, d, 8);
        x = __builtin_bswap64(x);
        return ((x & 0x00FF00FF00FF00FFull) << 8) | ((x >> 8) & 0x00FF00FF00FF00FFull);
    }
    uint64_t p = 0;
    for (int k = 0; k < count; ++k)
        p = (p << 16) | (k < length ? d[k] : 0);
    return p;
}

// Sorts by the packed value, then by `tie`; everything reversed when descending. Only identical
// lines compare equal, so the sort need not be stable.
template <typename E, typename Tie>
void sortEntries(std::vector<E> &entries, bool descending, Tie tie)
{
    auto less = [&](const E &a, const E &b) {
        if (a.packed != b.packed)
            return a.packed < b.packed;
        return tie(a, b) < 0;
    };
    if (descending)
        std::sort(entries.begin(), entries.end(),
                  [&](const E &a, const E &b) { return less(b, a); });
    else
        std::sort(entries.begin(), entries.end(), less);
}

// Every line in the entries' order, each ended with CR LF.
template <typename E>
QString joinEntries(const char16_t *d, const std::vector<E> &entries)
{
    qsizetype total = 0;
    for (const E &e : entries)
        total += qsizetype(e.length) + 2;
    QString out(total, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (const E &e : entries) {
        o = std::copy(d + e.start, d + e.start + e.length, o);
        *o++ = u'\r';
        *o++ = u'\n';
    }
    return out;
}

constexpr char16_t kUnconvertibleKey = 0xFFFD;

// The sort key unit of each basic-plane unit under code page 932, worked out when first needed.
class ShiftJisKeys
{
public:
    char16_t key(char16_t c)
    {
        char16_t &k = m_keys[c];
        if (k == kUnknown)
            k = compute(c);
        return k;
    }

    // The key of the character at `i` of `line`, moving `i` past it; a surrogate pair is one
    // character, which code page 932 cannot hold.
    char16_t next(Line line, size_t &i)
    {
        const char16_t c = line[i++];
        if (QChar::isHighSurrogate(c) && i < line.size() && QChar::isLowSurrogate(line[i])) {
            ++i;
            return kUnconvertibleKey;
        }
        return key(c);
    }

    // Compares the keys of two lines, a prefix first.
    int compare(Line a, Line b)
    {
        size_t i = 0;
        size_t j = 0;
        while (i < a.size() && j < b.size()) {
            const char16_t ka = next(a, i);
            const char16_t kb = next(b, j);
            if (ka != kb)
                return ka < kb ? -1 : 1;
        }
        return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
    }

private:
    static constexpr char16_t kUnknown = 0xFFFF; // never a key

    char16_t compute(char16_t c)
    {
        // A question mark and U+0007 sort as a question mark: a real one must not tie with a
        // character the code page cannot hold.
        if (c == u'?' || c == 0x07)
            return u'?';
        unsigned char b[2];
        const int n = m_codec.encode(c, b);
        if (n == 0)
            return kUnconvertibleKey;
        if (n == 1)
            return b[0];
        // A double-byte code; dropping the top bit keeps lead bytes 0x81-0x9F before 0xE0-0xFC
        // and every one of them after the single bytes.
        return char16_t(((b[0] << 8) | b[1]) & 0x7FFF);
    }

    Cp932Codec m_codec;
    std::vector<char16_t> m_keys = std::vector<char16_t>(0x10000, kUnknown);
};

} // namespace

// Sorting by code units without touching the text in comparisons: each line carries its next
// eight units packed in two integers. Lines are sorted by them; a run of lines whose eight units
// agree and go on past them is given its following eight units, read from the text once per line,
// and sorted again, until every run is decided. Lines agreeing on every unit are identical.
namespace {

struct CodeEntry
{
    uint64_t high; // units depth .. depth + 3, first unit highest; zero past the line's end
    uint64_t low;  // units depth + 4 .. depth + 7
    uint32_t start;
    uint32_t length;
};

void packAt(const char16_t *d, CodeEntry &e, uint32_t depth)
{
    const qsizetype left = qsizetype(e.length) - depth;
    const char16_t *at = d + e.start + depth;
    e.high = left > 0 ? packUnits(at, left, 4) : 0;
    e.low = left > 4 ? packUnits(at + 4, left - 4, 4) : 0;
}

// Orders `n` entries by one of their packed halves alone, a byte at a time from the lowest,
// skipping the bytes in which every entry agrees (the high bytes of ASCII units, for one).
void radixBy(uint64_t CodeEntry::*key, CodeEntry *first, size_t n, std::vector<CodeEntry> &scratch)
{
    std::array<std::array<uint32_t, 256>, 8> counts{};
    for (size_t i = 0; i < n; ++i) {
        for (int b = 0; b < 8; ++b)
            ++counts[b][(first[i].*key >> (8 * b)) & 0xFF];
    }
    scratch.resize(n);
    CodeEntry *from = first;
    CodeEntry *to = scratch.data();
    const uint64_t any = first[0].*key;
    for (int b = 0; b < 8; ++b) {
        std::array<uint32_t, 256> &c = counts[b];
        if (c[(any >> (8 * b)) & 0xFF] == n)
            continue;
        uint32_t sum = 0;
        for (uint32_t &x : c)
            sum += std::exchange(x, sum);
        for (size_t i = 0; i < n; ++i)
            to[c[(from[i].*key >> (8 * b)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != first)
        std::copy(from, from + n, first);
}

void sortByCode(const char16_t *d, std::vector<CodeEntry> &entries, bool descending)
{
    struct Run
    {
        size_t begin, end;
        uint32_t depth;
    };
    std::vector<CodeEntry> scratch;
    std::vector<Run> runs{{0, entries.size(), 0}};
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const uint32_t depth = run.depth;
        // Equal packed units past a line's end are zero, as a real U+0000 is: the line that ends
        // inside the eight units is a prefix of the other and comes first.
        auto inWindow = [depth](const CodeEntry &e) { return std::min(e.length - depth, 8u); };
        auto less = [&](const CodeEntry &a, const CodeEntry &b) {
            if (a.high != b.high)
                return a.high < b.high;
            if (a.low != b.low)
                return a.low < b.low;
            return inWindow(a) < inWindow(b);
        };
        CodeEntry *first = entries.data() + run.begin;
        const size_t n = run.end - run.begin;
        // Many lines: by the first four units without comparisons, then each large group that
        // shares them by the next four the same way; what is left is ordered by comparison.
        auto sortGroups = [&](uint64_t CodeEntry::*key, CodeEntry *group, size_t size,
                              auto &&sortGroup) {
            for (size_t i = 0; i < size;) {
                size_t j = i + 1;
                while (j < size && group[j].*key == group[i].*key)
                    ++j;
                if (j - i > 1)
                    sortGroup(group + i, j - i);
                i = j;
            }
        };
        auto byComparison = [&](CodeEntry *group, size_t size) {
            std::sort(group, group + size, less);
        };
        auto byLow = [&](CodeEntry *group, size_t size) {
            if (size < 256)
                return byComparison(group, size);
            radixBy(&CodeEntry::low, group, size, scratch);
            sortGroups(&CodeEntry::low, group, size, byComparison);
        };
        if (n >= 256) {
            radixBy(&CodeEntry::high, first, n, scratch);
            sortGroups(&CodeEntry::high, first, n, byLow);
        } else {
            byComparison(first, n);
        }
        // Runs that agree on all eight units and go on: the next eight decide.
        for (size_t i = run.begin; i < run.end;) {
            size_t j = i + 1;
            while (j < run.end && entries[j].high == entries[i].high
                   && entries[j].low == entries[i].low
                   && inWindow(entries[j]) == inWindow(entries[i]))
                ++j;
            if (j - i > 1 && inWindow(entries[i]) == 8) {
                for (size_t k = i; k < j; ++k)
                    packAt(d, entries[k], depth + 8);
                runs.push_back({i, j, depth + 8});
            }
            i = j;
        }
    }
    // Only identical lines compare equal, so the reverse of the ascending order is the descending
    // one.
    if (descending)
        std::reverse(entries.begin(), entries.end());
}

} // namespace

QString sortLinesByCode(QStringView text, bool descending)
{
    const char16_t *d = text.utf16();
    std::vector<CodeEntry> entries;
    entries.reserve(countBreaks(text) + 1);
    forEachLine<LineBreaks::Any>(text, [&](qsizetype start, qsizetype length) {
        CodeEntry e{0, 0, uint32_t(start), uint32_t(length)};
        packAt(d, e, 0);
        entries.push_back(e);
    });
    sortByCode(d, entries, descending);
    return joinEntries(d, entries);
}

QString sortLinesByShiftJis(QStringView text, bool descending)
{
    const char16_t *d = text.utf16();
    ShiftJisKeys keys;
    std::vector<Entry> entries;
    entries.reserve(countBreaks(text) + 2);
    auto add = [&](qsizetype start, qsizetype length) {
        const Line line(d + start, size_t(length));
        uint64_t packed = 0;
        size_t i = 0;
        for (int k = 0; k < 4; ++k)
            packed = (packed << 16) | (i < line.size() ? keys.next(line, i) : 0);
        entries.push_back({packed, uint32_t(start), uint32_t(length)});
    };
    forEachLine<LineBreaks::Any>(text, add);
    if (gainsEmptyLine(text))
        add(0, 0);
    sortEntries(entries, descending, [&](const Entry &a, const Entry &b) {
        const Line la(d + a.start, a.length);
        const Line lb(d + b.start, b.length);
        const int byUnits = compareUnits(la, lb);
        if (byUnits == 0) // identical lines, the common tie
            return 0;
        const int byKey = keys.compare(la, lb);
        return byKey != 0 ? byKey : byUnits;
    });
    return joinEntries(d, entries);
}

QString sortLinesByNumber(QStringView text, bool descending)
{
    const char16_t *d = text.utf16();
    // The number in the high half, the line's first two units in the low half.
    constexpr uint32_t kPacked = 2;
    std::vector<Entry> entries;
    entries.reserve(countBreaks(text) + 2);
    auto add = [&](qsizetype start, qsizetype length) {
        const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        const char16_t *line = d + start;
        const char16_t *end = line + length;
        const char16_t *it = std::find_if(line, end, digit);
        uint64_t number = UINT32_MAX; // no digit: after every number
        if (it != end) {
            number = 0;
            for (; it != end && digit(*it); ++it)
                number = std::min<uint64_t>(number * 10 + uint64_t(*it - u'0'), UINT32_MAX);
        }
        entries.push_back(
            {(number << 32) | packUnits(line, length, kPacked), uint32_t(start), uint32_t(length)});
    };
    forEachLine<LineBreaks::Any>(text, add);
    if (gainsEmptyLine(text))
        add(0, 0);
    sortEntries(entries, descending, [d](const Entry &a, const Entry &b) {
        return compareAfterPacked(d + a.start, a.length, d + b.start, b.length, kPacked);
    });
    return joinEntries(d, entries);
}

QString deleteDuplicateLines(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    static const char16_t kBell = 0x07;
    Line kept(&kBell, 1); // nothing real was kept yet
    forEachLine<LineBreaks::Any>(text, [&](qsizetype start, qsizetype length) {
        const Line line(d + start, size_t(length));
        if (line == kept)
            return;
        out.append(QStringView(line.data(), qsizetype(line.size())));
        // Only the piece after the last break reaches the end of the text; it gets no break.
        if (start + length < n)
            out.append(QLatin1String("\r\n"));
        kept = line;
    });
    return out;
}

QString reverseLines(QStringView text)
{
    // Line starts: each line runs to just after its LF; a final piece may have none.
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    std::vector<qsizetype> starts;
    starts.reserve(size_t(countUnit(text, u'\n')) + 1);
    starts.push_back(0);
    forEachUnit(text, u'\n', [&](qsizetype i) {
        if (i + 1 < n)
            starts.push_back(i + 1);
    });
    const bool endsWithLf = n > 0 && d[n - 1] == u'\n';
    QString out;
    out.reserve(n + 2);
    for (size_t k = starts.size(); k-- > 0;) {
        const qsizetype from = starts[k];
        const qsizetype to = k + 1 < starts.size() ? starts[k + 1] : n;
        out.append(text.mid(from, to - from));
        if (k + 1 == starts.size() && !endsWithLf)
            out.append(QLatin1String("\r\n"));
    }
    if (!endsWithLf && out.endsWith(u'\n')) {
        // The first line's break came last; the result ends without one, as the text did.
        out.chop(out.endsWith(QLatin1String("\r\n")) ? 2 : 1);
    }
    return out;
}

namespace {

template <QString (*Rule)(QStringView, bool), bool Descending>
QString sorted(QStringView text, CVorlaneView &)
{
    return Rule(text, Descending);
}

constexpr RewriteRow kCommands[] = {
    {.id = ID_SORT_ASCENDING, .target = Target::Lines, .rule = sorted<sortLinesByCode, false>},
    {.id = ID_SORT_DESCENDING, .target = Target::Lines, .rule = sorted<sortLinesByCode, true>},
    {.id = ID_SORT_JIS_ASCENDING,
     .target = Target::Lines,
     .rule = sorted<sortLinesByShiftJis, false>},
    {.id = ID_SORT_JIS_DESCENDING,
     .target = Target::Lines,
     .rule = sorted<sortLinesByShiftJis, true>},
    {.id = ID_SORT_NUMBER_ASCENDING,
     .target = Target::Lines,
     .rule = sorted<sortLinesByNumber, false>},
    {.id = ID_SORT_NUMBER_DESCENDING,
     .target = Target::Lines,
     .rule = sorted<sortLinesByNumber, true>},
    {.id = ID_DELETE_DUPLICATE_LINES,
     .target = Target::Lines,
     .rule = pureRule<deleteDuplicateLines>},
};

// Reversal leaves the text alone when there is nothing to reverse.
void reverseLinesCommand(CVorlaneView &view)
{
    // Minimum 3: anything shorter than one character and a CR LF has nothing to reverse.
    runRewrite(view, {.target = Target::Lines,
                      .minLength = 3,
                      .minimumOf = MinimumOf::Target,
                      .rule = [](QStringView target, CVorlaneView &) -> std::optional<QString> {
                          if (!target.contains(u'\n'))
                              return std::nullopt;
                          return reverseLines(target);
                      }});
}

} // namespace

void registerSortCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
    handlers.bind(ID_REVERSE_LINES, reverseLinesCommand);
}

} // namespace vorlane
