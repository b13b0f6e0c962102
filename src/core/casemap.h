#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// Simple (one code point to one code point) case mapping; lone surrogates are kept.
QString toUpperSimple(QStringView text);
QString toLowerSimple(QStringView text);

} // namespace vorlane
