#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// Full-width and half-width forms. Every Unicode wide or narrow compatibility pair is mapped
// (full-width ASCII and ASCII, U+3000 and the space, the yen and pound signs, half-width katakana
// and Hangul, the Japanese punctuation "、。・ー「」"). Katakana with a voiced or semi-voiced mark
// become a half-width katakana and a half-width mark, and such pairs join again on the way back.
// Everything else, lone surrogates included, is copied unchanged.
QString toHalfWidth(QStringView text);
QString toFullWidth(QStringView text);

} // namespace vorlane
