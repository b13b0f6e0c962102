/*
 * Converts between bytes and UTF-16 for loading and saving. It has a UTF-8 decoder with ASCII fast
 * paths, an ICU-based decoder for code page 932 and other converters, a raw UTF-16LE reader,
 * line-feed widening and a UTF-8 encoder. Each decoder reports bad input as U+FFFD in the text and
 * a count in invalidBytes instead of failing. The UTF-8 encoder and decoder agree on lone low
 * surrogates, so one written by the encoder is read back by the decoder.
 */
#include "textcodec.h"

#include "core/cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>
#include <memory>

namespace vorlane {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

} // namespace

DecodedText decodeUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    DecodedText out;
    // Each branch below writes no more units than the bytes it consumes (a four-byte sequence
    // gives two units), which keeps every raw write in bounds until the final truncate.
    out.text.resize(bytes.size()); // never more units than bytes
    char16_t *dst = reinterpret_cast<char16_t *>(out.text.data());
    qsizetype o = 0;
    const auto *b = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar c = b[i];
        if (c < 0x80) {
#ifdef __SSE2__
            // A run of ASCII sixteen bytes at a time: each block is widened and stored whole and
            // kept as far as it is ASCII. Units never run ahead of bytes, so the store stays
            // inside the text.
            while (i + 16 <= n) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + o), _mm_unpacklo_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + o + 8),
                                 _mm_unpackhi_epi8(v, zero));
                // movemask sets one bit per byte with its high bit set, so countr_zero counts the
                // leading ASCII bytes; their units are already stored, and the units stored past
                // them are overwritten later.
                const unsigned high = unsigned(_mm_movemask_epi8(v));
                if (high == 0) {
                    i += 16;
                    o += 16;
                    continue;
                }
                const int ascii = std::countr_zero(high);
                i += ascii;
                o += ascii;
                break;
            }
#endif
            // A run of ASCII eight bytes at a time.
            while (i + 8 <= n) {
                quint64 word;
                std::memcpy(&word, b + i, 8);
                if (word & 0x8080808080808080ull)
                    break;
                for (int k = 0; k < 8; ++k)
                    dst[o + k] = b[i + k];
                i += 8;
                o += 8;
            }
            // One ASCII byte is copied per pass, so a tail shorter than eight bytes still makes
            // progress; the outer loop comes back here for the next one.
            if (i < n && b[i] < 0x80) {
                dst[o++] = b[i];
                ++i;
            }
            continue;
        }
        // The common three-byte form (most of Japanese text): a lead byte without limits of its
        // own on the next byte, and two continuation bytes.
        if (c >= 0xE1 && c <= 0xEF && c != 0xED && i + 2 < n && (b[i + 1] & 0xC0) == 0x80
            && (b[i + 2] & 0xC0) == 0x80) {
            // Example: E3 81 82 gives (3 << 12) | (1 << 6) | 2 = U+3042.
            dst[o++] = char16_t(((c & 0x0F) << 12) | ((b[i + 1] & 0x3F) << 6) | (b[i + 2] & 0x3F));
            i += 3;
            continue;
        }
        int trail = 0;
        char32_t cp = 0;
        // E0, F0 and F4 narrow this range to refuse overlong forms and values past U+10FFFF; C0,
        // C1 and F5 to FF fall to the else branch.
        uchar lo = 0x80, hi = 0xBF; // allowed range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF) {
            trail = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            trail = 2;
            cp = c & 0x0F;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0xBF; // low surrogates (B0..BF) are taken, high ones (A0..AF) refused below
        } else if (c >= 0xF0 && c <= 0xF4) {
            trail = 3;
            cp = c & 0x07;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            dst[o++] = kReplacement;
            ++out.invalidBytes;
            ++i;
            continue;
        }
        // Only the lead byte is consumed on failure, so each stray continuation byte after it
        // becomes its own U+FFFD: C3 28 gives U+FFFD, then '('.
        bool ok = i + trail < n;
        for (int t = 1; ok && t <= trail; ++t) {
            const uchar d = b[i + t];
            ok = t == 1 ? (d >= lo && d <= hi) : (d >= 0x80 && d <= 0xBF);
            cp = (cp << 6) | (d & 0x3F);
        }
        // ED A0..AF would make a high surrogate on its own and is refused; ED B0..BF is kept as a
        // lone low surrogate.
        if (ok && cp >= 0xD800 && cp <= 0xDBFF)
            ok = false;
        if (!ok) {
            dst[o++] = kReplacement;
            ++out.invalidBytes;
            ++i;
            continue;
        }
        // Example: F0 9F 98 80 is U+1F600; 0xF600 >> 10 = 0x3D and 0xF600 & 0x3FF = 0x200 give
        // D83D DE00.
        if (cp >= 0x10000) {
            dst[o++] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            dst[o++] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            dst[o++] = char16_t(cp);
        }
        i += trail + 1;
    }
    out.text.truncate(o);
    return out;
}

DecodedText decodeCp932(QByteArrayView bytes)
{
    DecodedText d = decodeWithConverter(bytes, "windows-31j");
    restoreCp932Controls(d.text);
    return d;
}

DecodedText decodeWithConverter(QByteArrayView bytes, const char *icuName,
                                std::vector<int32_t> *offsets)
{
    DecodedText out;
    if (offsets)
        offsets->clear();
    // Empty input returns before any converter is opened, so even an unknown name then counts no
    // invalid bytes.
    if (bytes.isEmpty())
        return out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open(icuName, &status),
                                                            &ucnv_close);
    if (U_FAILURE(status)) {
        out.invalidBytes = bytes.size();
        return out;
    }
    // Count the bytes ICU cannot map and put one U+FFFD for each sequence of them: the
    // converter's own substitute may be a control character (U+001A in the Japanese ones).
    struct Counter
    {
        qsizetype bytes = 0;
    } counter;
    auto callback = [](const void *context, UConverterToUnicodeArgs *args, const char *,
                       int32_t length, UConverterCallbackReason reason, UErrorCode *err) {
        // ICU also calls back for reset, close and clone, which carry no bytes to replace; only
        // unassigned, illegal and irregular input is counted.
        if (reason > UCNV_IRREGULAR)
            return;
        const_cast<Counter *>(static_cast<const Counter *>(context))->bytes += length;
        *err = U_ZERO_ERROR;
        const UChar replacement = kReplacement;
        ucnv_cbToUWriteUChars(args, &replacement, 1, 0, err);
    };
    ucnv_setToUCallBack(conv.get(), callback, &counter, nullptr, nullptr, &status);
    // The Japanese encodings yield at most one unit a byte; should one yield more, convert again
    // into more room.
    qsizetype room = bytes.size() + 1;
    for (;;) {
        out.text.resize(room);
        if (offsets)
            offsets->resize(size_t(room));
        // A retry starts over: the converter state and the count are reset, so no byte is counted
        // twice.
        counter.bytes = 0;
        ucnv_reset(conv.get());
        auto *target = reinterpret_cast<UChar *>(out.text.data());
        UChar *const begin = target;
        const char *source = bytes.data();
        ucnv_toUnicode(conv.get(), &target, begin + room, &source, bytes.data() + bytes.size(),
                       offsets ? offsets->data() : nullptr, true, &status);
        // At most one retry: should room 4n+16 overflow too, the failure branch below returns an
        // empty text.
        if (status == U_BUFFER_OVERFLOW_ERROR && room < 4 * bytes.size() + 16) {
            status = U_ZERO_ERROR;
            room = 4 * bytes.size() + 16;
            continue;
        }
        if (U_FAILURE(status)) {
            out.text.clear();
            if (offsets)
                offsets->clear();
            return out;
        }
        // target has moved past the last unit written, so target - begin is the unit count; the
        // offsets are cut to match, one byte index per unit.
        out.text.truncate(target - begin);
        if (offsets)
            offsets->resize(size_t(target - begin));
        break;
    }
    out.invalidBytes = counter.bytes;
    return out;
}

DecodedText decodeRawUtf16(QByteArrayView bytes)
{
    DecodedText out;
    const qsizetype units = bytes.size() / 2;
    out.text.resize(units);
    const auto *b = reinterpret_cast<const uchar *>(bytes.data());
    char16_t *dst = reinterpret_cast<char16_t *>(out.text.data());
    for (qsizetype i = 0; i < units; ++i)
        dst[i] = char16_t(b[2 * i] | (b[2 * i + 1] << 8));
    if (bytes.size() % 2) {
        out.text.append(QChar(kReplacement));
        out.invalidBytes = 1;
    }
    return out;
}

QString widenLineFeeds(const QString &text)
{
    qsizetype loneLf = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An LF at the very start or after any unit but CR counts as lone.
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            ++loneLf;
    }
    // With no lone LF the input is returned as it is, and no new string is built.
    if (loneLf == 0)
        return text;
    QString out;
    // The first pass sizes the result exactly, one extra CR per lone LF: "a\nb\r\nc" becomes
    // "a\r\nb\r\nc".
    out.reserve(text.size() + loneLf);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out.append(u'\r');
        out.append(text[i]);
    }
    return out;
}

QByteArray encodeUtf8Units(QStringView text, bool withBom)
{
    // Written through a pointer into room for the longest result: appending byte by byte cost
    // more than all the rest of a save.
    QByteArray out(text.size() * 3 + 3, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    const auto *begin = o;
    if (withBom) {
        *o++ = 0xEF;
        *o++ = 0xBB;
        *o++ = 0xBF;
    }
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = p[i];
        if (u < 0x80) {
            *o++ = uchar(u);
            continue;
        }
        if (u < 0x800) {
            *o++ = uchar(0xC0 | (u >> 6));
            *o++ = uchar(0x80 | (u & 0x3F));
            continue;
        }
        // A low surrogate on its own skips this block and takes the three-byte form below (ED B0
        // 80 to ED BF BF), which decodeUtf8 accepts back.
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                const char32_t cp = QChar::surrogateToUcs4(char16_t(u), p[i + 1]);
                ++i;
                *o++ = uchar(0xF0 | (cp >> 18));
                *o++ = uchar(0x80 | ((cp >> 12) & 0x3F));
                *o++ = uchar(0x80 | ((cp >> 6) & 0x3F));
                *o++ = uchar(0x80 | (cp & 0x3F));
                continue;
            }
            // A high surrogate with no low one after it is written as U+FFFD.
            u = kReplacement;
        }
        *o++ = uchar(0xE0 | (u >> 12));
        *o++ = uchar(0x80 | ((u >> 6) & 0x3F));
        *o++ = uchar(0x80 | (u & 0x3F));
    }
    out.truncate(o - begin);
    return out;
}

} // namespace vorlane
