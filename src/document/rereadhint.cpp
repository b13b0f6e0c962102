#include "rereadhint.h"

#include "document/textcodec.h"

#include <QStringView>
#include <algorithm>

namespace vorlane {

namespace {

constexpr qsizetype kLookedAt = 64 * 1024;

// Japanese text is mostly kana, kanji, their punctuation and full-width forms.
bool isLikelyJapanese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)
           || (c >= 0xFF01 && c <= 0xFF5E);
}

struct Profile
{
    qsizetype nonAscii = 0;
    qsizetype likely = 0;
    qsizetype unlikely() const { return nonAscii - likely; } // U+FFFD, half-width kana, ...
};

Profile profile(QStringView text)
{
    Profile p;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80)
            continue;
        ++p.nonAscii;
        if (isLikelyJapanese(c))
            ++p.likely;
    }
    return p;
}

// The look at a long file stops at a line end, so that no character is cut in two.
QByteArrayView sampleOf(QByteArrayView bytes)
{
    if (bytes.size() <= kLookedAt)
        return bytes;
    QByteArrayView s = bytes.first(kLookedAt);
    const qsizetype lf = s.lastIndexOf('\n');
    return lf > 0 ? s.first(lf + 1) : s;
}

bool hasIso2022Escapes(QByteArrayView s)
{
    return s.contains("\x1B$B") || s.contains("\x1B$@");
}

} // namespace

std::optional<TextEncoding> rereadSuggestion(QByteArrayView bytes, LoadMethod method,
                                             bool guessedUtf16)
{
    const QByteArrayView s = sampleOf(bytes);
    const bool sevenBit = std::all_of(s.begin(), s.end(), [](char b) { return uchar(b) < 0x80; });
    if (sevenBit && hasIso2022Escapes(s) && method != LoadMethod::RawUtf16) {
        const DecodedText jis = decodeAs(s, TextEncoding::Iso2022Jp);
        if (jis.invalidBytes == 0 && profile(jis.text).likely > 0)
            return TextEncoding::Iso2022Jp;
        return std::nullopt;
    }
    if (sevenBit
        || !(method == LoadMethod::Ansi || (method == LoadMethod::RawUtf16 && guessedUtf16)))
        return std::nullopt;
    const DecodedText euc = decodeAs(s, TextEncoding::EucJp);
    if (euc.invalidBytes != 0)
        return std::nullopt;
    const Profile candidate = profile(euc.text);
    const Profile loaded =
        profile(method == LoadMethod::Ansi ? decodeCp932(s).text : decodeRawUtf16(s).text);
    // Most of what the reader made is unlikely, and most of what EUC-JP makes is likely.
    if (loaded.unlikely() * 2 > loaded.nonAscii && candidate.likely * 2 > candidate.nonAscii
        && candidate.likely >= 2)
        return TextEncoding::EucJp;
    return std::nullopt;
}

} // namespace vorlane
