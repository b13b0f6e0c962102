#include "installedfonts.h"

#include "fonts.h"
#include "inspect/lettershapefaces.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace vorlane {

std::vector<FaceOffer> installedFaceOffers()
{
    std::vector<FaceOffer> offers;
    const QStringList databaseFamilies = QFontDatabase::families();
    const QStringList families = familiesOnce(databaseFamilies);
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

namespace {

// Every name of every installed family, as fontconfig knows them: a family's English name and its
// names in other languages ("IPAMincho", "IPA明朝"), each face's names in one list. The fonts do
// not change while the program runs: read once.
const std::vector<QStringList> &familyNames()
{
    static const std::vector<QStringList> names = [] {
        std::vector<QStringList> all;
        FcPattern *pattern = FcPatternCreate();
        FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            QStringList face;
            FcChar8 *name = nullptr;
            for (int k = 0;
                 FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
                face << QString::fromUtf8(reinterpret_cast<const char *>(name));
            if (!face.isEmpty() && std::find(all.begin(), all.end(), face) == all.end())
                all.push_back(face);
        }
        if (fonts)
            FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return all;
    }();
    return names;
}

} // namespace

QString installedFamily(const QString &face)
{
    if (face.trimmed().isEmpty())
        return {};
    // The font database lists each family under the name of the current locale only.
    const QStringList listed = familiesOnce(QFontDatabase::families());
    for (const QString &family : listed) {
        if (family.compare(face, Qt::CaseInsensitive) == 0)
            return family;
    }
    for (const QStringList &names : familyNames()) {
        if (!names.contains(face, Qt::CaseInsensitive))
            continue;
        for (const QString &name : names) {
            if (listed.contains(name))
                return name;
        }
    }
    return {};
}

bool isFaceInstalled(const QString &face)
{
    return !installedFamily(face).isEmpty();
}

QString drawingFamily(const QString &face)
{
    QString family = installedFamily(face);
    if (!family.isEmpty())
        return family;
    for (const QString &standIn : QFont::substitutes(face)) {
        family = installedFamily(standIn);
        if (!family.isEmpty())
            return family;
    }
    return {};
}

QFont faceFont(const QString &face)
{
    const QString family = drawingFamily(face);
    QFont f(face);
    // What the face lacks comes from the colour emoji font before any other fallback, so emoji
    // are drawn in colour rather than from a monochrome symbol font. Qt would try that font before
    // a stand-in of the face, so the list names the installed family itself.
    if (!family.isEmpty())
        f.setFamilies({family, colourEmojiFamily()});
    return f;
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
