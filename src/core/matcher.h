#pragma once

#include "patternsearch.h"

#include <QString>
#include <QStringView>

namespace vorlane {

// The one matcher of highlighting, quick search and the string tools. Finds the first acceptable
// occurrence of `pattern` in `text` that begins at or after `start`, or -1.
// - matchCase off: a text unit matches the upper or the lower form of the pattern unit at the
//   same position (only the pattern is case-mapped);
// - separatedOnly: the units on both sides of the occurrence must not be word characters;
// - acceptBeforeMark off: an occurrence directly followed by an attached mark or a supplementary
//   variation selector is refused.
int FindWithOptions(bool matchCase, bool separatedOnly, QStringView text, QStringView pattern,
                    int start, bool acceptBeforeMark);

// The scan's next candidate after `pos` (< text.size()): over the word and one unit more when only
// separated words count and text[pos] is a word character (the unit after a word cannot begin a
// separated occurrence), otherwise one unit or a surrogate pair (a match never begins at the low
// half of a pair). Beyond text.size(): no candidate is left.
qsizetype NextScanCandidate(QStringView text, qsizetype pos, bool separatedOnly);

// FindWithOptions with the pattern prepared once, for many searches with the same options.
class Matcher
{
public:
    Matcher(bool matchCase, bool separatedOnly, const QString &pattern, bool acceptBeforeMark);

    qsizetype size() const { return m_pattern.size(); }
    // FindWithOptions(matchCase, separatedOnly, text, pattern, start, acceptBeforeMark).
    int find(QStringView text, int start) const;

private:
    friend class TextMatcher;
    int find(QStringView text, int start, Occurrences &occurrences) const;

    CasePattern m_pattern;
    bool m_plain = true;
    bool m_separated;
    bool m_acceptBeforeMark;
};

// Searches of one text with one matcher (both must outlive it): searches from growing starts
// together cost one pass over the text.
class TextMatcher
{
public:
    TextMatcher(const Matcher &matcher, QStringView text)
        : m_matcher(matcher), m_text(text), m_occurrences(matcher.m_pattern, text)
    {}
    int find(int start) { return m_matcher.find(m_text, start, m_occurrences); }

private:
    const Matcher &m_matcher;
    QStringView m_text;
    Occurrences m_occurrences;
};

// The upper and the lower form a pattern is compared with: copies of it when `matchCase` is on,
// otherwise its simple upper- and lower-case mappings (both as long as the pattern).
void PatternCaseForms(QStringView pattern, bool matchCase, QString &upper, QString &lower);

} // namespace vorlane
