// Writes the standard workload as UTF-8 to standard output (or N units with an argument);
// with "--lines N", N short LF-terminated lines instead.
#include "corpus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    QByteArray bytes;
    if (argc > 2 && std::strcmp(argv[1], "--lines") == 0)
        bytes = vorlane::makeShortLines(std::atoi(argv[2])).toUtf8();
    else
        bytes = vorlane::makeCorpus(argc > 1 ? std::atoi(argv[1]) : 0xFFFFF).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
