#pragma once

#include "core/viewsettings.h"
#include "display/fontchooser.h"

#include <vector>

namespace vorlane {

// Every installed family as the font database offers it: for Japanese when its writing systems
// include Japanese, and for the other writing systems when it supports any; families in the
// database's order.
std::vector<FaceOffer> installedFaceOffers();

// Whether a family of this name is installed (exact name, as the database spells it).
bool isFaceInstalled(const QString &face);

// Whether the face draws every character with the same advance.
bool isFixedPitchFace(const QString &face);

// The letter-shape viewer's default faces (1: serif, 2: sans) among the installed families; found
// once per run.
LetterShapeDefault installedLetterShapeDefault(int which);

} // namespace vorlane
