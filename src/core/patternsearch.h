#pragma once

// Finding a pattern whose every position accepts one of two units (the upper and the lower form
// of a case-insensitive pattern, or one unit twice) in time linear in the text and the pattern
// together, however they repeat themselves: one prefix-function (Knuth-Morris-Pratt) pass gives
// every occurrence in order, overlapping ones included.

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace vorlane {

class CasePattern
{
public:
    CasePattern();
    // Position k accepts upper[k] or lower[k]; a shorter `lower` accepts only `upper` past its end.
    CasePattern(const QString &upper, const QString &lower);
    // Position k accepts exact[k] alone.
    explicit CasePattern(const QString &exact);
    ~CasePattern();
    CasePattern(CasePattern &&) noexcept;
    CasePattern &operator=(CasePattern &&) noexcept;

    qsizetype size() const { return m_upper.size(); }
    bool isEmpty() const { return m_upper.isEmpty(); }
    bool accepts(qsizetype k, QChar t) const { return t == m_upper[k] || t == m_lower[k]; }

private:
    friend class Occurrences;
    struct Groups;
    void prepare();
    void findGroups();
    template <typename Key>
    void borders(Key key);
    bool acceptsAt(qsizetype k, QChar t) const;
    bool acceptedWhole(QStringView text, qsizetype at) const;

    QString m_upper;
    QString m_lower;
    // The prefix function over the positions' keys. A key stands for the set of units a position
    // accepts: its smaller unit, or where sets of different positions share a unit (σ and ς both
    // accept Σ), the smallest unit of the group of sets joined that way.
    std::vector<int> m_border;
    // Only for patterns with such shared units: which units form groups, the keys, and the
    // positions whose set is part of a group of several sets, checked one by one afterwards.
    std::unique_ptr<Groups> m_groups;
};

// The occurrences of a pattern in one text. Both must outlive it.
class Occurrences
{
public:
    Occurrences(const CasePattern &pattern, QStringView text);

    // The first occurrence that begins at or after `from`, or -1 (an empty pattern occurs at
    // every position). Calls with growing `from` go on from where the previous one stopped.
    qsizetype firstFrom(qsizetype from);

private:
    void restart(qsizetype from);
    qsizetype advance();
    template <bool Grouped>
    qsizetype advanceOver();
    qsizetype findFirstUnit(qsizetype from) const;

    const CasePattern &m_p;
    QStringView m_text;
    qsizetype m_i = 0;       // the next text unit to read
    qsizetype m_k = 0;       // pattern units matched before it
    qsizetype m_begin = 0;   // where the pass began
    qsizetype m_before = -1; // the occurrence given before m_last (or m_begin - 1)
    qsizetype m_last = -1;   // the last occurrence given (or m_begin - 1)
};

} // namespace vorlane
