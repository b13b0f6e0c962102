/*
 * Helpers shared by the picture code: a timed wait that keeps events flowing, saving with the path
 * printed, and painting top-level popups onto a window's grab.
 */
#include "shotpictures.h"

#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vorlane {

void waitFor(int ms)
{
    // A local loop keeps timers and painting running while the caller waits.
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

bool savePicture(const QPixmap &pixmap, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).absoluteFilePath(name);
    const bool ok = pixmap.save(path);
    // Flushed so each path shows at once, even through a pipe.
    std::printf("%s%s\n", ok ? "" : "screenshot failed: ", qPrintable(path));
    std::fflush(stdout);
    return ok;
}

QPixmap composed(const QPixmap &base, QPoint origin, const QList<QWidget *> &popups)
{
    QRect area(QPoint(0, 0), base.size());
    for (QWidget *w : popups)
        area |= QRect(w->pos() - origin, w->size());
    QPixmap canvas(area.size());
    canvas.fill(Qt::darkGray);
    QPainter p(&canvas);
    p.drawPixmap(-area.topLeft(), base);
    for (QWidget *w : popups)
        p.drawPixmap(w->pos() - origin - area.topLeft(), w->grab());
    return canvas;
}

} // namespace vorlane
