#pragma once

#include <QChar>

namespace vorlane {

// Half-width blank: space or tab.
constexpr bool isHalfBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Blank: a half-width blank or the full-width space U+3000.
constexpr bool isBlank(QChar c)
{
    return isHalfBlank(c) || c == QChar(0x3000);
}

} // namespace vorlane
