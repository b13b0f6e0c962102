#pragma once

#include <QColor>
#include <QPalette>

namespace vorlane {

// Whether the palette draws light text on a dark base (a dark desktop theme).
bool isDarkPalette(const QPalette &palette);

// The line-number strip's background for the stored colour (0x00BBGGRR): the colour itself, except
// that the default light grey gives way to the palette's window colour under a dark palette, so
// the strip does not stand out light beside a dark note.
QColor lineNumberBackground(int bgr, const QPalette &palette);

// The colour for text drawn over `background`: the palette's `preferred` colour where it reads
// there (a contrast ratio of at least 4.5:1), otherwise black or white, whichever contrasts more.
QColor textColourOn(const QColor &background, const QColor &preferred);
// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace vorlane
