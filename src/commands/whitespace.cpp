/*
 * Deletes line breaks, empty lines and blanks, and binds each rule to a view command through
 * registerRewrites. Each rule is one pass that copies the units it keeps into an output reserved
 * at the input's size. The empty-line rules cap runs of CR LF pairs with limitCrLfRuns, then trim
 * the text's start. The blank rules decide what counts as blank with isBlank.
 */
#include "whitespace.h"

#include "core/charclass.h"
#include "core/commandids.h"
#include "rewrite.h"

namespace vorlane {

QString deleteLineBreaks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Lone CRs and LFs go as well as pairs.
        if (c != u'\r' && c != u'\n')
            out += c;
    }
    return out;
}

namespace {

// Keeps at most `keep` CR LF pairs of every run of consecutive pairs.
QString limitCrLfRuns(QStringView text, int keep)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    int run = 0; // pairs seen so far in the current run
    for (qsizetype i = 0; i < n; ++i) {
        // Only a CR directly followed by LF counts as a pair. Example with keep 1:
        // "a\r\n\r\n\r\nb" becomes "a\r\nb".
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            if (++run <= keep)
                out += QLatin1String("\r\n");
            ++i;
            continue;
        }
        // Any other unit, a lone CR or LF included, ends the run.
        run = 0;
        out += text[i];
    }
    return out;
}

} // namespace

QString deleteEmptyLines(QStringView text)
{
    QString out = limitCrLfRuns(text, 1);
    // A leading CR LF is an empty first line: "\r\nx" becomes "x".
    if (out.startsWith(QLatin1String("\r\n")))
        out.remove(0, 2);
    return out;
}

QString squeezeEmptyLines(QStringView text)
{
    QString out = limitCrLfRuns(text, 2);
    // Two CR LF at the start are two empty lines, cut to one: "\r\n\r\n\r\nx" is limited to
    // "\r\n\r\nx", then becomes "\r\nx".
    if (out.startsWith(QLatin1String("\r\n\r\n")))
        out.remove(0, 2);
    return out;
}

QString deleteSpacesTabs(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!isBlank(c))
            out += c;
    }
    return out;
}

QString deleteLeadingBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool atLineStart = true;
    for (QChar c : text) {
        if (atLineStart && isBlank(c))
            continue;
        out += c;
        // A lone CR or LF also counts as a line start here.
        atLineStart = c == u'\r' || c == u'\n';
    }
    return out;
}

QString deleteTrailingBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype pendingFrom = -1; // start of the blanks held back, -1 when none
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Blanks are held back and written only when a unit other than CR or LF follows. So "a
        // \r\n" becomes "a\r\n", "a b" is kept, and blanks at the text's end are never written.
        if (isBlank(c)) {
            if (pendingFrom < 0)
                pendingFrom = i;
            continue;
        }
        if (c != u'\r' && c != u'\n' && pendingFrom >= 0)
            out += text.mid(pendingFrom, i - pendingFrom);
        pendingFrom = -1;
        out += c;
    }
    return out;
}

namespace {

constexpr RewriteRow kCommands[] = {
    {.id = ID_DELETE_LINE_BREAKS, .rule = pureRule<deleteLineBreaks>},
    // Minimum 4: "\r\n\r\n", the shortest text with an empty line.
    {.id = ID_DELETE_EMPTY_LINES, .minLength = 4, .rule = pureRule<deleteEmptyLines>},
    // Minimum 6: three CR LF, the shortest run of empty lines there is to squeeze.
    {.id = ID_SQUEEZE_EMPTY_LINES, .minLength = 6, .rule = pureRule<squeezeEmptyLines>},
    {.id = ID_DELETE_SPACES_TABS, .rule = pureRule<deleteSpacesTabs>},
    {.id = ID_DELETE_LEADING_SPACES,
     .target = Target::Lines,
     .rule = pureRule<deleteLeadingBlanks>},
    {.id = ID_DELETE_TRAILING_SPACES,
     .target = Target::Lines,
     .rule = pureRule<deleteTrailingBlanks>},
};

} // namespace

void registerWhitespaceCommands(CommandHandlers &handlers)
{
    registerRewrites(handlers, kCommands);
}

} // namespace vorlane
