#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace vorlane {

// The character count detail of a text: fourteen counters, in the order of the dialog's rows
// (row 5, the total of rows 1 to 4, is computed when shown).
struct CharCounts
{
    enum Row {
        Ascii,            // 1: U+0020 to U+007F
        HalfKatakana,     // 2
        Supplementary,    // 3: surrogate pairs (a high surrogate and the unit after it)
        Other,            // 4: every other unit, U+3000 included
        Marks,            // 6: combining marks
        Selectors,        // 7: variation selectors
        SupplementarySel, // 8: U+E0100 to U+E01EF, once for the two units
        FormatChars,      // 9: invisible format characters
        Spaces,           // 10: U+0020 (also in row 1)
        FullSpaces,       // 11: U+3000 (also in row 4)
        Controls,         // 12: other controls below U+0020 but CR and LF
        LineBreaks,       // 13: LF units
        Lines,            // 14
        EmptyLines,       // 15
        RowCount
    };
    std::array<quint64, RowCount> n{};
    bool selection = false; // the counts are of a selection

    quint64 operator[](Row r) const { return n[r]; }
    quint64 total() const { return n[Ascii] + n[HalfKatakana] + n[Supplementary] + n[Other]; }
};

// Counts `text` by kind of character, one pass: CR counts nowhere and does not make a line
// non-empty; LF ends a line; every other unit is classified, first match wins.
CharCounts countCharacters(QStringView text);

// The fifteen value texts of the dialog, rows 1 to 15, as number texts; row 13 carries " *" when
// the last line has no line break.
QStringList countRowTexts(const CharCounts &counts);
// The fifteen row labels.
QStringList countRowLabels();
// "文字数詳細カウント", with " （選択範囲）" for a selection.
QString countCaption(bool selection);

} // namespace vorlane
