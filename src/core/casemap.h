#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// Upper and lower case by the simple (one-to-one) case mapping of every script, full-width Latin
// included. The length never changes: a character outside the basic plane keeps its two units and
// a lone surrogate stays as it is.
QString toUpperSimple(QStringView text);
QString toLowerSimple(QStringView text);

} // namespace vorlane
