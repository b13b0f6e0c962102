// Reducing the token list: the most deeply bracketed group first, each group by seven precedence
// levels, then its function.
#include "exprtokens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vorlane::expr {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180;
constexpr double kThird = 0.3333333333333333;

bool isNumber(const Token &t)
{
    return t.kind == u'N';
}

bool isSign(const Token &t)
{
    return t.kind == u'+' || t.kind == u'-';
}

bool inInt32(double v)
{
    return v >= -2147483648.0 && v <= 2147483647.0; // false for NaN
}

// clang-format off
int levelOf(char16_t kind)
{
    switch (kind) {
    case u'^':
        return 1;
    case u'*': case u'/': case u'%':
        return 2;
    case u'+': case u'-':
        return 3;
    case u'<': case u'>': case u'[': case u']':
        return 4;
    case u'&':
        return 5;
    case u'@':
        return 6;
    case u'|':
        return 7;
    default:
        return 0;
    }
}
// clang-format on

constexpr std::uint32_t kSignBit = 0x80000000u;

std::int32_t shift(char16_t kind, std::int32_t a, std::int32_t c)
{
    const auto bits = std::uint32_t(a);
    const std::uint32_t sign = a < 0 ? kSignBit : 0;
    switch (kind) {
    case u'<': // left; a negative count shifts logically right
        if (c > 31 || c < -31)
            return 0;
        return std::int32_t(c >= 0 ? bits << c : bits >> -c);
    case u'>': // logical right; a negative count shifts left
        if (c > 31 || c < -31)
            return 0;
        return std::int32_t(c >= 0 ? bits >> c : bits << -c);
    case u'[': // left keeping the sign; a negative count shifts arithmetically right
        if (c >= 32)
            return std::int32_t(sign);
        if (c <= -32)
            return 0;
        if (c >= 0)
            return std::int32_t(((bits << c) & ~kSignBit) | sign);
        return a >> -c;
    default: // ']': arithmetic right; a negative count shifts left keeping the sign
        if (c >= 32)
            return 0;
        if (c <= -32)
            return std::int32_t(sign);
        if (c >= 0)
            return a >> c;
        return std::int32_t(((bits << -c) & ~kSignBit) | sign);
    }
}

Error arithmetic(char16_t kind, double a, double b, double &result)
{
    switch (kind) {
    case u'^':
        result = std::pow(a, b);
        return std::isfinite(result) ? Ok : FunctionRange;
    case u'*':
        result = a * b;
        return Ok;
    case u'/':
        if (b == 0)
            return DivideByZero;
        result = a / b;
        return Ok;
    case u'%':
        if (b == 0)
            return DivideByZero;
        result = std::fmod(a, b);
        return Ok;
    case u'+':
        result = a + b;
        return Ok;
    default:
        result = a - b;
        return Ok;
    }
}

Error bitwise(char16_t kind, double a, double b, double &result)
{
    if (!inInt32(a) || !inInt32(b))
        return IntegerRange;
    const auto x = std::int32_t(a); // truncates toward zero
    const auto y = std::int32_t(b);
    switch (kind) {
    case u'&':
        result = x & y;
        break;
    case u'@':
        result = x ^ y;
        break;
    case u'|':
        result = x | y;
        break;
    default:
        result = shift(kind, x, y);
        break;
    }
    return Ok;
}

// Applies every operator of one level, left to right. An operator is taken only between the
// second and the second-to-last token; on levels 1-3 a sign after it belongs to its right operand.
Error applyLevel(std::vector<Token> &w, int level)
{
    const size_t n = w.size();
    size_t out = 0; // w[0, out) is the list left of the read position, already reduced
    for (size_t j = 0; j < n; ++j) {
        const Token t = w[j];
        if (levelOf(t.kind) != level || out == 0 || j + 1 >= n) {
            w[out++] = t;
            continue;
        }
        Token &left = w[out - 1];
        if (!isNumber(left))
            return Malformed;
        double right = 0;
        if (isNumber(w[j + 1])) {
            right = w[j + 1].value;
            j += 1;
        } else if (level <= 3 && isSign(w[j + 1]) && j + 2 < n && isNumber(w[j + 2])) {
            right = w[j + 1].kind == u'-' ? -w[j + 2].value : w[j + 2].value;
            j += 2;
        } else {
            return Malformed;
        }
        const Error e = level <= 3 ? arithmetic(t.kind, left.value, right, left.value)
                                   : bitwise(t.kind, left.value, right, left.value);
        if (e != Ok)
            return e;
    }
    w.resize(out);
    return Ok;
}

// The functions by code: 1 SQRT, 2 ROOT, 3 CBRT, 4 FABS, 5 ABS, 6 ASIND, 7 ACOSD, 8 ATAND,
// 9 SIND, 10 COSD, 11 TAND, 12 ASIN, 13 ACOS, 14 ATAN, 15 SINH, 16 COSH, 17 TANH, 18 SIN, 19 COS,
// 20 TAN, 21 EXP, 22 LOG10, 23 LOG, 24 LN, 25 FLOOR, 26 CEIL, 27 IROUND, 28 INTVAL, 29 INT,
// 30 INV, 31 FRAC, 32 NOT. Degrees for the names ending in D.
double functionValue(int code, double x)
{
    auto towardZero = [](double v) { return v < 0 ? std::ceil(v) : std::floor(v); };
    switch (code) {
    case 1:
    case 2:
        return std::sqrt(x);
    case 3:
        return x >= 0 ? std::pow(x, kThird) : -std::pow(-x, kThird);
    case 4:
    case 5:
        return std::fabs(x);
    case 6:
        return std::asin(x) * 180 / kPi;
    case 7:
        return std::acos(x) * 180 / kPi;
    case 8:
        return std::atan(x) * 180 / kPi;
    case 9:
        return std::sin(x * kDegree);
    case 10:
        return std::cos(x * kDegree);
    case 11:
        return std::tan(x * kDegree);
    case 12:
        return std::asin(x);
    case 13:
        return std::acos(x);
    case 14:
        return std::atan(x);
    case 15:
        return std::sinh(x);
    case 16:
        return std::cosh(x);
    case 17:
        return std::tanh(x);
    case 18:
        return std::sin(x);
    case 19:
        return std::cos(x);
    case 20:
        return std::tan(x);
    case 21:
        return std::exp(x);
    case 22:
        return std::log10(x);
    case 23:
    case 24:
        return std::log(x);
    case 25:
        return std::floor(x);
    case 26:
        return std::ceil(x);
    case 27: // halves away from zero
        return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
    case 28:
    case 29:
        return towardZero(x);
    case 30:
        return 1 / x;
    case 31:
        return x - towardZero(x);
    case 32:
        return ~std::int32_t(x);
    default:
        return x;
    }
}

Error applyFunction(int code, double x, double &result)
{
    if (code == 30 && x == 0)
        return FunctionRange; // INV(0)
    if (code == 32 && !inInt32(x))
        return IntegerRange; // NOT of a value without a 32-bit form
    result = functionValue(code, x);
    return std::isfinite(result) ? Ok : FunctionRange;
}

// Reduces one group (a bracket pair with its contents, or the top level) to a number.
Error reduceGroup(std::vector<Token> &w, double &value)
{
    int function = 0;
    if (!w.empty() && w.front().kind == u'(') {
        function = w.front().function;
        w.pop_back();
        w.erase(w.begin());
        if (w.empty())
            return Malformed;
    }
    if (isSign(w.front())) {
        if (w.size() < 2 || !isNumber(w[1]))
            return Malformed;
        if (w.front().kind == u'-')
            w[1].value = -w[1].value;
        w.erase(w.begin());
    }
    for (int level = 1; level <= 7; ++level) {
        if (const Error e = applyLevel(w, level); e != Ok)
            return e;
    }
    if (w.size() != 1 || !isNumber(w.front()))
        return Malformed;
    value = w.front().value;
    return function ? applyFunction(function, value, value) : Ok;
}

} // namespace

Error reduce(std::vector<Token> &tokens, double &value)
{
    const size_t n = tokens.size();
    if (n == 0)
        return Malformed;
    if (n == 1) {
        value = tokens.front().value;
        return isNumber(tokens.front()) ? Ok : Malformed;
    }
    // Pair the brackets and list the groups by depth; within a depth they stay left to right,
    // which is the order the groups are reduced in (deepest first). A group's number is kept in
    // the value of its '(' token.
    int deepest = 0;
    for (const Token &t : tokens)
        deepest = std::max(deepest, int(t.depth));
    std::vector<quint32> match(deepest ? n : 0, 0);
    std::vector<std::vector<quint32>> byDepth(size_t(deepest) + 1);
    std::vector<quint32> open;
    for (size_t i = 0; i < n; ++i) {
        if (tokens[i].kind == u'(') {
            open.push_back(quint32(i));
            byDepth[tokens[i].depth].push_back(quint32(i));
        } else if (tokens[i].kind == u')') {
            match[open.back()] = quint32(i);
            open.pop_back();
        }
    }
    std::vector<Token> w;
    // The tokens from `first` to `last` with every inner bracket pair replaced by its number.
    auto gather = [&](size_t first, size_t last, bool group) {
        w.clear();
        for (size_t i = first; i <= last; ++i) {
            if (tokens[i].kind == u'(' && !(group && i == first)) {
                w.push_back({u'N', 0, 0, tokens[i].value});
                i = match[i];
            } else {
                w.push_back(tokens[i]);
            }
        }
    };
    for (int depth = deepest; depth >= 1; --depth) {
        for (size_t first : byDepth[depth]) {
            gather(first, match[first], true);
            if (const Error e = reduceGroup(w, tokens[first].value); e != Ok)
                return e;
        }
    }
    // The top level, unless a single number is left there.
    gather(0, n - 1, false);
    if (w.size() == 1) {
        value = w.front().value;
        return isNumber(w.front()) ? Ok : Malformed;
    }
    return reduceGroup(w, value);
}

} // namespace vorlane::expr
