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

// Whether the environment names no display for a window: no QT_QPA_PLATFORM, DISPLAY or
// WAYLAND_DISPLAY.
bool noDisplayNamed(const QString &platform, const QString &display, const QString &waylandDisplay);
// What the window program says (on standard error, exit status 2) when it cannot open a window.
QString noDisplayMessage(bool japanese);
// What it says when more than one path is given: each opens in a window of its own.
QString ownWindowsMessage(const QStringList &paths, bool japanese);

} // namespace vorlane
