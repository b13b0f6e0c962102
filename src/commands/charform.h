#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

class CommandHandlers;

// The first letter of every run of ASCII letters becomes upper case; other letters stay.
QString capitalizeAsciiWords(QStringView text);
// An underscore goes between an ASCII lower-case letter and a directly following upper-case one.
QString underscoreCamelCase(QStringView text);

// Width, case, word capitals and camel-case underscores (the width and case rules themselves live
// in core/widthmap.h and core/casemap.h, which other tools share).
void registerCharFormCommands(CommandHandlers &handlers);

} // namespace vorlane
