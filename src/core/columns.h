#pragma once

#include <QString>
#include <QStringView>
#include <climits>
#include <vector>

namespace vorlane {

class CVorlaneView;
class EditSurface;
class TextMeasurer;

// Display columns of a line: pixel positions measured through the view's measurer, with tabs
// expanded to stops every `tabStop` half-width columns. A half-width column is the measurer's
// reference width.
class ColumnMeasure
{
public:
    ColumnMeasure(const TextMeasurer &measurer, int tabStop);

    int referenceWidth() const { return m_ref; }
    int tabWidth() const { return m_tab; }
    // The first tab stop strictly right of `width`, counted from the same origin.
    int nextTabStop(int width) const { return width - width % m_tab + m_tab; }

    // Pixel position of the end of the first `count` units of `line` (all of it when `count` is
    // negative), tabs expanded. Every segment between tabs is measured as one run.
    int MeasureTextWidth(QStringView line, qsizetype count = -1) const;
    // The same for every prefix at once: out[j] = MeasureTextWidth(line, j), j = 0..line.size().
    void positions(QStringView line, std::vector<int> &out) const;

    // Where `line` must be cut so that everything before the index lies within `column`
    // half-width columns, or -1 when the whole line fits. A unit whose right edge passes the
    // column goes after the cut together with the units it carries (low surrogate, attached mark,
    // supplementary variation selector, the rest of its grapheme cluster: ColumnClusters), and so
    // does a tab whose stop passes it.
    qsizetype FindColumnCut(QStringView line, int column) const;

    // Width of `text` as one run (tabs not expanded) in whole half-width columns.
    int CountColumns(QStringView text) const;

    // The widest line of the surface in pixels (0 for an empty text).
    int widestLineWidth(const EditSurface &surface) const;

private:
    const TextMeasurer &m_measurer;
    int m_ref;
    int m_tab;
};

// The tab stop to use for a stored `tabStop`: values outside 1 to 256 (no tab stops at all, or
// stops so far apart that pixel positions overflow) are read as the default 8.
constexpr int kDefaultTabStop = 8;
constexpr int kLargestTabStop = 256;
constexpr int saneTabStop(int tabStop)
{
    return tabStop >= 1 && tabStop <= kLargestTabStop ? tabStop : kDefaultTabStop;
}

// The column measure of a view: its measurer and its tab stop setting.
ColumnMeasure viewColumns(const CVorlaneView &view);

// Half-width column of the caret in its line; the caret side comes from the surface's selection.
int GetCaretColumn(const EditSurface &surface, const ColumnMeasure &columns);

// The widest line width, recomputed only when the horizontal scroll range changes. The owner
// passes the range it reads from its scroll bar, or a negative value when it has none.
class WidestLineCache
{
public:
    int GetWidestLineWidth(const EditSurface &surface, const ColumnMeasure &columns,
                           int scrollRange);

private:
    int m_range = INT_MIN; // unset
    int m_width = 0;
};

// The first `n` characters of `text`: a surrogate pair, a unit with the attached mark after it, a
// unit with the supplementary variation selector after it, or a single unit each.
QString TakeCharacters(QStringView text, int n);

// `text` with its characters in reverse order, each keeping its units in input order.
QString ReverseCharacters(QStringView text);

} // namespace vorlane
