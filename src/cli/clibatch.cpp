#include "clibatch.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <vector>

namespace vorlane {

namespace {

// Where each file's result goes; an error when two files would end in the same place.
QString targetsOf(const CliOptions &o, QStringList &targets)
{
    if (!o.inPlace && !QFileInfo(o.outDir).isDir())
        return QStringLiteral("'%1' is not a folder").arg(o.outDir);
    QSet<QString> seen;
    for (const QString &path : o.files) {
        const QString target =
            o.inPlace ? path : QDir(o.outDir).filePath(QFileInfo(path).fileName());
        const QFileInfo info(target);
        const QString key = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (seen.contains(key))
            return QStringLiteral("'%1' would be written twice").arg(target);
        seen.insert(key);
        targets << target;
    }
    return {};
}

} // namespace

int runBatch(const CliOptions &o, const CliStreams &io,
             const std::function<int(const CliOptions &one, const CliStreams &fileIo)> &runOne)
{
    QStringList targets;
    if (const QString clash = targetsOf(o, targets); !clash.isEmpty()) {
        io.writeError(clash);
        return kCliUsage;
    }
    const int total = int(o.files.size());
    std::vector<int> statuses(total, kCliOk);
    std::vector<QStringList> messages(total);
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    QMutex progressLock;
    auto work = [&] {
        for (int i = next++; i < total; i = next++) {
            CliOptions one = o;
            one.inPlace = false;
            one.outDir.clear();
            one.files.clear();
            one.inPath = o.files[i];
            one.savePath = targets[i];
            CliStreams fileIo;
            fileIo.readInput = [](QByteArray &) { return false; };
            fileIo.writeOutput = [](QByteArrayView) { return true; };
            fileIo.finishOutput = [] { return true; };
            fileIo.writeError = [&, i](const QString &line) {
                messages[i] << QStringLiteral("%1: %2").arg(o.files[i], line);
            };
            statuses[i] = runOne(one, fileIo);
            const int finished = ++done;
            if (io.progress) {
                QMutexLocker lock(&progressLock);
                io.progress(finished, total);
            }
        }
    };
    const int workers = std::max(1, std::min(total, QThread::idealThreadCount()));
    if (workers == 1) {
        work();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(workers);
        for (int w = 0; w < workers; ++w)
            pool.start(work);
        pool.waitForDone();
    }
    int status = kCliOk;
    for (int i = 0; i < total; ++i) {
        for (const QString &m : messages[i])
            io.writeError(m);
        if (statuses[i] == kCliUsage || (statuses[i] == kCliRefused && status == kCliOk))
            status = statuses[i];
    }
    return status;
}

} // namespace vorlane
