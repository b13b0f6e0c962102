#include "encodingdetect.h"

namespace vorlane {

namespace {

constexpr bool isControlStop(uchar b)
{
    return b <= 0x03;
}

// The UTF-8 score of the runs of bytes >= 0x80 (-1 when some run is not UTF-8), or nothing when
// a byte 0x00 to 0x03 or 0x7F makes the sample unrecognisable.
struct Utf8Score
{
    bool rejected = false; // the whole sample is unrecognisable
    bool valid = true;
    int score = 0;
};

Utf8Score scoreUtf8(const uchar *b, qsizetype n, qsizetype first)
{
    Utf8Score s;
    qsizetype i = first;
    while (i < n) {
        if (b[i] == 0x7F) {
            s.rejected = true;
            return s;
        }
        // A run of bytes >= 0x80 starts at i.
        qsizetype end = i;
        while (end < n && b[end] >= 0x80)
            ++end;
        bool afterLong = false;
        qsizetype k = i;
        while (s.valid && k < end) {
            const uchar lead = b[k];
            int trail = 0;
            if (lead < 0xC2) {
                s.valid = false;
                break;
            } else if (lead <= 0xDF) {
                trail = 1;
                s.score += afterLong ? 2 : 6;
                afterLong = false;
            } else if (lead <= 0xEF) {
                trail = 2;
                s.score += afterLong ? 8 : 4;
                afterLong = true;
            } else if (lead <= 0xF4) {
                trail = 3;
                s.score += afterLong ? 12 : 6;
                afterLong = true;
            } else {
                s.valid = false;
                break;
            }
            for (int t = 1; t <= trail; ++t) {
                if (k + t >= end || b[k + t] > 0xBF) {
                    s.valid = false;
                    break;
                }
            }
            k += trail + 1;
        }
        // The bytes below 0x7F up to the next run.
        i = end;
        while (i < n && b[i] < 0x7F) {
            if (isControlStop(b[i])) {
                s.rejected = true;
                return s;
            }
            ++i;
        }
    }
    return s;
}

constexpr bool isBadSjisLead(uchar b)
{
    return b == 0x80 || b == 0x85 || b == 0x86 || b == 0xA0 || b == 0xEB || b == 0xEC || b == 0xEF
           || b >= 0xFD;
}

// The Shift_JIS score of the bytes from `first`, or -1 when they are not Shift_JIS.
int scoreShiftJis(const uchar *b, qsizetype n, qsizetype first)
{
    enum Prev { None, HalfKana, TwoByte };
    int score = 0;
    Prev prev = None;
    qsizetype i = first;
    while (i < n) {
        const uchar c = b[i];
        if (c < 0x80) {
            prev = None;
            ++i;
            continue;
        }
        if (c >= 0xA1 && c <= 0xDF) {
            score += prev == HalfKana ? 3 : 1;
            prev = HalfKana;
            ++i;
            continue;
        }
        if (isBadSjisLead(c) || i + 1 >= n || b[i + 1] < 0x40 || b[i + 1] > 0xFC)
            return -1;
        score += prev == TwoByte ? 4 : (c <= 0x98 ? 2 : 0);
        prev = TwoByte;
        i += 2;
    }
    return score;
}

// The length of `b[0..n)` without a UTF-8 sequence that its end cuts short: a lead byte whose
// continuation bytes, as far as they go, are all there but fewer than it needs.
qsizetype withoutCutSequence(const uchar *b, qsizetype n)
{
    qsizetype lead = n;
    while (lead > 0 && n - lead < 3 && b[lead - 1] >= 0x80 && b[lead - 1] <= 0xBF)
        --lead;
    if (lead == 0)
        return n;
    const uchar c = b[lead - 1];
    const int need = c >= 0xC2 && c <= 0xDF   ? 1
                     : c >= 0xE0 && c <= 0xEF ? 2
                     : c >= 0xF0 && c <= 0xF4 ? 3
                                              : 0;
    return need > n - lead ? lead - 1 : n;
}

} // namespace

DetectedEncoding DetectEncoding(QByteArrayView sample, bool cutShort)
{
    const auto *b = reinterpret_cast<const uchar *>(sample.data());
    const qsizetype n = cutShort ? withoutCutSequence(b, sample.size()) : sample.size();
    if (n == 0)
        return DetectedEncoding::Unknown;
    qsizetype first = 0;
    for (; first < n && b[first] < 0x7F; ++first) {
        if (isControlStop(b[first]))
            return DetectedEncoding::Unknown;
    }
    if (first == n)
        return DetectedEncoding::Ascii;

    const Utf8Score u = scoreUtf8(b, n, first);
    if (u.rejected)
        return DetectedEncoding::Unknown;
    const int s = scoreShiftJis(b, n, first);
    if (u.valid && u.score > 0 && u.score >= s)
        return DetectedEncoding::Utf8;
    return s < 0 ? DetectedEncoding::Unknown : DetectedEncoding::ShiftJis;
}

LoadMethod chooseLoadMethod(QByteArrayView bytes)
{
    const QByteArrayView sample = bytes.first(qMin(bytes.size(), kSampleSize));
    const qsizetype n = sample.size();
    if (n >= 3 && sample.startsWith("\xEF\xBB\xBF"))
        return LoadMethod::Utf8;
    if ((n >= 2 && sample.startsWith("\xFF\xFE")) || sample.contains('\0'))
        return LoadMethod::RawUtf16;
    qsizetype used = n;
    if (n == kSampleSize) {
        for (qsizetype i = kSampleSize - 1; i >= 500; --i) {
            if (sample[i] == '\r' || sample[i] == '\n') {
                used = i + 1;
                break;
            }
        }
    }
    // The end of a sample that stops inside the file may split a character.
    const bool cutShort = used == kSampleSize && bytes.size() > kSampleSize;
    switch (DetectEncoding(sample.first(used), cutShort)) {
    case DetectedEncoding::Ascii:
    case DetectedEncoding::Utf8:
        return LoadMethod::Utf8;
    case DetectedEncoding::ShiftJis:
        return LoadMethod::Ansi;
    case DetectedEncoding::Unknown:
        break;
    }
    return LoadMethod::RawUtf16;
}

bool rawWithoutEvidence(QByteArrayView bytes)
{
    const QByteArrayView sample = bytes.first(qMin(bytes.size(), kSampleSize));
    return !sample.startsWith("\xFF\xFE") && !sample.contains('\0')
           && chooseLoadMethod(bytes) == LoadMethod::RawUtf16;
}

} // namespace vorlane
