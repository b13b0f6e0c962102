#pragma once

#include "core/editsurface.h"
#include "core/singlestepundo.h"
#include "display/unitcounts.h"

#include <QObject>
#include <QTextCharFormat>

class QPlainTextEdit;
class QTextDocument;

namespace vorlane {

// The edit surface over a QPlainTextEdit. The rest of the program sees the exact model: UTF-16
// offsets in which CR LF counts two units, lone CR, lone LF, U+2028, U+2029, NUL and lone
// surrogates kept and given back unchanged.
//
// The document shows each CR LF as a block break. Characters the document would turn into block
// breaks or hide (lone CR and LF, U+2028, U+2029, NUL and the document's frame markers) stand in
// it as visible placeholders (placeholders.h) whose character format records the original unit. The
// model text is kept beside the document and updated on every change, so reading it costs nothing;
// changes made by the widget itself (typing, deleting, input methods, drops) are decoded from the
// document. The undo is the note's own single step, so the document's undo stack is switched off.
class QtEditSurface : public QObject, public EditSurface
{
    Q_OBJECT
public:
    explicit QtEditSurface(QPlainTextEdit *edit);
    ~QtEditSurface() override;

    QString text() const override { return m_text; }
    int length() const override { return int(m_text.size()); }
    bool load(const QString &text) override;

    Selection selection() const override;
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
    int firstVisibleLine() const override;
    void scrollLines(int count) override;

    QPlainTextEdit *widget() const { return m_edit; }

    // The status indicator's counts of the whole text, kept current from every change.
    const UnitCounts &unitCounts() const { return m_counts; }

    // Offsets between the model and the document.
    int toDocument(int offset) const;
    int toModel(int position) const;

    // Marks the widget's handling of an input method event (NoteEdit wraps it in one): the text
    // it commits is typing, and the pre-edit text alone changes nothing.
    class InputMethodScope
    {
    public:
        explicit InputMethodScope(QtEditSurface &s) : m_s(s) { ++m_s.m_inputMethod; }
        ~InputMethodScope() { --m_s.m_inputMethod; }
        InputMethodScope(const InputMethodScope &) = delete;
        InputMethodScope &operator=(const InputMethodScope &) = delete;

    private:
        QtEditSurface &m_s;
    };

protected:
    // Placeholder glyphs typed or committed by an input method go in as plain characters, never
    // as the units they stand for.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onContentsChange(int position, int removed, int added);
    // Replaces model range [start, end) in the document and the model text.
    bool replaceRange(int start, int end, const QString &text, bool typing);
    void insertEncoded(int docPos, const QString &text);
    QString decodeDocument(int from, int to) const;
    bool wrapping() const;
    void ensureLayout() const;

    QPlainTextEdit *m_edit;
    QTextDocument *m_doc;
    QString m_text;
    UnitCounts m_counts;
    SingleStepUndo m_undo;
    int m_internal = 0;    // > 0 while this adaptor edits the document itself
    int m_inputMethod = 0; // > 0 while the widget handles an input method event

    // The selection as last set in model offsets; kept while the widget's cursor stays put, so an
    // offset between CR and LF (which has no document position of its own) comes back as set.
    mutable struct
    {
        bool valid = false;
        int docAnchor = 0, docPos = 0;
        int anchor = 0, caret = 0;
    } m_selCache;
};

} // namespace vorlane
