/*
 * Checks EvaluateExpression against tables of expressions and their expected result strings. Each
 * row carries a string of condition letters: parseConditions turns them into the two call flags
 * and an EvaluatorSettings, and evaluate joins the two steps. addRows builds each row's name from
 * its expression, with line breaks and tabs escaped, so such rows still get readable names. Two
 * more slots test the bracket-depth limit and that long expressions evaluate within a time bound.
 */
#include "calc/evaluator.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace vorlane;

namespace {

// Conditions of a row, written as letters: n newlineAsPlus, h hexOutput, o hex0x off, c caretXor,
// a all-hex mode.
struct Conditions
{
    // The two flags are passed as separate arguments to EvaluateExpression; the other options
    // travel in settings.
    bool newlineAsPlus = false;
    bool hexOutput = false;
    EvaluatorSettings settings;
};

Conditions parseConditions(const QString &letters)
{
    Conditions c;
    c.newlineAsPlus = letters.contains(u'n');
    c.hexOutput = letters.contains(u'h');
    // hex0x is on unless the letter o is given; every other letter switches its option on.
    c.settings.hex0x = !letters.contains(u'o');
    c.settings.caretXor = letters.contains(u'c');
    c.settings.allHex = letters.contains(u'a');
    return c;
}

QString evaluate(const QString &expression, const QString &conditions = {})
{
    const Conditions c = parseConditions(conditions);
    return EvaluateExpression(expression, c.newlineAsPlus, c.hexOutput, c.settings);
}

} // namespace

class TestEvaluator : public QObject
{
    Q_OBJECT
private slots:
    void documented_data();
    void documented();
    void precedenceAndForms_data();
    void precedenceAndForms();
    void deepNestingIsTooDeep();
    void manyOperatorsAreFast();
};

void addRows(const char *prefix, const QList<std::tuple<QString, QString, QString>> &rows)
{
    // Each row is named prefix: expression [letters] with \n, \r and \t spelled out; two rows with
    // the same expression and letters would get the same name.
    for (const auto &[expression, conditions, expected] : rows) {
        QString shown = expression;
        shown.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r"));
        shown.replace(u'\t', QLatin1String("\\t"));
        const QString name =
            QStringLiteral("%1: %2 [%3]").arg(QLatin1String(prefix), shown, conditions);
        QTest::newRow(qPrintable(name)) << expression << conditions << expected;
    }
}

// The evaluator's own table of cases.
// clang-format off
void TestEvaluator::documented_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("expected");
    // 1 2 + 3 reads as 12+3 = 15, because blanks inside a number are skipped, and 10x3 multiplies.
    // With the letter c, ^ is XOR (6 XOR 3 = 5) and ** is the power. Integer operators work on
    // signed 32 bits. -8>>1 shifts the pattern FFFFFFF8 without the sign, giving 7FFFFFFC =
    // 2147483644, while >>> keeps it, giving -4. Operands beyond that range give ERR:7. With h,
    // -2.25 = -3 + 0.75 is written as fffffffd.c.
    addRows("doc", {
        {u"１２３＋４５６"_qs, "", "579"},
        {u"1,234,567×2"_qs, "", "2469134"},
        {u"３÷４"_qs, "", "0.75"},
        {u"【1+2】・3"_qs, "", "9"},
        {u"２ー５"_qs, "", "-3"},
        {"1 2 + 3", "", "15"},
        {"0x1F+1", "", "32"},
        {"0x1F+1", "o", "ERR:1"},
        {"1FH", "", "31"},
        {"10x3", "", "30"},
        {"2^10", "", "1024"},
        {"6^3", "c", "5"},
        {"2**10", "c", "1024"},
        {"7 XOR 2", "", "5"},
        {"6 AND 3", "", "2"},
        {"6 OR 1", "", "7"},
        {"FLOOR(2.5)", "", "2"},
        {"ATAND(1)", "", "45"},
        {"~(0)", "", "-1"},
        {"SQRT(2)", "", "1.4142135623731"},
        {u"√(2)"_qs, "", "1.4142135623731"},
        {u"√2"_qs, "", "ERR:1"},
        {"1<<31", "", "-2147483648"},
        {"-8>>1", "", "2147483644"},
        {"-8>>>1", "", "-4"},
        {"1<<32", "", "0"},
        {"2147483648&1", "", "ERR:7"},
        {"5&-3", "", "5"},
        {"(1+2", "", "ERR:2"},
        {"1+2)", "", "ERR:2"},
        {"()", "", "ERR:4"},
        {"1+", "", "ERR:4"},
        {"1/0", "", "ERR:9"},
        {"5%0", "", "ERR:9"},
        {"INV(0)", "", "ERR:8"},
        {"SQRT(-1)", "", "ERR:8"},
        {"LOG(0)", "", "ERR:8"},
        {"2(3)", "", "6"},
        {"(2)(3)", "", "6"},
        {"(2)3", "", "6"},
        {"2SQRT(9)", "", "6"},
        {"1:30+0:45", "", "00:00:02:15"},
        {"1:30", "", "90"},
        {"-1:30+0", "", "-00:00:01:30"},
        {"1.5:30", "", "ERR:4"},
        {"1:2:3:4:5", "", "ERR:4"},
        {"1e5", "", "ERR:1"},
        {"1.2.3", "", "ERR:4"},
        {"1/3", "", "0.33333333333333"},
        {"10^15", "", "1000000000000000"},
        {"10^-7", "", "0.0000001"},
        {"10^-20", "", "0"},
        {"255", "h", "ff"},
        {"-1", "h", "ffffffff"},
        {"2.5", "h", "2.8"},
        {"3000000000", "h", "********"},
        {"-2.25", "h", "fffffffd.c"},
        {"0.1", "h", "0.1999999a"},
        {"1+1\n2\n\n3", "n", "7"},
        {"2*3\n4", "n", "10"},
    });
}
// clang-format on

void TestEvaluator::documented()
{
    QFETCH(QString, expression);
    QFETCH(QString, conditions);
    QFETCH(QString, expected);
    QCOMPARE(evaluate(expression, conditions), expected);
}

// Precedence, associativity, signs after operators, times, hexadecimal fractions and the
// places where the notation is forgiving or strict.
// clang-format off
void TestEvaluator::precedenceAndForms_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("expected");
    // 2^3^2 = 64, so ^ groups from the left, and -2^2 = 4, so the sign binds tighter than ^.
    // Shifts rank below + (1+2<<3 = 3<<3 = 24). & binds tighter than | (6&3|8 = 2|8 = 10), and AND
    // ranks above XOR, which ranks above OR. % takes the dividend's sign: -7%3 = -1, 7%-3 = 1.
    addRows("precedence", {
        {"2+3*4", "", "14"},
        {"2*3+4*5", "", "26"},
        {"2^3^2", "", "64"},
        {"8/4/2", "", "1"},
        {"10-4-3", "", "3"},
        {"7%4*2", "", "6"},
        {"-2^2", "", "4"},
        {"2*3^2", "", "18"},
        {"1+2<<3", "", "24"},
        {"1<<2+1", "", "8"},
        {"6&3|8", "", "10"},
        {"1|6&3", "", "3"},
        {"5 XOR 1 AND 3", "", "4"},
        {"3 OR 4 XOR 4", "", "3"},
        {"-7%3", "", "-1"},
        {"7%-3", "", "1"},
        {"((((1))))", "", "1"},
        {"2(3)(4)", "", "24"},
        {"(1)2(3)", "", "6"},
    });
    // A single sign may follow an operator (2*-3 = -6), but two in a row give ERR:4, as does an
    // expression that starts with two. An operator with a missing operand gives ERR:4, and so does
    // input that holds only blanks, commas and tabs.
    addRows("signs", {
        {"2*-3", "", "-6"},
        {"2--3", "", "5"},
        {"2+-3", "", "-1"},
        {"2^-1", "", "0.5"},
        {"-(2+3)", "", "-5"},
        {"+4", "", "4"},
        {"2*+3", "", "6"},
        {"2*--3", "", "ERR:4"},
        {"--3", "", "ERR:4"},
        {"1<<-1", "", "0"},
        {"-1>>-1", "", "-2"},
        {"4|-1", "", "-1"},
        {"*2", "", "ERR:4"},
        {"2*", "", "ERR:4"},
        {"+", "", "ERR:4"},
        {"-", "", "ERR:4"},
        {"", "", "ERR:4"},
        {" ,, \t", "", "ERR:4"},
    });
    // <<< and >>> keep the sign: -8<<<1 = -16, and -1<<<40 gives -2147483648. A negative count
    // shifts the other way, so 5<<<-1 = 2 and -8>>>-1 = -16. Operands are cut toward zero first
    // (-2.7&-1 = -2). 2147483647.9 is still outside the range, while -2147483648 is inside.
    addRows("shifts", {
        {"-8<<<1", "", "-16"},
        {"1<<<31", "", "0"},
        {"-1<<<40", "", "-2147483648"},
        {"5<<<-1", "", "2"},
        {"-1<<<-40", "", "0"},
        {"-8>>>40", "", "0"},
        {"-8>>>-40", "", "-2147483648"},
        {"-8>>>-1", "", "-16"},
        {"1>>-31", "", "-2147483648"},
        {"2147483647.9&1", "", "ERR:7"},
        {"-2147483648|0", "", "-2147483648"},
        {"-2.7&-1", "", "-2"},
    });
    // IROUND rounds halves away from zero (-2.5 to -3, 2.5 to 3, sum 0), while INT cuts toward
    // zero (-2.7 to -2). An argument outside a function's domain or an overflowing result gives
    // ERR:8, as with ASIND(2), EXP(1000), 0^-1 and a negative base raised to a fraction. An
    // unknown name, even one built from two known names, gives ERR:1.
    addRows("functions", {
        {"ABS(-2)+FABS(-3)", "", "5"},
        {"CBRT(-27)", "", "-3"},
        {"IROUND(-2.5)+IROUND(2.5)", "", "0"},
        {"IROUND(-2.5)", "", "-3"},
        {"INT(-2.7)", "", "-2"},
        {"INTVAL(2.7)", "", "2"},
        {"FRAC(-2.25)", "", "-0.25"},
        {"CEIL(1.1)", "", "2"},
        {"LOG10(1000)", "", "3"},
        {"LN(1)", "", "0"},
        {"EXP(0)", "", "1"},
        {"SIND(30)", "", "0.5"},
        {"SIND(180)", "", "0"},
        {"COSD(60)", "", "0.5"},
        {"ASIND(2)", "", "ERR:8"},
        {"INV(4)", "", "0.25"},
        {"NOT(2147483648)", "", "ERR:7"},
        {"sqrt(16)", "", "4"},
        {"SQRT(SQRT(16))", "", "2"},
        {"ROOT(9)*TANH(0)", "", "0"},
        {"SQRTSQRT(16)", "", "ERR:1"},
        {"FOO(1)", "", "ERR:1"},
        {"EXP(1000)", "", "ERR:8"},
        {"0^-1", "", "ERR:8"},
        {"(-8)^(1/3)", "", "ERR:8"},
    });
    // A time is shown only when it took part in an operation, even just brackets. A bare time
    // gives its plain value: 1:30 = 90 and 1:: = 3600, where empty parts count as 0. Only the last
    // part may carry a fraction. Trace of the last row: 10000000000 minutes = 600000000000 =
    // 6944444 days plus 38400, shown as 6944444:10:40:00. Hexadecimal output does not apply to
    // times.
    addRows("time", {
        {"1:00:00-0:30", "", "00:00:59:30"},
        {"1:0:0:0+1", "", "01:00:00:01"},
        {"1:0:0:0+1:0", "", "01:00:01:00"},
        {"2:30*2", "", "00:00:05:00"},
        {"1:30.5+0", "", "00:00:01:30.5"},
        {":30+1:", "", "00:00:01:30"},
        {"(0:45)", "", "00:00:00:45"},
        {"1:30+0", "h", "00:00:01:30"},
        {"1::", "", "3600"},
        {"1:2.5:3", "", "ERR:4"},
        {":", "", "ERR:4"},
        {"0:0-0:1", "", "-00:00:00:01"},
        {"10000000000:0+0", "", "6944444:10:40:00"},
    });
    // Both the H suffix and the 0x prefix accept a fraction: 1.8H = 1.5. Eight digits are read as
    // a signed 32-bit pattern, so FFFFFFFF.8H = -1 + 0.5, and nine digits fail. In all-hex mode
    // bare digits are hexadecimal (10+A = 16+10 = 26) and times are refused. Hex output writes the
    // integer part in two's complement plus up to eight fraction digits; values outside the signed
    // range show ********.
    addRows("hex", {
        {"1.8H", "", "1.5"},
        {"0x.8", "", "0.5"},
        {"FFFFFFFFH", "", "-1"},
        {"FFFFFFFF.8H", "", "-0.5"},
        {"100000000H", "", "ERR:4"},
        {"1.2.3H", "", "ERR:1"},
        {"H", "", "ERR:4"},
        {"0x", "", "ERR:4"},
        {"1GH", "", "ERR:1"},
        {"10+0X10", "", "26"},
        {"1A0x10", "", "ERR:1"},
        {"10+A", "a", "26"},
        {"10H+10", "a", "32"},
        {"1:30", "a", "ERR:1"},
        {"-0.5", "h", "ffffffff.8"},
        {"1/3", "h", "0.55555555"},
        {"1/7", "h", "0.24924925"},
        {"2147483647", "h", "7fffffff"},
        {"-2147483648", "h", "80000000"},
        {"-2147483647.5", "h", "80000000.8"},
        {"-2147483648.5", "h", "********"},
        {"10^-7", "h", "0.000001ad"},
        {"10^300*10^300", "h", "********"},
    });
    // Full-width digits, signs, commas and full stops read like their ASCII forms, and the listed
    // bracket pairs act as brackets. Without n, blanks and line breaks join digits: 1\n2 = 12.
    // Results keep at most 14 decimal places, so 0.000000000000006 rounds up to 0.00000000000001.
    // Large integers show the nearest double. Overflows are written as inf, -inf and nan, and a
    // negative result rounded to zero keeps its -0.
    addRows("notation", {
        {u"１，０００＋１"_qs, "", "1001"},
        {u"１。５＋１"_qs, "", "2.5"},
        {u"「1+1」*2"_qs, "", "4"},
        {u"『1+1』÷2"_qs, "", "1"},
        {"{1+1}*[2]", "", "4"},
        {u"3　4"_qs, "", "34"},
        {u"２×３×４"_qs, "", "24"},
        {"1 @ 2", "", "ERR:1"},
        {"1<2", "", "ERR:1"},
        {"1>2", "", "ERR:1"},
        {"1<<<<2", "", "ERR:1"},
        {u"あ"_qs, "", "ERR:1"},
        {"1=2", "", "ERR:1"},
        {"3x4", "", "12"},
        {"1\n2", "", "12"},
        {"\n\n1\n\n2\n", "n", "3"},
        {"1\r\n,\r\n2", "n", "ERR:4"},
        {"1e5+(", "", "ERR:1"},
        {"-0", "", "-0"},
        {"10^300*10^300", "", "inf"},
        {"0-10^300*10^300", "", "-inf"},
        {"10^300*10^300-10^300*10^300", "", "nan"},
        {"10^20", "", "100000000000000000000"},
        {"123456789012345678", "", "123456789012345680"},
        {"0.000000000000006", "", "0.00000000000001"},
        {"0-10^-20", "", "-0"},
    });
}
// clang-format on

void TestEvaluator::precedenceAndForms()
{
    QFETCH(QString, expression);
    QFETCH(QString, conditions);
    QFETCH(QString, expected);
    QCOMPARE(evaluate(expression, conditions), expected);
}

void TestEvaluator::deepNestingIsTooDeep()
{
    // 255 nested brackets are accepted and 300 give ERR:3. The third check shows that errors are
    // reported in text order: the bad literal Q comes first and yields ERR:1.
    const QString deep = QString(300, u'(') + u'1' + QString(300, u')');
    QCOMPARE(evaluate(deep), QStringLiteral("ERR:3"));
    const QString limit = QString(255, u'(') + u'1' + QString(255, u')');
    QCOMPARE(evaluate(limit), QStringLiteral("1"));
    // Tokens past the bracket limit do not hide an earlier bad literal.
    QCOMPARE(evaluate(u"Q+"_qs + deep), QStringLiteral("ERR:1"));
}

void TestEvaluator::manyOperatorsAreFast()
{
    QString sum = QStringLiteral("1");
    // 10001 ones must add up correctly, and the best of three runs must take under 100 ms by
    // QElapsedTimer.
    for (int i = 0; i < 10000; ++i)
        sum += QLatin1String("+1");
    // Best of three, so that a busy machine does not decide.
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(evaluate(sum), QStringLiteral("10001"));
        best = std::min(best, timer.elapsed());
    }
    QVERIFY2(best < 100, qPrintable(QStringLiteral("%1 ms").arg(best)));

    QString groups = QStringLiteral("(1)");
    // Each appended *(1+1)/(2) multiplies by 2 and divides by 2, so ten thousand groups must still
    // give 1.
    for (int i = 0; i < 10000; ++i)
        groups += QLatin1String("*(1+1)/(2)");
    QCOMPARE(evaluate(groups), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestEvaluator)
#include "tst_evaluator.moc"
