#pragma once

#include "core/dialoghost.h"

#include <QString>

namespace vorlane {

// The Japanese era in force in a Gregorian year and month ("令和", era year 1 for May 2019).
struct EraYear
{
    QString name;
    int year = 0;
};
EraYear eraOf(int gregorianYear, int month);
// The sexagenary sign of a year: stem and branch, e.g. "甲辰" for 2024.
QString sexagenarySign(int gregorianYear);
// The weekday of the first of the month, 0 meaning Sunday.
int firstWeekday(int gregorianYear, int month);
int daysInMonth(int gregorianYear, int month);
// The month calendar: a heading with the era year and the sign, the weekday header and the day
// rows, every line ended by CR LF.
QString calendarText(int gregorianYear, int month);

// The calendar dialog (CCalendarDlg): the era (index into 西暦, 明治, 大正, 昭和, 平成, 令和; the
// field "era" takes the index or the name), the year in that era (1-9999), the month (1-12).
// A choice that maps to 1582 or earlier is refused.
class CalendarValues : public DescribedValues<CalendarValues>
{
public:
    static constexpr const char *kDialogName = "CCalendarDlg";
    static const FieldTable<CalendarValues> &fields();
    static const QStringList &eraNames();
    QString refusal() const;

    int gregorianYear() const;

    int era = 0;
    int year = 2000;
    int month = 1;
};

} // namespace vorlane
