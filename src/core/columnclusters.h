#pragma once

#include <QStringView>
#include <vector>

namespace vorlane {

// The units of a line that the column cut keeps with the unit after them: a high surrogate, a
// unit followed by an attached mark or a supplementary variation selector, and every unit inside
// a grapheme cluster (an emoji ZWJ sequence, a regional-indicator flag, a keycap, an emoji with
// its modifier, a half-width kana with its sound mark). A line cut at a column never splits one
// of these, in the runner as in the window.
//
// The grapheme boundaries are found only over the part of the line the walk has reached, in
// pieces that double, and only where the line holds a unit that can join its neighbours: cutting
// a long line near its start, again and again, stays linear, and plain Japanese and ASCII text
// never asks for them.
class ColumnClusters
{
public:
    // `firstPiece`: how far into the line the walk is expected to go (the first piece looked at).
    explicit ColumnClusters(QStringView line, qsizetype firstPiece = 32)
        : m_line(line), m_firstPiece(firstPiece)
    {}

    // Whether the unit at `i` goes with the unit after it.
    bool holdsNext(qsizetype i);

    // The length of the first character of `line` as the column cut sees it.
    static qsizetype firstCharacterLength(QStringView line);

private:
    void reach(qsizetype i);

    QStringView m_line;
    qsizetype m_firstPiece;
    qsizetype m_known = 0;     // units [0, m_known) have their entry in m_joins
    std::vector<char> m_joins; // 1: no grapheme boundary after the unit
};

} // namespace vorlane
