#pragma once

#include <QByteArray>
#include <QStringList>

namespace vorlane {

// vorlane-cli run as a process on `input` (standard input). exitCode is -1 when it did not finish
// in time and -2 when it crashed.
struct CliRun
{
    int exitCode;
    QByteArray out;
    QByteArray err;
};
CliRun runCli(const QStringList &args, const QByteArray &input = {});

// A table of runner cases: the arguments, standard input (UTF-8), the exit status, and standard
// output, or a part of standard error when the status is not 0.
void addCliCaseColumns();
// Runs the current row of such a table and checks it.
void checkCliCase();

} // namespace vorlane
