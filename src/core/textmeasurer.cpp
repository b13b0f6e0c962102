/*
 * Default prefix measurement: each prefix is measured on its own, and the loop stops at the
 * shorter of run and out.
 */
#include "textmeasurer.h"

namespace vorlane {

void TextMeasurer::prefixWidths(QStringView run, std::span<int> out) const
{
    const qsizetype n = std::min(run.size(), qsizetype(out.size()));
    for (qsizetype i = 0; i < n; ++i)
        out[size_t(i)] = width(run.first(i + 1));
}

} // namespace vorlane
