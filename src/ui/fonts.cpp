/*
 * Maps two face names kept in the settings onto installed faces, process-wide, and builds the
 * 16-pixel fixed-pitch view font from the first.
 */
#include "fonts.h"

namespace vorlane {

void registerFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
}

QFont viewFont()
{
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPixelSize(16);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace vorlane
