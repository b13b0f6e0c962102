#pragma once

#include <QString>

namespace vorlane {

struct CliStreams;

// vorlane-cli --find WORDS: the commands the window's tool search finds for WORDS, in its order,
// one a line: the identifier, the label and the keys, separated by tabs. Exit status 0 when
// something matched, 1 when nothing did (as grep), 2 when the output cannot be written.
int runFind(const QString &query, const CliStreams &io);

} // namespace vorlane
