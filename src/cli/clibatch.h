#pragma once

#include "clioptions.h"
#include "clirunner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace vorlane {

// One file of a run over many: where it is read, where its result goes (both as the file system
// names them) and its name for messages.
struct BatchJob
{
    QByteArray source;
    QByteArray target;
    QString shown;
    QString sameAs; // another name of a file given before: this one is skipped
};

// What became of one file: its exit status (kCliOk, kCliUsage, kCliRefused or kCliSkipped) and
// its lines for standard error (without the file's name).
struct BatchFileResult
{
    int status = kCliOk;
    QStringList messages;
};

// Runs a recipe over the files of --in-place or --out-dir, one note per file, on every core:
// `runOne` handles one file. Each file's messages go to standard error, prefixed with its name,
// in the order the files were given, as soon as the files before it are done. Exit status: 2 when
// a file could not be read or written (or the files clash), else 3 when a file's result was
// refused, else 4 when a file was skipped, else 0.
int runBatch(const CliOptions &o, const CliStreams &io,
             const std::function<BatchFileResult(const BatchJob &job)> &runOne);

} // namespace vorlane
