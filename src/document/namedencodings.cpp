#include "namedencodings.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace vorlane {

namespace {

const char *icuName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::ShiftJis:
        return "windows-31j";
    case TextEncoding::EucJp:
        return "EUC-JP";
    case TextEncoding::Iso2022Jp:
        return "ISO-2022-JP";
    case TextEncoding::Utf8:
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        break;
    }
    return nullptr;
}

DecodedText decodeUtf16Be(QByteArrayView bytes)
{
    QByteArray swapped(bytes.size() - bytes.size() % 2, Qt::Uninitialized);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        swapped[i] = bytes[i + 1];
        swapped[i + 1] = bytes[i];
    }
    DecodedText d = decodeRawUtf16(swapped);
    if (bytes.size() % 2) {
        d.text.append(QChar(0xFFFD));
        d.invalidBytes = 1;
    }
    return d;
}

// Records where the converter met a character it cannot write, and goes on without writing it.
struct MissingLog
{
    const UChar *base = nullptr;
    EncodedText *out = nullptr;
};

void logMissing(const void *context, UConverterFromUnicodeArgs *args, const UChar *, int32_t length,
                UChar32, UConverterCallbackReason reason, UErrorCode *err)
{
    if (reason > UCNV_IRREGULAR)
        return;
    const auto *log = static_cast<const MissingLog *>(context);
    // The source has already moved past the units that failed.
    const qsizetype at = qsizetype(args->source - log->base) - length;
    if (log->out->firstMissing.size() < kListedMissing)
        log->out->firstMissing.append(at);
    ++log->out->unrepresentable;
    *err = U_ZERO_ERROR;
}

} // namespace

QList<TextEncoding> rereadEncodings()
{
    return {TextEncoding::Utf8,      TextEncoding::ShiftJis, TextEncoding::EucJp,
            TextEncoding::Iso2022Jp, TextEncoding::Utf16Le,  TextEncoding::Utf16Be};
}

QString encodingLabel(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::ShiftJis:
        return QStringLiteral("Shift_JIS (CP932)");
    case TextEncoding::EucJp:
        return QStringLiteral("EUC-JP");
    case TextEncoding::Iso2022Jp:
        return QStringLiteral("ISO-2022-JP");
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16BE");
    }
    return {};
}

std::optional<TextEncoding> parseEncodingName(const QString &name)
{
    QString key = name.toLower();
    key.remove(u'-').remove(u'_').remove(u' ');
    if (key == u"utf8")
        return TextEncoding::Utf8;
    if (key == u"shiftjis" || key == u"sjis" || key == u"cp932" || key == u"windows31j")
        return TextEncoding::ShiftJis;
    if (key == u"eucjp")
        return TextEncoding::EucJp;
    if (key == u"iso2022jp" || key == u"jis")
        return TextEncoding::Iso2022Jp;
    if (key == u"utf16le" || key == u"utf16")
        return TextEncoding::Utf16Le;
    if (key == u"utf16be")
        return TextEncoding::Utf16Be;
    return std::nullopt;
}

DecodedText decodeAs(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return decodeUtf8(bytes);
    case TextEncoding::Utf16Le:
        return decodeRawUtf16(bytes.startsWith("\xFF\xFE") ? bytes.sliced(2) : bytes);
    case TextEncoding::Utf16Be:
        return decodeUtf16Be(bytes.startsWith("\xFE\xFF") ? bytes.sliced(2) : bytes);
    case TextEncoding::ShiftJis:
    case TextEncoding::EucJp:
    case TextEncoding::Iso2022Jp:
        break;
    }
    return decodeWithConverter(bytes, icuName(encoding));
}

EncodedText encodeAs(QStringView text, TextEncoding encoding, bool withBom)
{
    EncodedText out;
    const char *name = icuName(encoding);
    if (encoding == TextEncoding::Utf8 || !name) {
        out.bytes = encodeUtf8Units(text, withBom);
        return out;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open(name, &status), &ucnv_close);
    if (U_FAILURE(status)) {
        out.unrepresentable = text.size();
        return out;
    }
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    MissingLog log{source, &out};
    ucnv_setFromUCallBack(conv.get(), logMissing, &log, nullptr, nullptr, &status);
    out.bytes.resize(text.size() * ucnv_getMaxCharSize(conv.get()) + 16);
    const int32_t n = ucnv_fromUChars(conv.get(), out.bytes.data(), int32_t(out.bytes.size()),
                                      source, int32_t(text.size()), &status);
    if (U_FAILURE(status)) {
        out.bytes.clear();
        if (out.unrepresentable == 0)
            out.unrepresentable = 1;
        return out;
    }
    out.bytes.truncate(n);
    if (!out.ok())
        out.bytes.clear();
    return out;
}

} // namespace vorlane
