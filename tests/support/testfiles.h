#pragma once

#include <QByteArray>
#include <QString>

namespace vorlane {

// Writes `bytes` as the file at `path` (stops the test program when it cannot) and returns the
// path.
QString writeFileBytes(const QString &path, const QByteArray &bytes);
// The bytes of the file at `path`, or nothing when it cannot be read.
QByteArray readFileBytes(const QString &path);
// `text` in `encoding` as the system's iconv writes it (stops the test program when it cannot),
// an encoder independent of ours.
QByteArray iconvFromUtf8(const char *encoding, const QString &text);
// The same with the characters that iconv cannot write left out (iconv -c).
QByteArray iconvDroppingUnmappable(const char *encoding, const QString &text);

} // namespace vorlane
