#pragma once

#include <QFont>

namespace vorlane {

// Registers the installed faces that stand in for the Windows face names the settings keep
// ("ＭＳ ゴシック" → IPAGothic, "ＭＳ 明朝" → IPAMincho).
void registerFontSubstitutions();

// The colour emoji face: the fallback for emoji in the note and the viewers.
QString colourEmojiFamily();

// The view font: "ＭＳ ゴシック" (its installed stand-in), 16 pixels, normal weight, fixed pitch,
// with the colour emoji face next in line for the emoji it lacks.
QFont viewFont();

} // namespace vorlane
