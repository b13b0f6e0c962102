/*
 * Runs one job for each named file across a thread pool and merges what came of them. jobsOf first
 * works out each target, folds names of one file together by device and inode, and rejects output
 * names that clash. runBatch then hands out indices through an atomic counter and stores each
 * result under a mutex. As the run of finished files at the front grows, it prints their messages
 * in argument order. At the end it folds all statuses into the worst one.
 */
#include "clibatch.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <sys/stat.h>
#include <vector>

namespace vorlane {

namespace {

// The last path part after trailing slashes are dropped; for example, "a/b//" chops to "a/b" and
// gives "b".
QByteArray nameOf(const QByteArray &path)
{
    QByteArray p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    return p.mid(p.lastIndexOf('/') + 1);
}

// Where each file's result goes. Two names of one file (the same path twice, or hard links) run
// once: the later name is skipped. Two files whose results would land on one name in the output
// folder are an error.
QString jobsOf(const CliOptions &o, QList<BatchJob> &jobs)
{
    struct stat st
    {
    };
    // Only --out-dir needs a folder. stat follows links, so a link to a folder also passes.
    if (!o.inPlace && (::stat(o.nativeOutDir.constData(), &st) != 0 || !S_ISDIR(st.st_mode)))
        return QStringLiteral("'%1' is not a folder").arg(o.outDir);
    QHash<QPair<quint64, quint64>, QString> files;
    QSet<QByteArray> targets;
    for (qsizetype i = 0; i < o.nativeFiles.size(); ++i) {
        BatchJob job;
        job.source = o.nativeFiles[i];
        job.shown = o.files[i];
        job.target = o.inPlace ? job.source : o.nativeOutDir + '/' + nameOf(job.source);
        // A source that cannot be stat'ed gets no identity, so it is never skipped as a second
        // name of another file.
        if (::stat(job.source.constData(), &st) == 0) {
            const QPair<quint64, quint64> key{quint64(st.st_dev), quint64(st.st_ino)};
            // QHash::value gives an empty name for an unseen key. So the first name of each file
            // is recorded, and every later name points back at it.
            job.sameAs = files.value(key);
            if (job.sameAs.isEmpty())
                files.insert(key, job.shown);
        }
        // Skipped names claim no target, so a repeated file never counts as a clash; two different
        // files with one base name do.
        if (!o.inPlace && job.sameAs.isEmpty()) {
            if (targets.contains(nameOf(job.source)))
                return QStringLiteral("'%1' would be written twice").arg(shownFileName(job.target));
            targets.insert(nameOf(job.source));
        }
        jobs.append(job);
    }
    return {};
}

int worse(int a, int b)
{
    auto rank = [](int s) {
        // Usage beats refusal, refusal beats skip, and skip beats success. Any other status ranks
        // with success, and on a tie the first argument is kept.
        return s == kCliUsage ? 3 : s == kCliRefused ? 2 : s == kCliSkipped ? 1 : 0;
    };
    return rank(b) > rank(a) ? b : a;
}

} // namespace

int runBatch(const CliOptions &o, const CliStreams &io,
             const std::function<BatchFileResult(const BatchJob &job)> &runOne)
{
    QList<BatchJob> jobs;
    if (const QString clash = jobsOf(o, jobs); !clash.isEmpty()) {
        io.writeError(clash);
        return kCliUsage;
    }
    const int total = int(jobs.size());
    // Results are stored by index so that the printing loop can read them in argument order.
    std::vector<BatchFileResult> results(total);
    std::vector<char> finished(total, 0);
    int printed = 0; // files whose messages are out, in the order given
    int done = 0;
    std::atomic<int> next{0};
    QMutex lock;
    auto work = [&] {
        // Each worker takes the next unclaimed index; the post-increment is atomic, so no index
        // runs twice.
        for (int i = next++; i < total; i = next++) {
            const BatchJob &job = jobs[i];
            BatchFileResult r;
            if (!job.sameAs.isEmpty()) {
                r.status = kCliSkipped;
                r.messages << QStringLiteral("skipped: the same file as '%1'").arg(job.sameAs);
            } else {
                r = runOne(job);
            }
            QMutexLocker locked(&lock);
            results[i] = std::move(r);
            finished[i] = 1;
            ++done;
            // Emits every finished file at the front of the queue. A fast later file waits until
            // all earlier ones are done, and the lock keeps lines of different files from mixing.
            while (printed < total && finished[printed]) {
                for (const QString &m : results[printed].messages)
                    io.writeError(QStringLiteral("%1: %2").arg(jobs[printed].shown, m));
                ++printed;
            }
            if (io.progress)
                io.progress(done, total);
        }
    };
    // No more threads than files, and at least one. A single worker runs on the caller's thread
    // with no pool.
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
    // The overall status is folded only after every job has finished, from the stored results.
    for (const BatchFileResult &r : results)
        status = worse(status, r.status);
    return status;
}

} // namespace vorlane
