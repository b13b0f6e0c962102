/*
 * Defines two ASCII-only rewrites, word capitals and camel-case underscores, and registers them
 * with the width and case rewrites as rows of a table that registerRewrites binds to command ids.
 */
#include "charform.h"

#include "core/casemap.h"
#include "core/commandids.h"
#include "core/widthmap.h"
#include "rewrite.h"

namespace vorlane {

namespace {

constexpr bool isAsciiUpper(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

constexpr bool isAsciiLower(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

} // namespace

QString capitalizeAsciiWords(QStringView text)
{
    QString out = text.toString();
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    bool atWordStart = true;
    for (qsizetype i = 0, n = out.size(); i < n; ++i) {
        const char16_t c = d[i];
        if (isAsciiLower(c) || isAsciiUpper(c)) {
            if (atWordStart && isAsciiLower(c))
                d[i] = char16_t(c - 32);
            atWordStart = false;
        } else {
            // Anything but an ASCII letter, digits and non-ASCII letters included, starts a new
            // word: "abc1def" becomes "Abc1Def".
            atWordStart = true;
        }
    }
    return out;
}

QString underscoreCamelCase(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 2 + 1);
    char16_t previous = 0; // nothing before the first unit counts
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // "fooBar" becomes "foo_Bar", while "ABC" and a leading capital get none, since the unit
        // before must be lower case.
        if (isAsciiUpper(c) && isAsciiLower(previous))
            out += u'_';
        out += qc;
        previous = c;
    }
    return out;
}

namespace {

constexpr RewriteRow kCommands[] = {
    // Minimum 2: a one-character note is left as it is, even selected (as it always was).
    {.id = ID_TO_HALF_WIDTH, .minLength = 2, .rule = pureRule<toHalfWidth>},
    {.id = ID_TO_FULL_WIDTH, .rule = pureRule<toFullWidth>},
    {.id = ID_TO_LOWER, .rule = pureRule<toLowerSimple>},
    {.id = ID_TO_UPPER, .rule = pureRule<toUpperSimple>},
    {.id = ID_CAPITALIZE_WORDS, .rule = pureRule<capitalizeAsciiWords>},
    {.id = ID_UNDERSCORE_CAMEL, .rule = pureRule<underscoreCamelCase>},
};

} // namespace

void registerCharFormCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
}

} // namespace vorlane
