/*
 * Finds where the highlight slot strings occur in a text, for drawing the keywords and the search
 * string. slotPattern turns a slot's text into the pattern that is actually searched, and
 * occurrenceEnd gives a match's extent. MatcherCache keeps prepared Matchers across calls.
 * HighlightWalker holds one search per non-empty slot over one text and, as next is called with
 * rising positions, returns the winning match. anySlotOccurs is a single yes-or-no test over the
 * same slots.
 */
#include "highlightmatch.h"

#include "core/charclass.h"
#include "core/matcher.h"

#include <algorithm>

namespace vorlane {

SlotPattern slotPattern(const QString &text, bool oneCharacterMode)
{
    if (!oneCharacterMode)
        return {text, false};
    if (text.size() == 1)
        return {text, true};
    // A base unit followed by one attached mark is searched as the base unit alone, with
    // acceptBeforeMark set.
    if (text.size() == 2 && isAttachedMark(text[1]))
        return {text.left(1), true};
    // Here the supplementary variation selector fills the two units after the base.
    if (text.size() == 3 && isSupplementaryVariationSelector(text[1], text[2]))
        return {text.left(1), true};
    return {text, false};
}

int occurrenceEnd(QStringView text, int start, const SlotPattern &p, int patternLength)
{
    // Outside one-character mode the extent is simply the length passed in.
    if (!p.acceptBeforeMark)
        return start + patternLength;
    // In one-character mode the extent is one unit, plus a following mark (end at start + 2) or a
    // selector pair (end at start + 3). For example, a match at 5 followed by a mark ends at 7.
    if (start + 1 < text.size() && isAttachedMark(text[start + 1]))
        return start + 2;
    if (supplementarySelectorAt(text, start + 1))
        return start + 3;
    return start + 1;
}

std::shared_ptr<const Matcher> MatcherCache::matcher(const SlotPattern &p, bool matchCase,
                                                     bool separated)
{
    // m_uses ticks once per lookup. A hit stamps its item with the tick, so eviction can find the
    // one used longest ago.
    ++m_uses;
    for (Item &item : m_items) {
        // All four settings must agree; the same text with a different case or word setting gets
        // its own Matcher.
        if (item.p.pattern == p.pattern && item.p.acceptBeforeMark == p.acceptBeforeMark
            && item.matchCase == matchCase && item.separated == separated) {
            item.used = m_uses;
            return item.matcher;
        }
    }
    // Room for the slots of two settings at once; the least recently used goes first.
    if (m_items.size() >= 2 * kHighlightSlots) {
        // Eviction only drops the cache's own shared_ptr; a caller still holding one keeps that
        // Matcher alive.
        m_items.erase(
            std::min_element(m_items.begin(), m_items.end(),
                             [](const Item &a, const Item &b) { return a.used < b.used; }));
    }
    auto m = std::make_shared<const Matcher>(matchCase, separated, p.pattern, p.acceptBeforeMark);
    m_items.push_back({p, matchCase, separated, m, m_uses});
    return m;
}

HighlightWalker::HighlightWalker(const HighlightSlots &hs, bool oneCharacterMode, QStringView text,
                                 MatcherCache *cache)
    : m_text(text)
{
    // Empty slots get no entry, so next never consults them.
    m_entries.reserve(kHighlightSlots);
    for (int i = 0; i < kHighlightSlots; ++i) {
        if (hs[i].text.isEmpty())
            continue;
        Entry e;
        e.slot = i;
        e.p = slotPattern(hs[i].text, oneCharacterMode);
        e.separated = hs[i].separated;
        e.matcher = cache ? cache->matcher(e.p, hs[i].matchCase, e.separated)
                          : std::make_shared<const Matcher>(hs[i].matchCase, e.separated,
                                                            e.p.pattern, e.p.acceptBeforeMark);
        // m_text is a view, so the text must outlive the walker and its searches.
        e.search = std::make_unique<TextMatcher>(*e.matcher, m_text);
        m_entries.push_back(std::move(e));
    }
}

int HighlightWalker::occurrenceFrom(Entry &e, int from) const
{
    const int n = int(m_text.size());
    // A fresh search runs when the slot was never searched (-2) or its remembered occurrence lies
    // before from. A remembered -1 is kept, because positions never go back.
    if (e.at == -2 || (e.at >= 0 && e.at < from)) {
        e.at = e.search->find(from);
        e.from = from;
        return e.at;
    }
    // A separated-word search that starts right after a word character takes the first unit
    // after that word as a candidate, which a search from further back passes over: look at that
    // one position alone.
    if (e.separated && from > e.from && from > 0 && from <= n && isWordChar(m_text[from - 1])) {
        // c0 moves to the end of the word that from sits inside, the first place a separated match
        // could start.
        int c0 = from;
        while (c0 < n && isWordChar(m_text[c0]))
            ++c0;
        if (c0 < n && (e.at < 0 || c0 < e.at)) {
            // The candidate is checked only on the text up to a little past c0 plus the pattern's
            // length, so this check does not rescan the rest of the text.
            const int limit = std::min(n, c0 + int(e.p.pattern.size()) + 2);
            const int r = e.matcher->find(m_text.first(limit), from);
            // Only a hit exactly at c0 replaces the remembered occurrence.
            if (r == c0) {
                e.at = c0;
                e.from = from;
            }
        }
    }
    return e.at;
}

HighlightMatch HighlightWalker::next(int from)
{
    HighlightMatch best;
    for (Entry &e : m_entries) {
        const int at = occurrenceFrom(e, from);
        if (at < 0)
            continue;
        // On a tie the earlier entry, which is the lower slot, keeps the match unless the tying
        // entry is the search slot. For example, if slot 2 and slot 10 both start at 14, slot 10
        // wins.
        if (!best.found() || at < best.start || (at == best.start && e.slot == kSearchSlot)) {
            best.start = at;
            best.end = occurrenceEnd(m_text, at, e.p, int(e.p.pattern.size()));
            best.slot = e.slot;
        }
    }
    return best;
}

bool anySlotOccurs(const HighlightSlots &hs, bool oneCharacterMode, QStringView text,
                   MatcherCache *cache)
{
    for (const HighlightSlot &s : hs) {
        if (s.text.isEmpty())
            continue;
        const SlotPattern p = slotPattern(s.text, oneCharacterMode);
        // A pattern longer than the text cannot occur, so no Matcher is fetched or built for it.
        if (p.pattern.size() > text.size())
            continue;
        const int at = cache ? cache->matcher(p, s.matchCase, s.separated)->find(text, 0)
                             : FindWithOptions(s.matchCase, s.separated, text, p.pattern, 0,
                                               p.acceptBeforeMark);
        if (at >= 0)
            return true;
    }
    return false;
}

int longestSlotPattern(const HighlightSlots &hs)
{
    int m = 0;
    // Lengths come from the raw slot texts, not the one-character patterns. Empty slots count 0.
    for (const HighlightSlot &s : hs)
        m = std::max(m, int(s.text.size()));
    return m;
}

} // namespace vorlane
