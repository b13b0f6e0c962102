/*
 * Picks colours for the view from the palette. A palette counts as dark when its base is less
 * light than its text. The line-number strip swaps its default colour for the window colour under
 * a dark palette. Text colour is chosen by contrast ratio from sRGB relative luminance.
 */
#include "palettecolours.h"

#include "core/viewsettings.h"
#include "highlightpainter.h"

#include <cmath>
#include <cstdlib>

namespace vorlane {

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

QColor lineNumberBackground(int bgr, const QPalette &palette)
{
    // Only the default colour gives way; a colour the user chose is kept under any palette.
    if (bgr == ViewSettings().lineNumberColor && isDarkPalette(palette))
        return palette.color(QPalette::Window);
    return bgrColour(bgr);
}

namespace {

double relativeLuminance(const QColor &c)
{
    // Turns a 0–1 channel into linear light; 0.5 becomes about 0.214.
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Black against white gives (1 + 0.05) / (0 + 0.05) = 21; a colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColourOn(const QColor &background, const QColor &preferred)
{
    // The ratio asked of ordinary text (WCAG AA).
    constexpr double kReadable = 4.5;
    if (contrastRatio(background, preferred) >= kReadable)
        return preferred;
    const QColor black(Qt::black), white(Qt::white);
    // On a tie, black wins.
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

} // namespace vorlane
