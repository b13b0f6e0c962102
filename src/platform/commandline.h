#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlane {

// What the window program prints for "--help" (-h) or "--version" (-v) before it opens any
// window, in Japanese or in English; nothing for any other command line, which starts the
// window. Options after "--" are paths.
std::optional<QString> commandLineAnswer(const QStringList &arguments, bool japanese,
                                         const QString &version);

} // namespace vorlane
