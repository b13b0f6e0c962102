/*
 * Builds the text of a month calendar and the values of the calendar dialog. eraOf finds the
 * Japanese era in a table sorted by start year and month, and sexagenarySign names the year.
 * firstWeekday and daysInMonth lay out the day rows that calendarText puts under a heading.
 * CalendarValues turns the dialog's era choice and era year into a Gregorian year through fixed
 * offsets, and refuses any year before 1583, so calendarText only runs for 1583 and later.
 */
#include "calendar.h"

#include <array>

namespace vorlane {

namespace {

// One era start: the first Gregorian year and month counted under `name`. kEras must stay sorted
// by (year, month), because eraOf scans it backwards.
struct Era
{
    int year;
    int month;
    const char *name;
};

constexpr std::array<Era, 43> kEras{{
    {1573, 1, "天正"},  {1592, 1, "文禄"}, {1596, 1, "慶長"}, {1615, 1, "元和"}, {1624, 1, "寛永"},
    {1644, 1, "正保"},  {1648, 1, "慶安"}, {1652, 1, "承応"}, {1655, 1, "明暦"}, {1658, 1, "万治"},
    {1661, 1, "寛文"},  {1673, 1, "延宝"}, {1681, 1, "天和"}, {1684, 1, "貞享"}, {1688, 1, "元禄"},
    {1704, 1, "宝永"},  {1711, 1, "正徳"}, {1716, 1, "享保"}, {1736, 1, "元文"}, {1741, 1, "寛保"},
    {1744, 1, "延享"},  {1748, 1, "寛延"}, {1751, 1, "宝暦"}, {1764, 1, "明和"}, {1772, 1, "安永"},
    {1781, 1, "天明"},  {1789, 1, "寛政"}, {1801, 1, "享和"}, {1804, 1, "文化"}, {1818, 1, "文政"},
    {1830, 1, "天保"},  {1844, 1, "弘化"}, {1848, 1, "嘉永"}, {1854, 1, "安政"}, {1860, 1, "万延"},
    {1861, 1, "文久"},  {1864, 1, "元治"}, {1865, 1, "慶応"}, {1868, 1, "明治"}, {1912, 7, "大正"},
    {1926, 12, "昭和"}, {1989, 1, "平成"}, {2019, 5, "令和"},
}};

// Days before the first of each month in a common year. firstWeekday adds the current year's leap
// day only through y, which includes the year itself only from March on.
constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The years to add to an era year of the dialog's eras.
constexpr int kEraOffsets[6] = {0, 1867, 1911, 1925, 1988, 2018};

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

} // namespace

// Scans back from the newest era to the last one starting in or before y, and steps back once more
// when that era starts in y but in a later month. eraOf(2019, 4) stops at 令和, steps back because 4
// < 5, and gives 平成 year 2019 - 1989 + 1 = 31. Years before 1573 stay at index 0 and get an era
// year of 0 or less.
EraYear eraOf(int y, int month)
{
    int i = int(kEras.size()) - 1;
    while (i > 0 && kEras[size_t(i)].year > y)
        --i;
    if (i > 0 && kEras[size_t(i)].year == y && month < kEras[size_t(i)].month)
        --i;
    const Era &e = kEras[size_t(i)];
    return {QString::fromUtf8(e.name), y - e.year + 1};
}

QString sexagenarySign(int y)
{
    static const QString stems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    static const QString branches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
    // For 2024, (2024 + 6) % 10 = 0 picks 甲 and (2024 + 8) % 12 = 4 picks 辰.
    return QString(stems[(y + 6) % 10]) + branches[(y + 8) % 12];
}

int firstWeekday(int Y, int m)
{
    // For January 2024: y = 2023, so 738760 + 0 + 505 - 20 + 5 - 364 = 738886, and 738886 % 7 = 1,
    // a Monday.
    const qint64 y = m <= 2 ? Y - 1 : Y;
    return int((qint64(Y) * 365 + kDaysBefore[m - 1] + y / 4 - y / 100 + y / 400 - 364) % 7);
}

int daysInMonth(int y, int m)
{
    // m must be 1-12. Only February looks at the leap rule.
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

QString calendarText(int Y, int m)
{
    const EraYear era = eraOf(Y, m);
    // Era year 1 is written as 元; any other year is right-aligned to two places.
    const QString eraYear =
        era.year == 1 ? QStringLiteral("元") : QStringLiteral("%1").arg(era.year, 2);
    QString text = QStringLiteral("%1年 %2月 %3%4年 %5\r\n 日 月 火 水 木 金 土\r\n")
                       .arg(Y, 4)
                       .arg(m, 2)
                       .arg(era.name, eraYear, sexagenarySign(Y));
    const int last = daysInMonth(Y, m);
    // d starts at 1 - firstWeekday, so each weekday before the first gets a blank cell. With
    // firstWeekday 3, d runs -2, -1, 0 as three blanks before 1. Every cell is three characters
    // wide, and the last row stops after the last day.
    int d = 1 - firstWeekday(Y, m);
    while (d <= last) {
        for (int cell = 0; cell < 7 && d <= last; ++cell, ++d)
            text += d > 0 ? QStringLiteral("%1").arg(d, 3) : QStringLiteral("   ");
        text += QStringLiteral("\r\n");
    }
    return text;
}

const QStringList &CalendarValues::eraNames()
{
    static const QStringList names{QStringLiteral("西暦"), QStringLiteral("明治"),
                                   QStringLiteral("大正"), QStringLiteral("昭和"),
                                   QStringLiteral("平成"), QStringLiteral("令和")};
    return names;
}

namespace {

// A number with blanks around it.
int trimmedInt(const QString &text, bool *ok)
{
    return text.trimmed().toInt(ok);
}

} // namespace

const FieldTable<CalendarValues> &CalendarValues::fields()
{
    using V = CalendarValues;
    static const FieldTable<V> table = {
        // The era by its index or its name.
        customField<V>(
            "era", [](const V &v) { return QString::number(v.era); },
            [](V &v, const QString &value) {
                // A name is tried first, then an index from 0 to 5. Any other value leaves era
                // unchanged and refuses the answer.
                int n = eraNames().indexOf(value.trimmed());
                if (n < 0) {
                    bool ok = false;
                    n = value.toInt(&ok);
                    if (!ok || n < 0 || n >= eraNames().size())
                        return false;
                }
                v.era = n;
                return true;
            }),
        intField<V>("year", 1, 9999, &V::year, trimmedInt),
        intField<V>("month", 1, 12, &V::month, trimmedInt),
    };
    return table;
}

int CalendarValues::gregorianYear() const
{
    // An era index outside 0-5 counts as 西暦. Example: era 1 (明治) with year 45 gives 45 + 1867 =
    // 1912.
    return year + kEraOffsets[era >= 0 && era < 6 ? era : 0];
}

QString CalendarValues::refusal() const
{
    if (year < 1 || year > 9999)
        return QStringLiteral("年は 1 から 9999 までの整数を入力してください。");
    // This runs after the range check. 明治 1 gives 1868 and passes; 西暦 1582 is refused.
    if (gregorianYear() <= 1582)
        return QStringLiteral("西暦1583年以降の年を指定してください。");
    return {};
}

} // namespace vorlane
