/*
 * Adapts the system clipboard and Qt timers to the program's clipboard and timer ports. The
 * clipboard methods go through QGuiApplication's clipboard and leave text conversion to noteTextOf
 * and noteMimeData. The timer host makes one QTimer per id on its first start and reuses it after
 * that.
 */
#include "qtports.h"

#include "clipboardtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace vorlane {

bool QtClipboard::hasText() const
{
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

QString QtClipboard::text() const
{
    return noteTextOf(QGuiApplication::clipboard()->mimeData());
}

void QtClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setMimeData(noteMimeData(text));
}

QStringList QtClipboard::fileList() const
{
    QStringList files;
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    if (!m || !m->hasUrls())
        return files;
    for (const QUrl &url : m->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

QtTimerHost::QtTimerHost(std::function<void(int)> fired, QObject *parent)
    : QObject(parent), m_fired(std::move(fired))
{}

void QtTimerHost::start(int id, int milliseconds)
{
    // The reference into the hash adds a null entry on first use, so the new timer is stored in
    // place; the captured id lets one callback serve every timer.
    QTimer *&t = m_timers[id];
    if (!t) {
        t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this, id] { m_fired(id); });
    }
    t->start(milliseconds);
}

void QtTimerHost::stop(int id)
{
    // value() gives null for an id never started, so stopping it does nothing and adds no entry.
    if (QTimer *t = m_timers.value(id))
        t->stop();
}

bool QtTimerHost::isRunning(int id) const
{
    const QTimer *t = m_timers.value(id);
    return t && t->isActive();
}

} // namespace vorlane
