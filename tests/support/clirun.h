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

} // namespace vorlane
