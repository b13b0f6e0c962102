#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// The code displays written after "UTF8(…)" and "SURROGATE(…)" lines. `inner` is the
// upper-cased text after the opening bracket, up to the end of the line without trailing blanks;
// `upper` chooses the case of the hexadecimal digits. An empty result means there is nothing to
// write.

// "3042)" gives "=E3,81,82"; "E3,81,82)" gives "=U+3042".
QString utf8CodeDisplay(QStringView inner, bool upper);
// "1F600)" gives "=D83D,DE00"; "D83D,DE00)" gives "=1F600".
QString surrogateCodeDisplay(QStringView inner, bool upper);

} // namespace vorlane
