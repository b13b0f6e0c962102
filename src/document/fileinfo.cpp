#include "fileinfo.h"

#include "core/numbertext.h"

#include <QDir>
#include <QFileInfo>

namespace vorlane {

QString timePart(const QDateTime &time)
{
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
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
            while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
                trimmed.chop(1);
            const qsizetype cut = trimmed.lastIndexOf(u'/');
            name = cut >= 0 && trimmed.size() > 1 ? trimmed.mid(cut + 1) : trimmed;
        } else if (options.slashes) {
            name.replace(u'\\', u'/');
        }
        out += name;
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

QStringList CFileDlg::fieldNames() const
{
    return {QStringLiteral("fullPath"), QStringLiteral("slashes"), QStringLiteral("shortName"),
            QStringLiteral("time"),     QStringLiteral("size"),    QStringLiteral("listFolder")};
}

QString CFileDlg::field(const QString &name) const
{
    if (name == u"fullPath")
        return flagText(options.fullPath);
    if (name == u"slashes")
        return flagText(options.slashes);
    if (name == u"shortName")
        return flagText(options.shortName);
    if (name == u"time")
        return flagText(options.time);
    if (name == u"size")
        return flagText(options.size);
    if (name == u"listFolder")
        return flagText(listFolder);
    return {};
}

bool CFileDlg::setField(const QString &name, const QString &value)
{
    bool b = false;
    if (!parseFlag(value, b))
        return false;
    if (name == u"fullPath")
        options.fullPath = b;
    else if (name == u"slashes")
        options.slashes = b;
    else if (name == u"shortName")
        options.shortName = b;
    else if (name == u"time")
        options.time = b;
    else if (name == u"size")
        options.size = b;
    else if (name == u"listFolder")
        listFolder = b;
    else
        return false;
    return true;
}

QString CFileDlg::validate() const
{
    if (listFolder && !folderButton)
        return QStringLiteral("フォルダ内表示 is offered only for a single folder");
    return {};
}

} // namespace vorlane
