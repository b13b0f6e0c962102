#pragma once

#include "clioptions.h"
#include "clirunner.h"

#include <functional>

namespace vorlane {

// Runs a recipe over the files of --in-place or --out-dir, one note per file, on every core:
// `runOne` runs the note of options whose --in is the file and whose --save is where its result
// goes, and gives its exit status. Each file's messages go to standard error in the order the
// files were given, after the run. Exit status: 2 when a file could not be read or written (or
// the files clash), else 3 when a file's result was refused (that file is left as it was), else 0.
int runBatch(const CliOptions &o, const CliStreams &io,
             const std::function<int(const CliOptions &one, const CliStreams &fileIo)> &runOne);

} // namespace vorlane
