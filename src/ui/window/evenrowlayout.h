#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

namespace vorlane {

// The plain text layout with every row the same height, the view font's line spacing. The
// widget's own layout gives a row the height of the tallest face drawn in it, so a row holding a
// character from a fallback face (𠮷 from a CJK extension font, an emoji) stands taller than its
// neighbours; here each line of a block is placed on its own row of the grid, its baseline where
// the view font puts it, so the highlights and the line-number strip can count rows.
//
// Long blocks keep their shaped glyphs between paints: without that the widget shapes a block
// again every time it is drawn, which on a line of a million units costs more than the layout.
// And they are laid out without the font's shaping (each character its own glyph, at its own
// advance, kerned where the font kerns): the widget lays a block out again on every change to
// it, and on a long line of mixed scripts the shaping of its many runs is half of that cost.
class EvenRowLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    EvenRowLayout(QTextDocument *document, int rowHeight, qreal ascent);

    int rowHeight() const { return m_rowHeight; }
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // From this length on a block is laid out unshaped.
    static constexpr int kUnshapedFrom = 4096;

    // The row height of `document`'s layout, or 0 when it is not an EvenRowLayout.
    static int rowHeightOf(const QTextDocument *document);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    int m_rowHeight;
    qreal m_ascent;
    int m_blockCount = 1; // the base's count of blocks, as of its last change notice
};

// Gives `edit` a document laid out in even rows of `rowHeight` for `font`, before any text.
void useEvenRows(QPlainTextEdit *edit, const QFont &font, int rowHeight);

} // namespace vorlane
