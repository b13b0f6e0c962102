// vorlane-cli: runs commands of the notepad on a note without a window.
#include "clirunner.h"
#include "hugeheap.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // One run handles a few buffers of up to some megabytes: keep them on the heap so that freed
    // ones are reused instead of each new one being mapped and faulted in afresh.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    if (!std::getenv("VORLANE_NO_HUGE_PAGES"))
        vorlane::reserveHugePageHeap(32 << 20);
#endif
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("vorlane-cli " VORLANE_VERSION "\n", stdout);
            if (std::fflush(stdout) != 0) {
                std::fputs("vorlane-cli: cannot write the result to standard output\n", stderr);
                return vorlane::kCliUsage;
            }
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    return vorlane::runHeadless(app.arguments().mid(1), vorlane::standardStreams());
}
