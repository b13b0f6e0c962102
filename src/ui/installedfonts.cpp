#include "installedfonts.h"

#include "display/lettershapefaces.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace vorlane {

std::vector<FaceOffer> installedFaceOffers()
{
    std::vector<FaceOffer> offers;
    const QStringList families = QFontDatabase::families();
    offers.reserve(size_t(families.size()) * 2);
    for (const QString &family : families) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        const bool japanese = systems.contains(QFontDatabase::Japanese);
        if (japanese)
            offers.push_back({family, true});
        if (systems.size() > (japanese ? 1 : 0))
            offers.push_back({family, false});
    }
    return offers;
}

bool isFaceInstalled(const QString &face)
{
    return QFontDatabase::families().contains(face);
}

bool isFixedPitchFace(const QString &face)
{
    if (QFontDatabase::isFixedPitch(face))
        return true;
    // Faces with half-width and full-width cells ("dual" spacing) are fixed pitch too: their
    // narrow letters all take one advance.
    QFont f(face);
    f.setPixelSize(32);
    const QFontMetrics m(f);
    const int w = m.horizontalAdvance(u'W');
    return m.horizontalAdvance(u'i') == w && m.horizontalAdvance(u'm') == w
           && m.horizontalAdvance(u'.') == w;
}

LetterShapeDefault installedLetterShapeDefault(int which)
{
    // The installed faces do not change while the program runs: choose once.
    static const LetterShapeDefault chosen[2] = {defaultLetterShapeFace(1, isFaceInstalled),
                                                 defaultLetterShapeFace(2, isFaceInstalled)};
    return chosen[which == 2 ? 1 : 0];
}

} // namespace vorlane
