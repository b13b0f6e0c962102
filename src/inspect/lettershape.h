#pragma once

#include "core/runwidth.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace vorlane {

class Cp932Codec;

// The text the letter shape viewer shows for a selection: a trailing CR LF is dropped when the
// selection is 3, 4, 5, 7 or 9 units long.
QStringView letterShapeText(QStringView selected);

// Whether F5 may show the selection: one character (a unit above U+0020 other than U+3000, a
// surrogate pair, a unit with an attached mark or a selector, two units drawn as one glyph, an
// emoji with its modifier, two emoji joined by U+200D, with or without a modifier) or an HTML
// colour "#RRGGBB". `width` measures runs in the view font.
bool letterShapeAvailable(QStringView selected, const RunWidth &width);

// "#" followed by six hexadecimal digits of either case.
bool isHtmlColourText(QStringView text);

// The character next to a selection, as [start, end) units of `text`; nothing at either end of the
// text or at a broken surrogate pair. Forward starts after `from` (the selection end) and passes
// over blanks, controls, marks and stray low surrogates; back starts before `from` (the selection
// start) and passes over blanks and controls.
struct CharSpan
{
    int start = 0;
    int end = 0;
};
std::optional<CharSpan> stepForward(QStringView text, int from);
std::optional<CharSpan> stepBack(QStringView text, int from);

// Shift+F5: the selection without CR, LF, tab and space, and its number of characters (marks,
// joiners, selectors and a modifier after an emoji do not count).
QString multiLetterText(QStringView selected);
int multiLetterCount(QStringView text);
constexpr int kMultiLetterMost = 6;

// The caption for a character: its UTF-8 bytes, the parts that attach to the base in
// parentheses or brackets.
QString letterShapeCaption(QStringView text);
// Line 1134 for a character: its Shift JIS code for a single unit, else that it has none.
QString shiftJisLine(QStringView text, Cp932Codec &codec);
// Line 1134 with several characters: the code of every character unit by unit.
QString multiCodeLine(QStringView text);

// An HTML colour "#RRGGBB": the channels read from the six characters after "#", reading
// stopping at the first that is not a hexadecimal digit.
struct HtmlColour
{
    int red = 0;
    int green = 0;
    int blue = 0;
};
HtmlColour parseHtmlColour(QStringView text);
QString htmlColourCaption(const HtmlColour &c);
// The label of white under the colour: "#FFFFFF", or "#ffffff" when `text` holds no capital A-F.
QString whiteLabel(QStringView text);

} // namespace vorlane

namespace vorlane {

// The pixel size of the enlarged glyph. It starts at `startSize`; a text wider than `areaWidth`
// at that size is scaled to fill 70 % of it, and then shrunk while its laid-out width reaches
// `clientWidth`. `widthAt` measures the text at a pixel size.
int glyphPixelSize(int startSize, int areaWidth, int clientWidth,
                   const std::function<int(int size)> &widthAt);

} // namespace vorlane
