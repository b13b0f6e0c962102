// libFuzzer target: the encoding detector, the readers (the three of a load and the named ones of
// a re-read), the writers and the range parsers of the folder listing must take any bytes without
// crashing, and what the UTF-8 reader gives back
// must survive a save and a load unchanged.
#include "document/encodingdetect.h"
#include "document/foldershowvalues.h"
#include "document/namedencodings.h"
#include "document/rereadhint.h"
#include "document/textcodec.h"
#include "document/textfile.h"

#include <cstdlib>

using namespace vorlane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const DetectedEncoding detected = DetectEncoding(bytes);
    if (int(detected) < 0 || int(detected) > 3)
        std::abort();
    const LoadMethod method = chooseLoadMethod(bytes);
    const LoadResult chosen = decodeTextFile(bytes, method);
    if (chosen.ok() && chosen.text.size() > 0xFFFFF)
        std::abort();

    for (LoadMethod m : {LoadMethod::Utf8, LoadMethod::Ansi, LoadMethod::RawUtf16}) {
        const LoadResult r = decodeTextFile(bytes, m);
        if (r.invalidBytes > bytes.size())
            std::abort();
    }

    const DecodedText utf8 = decodeUtf8(bytes);
    if (utf8.text.size() > bytes.size())
        std::abort();
    // Saved with a byte-order mark, the decoded text reads back unchanged (a leading U+FEFF of
    // the text stays because the mark before it is the one that is skipped).
    if (decodeUtf8(encodeUtf8Units(utf8.text, true)).text != utf8.text)
        std::abort();
    // Any UTF-16, lone surrogates included, goes through the writer.
    const QString units = decodeRawUtf16(bytes).text;
    const QByteArray written = encodeUtf8Units(units, false);
    if (written.size() > units.size() * 3)
        std::abort();
    widenLineFeeds(decodeCp932(bytes).text);

    // The named encodings: any bytes decode; what Shift_JIS or EUC-JP decode to (U+FFFD and all)
    // encodes again without loss or lists what it cannot hold, never more than it was given.
    for (const TextEncoding e : rereadEncodings()) {
        const DecodedText d = decodeAs(bytes, e);
        if (d.invalidBytes > bytes.size())
            std::abort();
        if (e == TextEncoding::ShiftJis || e == TextEncoding::EucJp) {
            const EncodedText back = encodeAs(d.text, e);
            if (back.unrepresentable > d.text.size() || back.firstMissing.size() > kListedMissing)
                std::abort();
        }
    }
    for (LoadMethod m : {LoadMethod::Utf8, LoadMethod::Ansi, LoadMethod::RawUtf16})
        rereadSuggestion(bytes, m, true);

    const QString typed = QString::fromUtf8(bytes);
    parseRangeTime(typed, false);
    parseRangeTime(typed, true);
    parseRangeSize(typed);
    subfolderPatternFrom(typed, QStringLiteral("root"));
    return 0;
}
