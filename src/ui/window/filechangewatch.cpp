/*
 * Watches at most one path and passes a confirmed change on to the notice once per watched path.
 */
#include "filechangewatch.h"

#include <QFileSystemWatcher>

namespace vorlane {

FileChangeWatch::FileChangeWatch(QObject *parent, std::function<bool()> changed,
                                 std::function<void()> notice)
    : QObject(parent),
      m_watcher(new QFileSystemWatcher(this)),
      m_changed(std::move(changed)),
      m_notice(std::move(notice))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileChangeWatch::onChanged);
}

void FileChangeWatch::watch(const QString &path)
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    m_told = false;
    if (!path.isEmpty())
        m_watcher->addPath(path);
}

void FileChangeWatch::onChanged()
{
    // The flag is set only after `changed` agrees, so an unconfirmed signal, such as one from the
    // note's own save, does not use up the notice.
    if (m_told || !m_changed())
        return;
    m_told = true;
    m_notice();
}

} // namespace vorlane
