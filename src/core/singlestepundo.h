#pragma once

#include <QString>

namespace vorlane {

// The note's undo: a single step. Undoing turns the step around, so undoing again re-applies
// what was taken back; typing that goes on where the last typed text ended merges into its step.
// The surfaces record every change here and apply the step themselves.
class SingleStepUndo
{
public:
    // A change at `pos`: `removed` was there, `inserted` is there now.
    struct Step
    {
        int pos = 0;
        QString removed;
        QString inserted;
    };

    bool canUndo() const { return m_valid; }
    void forget() { *this = {}; }

    // Records a change; typing (text typed at the caret, replacing the selection or not) continues
    // the previous typed step when nothing was removed and it starts where that step's text ends.
    void record(int pos, const QString &removed, const QString &inserted, bool typing);

    // Takes the step back with `replace(start, end, text)`, which replaces the surface's range
    // [start, end) and returns false when it refuses. The step then re-applies what was taken
    // back, and `step()` tells where that text now stands. False (nothing changed) without a
    // step or when the surface refuses.
    template <class Replace>
    bool undo(Replace &&replace)
    {
        if (!m_valid)
            return false;
        // A copy: the surface may record its own replacement while it applies this one.
        const SingleStepUndo before = *this;
        const Step &step = before.m_step;
        if (!replace(step.pos, step.pos + int(step.inserted.size()), step.removed)) {
            *this = before;
            return false;
        }
        m_valid = true;
        m_typing = false;
        m_step = {step.pos, step.inserted, step.removed};
        return true;
    }

    // The step undo would take back (meaningful only while canUndo()).
    const Step &step() const { return m_step; }

private:
    bool m_valid = false;
    bool m_typing = false;
    Step m_step;
};

} // namespace vorlane
