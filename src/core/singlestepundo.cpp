/*
 * Keeps a single undo step and replaces it on each change, except that continued typing is merged
 * into it.
 */
#include "singlestepundo.h"

namespace vorlane {

void SingleStepUndo::record(int pos, const QString &removed, const QString &inserted, bool typing)
{
    // For example, "a" typed at 5 and then "b" at 6: since 6 = 5 + 1, the step's inserted text
    // becomes "ab".
    if (typing && removed.isEmpty() && m_valid && m_typing
        && pos == m_step.pos + m_step.inserted.size()) {
        m_step.inserted += inserted;
        return;
    }
    m_valid = true;
    m_typing = typing;
    m_step = {pos, removed, inserted};
}

} // namespace vorlane
