/*
 * Tells whether any highlight slot occurs anywhere in the text, reusing each slot's result across
 * edits. check finds the changed stretch as the common start and end of the previous copy and the
 * new text. It keeps, shifts or drops each slot's remembered occurrence, and searches only near
 * the change for slots that had none. A whole-text search is made only when no slot is known to
 * occur, and only for slots still unknown. forget drops everything, so the next check starts
 * afresh.
 */
#include "wholetextcheck.h"

#include "core/charclass.h"
#include "core/matcher.h"

#include <algorithm>
#include <cstring>

namespace vorlane {

namespace {
constexpr int kBlock = 512;
} // namespace

int WholeTextCheck::commonPrefix(QStringView a, QStringView b)
{
    const int n = int(std::min(a.size(), b.size()));
    int i = 0;
    // Whole blocks of 512 units (1024 bytes) are compared with memcmp, and the remainder unit by
    // unit.
    while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock * 2) == 0)
        i += kBlock;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

int WholeTextCheck::commonSuffix(QStringView a, QStringView b, int limit)
{
    const int na = int(a.size());
    const int nb = int(b.size());
    int i = 0;
    // Callers pass min(oldN, newN) minus the prefix as the limit, so the suffix never overlaps the
    // common prefix.
    while (i + kBlock <= limit
           && std::memcmp(a.data() + na - i - kBlock, b.data() + nb - i - kBlock, kBlock * 2) == 0)
        i += kBlock;
    while (i < limit && a[na - 1 - i] == b[nb - 1 - i])
        ++i;
    return i;
}

void WholeTextCheck::forget()
{
    m_slots = {};
    m_text.clear();
    m_hasText = false;
}

bool WholeTextCheck::check(const HighlightSlots &hs, bool oneCharacterMode, const QString &text)
{
    const int newN = int(text.size());
    const int oldN = int(m_text.size());
    int prefix = 0;
    int suffix = 0;
    bool same = false;
    if (m_hasText) {
        prefix = commonPrefix(m_text, text);
        same = prefix == oldN && prefix == newN;
        if (!same)
            suffix = commonSuffix(m_text, text, std::min(oldN, newN) - prefix);
    }

    for (int i = 0; i < kHighlightSlots; ++i) {
        SlotState &s = m_slots[i];
        const HighlightSlot &slot = hs[i];
        // An empty slot is reset and never counts.
        if (slot.text.isEmpty()) {
            s = {};
            continue;
        }
        const SlotPattern p = slotPattern(slot.text, oneCharacterMode);
        // A new pattern or changed options make a new matcher and leave the slot unknown until
        // searched.
        if (!m_hasText || p.pattern != s.p.pattern || p.acceptBeforeMark != s.p.acceptBeforeMark
            || slot.matchCase != s.matchCase || slot.separated != s.separated) {
            s = {State::Unknown,
                 -1,
                 p,
                 slot.matchCase,
                 slot.separated,
                 std::make_shared<const Matcher>(slot.matchCase, slot.separated, p.pattern,
                                                 p.acceptBeforeMark)};
            continue;
        }
        if (same || s.state == State::Unknown)
            continue;
        // An occurrence depends on the unit before it and the two units after it.
        const int m = int(p.pattern.size());
        if (s.state == State::At) {
            // The occurrence and the two units after it lie before the change, so it still holds.
            // For at = 10, m = 3 and prefix 15, 15 ≤ 15 holds.
            if (s.at + m + 2 <= prefix)
                continue;
            // The occurrence and the unit before it lie in the unchanged end, so it shifts by the
            // change in length. With oldN 100, newN 105, suffix 50 and at 60, 59 ≥ 50 holds and at
            // becomes 65.
            if (s.at - 1 >= oldN - suffix) {
                s.at += newN - oldN;
                continue;
            }
            // An occurrence touching the change must be searched for again.
            s.state = State::Unknown;
            continue;
        }
        // No occurrence before the change: a new one must reach into the changed stretch.
        int from = std::max(0, prefix - m - 2);
        const int to = std::min(newN, newN - suffix + m + 3);
        if (s.separated) {
            // For separated matches the start goes back to the beginning of the word, so the
            // matcher can check the word boundary.
            while (from > 0 && isWordChar(text[from - 1]))
                --from;
        }
        // The search never starts on the low half of a pair.
        if (from > 0 && from < newN && text[from].isLowSurrogate()
            && text[from - 1].isHighSurrogate())
            --from;
        const int r = s.matcher->find(QStringView(text).first(to), from);
        // A match counts only when it and its two following units lie within the searched range,
        // or the range reaches the end of the text; otherwise the slot stays None.
        if (r >= 0 && (r + m + 2 <= to || to == newN)) {
            s.state = State::At;
            s.at = r;
        }
    }
    m_text = text;
    m_hasText = true;

    // A known occurrence answers at once, without any whole-text search.
    for (const SlotState &s : m_slots) {
        if (s.state == State::At)
            return true;
    }
    for (int i = 0; i < kHighlightSlots; ++i) {
        SlotState &s = m_slots[i];
        if (hs[i].text.isEmpty() || s.state != State::Unknown)
            continue;
        // Slots are searched one at a time and the loop stops at the first hit, so later slots
        // stay unknown for a later call.
        s.at = s.matcher->find(text, 0);
        s.state = s.at >= 0 ? State::At : State::None;
        if (s.at >= 0)
            return true;
    }
    return false;
}

} // namespace vorlane
