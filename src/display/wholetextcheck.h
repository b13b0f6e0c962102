#pragma once

#include "highlightmatch.h"

#include <QString>
#include <array>

namespace vorlane {

// Whether any highlight slot occurs somewhere in the whole text, kept from one change of the text
// to the next: each slot remembers one occurrence (or that it has none), and after a change only
// the changed stretch is looked at again, so typing does not rescan the whole text. A slot whose
// text or options changed is looked for afresh.
class WholeTextCheck
{
public:
    bool check(const HighlightSlots &hs, bool oneCharacterMode, const QString &text);
    void forget();

    // The common start and end of two texts, in units.
    static int commonPrefix(QStringView a, QStringView b);
    static int commonSuffix(QStringView a, QStringView b, int limit);

private:
    enum class State { Unknown, None, At };
    struct SlotState
    {
        State state = State::Unknown;
        int at = -1;
        SlotPattern p;
        bool matchCase = false;
        bool separated = false;
        std::shared_ptr<const Matcher> matcher;
    };

    std::array<SlotState, kHighlightSlots> m_slots;
    QString m_text;
    bool m_hasText = false;
};

} // namespace vorlane
