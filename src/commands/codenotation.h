#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class CommandHandlers;

// Written character codes and the characters they stand for. Only convertible code points are
// ever produced: U+0021-007E, U+00A1-D7FF and U+E000-10FFFF (no controls, space, DEL, U+0080-00A0
// or surrogates).
constexpr bool isConvertibleCodePoint(char32_t c)
{
    return (c >= 0x21 && c <= 0x7E) || (c >= 0xA1 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0x10FFFF);
}

// "U+3042" and "u+3042" (any number of hexadecimal digits).
QString decodeUPlus(QStringView text);
// "&#12354;" and "&#x3042;".
QString decodeNcr(QStringView text);
// "%E3%81%82": well-formed UTF-8 only; other sequences stay as written.
QString decodePercentUtf8(QStringView text);
// "%A4%A2" (EUC-JP, through Shift JIS) and "%8E%B1" (half-width katakana).
QString decodePercentEuc(QStringView text);
// Every character above U+0020 as "&#x..;" of its code point; a lone surrogate as its own value.
QString encodeNcr(QStringView text);

void registerCodeNotationCommands(CommandHandlers &handlers);

} // namespace vorlane
