#pragma once

#include "core/viewsettings.h"

#include <QString>
#include <functional>

namespace vorlane {

// The letter-shape viewer's default face for font 1 (the serif list) or font 2 (the sans list):
// the last of entries 1 to 3 of its list that is installed, otherwise entry 0, each with its bold
// flag. Where entry 0 itself is not installed, the installed Japanese face closest to it stands in
// (IPAMincho for the serif list, IPAGothic for the sans list) with entry 0's bold flag.
LetterShapeDefault defaultLetterShapeFace(int which,
                                          const std::function<bool(const QString &)> &installed);

} // namespace vorlane
