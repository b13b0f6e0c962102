#pragma once

#include "clibatch.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vorlane {

// Runs the recipe on a note: the text in, the result out; kCliOk, kCliRefused or kCliUsage, with
// its messages, and whether the run's settings give a new file LF line ends.
using NoteRecipe = std::function<int(QString &text, QStringList &messages, bool &newFileLf)>;

// One file of a run over many. It is written only when the run changed its text, it was read
// without loss, and it can be written back in its own encoding (or --save-encoding) and line
// breaks; everything else is left byte for byte as it was and said why. A FIFO, a device or a
// socket is never opened; a read-only file is replaced only with --write-read-only; in an output
// folder a name that is a symbolic link is not written through. An unchanged file in --out-dir is
// copied there as it was.
BatchFileResult runBatchFile(const BatchJob &job, const CliOptions &o, const NoteRecipe &recipe);

} // namespace vorlane
