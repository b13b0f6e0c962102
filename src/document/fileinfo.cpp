/*
 * Formats one text line per file from the chosen options and declares the fields of the file
 * information dialog. fileInfoLines picks the name for each path, then appends timePart and
 * sizePart, which read the file through QFileInfo. FileInfoValues::fields maps field names onto
 * the option flags, and refusal rejects a folder listing when no folder button was offered.
 */
#include "fileinfo.h"

#include "core/numbertext.h"

#include <QDir>
#include <QFileInfo>

namespace vorlane {

QString timePart(const QDateTime &time)
{
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    // The stored time is converted to local time before it is formatted.
    return QStringLiteral("  ") + time.toLocalTime().toString(format);
}

QString sizePart(bool isFolder, qint64 size)
{
    if (isFolder)
        return QStringLiteral("  <DIR>");
    return QStringLiteral("  ") + numberText(quint64(size)) + QStringLiteral(" bytes");
}

QString fileInfoLines(const QStringList &paths, const FileInfoOptions &options)
{
    QString out;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        QString name = path;
        if (!options.fullPath) {
            // The last component; a path ending in a separator names its folder. A backslash is an
            // ordinary character of a name here.
            QString trimmed = path;
            // Trailing slashes are removed, but at least one character is kept, so "/a/b/" gives
            // "b" and "/" stays "/".
            while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
                trimmed.chop(1);
            const qsizetype cut = trimmed.lastIndexOf(u'/');
            name = cut >= 0 && trimmed.size() > 1 ? trimmed.mid(cut + 1) : trimmed;
        } else if (options.slashes) {
            name.replace(u'\\', u'/');
        }
        out += name;
        // QFileInfo is built from the original path, so the time and size describe the path as
        // given, not the trimmed name.
        if (options.time)
            out += timePart(info.lastModified());
        if (options.size)
            out += sizePart(info.isDir(), info.size());
        out += QStringLiteral("\r\n");
    }
    return out;
}

bool isSingleFolder(const QStringList &paths)
{
    return paths.size() == 1 && QFileInfo(paths.first()).isDir();
}

const FieldTable<FileInfoValues> &FileInfoValues::fields()
{
    using V = FileInfoValues;
    using O = FileInfoOptions;
    // The table is built once and shared by every call.
    static const FieldTable<V> table = {
        flagField<V>("fullPath", &V::options, &O::fullPath),
        flagField<V>("slashes", &V::options, &O::slashes),
        flagField<V>("shortName", &V::options, &O::shortName),
        flagField<V>("time", &V::options, &O::time),
        flagField<V>("size", &V::options, &O::size),
        flagField<V>("listFolder", &V::listFolder),
    };
    return table;
}

QString FileInfoValues::refusal() const
{
    // A non-empty result refuses the values.
    if (listFolder && !folderButton)
        return QStringLiteral("フォルダ内表示 is offered only for a single folder");
    return {};
}

} // namespace vorlane
