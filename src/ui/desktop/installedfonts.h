#pragma once

#include "core/viewsettings.h"
#include "display/fontchooser.h"

#include <QFont>
#include <vector>

namespace vorlane {

// Every installed family as the font database offers it, each once under the name the locale
// shows (no foundry tags, no generic aliases): for Japanese when its writing systems include
// Japanese, and for the other writing systems when it supports any; families in the database's
// order.
std::vector<FaceOffer> installedFaceOffers();

// The installed family a face name stands for, by any of the family's names (its English name or a
// localized one, "IPAMincho" or "IPA明朝", either case), spelled as the font database lists it in
// this locale; empty when no installed family has that name.
QString installedFamily(const QString &face);

// Whether an installed family has this name (any of its names, see installedFamily).
bool isFaceInstalled(const QString &face);

// The installed family that draws a face: the face itself when installed, else the first installed
// stand-in registered for it (QFont substitutions, "ＭＳ 明朝" → IPAMincho); empty when neither.
QString drawingFamily(const QString &face);

// A font for the face as drawingFamily finds it, with the colour emoji font next in line for what
// the face lacks; the face's own name alone when nothing is installed for it.
QFont faceFont(const QString &face);

// Whether the face draws every character with the same advance.
bool isFixedPitchFace(const QString &face);

// The letter-shape viewer's default faces (1: serif, 2: sans) among the installed families; found
// once per run.
LetterShapeDefault installedLetterShapeDefault(int which);

} // namespace vorlane
