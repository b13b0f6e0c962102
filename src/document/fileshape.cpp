/*
 * Helpers that describe and restore a file's text layout: whether its lines broke with lone LF,
 * whether it began with a byte-order mark, and the line ends for new files. Saving narrows CR LF
 * after encoding.
 */
#include "fileshape.h"

namespace vorlane {

bool breaksWithLoneLineFeeds(QStringView decoded)
{
    // Any CR at all, or no LF (an empty text included), gives false.
    return !decoded.contains(u'\r') && decoded.contains(u'\n');
}

bool holdsLineBreak(QStringView text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

bool newFileLfBreaks(const SettingsStore &store)
{
    return store.readInt(kOptions, QStringLiteral("newFileCrLf"), 0) == 0;
}

bool startsWithMark(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return bytes.startsWith("\xEF\xBB\xBF");
    case TextEncoding::Utf16Le:
        return bytes.startsWith("\xFF\xFE");
    case TextEncoding::Utf16Be:
        return bytes.startsWith("\xFE\xFF");
    case TextEncoding::ShiftJis:
    case TextEncoding::EucJp:
    case TextEncoding::Iso2022Jp:
        break;
    }
    return false;
}

QByteArray narrowLineBreaks(QByteArray encoded)
{
    return encoded.replace("\r\n", "\n");
}

} // namespace vorlane
