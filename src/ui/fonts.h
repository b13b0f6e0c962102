#pragma once

#include <QFont>

namespace vorlane {

// Registers the installed faces that stand in for the Windows face names the settings keep
// ("ＭＳ ゴシック" → IPAGothic, "ＭＳ 明朝" → IPAMincho).
void registerFontSubstitutions();

// The view font: "ＭＳ ゴシック", 16 pixels, normal weight, fixed pitch.
QFont viewFont();

} // namespace vorlane
