#include "palettecolours.h"

#include "core/viewsettings.h"
#include "highlightpainter.h"

#include <cstdlib>

namespace vorlane {

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

QColor lineNumberBackground(int bgr, const QPalette &palette)
{
    if (bgr == ViewSettings().lineNumberColor && isDarkPalette(palette))
        return palette.color(QPalette::Window);
    return bgrColour(bgr);
}

QColor textColourOn(const QColor &background, const QColor &preferred)
{
    // Grey levels this far apart read as text on a background.
    constexpr int kReadable = 100;
    const int back = qGray(background.rgb());
    if (std::abs(back - qGray(preferred.rgb())) >= kReadable)
        return preferred;
    return back < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace vorlane
