// Cutting the prepared text into tokens and reading its literals: hexadecimal, decimal and time.
#include "exprtokens.h"

#include <charconv>
#include <cmath>

namespace vorlane::expr {

namespace {

// clang-format off
bool isOperator(QChar c)
{
    switch (c.unicode()) {
    case u'+': case u'-': case u'*': case u'/': case u'%': case u'^': case u'<': case u'>':
    case u'[': case u']': case u'&': case u'@': case u'|': case u'(': case u')':
        return true;
    default:
        return false;
    }
}
// clang-format on

// clang-format off
bool isBitOperator(char16_t kind)
{
    switch (kind) {
    case u'<': case u'>': case u'[': case u']': case u'&': case u'@': case u'|':
        return true;
    default:
        return false;
    }
}
// clang-format on

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    // Only upper-case A-F count as letters; any other character gives -1, which readHex turns into
    // BadCharacter.
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Integer digits up to an optional point, then fraction digits; the integer part is a 32-bit
// two's-complement pattern.
Error readHex(QStringView digits, double &value)
{
    quint64 whole = 0;
    double fraction = 0;
    // The first fraction digit weighs 1/16, so "0.8" reads 0.5.
    double scale = 1.0 / 16;
    bool inFraction = false;
    bool anyDigit = false;
    for (QChar c : digits) {
        if (c == u'.') {
            if (inFraction)
                return BadCharacter;
            inFraction = true;
            continue;
        }
        const int d = hexDigit(c);
        if (d < 0)
            return BadCharacter;
        anyDigit = true;
        if (inFraction) {
            fraction += d * scale;
            scale /= 16;
        } else {
            whole = whole * 16 + quint64(d);
            // The check runs after every digit, so nine significant digits such as "100000000"
            // fail; leading zeros are harmless.
            if (whole > 0xFFFFFFFFu)
                return Malformed;
        }
    }
    if (!anyDigit)
        return Malformed;
    // Patterns from 80000000 up are negative: "FFFFFFFF" gives 4294967295 - 4294967296 = -1, and
    // "FFFFFFFF.8" gives -1 + 0.5 = -0.5.
    value = (whole >= 0x80000000u ? double(whole) - 4294967296.0 : double(whole)) + fraction;
    return Ok;
}

double readDecimal(QStringView text)
{
    if (text.isEmpty())
        return 0;
    return readDecimalPrefix(text);
}

// Decimal digits with an optional point, or a time of one to three colons.
Error readDecimalOrTime(QStringView literal, double &value, bool &isTime)
{
    bool point = false;
    int colons = 0;
    bool anyDigit = false;
    for (QChar c : literal) {
        if (c == u'.') {
            if (point)
                return Malformed;
            point = true;
        } else if (c == u':') {
            // A point may stand only after the last colon, so a fraction is possible only in the
            // seconds field; at most three colons mean at most four fields, and slot never goes
            // below 0.
            if (point || ++colons > 3)
                return Malformed;
        } else if (c >= u'0' && c <= u'9') {
            anyDigit = true;
        } else {
            return BadCharacter;
        }
    }
    if (!anyDigit)
        return Malformed;
    if (colons == 0) {
        value = readDecimal(literal);
        return Ok;
    }
    // Fields align to the right onto days, hours, minutes and seconds.
    double fields[4] = {0, 0, 0, 0};
    int slot = 3;
    qsizetype end = literal.size();
    // The loop runs down to i = -1 so the leftmost field ends as if a colon stood before it. For
    // "1:2:3:4", ((1*24+2)*60+3)*60+4 = 93784; for "1:30" the result is 90. An empty field, as in
    // "1::5", reads 0.
    for (qsizetype i = literal.size() - 1; i >= -1; --i) {
        if (i >= 0 && literal[i] != u':')
            continue;
        fields[slot--] = readDecimal(literal.sliced(i + 1, end - i - 1));
        end = i;
    }
    value = ((fields[0] * 24 + fields[1]) * 60 + fields[2]) * 60 + fields[3];
    isTime = true;
    return Ok;
}

Error readLiteral(QStringView literal, bool allHex, double &value, bool &isTime)
{
    // A trailing H is tested before the 0x prefix and all-hex mode. In all-hex mode a time literal
    // fails, because ':' is not a hex digit.
    if (literal.endsWith(u'H'))
        return readHex(literal.chopped(1), value);
    if (literal.startsWith(QLatin1String("0x")))
        return readHex(literal.sliced(2), value);
    if (allHex)
        return readHex(literal, value);
    return readDecimalOrTime(literal, value, isTime);
}

} // namespace

double readDecimalPrefix(QStringView text)
{
    // Long literals are legal ("0000…1"); read them without a fixed buffer.
    const QByteArray bytes = text.toLatin1();
    double v = 0;
    const auto r = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
    // On out of range, from_chars leaves v untouched, so the magnitude is worked out from the
    // digits instead: a 1 followed by 400 zeros gives HUGE_VAL, and 0. followed by 400 zeros and a
    // 1 gives 0.
    if (r.ec == std::errc::result_out_of_range) {
        // Without an exponent a number is out of range when a digit other than 0 stands before
        // the point (too large) or only after it (too small).
        const bool negative = bytes.startsWith('-');
        const qsizetype point = bytes.indexOf('.');
        auto nonZeroDigit = [](char c) { return c >= '1' && c <= '9'; };
        qsizetype firstNonZero = 0;
        while (firstNonZero < bytes.size() && !nonZeroDigit(bytes[firstNonZero]))
            ++firstNonZero;
        const bool huge = point < 0 || firstNonZero < point;
        const double magnitude = huge ? HUGE_VAL : 0.0;
        return negative ? -magnitude : magnitude;
    }
    // Any other error, for example text that does not start with a number, gives 0.
    return r.ec == std::errc() ? v : 0;
}

Error tokenize(const QString &text, bool allHex, std::vector<Token> &tokens, bool &isTime)
{
    const qsizetype n = text.size();
    // The token list holds at most 3n/2 tokens; for a text of 10 characters that is 15.
    const size_t limit = size_t(3 * n / 2);
    tokens.clear();
    const QStringView view(text);
    qsizetype literalStart = 0;

    auto lastKind = [&tokens]() -> char16_t { return tokens.empty() ? 0 : tokens.back().kind; };
    auto flushLiteral = [&](qsizetype end) -> Error {
        // Two operators in a row leave an empty literal, which makes no token.
        if (end == literalStart)
            return Ok;
        // "(2)3" becomes ( 2 ) * 3.
        if (lastKind() == u')')
            tokens.push_back({u'*'});
        Token number;
        const QStringView literal = view.sliced(literalStart, end - literalStart);
        // isTime is only ever set here, never cleared, so the caller's starting value stands when
        // no time literal is read.
        const Error e = readLiteral(literal, allHex, number.value, isTime);
        if (e != Ok)
            return e;
        tokens.push_back(number);
        return Ok;
    };

    // Characters that are not operators accumulate into the current literal; each operator ends
    // it.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!isOperator(c))
            continue;
        if (const Error e = flushLiteral(i); e != Ok)
            return e;
        literalStart = i + 1;
        if (c == u'(' && (lastKind() == u')' || lastKind() == u'N'))
            tokens.push_back({u'*'}); // 2(3)
        // Only levels 1-3 let a sign belong to the right operand. The zero turns the sign into a
        // subtraction, which is reduced at level 3, before any bitwise level.
        if ((c == u'+' || c == u'-') && isBitOperator(lastKind()))
            tokens.push_back({u'N'}); // 5&-3 is 5 & (0 - 3)
        tokens.push_back({c.unicode()});
        if (tokens.size() >= limit)
            return Ok; // the list is full: the rest of the text is not read
    }
    return flushLiteral(n);
}

Error assignDepths(std::vector<Token> &tokens, const std::vector<quint8> &functionCodes)
{
    int depth = 0;
    size_t nextCode = 0;
    for (Token &t : tokens) {
        // '(' takes the depth after the increment and ')' the depth before the decrement, so a
        // pair shares one depth. In "(1+(2))" the outer pair is at 1 and the inner at 2; function
        // codes go to the '(' tokens in order, and any '(' beyond the list gets 0.
        if (t.kind == u'(') {
            // The limit of 255 keeps the depth inside its quint8 field.
            if (++depth > 255)
                return TooDeep;
            t.depth = quint8(depth);
            t.function = nextCode < functionCodes.size() ? functionCodes[nextCode++] : 0;
        } else if (t.kind == u')') {
            t.depth = quint8(depth);
            // A ')' with no open '(' fails here; a '(' still open at the end fails at the final
            // check.
            if (--depth < 0)
                return Unpaired;
        } else {
            t.depth = quint8(depth);
        }
    }
    return depth == 0 ? Ok : Unpaired;
}

} // namespace vorlane::expr
