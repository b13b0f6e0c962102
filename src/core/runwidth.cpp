/*
 * Tells whether a sequence draws as one glyph by measuring the whole, its first unit and the rest.
 */
#include "runwidth.h"

namespace vorlane {

bool drawsAsOneGlyph(QStringView seq, const RunWidth &width)
{
    const int whole = width(seq);
    const int first = width(seq.left(1));
    const int rest = width(seq.mid(1));
    return !(whole >= first + rest && rest != 0);
}

} // namespace vorlane
