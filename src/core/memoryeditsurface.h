#pragma once

#include "editsurface.h"
#include "singlestepundo.h"

#include <vector>

namespace vorlane {

// The edit surface without a window: used by the headless runner, the tests and the benchmarks.
// Every line is one display line; lines end at CR LF only.
class MemoryEditSurface : public EditSurface
{
public:
    explicit MemoryEditSurface(const QString &text = QString());

    QString text() const override { return m_text; }
    int length() const override { return int(m_text.size()); }
    bool load(const QString &text) override;

    Selection selection() const override { return m_sel; }
    void setSelection(int anchor, int caret) override;
    void scrollCaret() override;

    bool replaceSelection(const QString &text) override;
    bool typeText(const QString &text) override;

    bool undo() override;
    void forgetUndo() override;
    bool canUndo() const override { return m_undo.canUndo(); }

    int lineCount() const override;
    int lineStart(int line) const override;
    int lineLength(int line) const override;
    int lineFromOffset(int offset) const override;
    int firstVisibleLine() const override { return m_firstVisible; }
    void scrollLines(int count) override;

private:
    bool replaceRange(int start, int end, const QString &text);
    void rebuildLines() const;

    QString m_text;
    Selection m_sel;
    SingleStepUndo m_undo;
    int m_firstVisible = 0;
    // Rows a window would show; scrolling the caret into view keeps it inside them.
    static constexpr int m_visibleRows = 40;
    mutable std::vector<int> m_lineStarts; // built lazily after a change
    mutable bool m_linesValid = false;
};

} // namespace vorlane
