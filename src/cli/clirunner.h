#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vorlane {

// Where the runner reads and writes: standard input, output and error in vorlane-cli, buffers in
// the fuzzer.
struct CliStreams
{
    // Reads all of standard input, but at most kLargestInputBytes + 1 bytes (so that a longer
    // input shows); false when it cannot be read.
    std::function<bool(QByteArray &out)> readInput;
    // Writes to standard output; false when not every byte could be written.
    std::function<bool(QByteArrayView bytes)> writeOutput;
    // Flushes standard output; false when that failed (a full disk, /dev/full).
    std::function<bool()> finishOutput;
    // One line of standard error (the newline is added).
    std::function<void(const QString &line)> writeError;
    // Shows how far a run over many files is (done of total); empty: nothing is shown.
    std::function<void(int done, int total)> progress;
};

// Exit statuses of the runner.
enum CliExit : int {
    kCliOk = 0,
    kCliUsage = 2,   // bad usage, unreadable input, a failed save or write
    kCliRefused = 3, // a command was refused (its result would not fit the note)
    kCliSkipped = 4, // a run over many files left some as they were (not text, special, ...)
};

// Runs vorlane-cli on the arguments after the program name and returns its exit status. `native`,
// when given, holds the same arguments as the bytes the program was given: file names are taken
// from there, so that a name that is not valid text still names its file.
int runHeadless(const QStringList &args, const CliStreams &streams,
                const QList<QByteArray> *native = nullptr);

// The process's own standard streams.
CliStreams standardStreams();

} // namespace vorlane
