#include "batchreplace.h"

#include "core/capacity.h"
#include "core/charclass.h"
#include "core/matcher.h"

namespace vorlane {

namespace {

int replacePlain(QString &text, QStringView oldString, QStringView newString)
{
    const QStringView in(text);
    qsizetype at = in.indexOf(oldString);
    if (at < 0)
        return 0;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    int count = 0;
    while (at >= 0 && !pastCapacity(out)) {
        out += in.sliced(from, at - from);
        out += newString;
        ++count;
        from = at + oldString.size();
        at = in.indexOf(oldString, from);
    }
    if (at < 0)
        out += in.sliced(from);
    text = std::move(out);
    return count;
}

int replaceScanning(bool separatedOnly, QString &text, QStringView upper, QStringView lower,
                    QStringView newString)
{
    const QStringView in(text);
    const qsizetype n = in.size();
    const qsizetype m = upper.size();
    auto unitMatches = [&](qsizetype k, QChar t) {
        return t == upper[k] || (k < lower.size() && t == lower[k]);
    };
    QString out;
    int count = 0;
    qsizetype copied = 0; // text before this has been handled
    qsizetype pos = 0;
    while (pos < n && !pastCapacity(out)) {
        const QChar c = in[pos];
        if (unitMatches(0, c)) {
            qsizetype k = 1;
            while (k < m && pos + k < n && unitMatches(k, in[pos + k]))
                ++k;
            if (k == m && !(separatedOnly && pos + m < n && isWordChar(in[pos + m]))) {
                if (count == 0)
                    out.reserve(n);
                out += in.sliced(copied, pos - copied);
                out += newString;
                ++count;
                pos += m;
                copied = pos;
                continue;
            }
        }
        if (separatedOnly && isWordChar(c)) {
            while (pos < n && isWordChar(in[pos]))
                ++pos;
            ++pos; // the unit after a word cannot begin a separated occurrence
        } else {
            pos += c.isHighSurrogate() && pos + 1 < n ? 2 : 1;
        }
    }
    if (count == 0)
        return 0;
    if (!pastCapacity(out))
        out += in.sliced(copied);
    text = std::move(out);
    return count;
}

} // namespace

int ReplaceWithOptions(bool matchCase, bool separatedOnly, QString &text, QStringView oldString,
                       QStringView newString)
{
    if (oldString.isEmpty())
        return 0;
    if (matchCase && !separatedOnly)
        return replacePlain(text, oldString, newString);
    QString upper;
    QString lower;
    PatternCaseForms(oldString, matchCase, upper, lower);
    if (!separatedOnly && upper == lower)
        return replacePlain(text, oldString, newString);
    return replaceScanning(separatedOnly, text, upper, lower, newString);
}

} // namespace vorlane
