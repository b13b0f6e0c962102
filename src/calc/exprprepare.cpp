// Preparing an expression: width and case mapping, the word operators, the many ways of writing
// brackets and operators, and the function names in front of brackets.
#include "core/casemap.h"
#include "core/widthmap.h"
#include "exprtokens.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>

namespace vorlane::expr {

namespace {

// The function table, in the order names are matched (code = index + 1).
constexpr std::array<QLatin1String, 32> kFunctionNames = {
    QLatin1String("SQRT"),   QLatin1String("ROOT"),  QLatin1String("CBRT"),
    QLatin1String("FABS"),   QLatin1String("ABS"),   QLatin1String("ASIND"),
    QLatin1String("ACOSD"),  QLatin1String("ATAND"), QLatin1String("SIND"),
    QLatin1String("COSD"),   QLatin1String("TAND"),  QLatin1String("ASIN"),
    QLatin1String("ACOS"),   QLatin1String("ATAN"),  QLatin1String("SINH"),
    QLatin1String("COSH"),   QLatin1String("TANH"),  QLatin1String("SIN"),
    QLatin1String("COS"),    QLatin1String("TAN"),   QLatin1String("EXP"),
    QLatin1String("LOG10"),  QLatin1String("LOG"),   QLatin1String("LN"),
    QLatin1String("FLOOR"),  QLatin1String("CEIL"),  QLatin1String("IROUND"),
    QLatin1String("INTVAL"), QLatin1String("INT"),   QLatin1String("INV"),
    QLatin1String("FRAC"),   QLatin1String("NOT"),
};

// Runs of LF become one LF.
void collapseLineFeeds(QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : std::as_const(s)) {
        if (c == u'\n' && !out.isEmpty() && out.back() == u'\n')
            continue;
        out += c;
    }
    s = std::move(out);
}

// "<<" (already without "<<<") becomes the one-character shift; a single '<' becomes '_', which no
// literal accepts. The same for '>'.
void markShifts(QString &s, QChar sign)
{
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] != sign) {
            out += s[i];
        } else if (i + 1 < n && s[i + 1] == sign) {
            out += sign;
            ++i;
        } else {
            out += u'_';
        }
    }
    s = std::move(out);
}

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One code per '(' in order: the first table name that ends right before it, or 0.
std::vector<quint8> findFunctionCodes(const QString &s)
{
    std::vector<quint8> codes;
    const QStringView view(s);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'(')
            continue;
        quint8 code = 0;
        const QChar before = i >= 2 ? s[i - 1] : QChar();
        if (i >= 2 && ((before >= u'A' && before <= u'Z') || before == u'0')) {
            for (size_t k = 0; k < kFunctionNames.size(); ++k) {
                const QLatin1String name = kFunctionNames[k];
                if (name.size() <= i && view.sliced(i - name.size(), name.size()) == name) {
                    code = quint8(k + 1);
                    break;
                }
            }
        }
        codes.push_back(code);
    }
    return codes;
}

// Characters at or above U+0080 that the preparation replaces or removes.
constexpr char16_t kReplacedLater[] = {0x00D7, 0x00F7, 0x221A, 0x300E, 0x300F, 0x3010, 0x3011,
                                       0xFF61, 0xFF62, 0xFF63, 0xFF64, 0xFF65, 0xFF70};

// The replacement passes over the text, each skipped when the character it starts with is not
// there (one table cell per call is the common case, and most passes find nothing). Characters a
// pass writes are noted, so that a later pass still sees them.
class Passes
{
public:
    explicit Passes(QString &s) : m_s(s)
    {
        for (QChar c : std::as_const(s))
            note(c);
    }
    // False when a character at or above U+0080 stays after every pass.
    bool onlyReplaceableWide() const { return !m_otherWide; }
    bool has(QChar c) const
    {
        const int i = slot(c);
        return i < 0 || m_seen[size_t(i)];
    }
    void replace(QLatin1String before, QLatin1String after)
    {
        // Looked for before replacing: QString::replace sets up a matcher even when there is
        // nothing to replace.
        if (has(QLatin1Char(before.front())) && m_s.contains(before)) {
            m_s.replace(before, after);
            note(after);
        }
    }
    void replace(QChar before, QLatin1String after)
    {
        if (has(before)) {
            m_s.replace(before, after);
            note(after);
        }
    }
    void replace(QChar before, QChar after)
    {
        if (has(before)) {
            m_s.replace(before, after);
            note(after);
        }
    }
    void remove(QChar c)
    {
        if (has(c))
            m_s.remove(c);
    }

private:
    static int slot(QChar c)
    {
        if (c.unicode() < 0x80)
            return c.unicode();
        for (size_t i = 0; i < std::size(kReplacedLater); ++i) {
            if (kReplacedLater[i] == c.unicode())
                return int(0x80 + i);
        }
        return -1;
    }
    void note(QChar c)
    {
        const int i = slot(c);
        if (i >= 0)
            m_seen.set(size_t(i));
        else
            m_otherWide = true;
    }
    void note(QLatin1String text)
    {
        for (char c : text)
            note(QLatin1Char(c));
    }

    QString &m_s;
    std::bitset<0x80 + std::size(kReplacedLater)> m_seen;
    bool m_otherWide = false;
};

// Half-width forms, upper case, no blanks at either end. ASCII is its own half-width form, so
// for ASCII text (a table cell, mostly) that is one pass into one string.
QString mappedText(QStringView expression)
{
    if (!std::all_of(expression.begin(), expression.end(),
                     [](QChar c) { return c.unicode() < 0x80; }))
        return toUpperSimple(toHalfWidth(expression)).trimmed();
    qsizetype from = 0;
    qsizetype to = expression.size();
    while (from < to && expression[from].isSpace())
        ++from;
    while (to > from && expression[to - 1].isSpace())
        --to;
    QString out(to - from, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = expression[i].unicode();
        *o++ = c >= u'a' && c <= u'z' ? char16_t(c ^ 0x20) : c;
    }
    return out;
}

} // namespace

Error prepare(QStringView expression, bool newlineAsPlus, const EvaluatorSettings &settings,
              QString &text, std::vector<quint8> &functionCodes)
{
    QString s = mappedText(expression);
    Passes p(s);
    // A character at or above U+0080 that no pass below takes away is not allowed.
    if (!p.onlyReplaceableWide())
        return BadCharacter;

    p.remove(u'\t');
    p.replace(u'@', u'_');
    p.replace(QLatin1String("XOR"), QLatin1String("@"));
    // FLOOR and TAND hold OR and AND; they are hidden while the word operators are replaced.
    p.replace(QLatin1String("FLOOR"), QLatin1String("floor"));
    p.replace(QLatin1String("OR"), QLatin1String("|"));
    p.replace(QLatin1String("floor"), QLatin1String("FLOOR"));
    p.replace(QLatin1String("TAND"), QLatin1String("tand"));
    p.replace(QLatin1String("AND"), QLatin1String("&"));
    p.replace(QLatin1String("tand"), QLatin1String("TAND"));
    p.replace(QChar(0x221A), QLatin1String("SQRT"));
    p.replace(u'~', QLatin1String("NOT"));

    p.remove(u' ');
    p.remove(u'\r');
    if (p.has(u'\n')) {
        collapseLineFeeds(s);
        if (newlineAsPlus)
            p.replace(u'\n', QLatin1String(")+("));
        else
            s.remove(u'\n');
    }
    if (newlineAsPlus) {
        s.prepend(u'(');
        s.append(u')');
    }

    p.remove(u',');
    p.remove(QChar(0xFF64)); // half-width ideographic comma
    p.replace(QChar(0xFF61), u'.');
    if (settings.caretXor)
        p.replace(u'^', u'@');
    p.replace(QLatin1String("**"), QLatin1String("^"));
    p.replace(QChar(0xFF70), u'-'); // half-width long vowel mark
    p.replace(QChar(0x00D7), u'*');
    p.replace(QChar(0xFF65), u'*'); // half-width middle dot
    p.replace(QChar(0x00F7), u'/');
    for (char16_t open : {u'{', u'[', u'\uFF62', u'\u300E', u'\u3010'})
        p.replace(QChar(open), u'(');
    for (char16_t close : {u'}', u']', u'\uFF63', u'\u300F', u'\u3011'})
        p.replace(QChar(close), u')');
    p.replace(QLatin1String("<<<"), QLatin1String("["));
    p.replace(QLatin1String(">>>"), QLatin1String("]"));
    if (p.has(u'<'))
        markShifts(s, u'<');
    if (p.has(u'>'))
        markShifts(s, u'>');

    if (settings.hex0x && p.has(u'X')) {
        for (qsizetype i = 0; i + 1 < s.size(); ++i) {
            if (s[i] == u'0' && s[i + 1] == u'X' && (i == 0 || !isDecimalDigit(s[i - 1])))
                s[i + 1] = u'x';
        }
    }

    // Every character at or above U+0080 left was replaced above.
    functionCodes = findFunctionCodes(s);
    bool anyFunction = false;
    for (quint8 code : functionCodes)
        anyFunction = anyFunction || code != 0;
    if (anyFunction) {
        for (QLatin1String name : kFunctionNames) {
            if (s.contains(name))
                s.replace(QString(name) + u'(', QLatin1String("("));
        }
    }

    p.replace(u'X', u'*'); // 3X4 multiplies; the lower-case x of "0x" stays
    text = std::move(s);
    return Ok;
}

} // namespace vorlane::expr
