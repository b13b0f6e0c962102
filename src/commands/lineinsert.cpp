/*
 * Line-wise insertion transforms over CR LF text: quoting, prefixes and suffixes, numbering,
 * duplication, and breaking or padding at a display column. Per-line transforms run through
 * walkLines, which stops once the output passes capacity. Column widths come from ColumnMeasure in
 * units of its reference width. The start-number reader serves both numbering and its dialog's
 * check.
 */
#include "lineinsert.h"

#include "core/capacity.h"
#include "core/charclass.h"
#include "core/columnclusters.h"
#include "core/columns.h"
#include "core/editsurface.h"

#include <limits>

namespace vorlane {

namespace {

constexpr QLatin1String kCrLf("\r\n");

// Calls `perLine(line, out)` for every CR LF line of `text` (the line without its break) and
// writes CR LF after each. A last line without a break is given one for the walk only.
template <class PerLine>
QString walkLines(QStringView text, qsizetype reserve, PerLine perLine)
{
    QString padded;
    // Empty text also gets a break, so it is walked as one empty line. Example: duplicateLines("")
    // gives "\r\n".
    const bool appended = !text.endsWith(kCrLf);
    if (appended) {
        padded.reserve(text.size() + 2);
        padded += text;
        padded += kCrLf;
        text = padded;
    }
    QString out;
    out.reserve(cappedReserve(reserve));
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype br = text.indexOf(kCrLf, pos);
        perLine(text.sliced(pos, br - pos), out);
        out += kCrLf;
        // Past capacity, the partial output is returned as it stands, with no chop.
        if (pastCapacity(out))
            return out;
        pos = br + 2;
    }
    if (appended)
        out.chop(2);
    return out;
}

void appendBlanks(QString &out, qint64 count)
{
    appendCapped(out, count, u' ');
}

} // namespace

QString quoteLines(QStringView text)
{
    if (text.isEmpty())
        return {};
    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    // "> " goes before the first line and after every CR LF. If the text ends in CR LF, the
    // trailing "> " is chopped, so "a\r\n" gives "> a\r\n".
    out += u"> ";
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (qsizetype br; (br = text.indexOf(kCrLf, pos)) >= 0; pos = br + 2) {
        out += text.sliced(pos, br - pos);
        out += u"\r\n> ";
    }
    out += text.sliced(pos);
    if (n >= 2 && text.endsWith(kCrLf))
        out.chop(2);
    return out;
}

QString addToLines(QStringView text, QStringView s, bool atEnd)
{
    if (text.isEmpty())
        return {};
    QString out;
    out.reserve(cappedReserve(text.size() + (text.size() / 8 + 1) * qint64(s.size())));
    // A prefix is written before the first line and after each break, and the one after a final
    // break is chopped again. A suffix goes before each break, and a last line without a break
    // gets it at the end. Example: "a\r\nb" with suffix "x" gives "ax\r\nbx".
    if (!atEnd)
        out += s;
    qsizetype pos = 0;
    // Past capacity the loop stops, and the remaining text is appended unchanged below.
    for (qsizetype br; (br = text.indexOf(kCrLf, pos)) >= 0 && !pastCapacity(out); pos = br + 2) {
        out += text.sliced(pos, br - pos);
        if (atEnd)
            out += s;
        out += kCrLf;
        if (!atEnd)
            out += s;
    }
    out += text.sliced(pos);
    const bool endsWithBreak = text.size() >= 2 && text.endsWith(kCrLf);
    if (!atEnd && endsWithBreak)
        out.chop(s.size());
    if (atEnd && !endsWithBreak)
        out += s;
    return out;
}

namespace {

struct StartNumber
{
    qint64 value = 0;
    bool digits = false;  // at least one digit was read
    bool clamped = false; // the digits went past the 32-bit limits
};

StartNumber readStartNumber(QStringView text, bool hex)
{
    StartNumber r;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Leading whitespace is skipped, and reading stops at the first non-digit, so trailing text is
    // ignored.
    while (i < n && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const int base = hex ? 16 : 10;
    if (hex && i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        i += 2;
    // The limit is one past the largest 32-bit value, so a negative number may reach the 32-bit
    // minimum. Example: "-80000000" in hex is accepted, while "80000000" is clamped to the
    // maximum.
    constexpr qint64 kLimit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        int d;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (hex && u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (hex && u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        else
            break;
        r.digits = true;
        if (value * base + d > kLimit)
            r.clamped = true;
        value = std::min(value * base + d, kLimit);
    }
    r.clamped = r.clamped || (value == kLimit && !negative);
    r.value = negative ? -value : std::min(value, kLimit - 1);
    return r;
}

} // namespace

qint64 parseStartNumber(QStringView text, bool hex)
{
    return readStartNumber(text, hex).value;
}

QString startNumberRefusal(QStringView text, bool hex)
{
    const StartNumber r = readStartNumber(text, hex);
    // A refusal is given when no digit was read or when the value went out of range.
    if (r.digits && !r.clamped)
        return {};
    return QStringLiteral("%1 から %2 までの整数を入力してください。")
        .arg(std::numeric_limits<qint32>::min())
        .arg(std::numeric_limits<qint32>::max());
}

QString formatNumber(qint64 n, const NumberFormat &format)
{
    QString body;
    bool negative = false;
    if (format.hex) {
        // The 32-bit cast shows negatives in two's complement, so -1 becomes "ffffffff".
        body = QString::number(quint32(n), 16);
        if (!format.lower)
            body = body.toUpper();
    } else {
        negative = n < 0;
        body = QString::number(negative ? -n : n);
    }
    const qsizetype width = body.size() + (negative ? 1 : 0);
    // The padding width counts the sign. Example: -5 with 4 digits gives "-005" with zeros and "
    // -5" with spaces.
    const int pad = int(std::max<qsizetype>(0, format.digits - width));
    QString out;
    out.reserve(width + pad);
    if (format.zeros) {
        if (negative)
            out += u'-';
        out += QString(pad, u'0');
    } else {
        out += QString(pad, u' ');
        if (negative)
            out += u'-';
    }
    out += body;
    return out;
}

QString numberLines(QStringView text, const NumberFormat &format)
{
    if (text.isEmpty())
        return {};
    // A trailing break is set aside, so no number follows it, and it is added back at the end.
    const bool endsWithBreak = text.size() >= 2 && text.endsWith(kCrLf);
    const QStringView body = endsWithBreak ? text.chopped(2) : text;
    QString out;
    out.reserve(text.size() + text.size() / 4 + 16);
    qint64 number = format.start;
    qsizetype pos = 0;
    for (;;) {
        out += formatNumber(number++, format);
        // The space after the number is left out for an empty line. Example: "a\r\n\r\nb" from 1
        // gives "1 a\r\n2\r\n3 b".
        if (pos < body.size() && body[pos] != u'\r')
            out += u' ';
        const qsizetype br = body.indexOf(kCrLf, pos);
        if (br < 0)
            break;
        out += body.sliced(pos, br + 2 - pos);
        pos = br + 2;
    }
    out += body.sliced(pos);
    if (endsWithBreak)
        out += kCrLf;
    return out;
}

QString duplicateLines(QStringView text)
{
    return walkLines(text, 2 * text.size() + 2, [](QStringView line, QString &out) {
        out += line;
        out += kCrLf;
        out += line;
    });
}

QString breakAtColumn(QStringView text, const ColumnMeasure &columns, int column)
{
    return walkLines(text, text.size() + text.size() / 8, [&](QStringView line, QString &out) {
        // The cut is searched again on the rest of the line. A cut of 0, where the first character
        // is wider than the column, takes one character cluster so the loop still advances. A cut
        // reaching the line's end stops it.
        for (qsizetype cut; (cut = columns.FindColumnCut(line, column)) >= 0;) {
            if (cut == 0)
                cut = ColumnClusters::firstCharacterLength(line);
            if (cut >= line.size())
                break;
            out += line.first(cut);
            out += kCrLf;
            line = line.sliced(cut);
        }
        out += line;
    });
}

QString padToColumn(QStringView text, const ColumnMeasure &columns, int column)
{
    const int ref = columns.referenceWidth();
    const qint64 target = qint64(column) * ref;
    return walkLines(text, text.size() + text.size() / 2, [&](QStringView line, QString &out) {
        out += line;
        const int w = columns.MeasureTextWidth(line);
        // Blanks are counted in whole reference widths, rounded down. Example: with reference 8
        // and column 10, the target is 80, and a 60-wide line gets 2 blanks.
        if (w < target)
            appendBlanks(out, (target - w) / ref);
    });
}

QString padMatchingLines(QStringView text, const ColumnMeasure &columns, int column, QStringView s)
{
    const int ref = columns.referenceWidth();
    // The budget leaves room for s so that s ends at the column. Lines whose head is already too
    // wide, or that do not end with s, are copied unchanged.
    const qint64 budget = qint64(column) * ref - columns.MeasureTextWidth(s);
    return walkLines(text, text.size() + text.size() / 2, [&](QStringView line, QString &out) {
        if (!s.isEmpty() && line.endsWith(s)) {
            const QStringView head = line.chopped(s.size());
            const int w = columns.MeasureTextWidth(head);
            if (w < budget) {
                out += head;
                appendBlanks(out, (budget - w) / ref);
                out += s;
                return;
            }
        }
        out += line;
    });
}

int emptyLinesInsertPoint(QStringView text, const Selection &selection)
{
    // An empty selection at or past the end of the text inserts at the end. Otherwise the point
    // moves back to the start of the caret's line.
    const int caret = selection.isEmpty() ? selection.start : selection.caret();
    if (selection.isEmpty() && caret >= text.size())
        return int(text.size());
    int p = std::clamp(caret, 0, int(text.size()));
    while (p > 0 && !isLineBreakUnit(text[p - 1]))
        --p;
    return p;
}

} // namespace vorlane
