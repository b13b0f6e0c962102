#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// Full-width ASCII forms, the ideographic space and the Japanese punctuation marks to their
// half-width forms; everything else is kept.
QString toHalfWidth(QStringView text);

// The reverse: printable ASCII and the space to their full-width forms.
QString toFullWidth(QStringView text);

} // namespace vorlane
