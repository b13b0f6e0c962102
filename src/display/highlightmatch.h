#pragma once

#include "core/matcher.h"

#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

namespace vorlane {

// One highlight string: a keyword, or the search string in the last slot.
struct HighlightSlot
{
    QString text; // empty: takes no part in matching
    bool matchCase = false;
    bool separated = false;
    int colour = 0; // 0x00BBGGRR
};

constexpr int kHighlightSlots = 11;
constexpr int kSearchSlot = 10;
using HighlightSlots = std::array<HighlightSlot, kHighlightSlots>;

// What a slot text looks for. In one-character mode a single unit, or a base unit followed by an
// attached mark or a supplementary variation selector, looks for the base unit alone and also
// takes the mark that follows an occurrence; any other text is looked for as it is, and an
// occurrence directly followed by a mark does not count.
struct SlotPattern
{
    QString pattern;
    bool acceptBeforeMark = false;
};
SlotPattern slotPattern(const QString &text, bool oneCharacterMode);

// The end of an occurrence of `p` found at `start`: the pattern's length on, or in one-character
// mode the base unit with the mark after it.
int occurrenceEnd(QStringView text, int start, const SlotPattern &p, int patternLength);

// Matchers prepared for the slot patterns, kept from one use to the next: a long search string
// is prepared once, not for every line painted.
class MatcherCache
{
public:
    std::shared_ptr<const Matcher> matcher(const SlotPattern &p, bool matchCase, bool separated);

private:
    struct Item
    {
        SlotPattern p;
        bool matchCase;
        bool separated = false;
        std::shared_ptr<const Matcher> matcher;
        quint64 used;
    };
    std::vector<Item> m_items;
    quint64 m_uses = 0;
};

struct HighlightMatch
{
    int start = -1;
    int end = -1;
    int slot = -1;
    bool found() const { return start >= 0; }
};

// The highlight matches of one text, in order and never overlapping: from a position, the match
// that starts first wins; on equal starts the lower slot, except that the search slot takes an
// equal start from a keyword. Each slot's next occurrence is remembered, so walking a text costs
// about one pass per slot.
class HighlightWalker
{
public:
    // Matchers come from `cache` when one is given.
    HighlightWalker(const HighlightSlots &hs, bool oneCharacterMode, QStringView text,
                    MatcherCache *cache = nullptr);

    // The next match at or after `from` (positions must not go back between calls).
    HighlightMatch next(int from);

private:
    struct Entry
    {
        int slot = 0;
        SlotPattern p;
        bool separated = false;
        std::shared_ptr<const Matcher> matcher;
        std::unique_ptr<TextMatcher> search; // over the walker's text
        int at = -2;  // next occurrence at or after the last position asked, -1 none, -2 unknown
        int from = 0; // the position `at` was found from
    };
    int occurrenceFrom(Entry &e, int from) const;

    QStringView m_text;
    std::vector<Entry> m_entries;
};

// Whether any non-empty slot occurs in `text` (from 0, an occurrence before a mark refused unless
// the slot's one-character pattern takes it).
bool anySlotOccurs(const HighlightSlots &hs, bool oneCharacterMode, QStringView text,
                   MatcherCache *cache = nullptr);

// The longest pattern of the non-empty hs.
int longestSlotPattern(const HighlightSlots &hs);

} // namespace vorlane
