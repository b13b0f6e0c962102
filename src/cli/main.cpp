// vorlane-cli: runs commands of the notepad on a note without a window.
#include "clirunner.h"

#include <QCoreApplication>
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
#endif
    QCoreApplication app(argc, argv);
    return vorlane::runHeadless(app.arguments().mid(1), vorlane::standardStreams());
}
