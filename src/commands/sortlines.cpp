#include "sortlines.h"

#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/cp932.h"
#include "core/vorlaneview.h"
#include "rewrite.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vorlane {

namespace {

using Line = std::u16string_view;

size_t countBreaks(QStringView text)
{
    return size_t(std::count_if(text.begin(), text.end(),
                                [](QChar c) { return c == u'\n' || c == u'\r'; }));
}

// Calls f(start, length) for every line of `text`; the piece after the last break counts only
// when it is not empty.
template <typename F>
void forEachLine(QStringView text, F f)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c != u'\r' && c != u'\n')
            continue;
        f(start, i - start);
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        f(start, n - start);
}

std::vector<Line> splitLines(QStringView text)
{
    std::vector<Line> lines;
    lines.reserve(countBreaks(text) + 1);
    const char16_t *d = text.utf16();
    forEachLine(text, [&](qsizetype start, qsizetype length) {
        lines.emplace_back(d + start, size_t(length));
    });
    return lines;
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

// The Shift JIS and number sorts end every target with a break first; a one-unit target gets one
// even when it is a break.
QStringView withFinalBreak(QStringView text, QString &storage)
{
    if (text.size() != 1 && text.endsWith(u'\n'))
        return text;
    storage.reserve(text.size() + 2);
    storage.append(text);
    storage.append(QLatin1String("\r\n"));
    return storage;
}

QString joinLines(const std::vector<Line> &lines, const std::vector<uint32_t> &order)
{
    qsizetype total = 0;
    for (const Line &l : lines)
        total += qsizetype(l.size()) + 2;
    QString out(total, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (const uint32_t i : order) {
        const Line &l = lines[i];
        o = std::copy(l.begin(), l.end(), o);
        *o++ = u'\r';
        *o++ = u'\n';
    }
    return out;
}

std::vector<uint32_t> identityOrder(size_t n)
{
    std::vector<uint32_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = uint32_t(i);
    return order;
}

int compareKeys(uint32_t a, uint32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareKeys(const std::u16string &a, const std::u16string &b)
{
    return compareUnits(a, b);
}

// Sorts line numbers by (key, line text), reversed when descending. Equal pairs are identical
// lines, so the sort need not be stable.
template <typename Key>
QString sortByKeys(const std::vector<Line> &lines, const std::vector<Key> &keys, bool descending)
{
    std::vector<uint32_t> order = identityOrder(lines.size());
    auto less = [&](uint32_t a, uint32_t b) {
        const int byKey = compareKeys(keys[a], keys[b]);
        return byKey != 0 ? byKey < 0 : compareUnits(lines[a], lines[b]) < 0;
    };
    if (descending)
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return less(b, a); });
    else
        std::sort(order.begin(), order.end(), less);
    return joinLines(lines, order);
}

constexpr char16_t kUnconvertibleKey = 0xFFFD;

// The sort key unit of each basic-plane unit under code page 932, worked out when first needed.
class ShiftJisKeys
{
public:
    char16_t key(char16_t c)
    {
        if (!m_known[c]) {
            m_keys[c] = compute(c);
            m_known[c] = true;
        }
        return m_keys[c];
    }

private:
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
    std::vector<char16_t> m_keys = std::vector<char16_t>(0x10000);
    std::vector<bool> m_known = std::vector<bool>(0x10000);
};

} // namespace

QString sortLinesByCode(QStringView text, bool descending)
{
    // One entry per line: where it lies, and its first four units packed so that integer order
    // is their order, which decides most comparisons without touching the text.
    constexpr qsizetype kPacked = 4;
    struct Entry
    {
        uint64_t prefix;
        uint32_t start;
        uint32_t length;
    };
    const char16_t *d = text.utf16();
    std::vector<Entry> entries;
    entries.reserve(countBreaks(text) + 1);
    forEachLine(text, [&](qsizetype start, qsizetype length) {
        uint64_t p = 0;
        for (qsizetype k = 0; k < kPacked; ++k)
            p = (p << 16) | (k < length ? d[start + k] : 0);
        entries.push_back({p, uint32_t(start), uint32_t(length)});
    });
    auto less = [d](const Entry &a, const Entry &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Equal packed units (zero past a line's end) and one line inside them: that line is a
        // prefix of the other.
        if (a.length <= kPacked || b.length <= kPacked)
            return a.length < b.length;
        return compareUnits(Line(d + a.start + kPacked, a.length - kPacked),
                            Line(d + b.start + kPacked, b.length - kPacked))
            < 0;
    };
    if (descending)
        std::sort(entries.begin(), entries.end(),
                  [&](const Entry &a, const Entry &b) { return less(b, a); });
    else
        std::sort(entries.begin(), entries.end(), less);

    qsizetype total = 0;
    for (const Entry &e : entries)
        total += qsizetype(e.length) + 2;
    QString out(total, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (const Entry &e : entries) {
        o = std::copy(d + e.start, d + e.start + e.length, o);
        *o++ = u'\r';
        *o++ = u'\n';
    }
    return out;
}

QString sortLinesByShiftJis(QStringView text, bool descending)
{
    QString storage;
    const std::vector<Line> lines = splitLines(withFinalBreak(text, storage));
    ShiftJisKeys table;
    std::vector<std::u16string> keys(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line &l = lines[i];
        std::u16string &k = keys[i];
        k.reserve(l.size());
        for (size_t j = 0; j < l.size(); ++j) {
            // A surrogate pair is one character, which code page 932 cannot hold.
            if (QChar::isHighSurrogate(l[j]) && j + 1 < l.size() && QChar::isLowSurrogate(l[j + 1]))
                ++j;
            k.push_back(table.key(l[j]));
        }
    }
    return sortByKeys(lines, keys, descending);
}

QString sortLinesByNumber(QStringView text, bool descending)
{
    QString storage;
    const std::vector<Line> lines = splitLines(withFinalBreak(text, storage));
    std::vector<uint32_t> keys(lines.size(), UINT32_MAX);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line &l = lines[i];
        const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        auto it = std::find_if(l.begin(), l.end(), digit);
        if (it == l.end())
            continue;
        uint64_t v = 0;
        for (; it != l.end() && digit(*it); ++it)
            v = std::min<uint64_t>(v * 10 + (*it - u'0'), UINT32_MAX);
        keys[i] = uint32_t(v);
    }
    return sortByKeys(lines, keys, descending);
}

QString deleteDuplicateLines(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    static const char16_t kBell = 0x07;
    Line kept(&kBell, 1); // nothing real was kept yet
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const Line line(d + start, size_t(i - start));
        if (line != kept) {
            out.append(QStringView(line.data(), qsizetype(line.size())));
            out.append(QLatin1String("\r\n"));
            kept = line;
        }
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    const Line last(d + start, size_t(n - start));
    if (last != kept)
        out.append(QStringView(last.data(), qsizetype(last.size())));
    return out;
}

QString reverseLines(QStringView text)
{
    // Line starts: each line runs to just after its LF; a final piece may have none.
    std::vector<qsizetype> starts{0};
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == u'\n' && i + 1 < n)
            starts.push_back(i + 1);
    }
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

QString withoutDuplicates(QStringView text, CVorlaneView &)
{
    return deleteDuplicateLines(text);
}

constexpr RewriteCommand kCommands[] = {
    {ID_SORT_ASCENDING, Target::Lines, 1, sorted<sortLinesByCode, false>},
    {ID_SORT_DESCENDING, Target::Lines, 1, sorted<sortLinesByCode, true>},
    {ID_SORT_JIS_ASCENDING, Target::Lines, 1, sorted<sortLinesByShiftJis, false>},
    {ID_SORT_JIS_DESCENDING, Target::Lines, 1, sorted<sortLinesByShiftJis, true>},
    {ID_SORT_NUMBER_ASCENDING, Target::Lines, 1, sorted<sortLinesByNumber, false>},
    {ID_SORT_NUMBER_DESCENDING, Target::Lines, 1, sorted<sortLinesByNumber, true>},
    {ID_DELETE_DUPLICATE_LINES, Target::Lines, 1, withoutDuplicates},
};

// Reversal leaves the text alone when there is nothing to reverse.
void reverseLinesCommand(CVorlaneView &view)
{
    QString target;
    int start = 0;
    int end = 0;
    const int length = view.ExpandToLines(target, start, end, false);
    if (length < 3 || !target.contains(u'\n'))
        return;
    view.WriteBack(start >= end, reverseLines(target));
}

} // namespace

void registerSortCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
    handlers.add(ID_REVERSE_LINES, reverseLinesCommand);
}

} // namespace vorlane
