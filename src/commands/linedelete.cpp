/*
 * Deletes lines by what they hold. deleteLinesByString splits its target at LF and judges each
 * line in one of two ways. When the position is Anywhere and the first string is one of the
 * special patterns, holdsKind tests the line for a character kind. Otherwise prepared matchers
 * search at the start, at the end or anywhere. A line is kept when its match result equals the
 * invert flag. The width table for U+0080 to U+00FF is built from the measurer only when a kind
 * test is needed.
 */
#include "linedelete.h"

#include "core/charclass.h"
#include "core/matcher.h"
#include "core/textmeasurer.h"
#include "core/widthmap.h"

#include <array>

namespace vorlane {

CharacterKind specialPatternKind(QStringView string)
{
    bool candidate = false;
    // This cheap pre-check looks for a hint found past index 0. A string lacking every hint is
    // ordinary and skips the width conversion.
    for (const char16_t *hint : {u"角", u"サ", u"ｻ", u"合成"})
        candidate = candidate || string.indexOf(QStringView(hint)) > 0;
    if (!candidate)
        return CharacterKind::None;
    // Trailing blanks are trimmed, then the rest is turned to full width, so a half-width spelling
    // of a pattern also matches.
    qsizetype n = string.size();
    while (n > 0 && string[n - 1].isSpace())
        --n;
    const QString full = toFullWidth(string.first(n));
    static constexpr std::array<std::pair<const char16_t *, CharacterKind>, 5> kPatterns = {{
        {u"％％％全角％％％", CharacterKind::FullWidth},
        {u"％％％半角％％％", CharacterKind::HalfWidth},
        {u"％％％半角カナ％％％", CharacterKind::HalfKatakana},
        {u"％％％サロゲート％％％", CharacterKind::Surrogate},
        {u"％％％合成％％％", CharacterKind::Combining},
    }};
    for (const auto &[pattern, kind] : kPatterns) {
        if (full == QStringView(pattern))
            return kind;
    }
    return CharacterKind::None;
}

namespace {

// Whether `line` (without its LF) holds a character of `kind`. Units U+0080 to U+00FF are
// full-width when drawn wider than a column (`wideLatin1`, indexed from U+0080).
bool holdsKind(QStringView line, CharacterKind kind, const std::array<bool, 128> &wideLatin1)
{
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line[i];
        const char16_t u = c.unicode();
        // The order matters: attached marks and supplementary selectors are tested before the
        // code-point ranges they would otherwise fall into.
        if (isAttachedMark(c)) {
            if (kind == CharacterKind::Combining)
                return true;
        } else if (supplementarySelectorAt(line, i)) {
            if (kind == CharacterKind::Combining || kind == CharacterKind::Surrogate)
                return true;
            // This skips the selector's low unit, which would otherwise be judged again below.
            ++i; // both of its units
        } else if (u < 0x20) {
            // control characters (CR included) are of no kind
        } else if (u <= 0x7F) {
            if (kind == CharacterKind::HalfWidth)
                return true;
        } else if (u <= 0xFF) {
            // The table is indexed from U+0080, so this branch covers exactly 128 units.
            if (kind
                == (wideLatin1[u - 0x80] ? CharacterKind::FullWidth : CharacterKind::HalfWidth))
                return true;
        } else if (isHalfWidthKatakana(c)) {
            if (kind == CharacterKind::HalfKatakana)
                return true;
        } else {
            if (kind == CharacterKind::FullWidth)
                return true;
            // Every other unit, surrogate halves included, counts as full-width. A high surrogate
            // also marks the Surrogate kind.
            if (kind == CharacterKind::Surrogate && isHighSurrogateUnit(c))
                return true;
        }
    }
    return false;
}

// Whether the line (with its break of `breakLength` units) holds the matcher's string where
// `position` asks.
bool lineMatches(QStringView line, qsizetype breakLength, const Matcher &string,
                 LineDeleteOptions::Position position)
{
    switch (position) {
    case LineDeleteOptions::AtStart:
        return string.find(line, 0) == 0;
    case LineDeleteOptions::AtEnd: {
        // This is where the string must begin to end just before the break. Example: for
        // "abc\r\n", a two-unit string and a 2-unit break give at = 1.
        const qsizetype at = line.size() - string.size() - breakLength;
        return at >= 0 && string.find(line, int(at)) == at;
    }
    case LineDeleteOptions::Anywhere:
        break;
    }
    return string.find(line, 0) >= 0;
}

} // namespace

QString deleteLinesByString(QStringView target, QStringView string1, QStringView string2,
                            const LineDeleteOptions &options, const TextMeasurer &measurer)
{
    // The last line takes a line break for the walk, given back at the end.
    QString padded;
    // The walk needs every line to end in LF. A one-unit target is padded even when it is "\n".
    const bool appended = target.size() == 1 || !target.endsWith(u'\n');
    if (appended) {
        padded.reserve(target.size() + 2);
        padded += target;
        padded += QLatin1String("\r\n");
        target = padded;
    }

    // Special patterns count only for Anywhere; at the start or end, string1 is matched literally.
    const CharacterKind kind = options.position == LineDeleteOptions::Anywhere
                                   ? specialPatternKind(string1)
                                   : CharacterKind::None;
    std::array<bool, 128> wideLatin1{};
    if (kind != CharacterKind::None) {
        const int ref = measurer.referenceWidth();
        for (char16_t u = 0x80; u <= 0xFF; ++u)
            wideLatin1[u - 0x80] = measurer.width(QStringView(&u, 1)) > ref;
    }

    // Each string prepared once for every line.
    const Matcher matcher1(options.matchCase, options.separatedOnly, string1.toString(), false);
    const Matcher matcher2(options.matchCase, options.separatedOnly, string2.toString(), false);
    QString out;
    out.reserve(target.size());
    bool lastKept = false;
    qsizetype pos = 0;
    const qsizetype n = target.size();
    while (pos < n) {
        // An LF is always found because the target now ends with one.
        const qsizetype lf = target.indexOf(u'\n', pos);
        const QStringView line = target.sliced(pos, lf + 1 - pos);
        pos = lf + 1;
        bool matches;
        if (kind != CharacterKind::None) {
            // Only the LF is cut off. A CR left at the end is a control unit and of no kind.
            matches = holdsKind(line.chopped(1), kind, wideLatin1);
        } else {
            // For CR LF lines the break is two units, so AtEnd looks before the CR.
            const qsizetype breakLength =
                line.size() >= 2 && line[line.size() - 2] == u'\r' ? 2 : 1;
            matches = lineMatches(line, breakLength, matcher1, options.position)
                      || (!string2.isEmpty()
                          && lineMatches(line, breakLength, matcher2, options.position));
        }
        // Without invert, only the lines that do not match are kept.
        lastKept = matches == options.invert;
        if (lastKept)
            out += line;
    }
    // The added CR LF is removed only if the last line survived. Otherwise it left the output with
    // that line.
    if (appended && lastKept)
        out.chop(2);
    return out;
}

} // namespace vorlane
