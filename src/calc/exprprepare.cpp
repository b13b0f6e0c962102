// Preparing an expression: width and case mapping, the word operators, the many ways of writing
// brackets and operators, and the function names in front of brackets.
#include "core/casemap.h"
#include "core/widthmap.h"
#include "exprtokens.h"

#include <array>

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

void replaceAll(QString &s, QLatin1String before, QLatin1String after)
{
    s.replace(before, after);
}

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

} // namespace

Error prepare(QStringView expression, bool newlineAsPlus, const EvaluatorSettings &settings,
              QString &text, std::vector<quint8> &functionCodes)
{
    QString s = toUpperSimple(toHalfWidth(expression)).trimmed();

    s.remove(u'\t');
    s.replace(u'@', u'_');
    replaceAll(s, QLatin1String("XOR"), QLatin1String("@"));
    // FLOOR and TAND hold OR and AND; they are hidden while the word operators are replaced.
    replaceAll(s, QLatin1String("FLOOR"), QLatin1String("floor"));
    replaceAll(s, QLatin1String("OR"), QLatin1String("|"));
    replaceAll(s, QLatin1String("floor"), QLatin1String("FLOOR"));
    replaceAll(s, QLatin1String("TAND"), QLatin1String("tand"));
    replaceAll(s, QLatin1String("AND"), QLatin1String("&"));
    replaceAll(s, QLatin1String("tand"), QLatin1String("TAND"));
    s.replace(QChar(0x221A), QLatin1String("SQRT"));
    s.replace(u'~', QLatin1String("NOT"));

    s.remove(u' ');
    s.remove(u'\r');
    collapseLineFeeds(s);
    if (newlineAsPlus) {
        s.replace(u'\n', QLatin1String(")+("));
        s.prepend(u'(');
        s.append(u')');
    } else {
        s.remove(u'\n');
    }

    s.remove(u',');
    s.remove(QChar(0xFF64)); // half-width ideographic comma
    s.replace(QChar(0xFF61), u'.');
    if (settings.caretXor)
        s.replace(u'^', u'@');
    replaceAll(s, QLatin1String("**"), QLatin1String("^"));
    s.replace(QChar(0xFF70), u'-'); // half-width long vowel mark
    s.replace(QChar(0x00D7), u'*');
    s.replace(QChar(0xFF65), u'*'); // half-width middle dot
    s.replace(QChar(0x00F7), u'/');
    for (char16_t open : {u'{', u'[', u'\uFF62', u'\u300E', u'\u3010'})
        s.replace(QChar(open), u'(');
    for (char16_t close : {u'}', u']', u'\uFF63', u'\u300F', u'\u3011'})
        s.replace(QChar(close), u')');
    replaceAll(s, QLatin1String("<<<"), QLatin1String("["));
    replaceAll(s, QLatin1String(">>>"), QLatin1String("]"));
    markShifts(s, u'<');
    markShifts(s, u'>');

    if (settings.hex0x) {
        for (qsizetype i = 0; i + 1 < s.size(); ++i) {
            if (s[i] == u'0' && s[i + 1] == u'X' && (i == 0 || !isDecimalDigit(s[i - 1])))
                s[i + 1] = u'x';
        }
    }

    for (QChar c : std::as_const(s)) {
        if (c.unicode() >= 0x80)
            return BadCharacter;
    }

    functionCodes = findFunctionCodes(s);
    bool anyFunction = false;
    for (quint8 code : functionCodes)
        anyFunction = anyFunction || code != 0;
    if (anyFunction) {
        for (QLatin1String name : kFunctionNames)
            s.replace(QString(name) + u'(', QLatin1String("("));
    }

    s.replace(u'X', u'*'); // 3X4 multiplies; the lower-case x of "0x" stays
    text = std::move(s);
    return Ok;
}

} // namespace vorlane::expr
