/*
 * Holds a note's text, selection, single-step undo and first visible line in memory. Every edit
 * goes through replaceRange, which checks kCapacity and marks the line table stale; the public
 * edit calls then record the undo step, set the selection and call notifyChanged. Line queries
 * rebuild the table of CR LF line starts on their first use after a change.
 */
#include "memoryeditsurface.h"

#include "unitscan.h"

#include <algorithm>

namespace vorlane {

MemoryEditSurface::MemoryEditSurface(const QString &text)
{
    load(text);
}

bool MemoryEditSurface::load(const QString &text)
{
    // A text over kCapacity is refused and nothing changes.
    if (text.size() > kCapacity)
        return false;
    m_text = text;
    m_sel = {};
    m_undo.forget();
    m_firstVisible = 0;
    m_linesValid = false;
    notifyChanged();
    return true;
}

void MemoryEditSurface::setSelection(int anchor, int caret)
{
    const int len = length();
    // An offset outside 0..length goes to the end of the text, not to the nearer bound: -1 becomes
    // length().
    auto clamp = [len](int v) { return (v < 0 || v > len) ? len : v; };
    anchor = clamp(anchor);
    caret = clamp(caret);
    m_sel.start = std::min(anchor, caret);
    m_sel.end = std::max(anchor, caret);
    m_sel.caretAtStart = caret < anchor;
}

void MemoryEditSurface::scrollCaret()
{
    const int line = lineFromOffset(m_sel.caret());
    if (line < m_firstVisible)
        m_firstVisible = line;
    else if (line >= m_firstVisible + m_visibleRows)
        m_firstVisible = line - m_visibleRows + 1;
}

bool MemoryEditSurface::replaceRange(int start, int end, const QString &text)
{
    // The length after the edit (the current length, less the removed units, plus the inserted
    // ones) must stay within kCapacity. No notification is sent here; callers notify once the undo
    // step and the selection are set.
    if (qsizetype(length()) - (end - start) + text.size() > kCapacity)
        return false;
    if (start == 0 && end == length())
        m_text = text; // shares the new text instead of copying it (whole-text rewrites)
    else
        m_text.replace(start, end - start, text);
    m_linesValid = false;
    return true;
}

bool MemoryEditSurface::replaceSelection(const QString &text)
{
    const int start = m_sel.start;
    const QString removed = m_text.mid(start, m_sel.end - start);
    if (!replaceRange(start, m_sel.end, text))
        return false;
    m_undo.record(start, removed, text, false);
    const int caret = caretAfterEdit(m_text, start + int(text.size()));
    m_sel = {caret, caret, false};
    notifyChanged();
    return true;
}

bool MemoryEditSurface::typeText(const QString &text)
{
    const Selection sel = m_sel;
    const QString removed = m_text.mid(sel.start, sel.end - sel.start);
    if (!replaceRange(sel.start, sel.end, text))
        return false;
    m_undo.record(sel.start, removed, text, true);
    const int caret = caretAfterEdit(m_text, sel.start + int(text.size()));
    m_sel = {caret, caret, false};
    notifyChanged();
    return true;
}

bool MemoryEditSurface::undo()
{
    if (!m_undo.undo([this](int start, int end, const QString &text) {
            return replaceRange(start, end, text);
        }))
        return false;
    const SingleStepUndo::Step &step = m_undo.step();
    m_sel = {step.pos, step.pos + int(step.inserted.size()), false};
    notifyChanged();
    return true;
}

void MemoryEditSurface::forgetUndo()
{
    m_undo.forget();
}

void MemoryEditSurface::rebuildLines() const
{
    if (m_linesValid)
        return;
    m_lineStarts.clear();
    m_lineStarts.push_back(0);
    const QChar *d = m_text.constData();
    const qsizetype n = m_text.size();
    forEachUnit(m_text, u'\r', [&](qsizetype i) {
        // Only CR LF ends a line: "a\r\nb" gives starts {0, 3}, and a lone CR or LF stays inside
        // its line.
        if (i + 1 < n && d[i + 1] == u'\n')
            m_lineStarts.push_back(int(i + 2));
    });
    m_linesValid = true;
}

int MemoryEditSurface::lineCount() const
{
    rebuildLines();
    return int(m_lineStarts.size());
}

int MemoryEditSurface::lineStart(int line) const
{
    rebuildLines();
    if (line < 0)
        line = lineFromOffset(m_sel.caret());
    if (line >= int(m_lineStarts.size()))
        return -1;
    return m_lineStarts[line];
}

int MemoryEditSurface::lineLength(int line) const
{
    rebuildLines();
    if (line < 0 || line >= int(m_lineStarts.size()))
        return 0;
    const int start = m_lineStarts[line];
    const int next = line + 1 < int(m_lineStarts.size()) ? m_lineStarts[line + 1] - 2 : length();
    return next - start;
}

int MemoryEditSurface::lineFromOffset(int offset) const
{
    rebuildLines();
    if (offset < 0)
        offset = m_sel.start;
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return int(it - m_lineStarts.begin()) - 1;
}

void MemoryEditSurface::scrollLines(int count)
{
    const int last = lineCount() - 1;
    m_firstVisible = std::clamp(m_firstVisible + count, 0, std::max(0, last));
}

} // namespace vorlane
