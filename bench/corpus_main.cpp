// Writes the standard workload as UTF-8 to standard output (or N units with an argument).
#include "corpus.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const int units = argc > 1 ? std::atoi(argv[1]) : 0xFFFFF;
    const QByteArray bytes = vorlane::makeCorpus(units).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
