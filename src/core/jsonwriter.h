#pragma once

#include <QByteArray>
#include <QStringView>

namespace vorlane {

// A JSON string literal (with quotes) in UTF-8. Unlike QJsonDocument it keeps lone surrogates,
// written as \uD800-style escapes, so any UTF-16 text survives.
QByteArray jsonString(QStringView text);

} // namespace vorlane
