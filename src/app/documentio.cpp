#include "documentio.h"

#include "core/editsurface.h"

#include <QFile>
#include <QSaveFile>

namespace vorlane {

DocumentIo DocumentIo::plain()
{
    DocumentIo io;
    io.open = openPlainUtf8;
    io.save = savePlainUtf8;
    return io;
}

bool openPlainUtf8(const QString &path, EditSurface &surface, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1\nファイルを開けません。").arg(path);
        return false;
    }
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    if (!surface.load(text)) {
        if (error)
            *error = QStringLiteral("ファイルが大きすぎて開けません。");
        return false;
    }
    return true;
}

bool savePlainUtf8(const QString &path, const QString &text, bool withBom)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (withBom)
        f.write("\xEF\xBB\xBF");
    f.write(text.toUtf8());
    return f.commit();
}

} // namespace vorlane
