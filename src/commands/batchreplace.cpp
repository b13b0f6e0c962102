#include "batchreplace.h"

#include "core/capacity.h"
#include "core/charclass.h"
#include "core/matcher.h"

namespace vorlane {

namespace {

// Replaces the occurrences that count, left to right, none overlapping: with `scanning`, those
// that begin at a candidate of the unit-by-unit scan (which goes on right after a replaced one)
// and, with `separatedOnly`, are not followed by a word character. The occurrences come from one
// pass over the text.
int replaceOccurrences(QString &text, const CasePattern &pattern, bool scanning, bool separatedOnly,
                       QStringView newString)
{
    const QStringView in(text);
    const qsizetype n = in.size();
    const qsizetype m = pattern.size();
    Occurrences occurrences(pattern, in);
    QString out;
    int count = 0;
    qsizetype copied = 0; // text before this has been handled
    qsizetype pos = 0;    // where the next occurrence may begin
    while (pos <= n && !pastCapacity(out)) {
        const qsizetype at = occurrences.firstFrom(pos);
        if (at < 0)
            break;
        if (scanning) {
            while (pos < at)
                pos = NextScanCandidate(in, pos, separatedOnly);
            if (pos != at)
                continue;
            if (separatedOnly && at + m < n && isWordChar(in[at + m])) {
                pos = NextScanCandidate(in, pos, separatedOnly);
                continue;
            }
        }
        if (count == 0)
            out.reserve(n);
        out += in.sliced(copied, at - copied);
        out += newString;
        ++count;
        pos = copied = at + m;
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
        return replaceOccurrences(text, CasePattern(oldString.toString()), false, false, newString);
    QString upper;
    QString lower;
    PatternCaseForms(oldString, matchCase, upper, lower);
    if (!separatedOnly && upper == lower)
        return replaceOccurrences(text, CasePattern(oldString.toString()), false, false, newString);
    return replaceOccurrences(text, CasePattern(upper, lower), true, separatedOnly, newString);
}

} // namespace vorlane
