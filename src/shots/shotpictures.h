#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QWidget;

namespace vorlane {

// Runs the event loop for `ms` milliseconds, so that what was just shown is laid out and painted.
void waitFor(int ms);

// Writes `pixmap` as `dir`/`name`, prints the path (or that it failed) and says whether it was
// written.
bool savePicture(const QPixmap &pixmap, const QString &dir, const QString &name);

// `base` (a window whose top left is at `origin` on the screen) with `popups` painted where they
// show, on a canvas that holds them whole.
QPixmap composed(const QPixmap &base, QPoint origin, const QList<QWidget *> &popups);

} // namespace vorlane
