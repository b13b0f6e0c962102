/*
 * Runs every basic-plane unit through an ICU converter in one call. It then groups the written
 * bytes by the source offset that ICU reports for each byte, so each converted unit reaches the
 * visitor with exactly its own bytes.
 */
#include "unitcodes.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <memory>
#include <vector>

namespace vorlane {

void forEachUnitCode(const char *name, const std::function<void(char16_t, QByteArrayView)> &visit)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open(name, &status), &ucnv_close);
    if (U_FAILURE(status))
        return;
    // With the skip callback, a unit that cannot be mapped writes no bytes, so it never reaches
    // visit.
    ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr,
                          &status);
    std::vector<UChar> units;
    units.reserve(0x10000);
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u < 0xD800 || u > 0xDFFF)
            units.push_back(UChar(u));
    }
    // One pass over all of them; the offsets say which unit each byte came from.
    const int32_t room = int32_t(units.size()) * ucnv_getMaxCharSize(conv.get());
    // There is room for the converter's maximum bytes per unit for every unit, plus slack. If the
    // buffer overflows, the call fails and nothing is visited.
    std::vector<char> bytes(size_t(room) + 16);
    std::vector<int32_t> offsets(bytes.size());
    char *target = bytes.data();
    const UChar *source = units.data();
    int32_t *offset = offsets.data();
    ucnv_fromUnicode(conv.get(), &target, bytes.data() + bytes.size(), &source,
                     units.data() + units.size(), offset, true, &status);
    if (U_FAILURE(status))
        return;
    const qsizetype n = target - bytes.data();
    for (qsizetype i = 0; i < n;) {
        qsizetype end = i + 1;
        // Bytes that share an offset came from one unit: offsets 65, 65 give a single visit with
        // two bytes.
        while (end < n && offsets[end] == offsets[i])
            ++end;
        visit(char16_t(units[size_t(offsets[i])]), QByteArrayView(bytes.data() + i, end - i));
        i = end;
    }
}

} // namespace vorlane
