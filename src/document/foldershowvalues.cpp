/*
 * Turns the folder-listing dialog's text fields into a FolderSearchRequest. request() copies the
 * flags, splits the skip list, and derives a subfolder pattern from the typed folder name. It
 * parses the date and size bounds only while their range is switched on; a bound that does not
 * parse stays empty and leaves that side open.
 */
#include "foldershowvalues.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace vorlane {

namespace {

// Decimal digits from the start, stopping at the first non-digit (0 when there is none).
int leadingNumber(QStringView s)
{
    // Stopping once past a million keeps n far from overflowing an int.
    qint64 n = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > 1000000)
            break; // large enough to fail every range check
    }
    return int(n);
}

} // namespace

std::optional<qint64> parseRangeTime(const QString &text, bool upper)
{
    QString t = text.trimmed();
    // Each separator, a double space included, becomes "/", so "2023-4-5 13:07" reads as
    // "2023/4/5/13/07".
    t.replace(QStringLiteral("  "), QStringLiteral("/"));
    for (QChar sep : {u' ', u':', u';', u'.', u',', u'*', u'-', u'+'})
        t.replace(sep, u'/');

    const qsizetype yearEnd = t.indexOf(u'/');
    // The year needs at least four characters before the first separator. With no separator at
    // all, the index is -1 and the parse also fails.
    if (yearEnd < 4)
        return std::nullopt;
    const qsizetype monthEnd = t.indexOf(u'/', yearEnd + 1);
    if (monthEnd < 0 || monthEnd == yearEnd + 1)
        return std::nullopt;
    const qsizetype dayEnd = t.indexOf(u'/', monthEnd + 1);
    const QStringView dayText =
        QStringView(t).sliced(monthEnd + 1, (dayEnd < 0 ? t.size() : dayEnd) - monthEnd - 1);
    if (dayText.isEmpty())
        return std::nullopt;
    int year = leadingNumber(QStringView(t).first(yearEnd));
    int month = leadingNumber(QStringView(t).sliced(yearEnd + 1, monthEnd - yearEnd - 1));
    int day = leadingNumber(dayText);
    // Missing time parts default to the start of the day for a lower bound and to its last second
    // for an upper one: as an upper bound, "2023/4/5/13" means 13:59:59.
    int hour = upper ? 23 : 0, minute = upper ? 59 : 0, second = upper ? 59 : 0;

    if (dayEnd >= 0) {
        QStringView rest = QStringView(t).sliced(dayEnd + 1);
        // Two separators in a row after the day leave the time at its defaults.
        if (!rest.isEmpty() && !rest.startsWith(u'/')) {
            const qsizetype hourEnd = rest.indexOf(u'/');
            hour = leadingNumber(hourEnd < 0 ? rest : rest.first(hourEnd));
            if (hourEnd >= 0) {
                rest = rest.sliced(hourEnd + 1);
                if (!rest.isEmpty() && !rest.startsWith(u'/')) {
                    const qsizetype minuteEnd = rest.indexOf(u'/');
                    minute = leadingNumber(minuteEnd < 0 ? rest : rest.first(minuteEnd));
                    if (minuteEnd >= 0 && minuteEnd + 1 < rest.size())
                        second = leadingNumber(rest.sliced(minuteEnd + 1));
                }
            }
        }
    }

    const bool dateShape = month >= 1 && month <= 12 && day >= 1 && day <= 31;
    // A date before 1970-01-02 gives no lower bound at all. As an upper bound it is raised to
    // 1970-01-02, keeping any time that was given.
    if (year <= 1970 && dateShape && (year < 1970 || (month == 1 && day < 2))) {
        if (!upper)
            return std::nullopt;
        year = 1970;
        month = 1;
        day = 2;
    }
    // Years 2101 to 9999 are brought down to 2100; a longer year still fails below.
    if (year >= 2101 && year <= 9999)
        year = 2100;
    if (year < 1970 || year > 2100 || !dateShape || hour < 0 || hour > 23 || minute > 59
        || second > 59)
        return std::nullopt;
    // A day past the month's end runs on into the next month, as a calendar-time conversion does.
    const QDate date = QDate(year, month, 1).addDays(day - 1);
    // The date and time are taken as local time.
    return QDateTime(date, QTime(hour, minute, second)).toSecsSinceEpoch();
}

std::optional<qint64> parseRangeSize(const QString &text)
{
    const QString t = text.trimmed();
    // The text must start with a digit, and reading stops at the first non-digit, so "12KB" gives
    // 12.
    if (t.isEmpty() || t[0] < u'0' || t[0] > u'9')
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            break;
        const int d = c.unicode() - u'0';
        // A value that would pass the largest qint64 gives no bound.
        if (n > (std::numeric_limits<qint64>::max() - d) / 10)
            return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

QString shownFolderName(const QString &root)
{
    // For "/data/docs/" the name is "docs"; for "/" the file name is empty, so the cleaned path
    // itself is shown.
    const QString clean = QDir::cleanPath(root);
    const QString name = QFileInfo(clean).fileName();
    return name.isEmpty() ? clean : name;
}

QString subfolderPatternFrom(const QString &typed, const QString &shownName)
{
    // The unchanged name means the whole folder. Anything else must be the shown name, one
    // backslash and a wildcard, with slashes counting as backslashes: "docs/a*" gives "\a*", while
    // "docs\a\b*" or "docs\ab" gives no pattern.
    if (typed == shownName)
        return {};
    QString t = typed;
    t.replace(u'/', u'\\');
    const QString prefix = shownName + u'\\';
    if (!t.startsWith(prefix))
        return {};
    const QString rest = t.mid(shownName.size());
    if (rest.count(u'\\') != 1)
        return {};
    if (!rest.contains(u'*') && !rest.contains(u'?'))
        return {};
    return rest;
}

// The folder field starts as the shown name, so accepting it unedited lists the whole root.
FolderShowValues::FolderShowValues(const QString &root, const FolderShowSettings &settings)
    : root(root), folder(shownFolderName(root)), settings(settings)
{}

const FieldTable<FolderShowValues> &FolderShowValues::fields()
{
    using V = FolderShowValues;
    using S = FolderShowSettings;
    static const FieldTable<V> table = {
        textField<V>("folder", &V::folder),
        textField<V>("pattern", &V::settings, &S::filePattern),
        flagField<V>("dateRange", &V::settings, &S::dateRange),
        textField<V>("dateFrom", &V::settings, &S::dateFrom),
        textField<V>("dateTo", &V::settings, &S::dateTo),
        flagField<V>("sizeRange", &V::settings, &S::sizeRange),
        textField<V>("sizeFrom", &V::settings, &S::sizeFrom),
        textField<V>("sizeTo", &V::settings, &S::sizeTo),
        textField<V>("skip", &V::settings, &S::skip),
        flagField<V>("fullPaths", &V::settings, &S::fullPaths),
        flagField<V>("slashes", &V::settings, &S::slashes),
        flagField<V>("showTime", &V::settings, &S::showTime),
        flagField<V>("showSize", &V::settings, &S::showSize),
        flagField<V>("onlyFolders", &V::settings, &S::onlyFolders),
    };
    return table;
}

FolderSearchRequest FolderShowValues::request(int guideColumn) const
{
    const FolderShowSettings &s = settings;
    FolderSearchRequest r;
    r.root = root;
    r.subfolderPattern = subfolderPatternFrom(folder, shownFolderName(root));
    r.filePattern = s.filePattern;
    r.skip = splitSkipList(s.skip);
    r.fullPaths = s.fullPaths;
    r.slashes = s.slashes;
    r.showTime = s.showTime;
    r.showSize = s.showSize;
    r.onlyFolders = s.onlyFolders;
    if (s.dateRange) {
        r.timeFrom = parseRangeTime(s.dateFrom, false);
        r.timeTo = parseRangeTime(s.dateTo, true);
    }
    if (s.sizeRange) {
        r.sizeFrom = parseRangeSize(s.sizeFrom);
        r.sizeTo = parseRangeSize(s.sizeTo);
    }
    r.guideColumn = guideColumn;
    return r;
}

} // namespace vorlane
