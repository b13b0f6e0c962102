/*
 * Sorts each code point into a run class and walks a line across one run and the blanks next to
 * it. The order of tests in runOf matters: blanks first, then the listed sound marks, combining
 * marks, format characters and variation selectors as joins, then the kanji, hiragana and katakana
 * scripts, then letters, digits and the underscore as word characters, and all else as symbols.
 * The at and before helpers decode one code point after or before a position, an unpaired
 * surrogate counting as one unit.
 */
#include "wordruns.h"

#include <QChar>

namespace vorlane {

namespace {

enum class Run { Blank, Word, Kanji, Hiragana, Katakana, Symbol, Joins };

Run runOf(char32_t c)
{
    // Control characters, the ideographic space and anything Qt calls a space are blanks.
    if (c <= 0x20 || c == 0x3000 || QChar::isSpace(c))
        return Run::Blank;
    // The prolonged sound mark and the sound marks belong to the kana before them.
    if (c == 0x30FC || c == 0xFF70 || (c >= 0x3099 && c <= 0x309C) || c == 0xFF9E || c == 0xFF9F)
        return Run::Joins;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: // ZWJ, variation selectors' neighbours
        return Run::Joins;
    default:
        break;
    }
    if (c >= 0xFE00 && c <= 0xFE0F)
        return Run::Joins;
    switch (QChar::script(c)) {
    case QChar::Script_Han:
        return Run::Kanji;
    case QChar::Script_Hiragana:
        return Run::Hiragana;
    case QChar::Script_Katakana:
        return Run::Katakana;
    default:
        break;
    }
    if (QChar::isLetterOrNumber(c) || c == u'_')
        return Run::Word;
    return Run::Symbol;
}

// The code point at `i` and its length; a lone surrogate stands for itself.
char32_t at(QStringView s, int i, int *length)
{
    const QChar u = s[i];
    if (u.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(u, s[i + 1]);
    }
    *length = 1;
    return u.unicode();
}

char32_t before(QStringView s, int i, int *length)
{
    const QChar u = s[i - 1];
    if (u.isLowSurrogate() && i >= 2 && s[i - 2].isHighSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(s[i - 2], u);
    }
    *length = 1;
    return u.unicode();
}

} // namespace

int nextWordStop(QStringView line, int p)
{
    const int n = int(line.size());
    if (p >= n)
        return n;
    int len = 0;
    Run run = runOf(at(line, p, &len));
    if (run != Run::Blank) {
        p += len;
        while (p < n) {
            const Run next = runOf(at(line, p, &len));
            // A join continues any run, but a run that starts on a join is ended by the first
            // non-join. Example: "漢字 かな" from 0 passes 漢字, then the space, and stops at 3.
            if (next != run && next != Run::Joins)
                break;
            p += len;
        }
    }
    // Starting on a blank skips only the blanks.
    while (p < n && runOf(at(line, p, &len)) == Run::Blank)
        p += len;
    return p;
}

int previousWordStop(QStringView line, int p)
{
    int len = 0;
    // Blanks before p are skipped first; if they reach the line's start the answer is 0.
    while (p > 0 && runOf(before(line, p, &len)) == Run::Blank)
        p -= len;
    if (p <= 0)
        return 0;
    // The run's class is that of its first unit which is no mark.
    Run run = Run::Joins;
    while (p > 0) {
        const Run prev = runOf(before(line, p, &len));
        // The walk stops at a blank, or at a different class once the run's class is known.
        if (prev == Run::Blank || (run != Run::Joins && prev != run && prev != Run::Joins))
            break;
        if (prev != Run::Joins)
            run = prev;
        p -= len;
    }
    return p;
}

} // namespace vorlane
