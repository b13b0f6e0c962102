// vorlane-cli: runs commands of the notepad on a note without a window.
#include "clirunner.h"
#include "platform/hugeheap.h"

#include <QStringList>
#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    // One run handles a few buffers of up to some megabytes: keep them on a heap of large pages,
    // so that freed ones are reused and new ones are not faulted in 4 KiB at a time.
    vorlane::reserveHugePageHeap(32 << 20);
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("vorlane-cli " VORLANE_VERSION "\n", stdout);
            if (std::fflush(stdout) != 0) {
                std::fputs("vorlane-cli: cannot write the result to standard output\n", stderr);
                return vorlane::kCliUsage;
            }
            return 0;
        }
    }
    // No application object: making one costs start-up time on every run, and only a command
    // that starts another program wants one (the runner makes it then). The locale comes from the
    // environment as the application object would take it, and so do the arguments. File names
    // also keep their own bytes, which need not be text in the locale's encoding.
    std::setlocale(LC_ALL, "");
    QStringList args;
    QList<QByteArray> native;
    args.reserve(argc);
    native.reserve(argc);
    for (int i = 1; i < argc; ++i) {
        native.append(QByteArray(argv[i]));
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    return vorlane::runHeadless(args, vorlane::standardStreams(), &native);
}
