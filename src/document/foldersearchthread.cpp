#include "foldersearchthread.h"

#include <QThread>

namespace vorlane {

FolderSearchThread::FolderSearchThread(FolderSearchRequest request, QObject *parent)
    : QObject(parent), m_lister(std::move(request))
{}

FolderSearchThread::~FolderSearchThread()
{
    if (m_thread) {
        m_lister.stop();
        m_thread->wait();
        delete m_thread;
    }
}

void FolderSearchThread::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] { m_lister.run(); });
    // Queued to this object's thread: the listing is read only after the walk has ended.
    connect(m_thread, &QThread::finished, this, &FolderSearchThread::finished,
            Qt::QueuedConnection);
    m_thread->start();
}

bool FolderSearchThread::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

} // namespace vorlane
