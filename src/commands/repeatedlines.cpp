#include "repeatedlines.h"

#include "core/commandids.h"
#include "rewrite.h"

#include <QHashFunctions>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace vorlane {

namespace {

// The lines seen so far, by hash: an open-addressing table of line numbers, so that a million
// short lines cost one pass and no allocation per line.
class SeenLines
{
public:
    SeenLines(const char16_t *text, size_t expected)
        : m_text(text),
          m_slots(std::bit_ceil(std::max<size_t>(16, expected * 2))),
          m_mask(m_slots.size() - 1)
    {
        m_lines.reserve(expected);
    }

    // True when the line [start, start + length) is new (and now remembered).
    bool insert(qsizetype start, qsizetype length)
    {
        const QStringView line(m_text + start, length);
        const size_t hash = qHash(line, QHashSeed::globalSeed());
        for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const uint32_t slot = m_slots[i];
            if (slot == 0) {
                m_lines.push_back({start, length, hash});
                m_slots[i] = uint32_t(m_lines.size()); // 0 marks an empty slot
                return true;
            }
            const Entry &e = m_lines[slot - 1];
            if (e.hash == hash && e.length == length
                && QStringView(m_text + e.start, e.length) == line)
                return false;
        }
    }

private:
    struct Entry
    {
        qsizetype start;
        qsizetype length;
        size_t hash;
    };
    const char16_t *m_text;
    std::vector<uint32_t> m_slots;
    size_t m_mask;
    std::vector<Entry> m_lines;
};

} // namespace

QString deleteRepeatedLines(QStringView text)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    const size_t breaks =
        size_t(std::count_if(d, d + n, [](char16_t c) { return c == u'\r' || c == u'\n'; }));
    SeenLines seen(d, breaks + 1);
    QString out;
    out.reserve(n + qsizetype(breaks) + 2);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c != u'\r' && c != u'\n')
            continue;
        if (seen.insert(start, i - start)) {
            out.append(QStringView(d + start, i - start));
            out.append(QLatin1String("\r\n"));
        }
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The piece after the last break is a line only when it holds something.
    if (start < n && seen.insert(start, n - start))
        out.append(QStringView(d + start, n - start));
    return out;
}

namespace {

constexpr RewriteRow kCommands[] = {
    {.id = ID_DELETE_REPEATED_LINES,
     .target = Target::Lines,
     .rule = pureRule<deleteRepeatedLines>},
};

} // namespace

void registerRepeatedLineCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
}

} // namespace vorlane
