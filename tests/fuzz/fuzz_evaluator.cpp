// Arbitrary UTF-16 into the evaluator, the code displays and the table sums. The first byte
// chooses the switches; the rest is the text, two bytes per code unit.
#include "calc/codedisplay.h"
#include "calc/evaluator.h"
#include "calc/tablesums.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t flags = data[0];
    ++data;
    --size;
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);

    vorlane::EvaluatorSettings settings;
    settings.hex0x = flags & 1;
    settings.caretXor = flags & 2;
    settings.allHex = flags & 4;
    const QString result = vorlane::EvaluateExpression(text, flags & 8, flags & 16, settings);
    if (result.isEmpty())
        __builtin_trap(); // every evaluation gives a number or an error
    vorlane::utf8CodeDisplay(text, flags & 32);
    vorlane::surrogateCodeDisplay(text, flags & 32);
    if (flags & 64) {
        if (!vorlane::tableColumnSums(text, settings).endsWith(QLatin1String("\r\n")))
            __builtin_trap();
    }
    return 0;
}
