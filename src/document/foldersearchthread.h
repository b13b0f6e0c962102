#pragma once

#include "document/folderlister.h"

#include <QObject>

class QThread;

namespace vorlane {

// Runs a folder walk on a worker thread, so that the window stays responsive and its "中断"
// button can stop the walk. finished() arrives on the thread that owns this object (the hand-over
// of the listing); finish() then builds the text there.
class FolderSearchThread : public QObject
{
    Q_OBJECT
public:
    explicit FolderSearchThread(FolderSearchRequest request, QObject *parent = nullptr);
    ~FolderSearchThread() override; // stops the walk and waits for it

    void start();
    void stop() { m_lister.stop(); }
    bool isRunning() const;
    // After finished(): the listing, and whether the walk was stopped.
    FolderListing finish(const TextMeasurer &measurer) { return m_lister.finish(measurer); }
    // The walk itself, for a progress hook set before start().
    FolderLister &lister() { return m_lister; }

signals:
    void finished();

private:
    FolderLister m_lister;
    QThread *m_thread = nullptr;
};

} // namespace vorlane
