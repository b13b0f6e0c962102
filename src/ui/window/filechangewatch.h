#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QFileSystemWatcher;

namespace vorlane {

// Watches the note's file and tells once when another program changed, replaced or removed it.
// The file system's word alone is not taken: `changed` confirms it (the note's own saves also
// touch the file).
class FileChangeWatch : public QObject
{
    Q_OBJECT
public:
    FileChangeWatch(QObject *parent, std::function<bool()> changed, std::function<void()> notice);

    // Watches `path` from now on (nothing when empty) and forgets an earlier notice.
    void watch(const QString &path);

private:
    void onChanged();

    QFileSystemWatcher *m_watcher;
    std::function<bool()> m_changed;
    std::function<void()> m_notice;
    bool m_told = false;
};

} // namespace vorlane
