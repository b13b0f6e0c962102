#include "patternsearch.h"

#include "unitscan.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>

namespace vorlane {

// Units that two-unit sets of different positions share: σ accepts Σ and σ, ς accepts Σ and ς, so
// a text Σ matches both. Every set whose units are joined this way, directly or through others,
// takes the group's smallest unit as its key; the search then matches whole groups, which keeps
// the prefix function valid, and checks the positions of mixed groups one by one afterwards.
struct CasePattern::Groups
{
    std::vector<char16_t> units;      // sorted
    std::vector<char16_t> unitKey;    // per entry of `units`
    std::vector<char16_t> key;        // per position
    std::vector<unsigned char> mixed; // per position: its group holds several sets
    std::vector<qsizetype> checked;   // the positions with `mixed` set
    int keyOf(QChar t) const
    {
        const auto it = std::lower_bound(units.begin(), units.end(), t.unicode());
        return it != units.end() && *it == t.unicode() ? int(unitKey[size_t(it - units.begin())])
                                                       : -1;
    }
};

CasePattern::CasePattern(const QString &upper, const QString &lower)
    : m_upper(upper), m_lower(lower)
{
    if (m_lower.size() < m_upper.size())
        m_lower += QStringView(m_upper).sliced(m_lower.size());
    m_lower.truncate(m_upper.size());
    prepare();
}

CasePattern::CasePattern(const QString &exact) : m_upper(exact), m_lower(exact)
{
    prepare();
}

CasePattern::CasePattern() = default;
CasePattern::~CasePattern() = default;
CasePattern::CasePattern(CasePattern &&) noexcept = default;
CasePattern &CasePattern::operator=(CasePattern &&) noexcept = default;

void CasePattern::prepare()
{
    if (m_upper != m_lower)
        findGroups();
    // Without mixed groups a set's key is its smaller unit: two sets with the same one would share
    // it and form a group.
    const char16_t *up = QStringView(m_upper).utf16();
    const char16_t *lo = QStringView(m_lower).utf16();
    if (m_groups)
        borders([&](qsizetype k) { return m_groups->key[size_t(k)]; });
    else
        borders([&](qsizetype k) { return std::min(up[k], lo[k]); });
}

template <typename Key>
void CasePattern::borders(Key key)
{
    const qsizetype m = size();
    m_border.resize(size_t(m));
    if (m == 0)
        return;
    m_border[0] = 0;
    for (qsizetype q = 1; q < m; ++q) {
        int k = m_border[size_t(q - 1)];
        const char16_t c = key(q);
        while (k > 0 && c != key(k))
            k = m_border[size_t(k - 1)];
        if (c == key(k))
            ++k;
        m_border[size_t(q)] = k;
    }
}

void CasePattern::findGroups()
{
    const qsizetype m = size();
    const char16_t *up = QStringView(m_upper).utf16();
    const char16_t *lo = QStringView(m_lower).utf16();
    // The distinct two-unit sets (a small cache spares sorting a long repetitive pattern) and the
    // units that stand alone.
    std::vector<quint32> pairs;
    std::array<quint32, 256> seen;
    seen.fill(0xFFFFFFFFu);
    auto alone = std::make_unique<std::bitset<0x10000>>();
    for (qsizetype k = 0; k < m; ++k) {
        const char16_t a = std::min(up[k], lo[k]);
        const char16_t b = std::max(up[k], lo[k]);
        if (a == b) {
            alone->set(a);
            continue;
        }
        const quint32 set = quint32(a) << 16 | b;
        quint32 &slot = seen[(set * 2654435761u) >> 24];
        if (slot != set) {
            slot = set;
            pairs.push_back(set);
        }
    }
    if (pairs.empty())
        return;
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

    // Join the sets that share a unit (union-find; a group's root is its smallest unit).
    std::vector<char16_t> units;
    for (quint32 set : pairs) {
        units.push_back(char16_t(set >> 16));
        units.push_back(char16_t(set & 0xFFFF));
    }
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    auto index = [&](char16_t u) {
        return int(std::lower_bound(units.begin(), units.end(), u) - units.begin());
    };
    std::vector<int> parent(units.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int i) {
        while (parent[size_t(i)] != i)
            i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    };
    for (quint32 set : pairs) {
        const int a = root(index(char16_t(set >> 16)));
        const int b = root(index(char16_t(set & 0xFFFF)));
        parent[size_t(std::max(a, b))] = std::min(a, b);
    }
    std::vector<int> sets(units.size(), 0);
    for (quint32 set : pairs)
        ++sets[size_t(root(index(char16_t(set >> 16))))];
    // A unit alone inside a group (ß beside ẞ's set {ẞ, ß}) is one more set of it.
    for (size_t i = 0; i < units.size(); ++i) {
        if (alone->test(units[i]))
            sets[size_t(root(int(i)))] = 2;
    }
    if (std::none_of(sets.begin(), sets.end(), [](int n) { return n > 1; }))
        return;

    m_groups = std::make_unique<Groups>();
    Groups &g = *m_groups;
    g.unitKey.resize(units.size());
    for (size_t i = 0; i < units.size(); ++i)
        g.unitKey[i] = units[size_t(root(int(i)))];
    g.key.resize(size_t(m));
    g.mixed.assign(size_t(m), 0);
    for (qsizetype k = 0; k < m; ++k) {
        const char16_t a = std::min(up[k], lo[k]);
        const int i = index(a);
        if (size_t(i) == units.size() || units[size_t(i)] != a) {
            g.key[size_t(k)] = a; // alone and in no group
            continue;
        }
        const int r = root(i);
        g.key[size_t(k)] = units[size_t(r)];
        if (sets[size_t(r)] > 1) {
            g.mixed[size_t(k)] = 1;
            g.checked.push_back(k);
        }
    }
    g.units = std::move(units);
}

// Whether position k takes `t` as the search compares: its group where the group is mixed.
bool CasePattern::acceptsAt(qsizetype k, QChar t) const
{
    return accepts(k, t)
           || (m_groups->mixed[size_t(k)] && m_groups->keyOf(t) == m_groups->key[size_t(k)]);
}

bool CasePattern::acceptedWhole(QStringView text, qsizetype at) const
{
    return std::all_of(m_groups->checked.begin(), m_groups->checked.end(),
                       [&](qsizetype k) { return accepts(k, text[at + k]); });
}

Occurrences::Occurrences(const CasePattern &pattern, QStringView text) : m_p(pattern), m_text(text)
{}

void Occurrences::restart(qsizetype from)
{
    m_i = from;
    m_k = 0;
    m_begin = from;
    m_before = m_last = from - 1;
}

qsizetype Occurrences::firstFrom(qsizetype from)
{
    from = std::max<qsizetype>(from, 0);
    if (m_p.isEmpty())
        return from <= m_text.size() ? from : -1;
    if (from < m_begin || from <= m_before)
        restart(from);
    else if (from <= m_last)
        return m_last;
    for (;;) {
        const qsizetype at = advance();
        if (at < 0)
            return -1;
        m_before = m_last;
        m_last = at;
        if (at >= from)
            return at;
    }
}

qsizetype Occurrences::findFirstUnit(qsizetype from) const
{
    if (m_p.m_groups && m_p.m_groups->mixed[0]) {
        for (qsizetype i = from; i < m_text.size(); ++i) {
            if (m_p.acceptsAt(0, m_text[i]))
                return i;
        }
        return -1;
    }
    return findEitherUnit(m_text, m_p.m_upper[0].unicode(), m_p.m_lower[0].unicode(), from);
}

qsizetype Occurrences::advance()
{
    return m_p.m_groups ? advanceOver<true>() : advanceOver<false>();
}

template <bool Grouped>
qsizetype Occurrences::advanceOver()
{
    const qsizetype n = m_text.size();
    const qsizetype m = m_p.size();
    for (;;) {
        if (m_i >= n)
            return -1;
        if (m_k == 0) {
            const qsizetype i = findFirstUnit(m_i);
            if (i < 0) {
                m_i = n;
                return -1;
            }
            m_i = i + 1;
            m_k = 1;
        } else if (Grouped ? m_p.acceptsAt(m_k, m_text[m_i]) : m_p.accepts(m_k, m_text[m_i])) {
            ++m_k;
            ++m_i;
        } else {
            m_k = m_p.m_border[size_t(m_k - 1)];
            continue;
        }
        if (m_k == m) {
            const qsizetype at = m_i - m;
            m_k = m_p.m_border[size_t(m - 1)];
            if (!Grouped || m_p.acceptedWhole(m_text, at))
                return at;
        }
    }
}

} // namespace vorlane
