#include "fonts.h"

#include "installedfonts.h"

namespace vorlane {

void registerFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
}

QString colourEmojiFamily()
{
    return QStringLiteral("Noto Color Emoji");
}

QFont viewFont()
{
    const QString face = QStringLiteral("ＭＳ ゴシック");
    QFont f(face);
    // Qt tries every listed family before any stand-in of the first, so the list names the
    // stand-in itself; without one installed the face keeps the system's choice.
    if (const QString family = drawingFamily(face); !family.isEmpty())
        f.setFamilies({family, colourEmojiFamily()});
    f.setPixelSize(16);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace vorlane
