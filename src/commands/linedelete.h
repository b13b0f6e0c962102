#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class TextMeasurer;

// The special first strings of the line deletion that select lines by the kind of character they
// hold rather than by a string.
enum class CharacterKind : unsigned char {
    None = 0,     // an ordinary string
    FullWidth,    // "％％％全角％％％"
    HalfWidth,    // "％％％半角％％％"
    HalfKatakana, // "％％％半角カナ％％％"
    Surrogate,    // "％％％サロゲート％％％": a character outside the basic plane
    Combining, // "％％％合成％％％": an attached mark or supplementary variation selector
};

// The kind `string` asks for. It may be typed in half-width form (the width conversion's mapping
// to full width decides) and with trailing blanks.
CharacterKind specialPatternKind(QStringView string);

struct LineDeleteOptions
{
    enum Position { AtStart = 0, AtEnd = 1, Anywhere = 2 };
    Position position = AtStart;
    bool invert = false;
    bool matchCase = false;
    bool separatedOnly = false;
};

// Deletes the lines of `target` (only LF ends a line) that begin with, end with (directly before
// their line break) or contain `string1` or, when it is not empty, `string2`; with `invert` the
// lines that do not. Anywhere, a special first string selects the lines holding a character of
// its kind instead, and `string2` is ignored. Characters U+0080 to U+00FF are full-width when
// `measurer` draws them wider than its reference width.
QString deleteLinesByString(QStringView target, QStringView string1, QStringView string2,
                            const LineDeleteOptions &options, const TextMeasurer &measurer);

} // namespace vorlane
