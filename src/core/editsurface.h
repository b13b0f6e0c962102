#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace vorlane {

// Most UTF-16 code units the note may hold.
constexpr int kCapacity = 0xFFFFF;

struct Selection
{
    int start = 0;
    int end = 0;
    bool caretAtStart = false; // the caret stands at `start` rather than at `end`

    bool isEmpty() const { return start >= end; }
    int caret() const { return caretAtStart ? start : end; }
    int anchor() const { return caretAtStart ? end : start; } // the end the caret is not at
};

// Whether `offset` stands between a CR and the LF after it (inside a line break).
inline bool insideLineBreak(QStringView text, qsizetype offset)
{
    return offset > 0 && offset < text.size() && text[offset - 1] == u'\r' && text[offset] == u'\n';
}

// Where the caret stands after an edit that leaves it at `caret`: never between a CR and the LF
// after it. An edit that joins a lone CR and a lone LF into a line break (deleting what stood
// between them, inserting a CR before a lone LF) puts the caret after the new pair, so that what
// is typed next goes after the line break instead of splitting it again.
inline int caretAfterEdit(QStringView text, int caret)
{
    return insideLineBreak(text, caret) ? caret + 1 : caret;
}

// The text the tools work on: UTF-16, offsets in code units, CR LF line breaks (lone CR, lone LF,
// NUL and lone surrogates are ordinary characters and come back unchanged). Undo keeps one step;
// undoing again re-applies it. Lines are display lines (logical lines where nothing wraps).
class EditSurface
{
public:
    virtual ~EditSurface() = default;

    virtual QString text() const = 0;
    virtual int length() const = 0;
    // Replaces everything without an undo step; false (and nothing changed) when over capacity.
    virtual bool load(const QString &text) = 0;

    virtual Selection selection() const = 0;
    // Selects between `anchor` and `caret` (the caret ends at `caret`); -1 for either means the
    // end of the text, so (0, -1) selects all. Values are clamped into the text.
    virtual void setSelection(int anchor, int caret) = 0;
    virtual void scrollCaret() = 0;

    // Replaces the selection as one undo step, leaving the caret after the new text. Refused whole
    // (false, nothing changed) when the result would pass the capacity.
    virtual bool replaceSelection(const QString &text) = 0;
    // User typing at the caret; consecutive typing merges into one undo step.
    virtual bool typeText(const QString &text) = 0;

    virtual bool undo() = 0;
    virtual void forgetUndo() = 0;
    virtual bool canUndo() const = 0;

    virtual int lineCount() const = 0;
    virtual int lineStart(int line) const = 0;
    virtual int lineLength(int line) const = 0;
    virtual int lineFromOffset(int offset) const = 0;
    virtual int firstVisibleLine() const = 0;
    virtual void scrollLines(int count) = 0;

    // Called after every change of the text (load, replacement, typing, undo).
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

protected:
    void notifyChanged()
    {
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
};

} // namespace vorlane
