/*
 * Chooses the letter-shape viewer's default face from one of two fixed four-entry lists, testing
 * each name through the caller's `installed` callback.
 */
#include "lettershapefaces.h"

namespace vorlane {

namespace {

struct FaceEntry
{
    const char *face;
    bool heavy;
};

constexpr FaceEntry kSerif[4] = {
    {"ＭＳ 明朝", true}, {"游明朝 Light", true}, {"游明朝", true}, {"游明朝 Demibold", false}};
constexpr FaceEntry kSans[4] = {{"ＭＳ ゴシック", false},
                                {"游ゴシック", false},
                                {"游ゴシック Light", true},
                                {"游ゴシック Medium", true}};

} // namespace

LetterShapeDefault defaultLetterShapeFace(int which,
                                          const std::function<bool(const QString &)> &installed)
{
    // Any `which` other than 2 takes the serif list.
    const FaceEntry *list = which == 2 ? kSans : kSerif;
    // Entries run from 3 down to 1, so the last installed one wins; entry 0 is never tested in
    // this loop.
    for (int i = 3; i >= 1; --i) {
        const QString face = QString::fromUtf8(list[i].face);
        if (installed(face))
            return {face, list[i].heavy};
    }
    const QString first = QString::fromUtf8(list[0].face);
    const QString standIn = which == 2 ? QStringLiteral("IPAGothic") : QStringLiteral("IPAMincho");
    if (!installed(first) && installed(standIn))
        return {standIn, list[0].heavy};
    return {first, list[0].heavy};
}

} // namespace vorlane
