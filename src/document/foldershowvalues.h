#pragma once

#include "core/dialoghost.h"
#include "document/folderlister.h"

#include <optional>

namespace vorlane {

// The folder listing settings, kept for the rest of the run.
struct FolderShowSettings
{
    QString filePattern = QStringLiteral("*.*");
    bool dateRange = false;
    QString dateFrom, dateTo;
    bool sizeRange = false;
    QString sizeFrom, sizeTo;
    QString skip;
    bool fullPaths = false;
    bool slashes = false;
    bool showTime = false;
    bool showSize = false;
    bool onlyFolders = true;
};

// Reads a range end typed as year, month, day and optionally hour, minute and second, separated
// by "/" or any of blank : ; . , * - +. `upper` gives the time of day 23:59:59 unless typed
// (otherwise 0:00:00) and turns a date before 1970-01-02 into 1970-01-02 instead of no limit.
// Returns seconds since the epoch for that local time, or nothing when the end is not set.
std::optional<qint64> parseRangeTime(const QString &text, bool upper);

// Reads a size range end: leading digits of a non-negative 64-bit number ("1,000" reads as 1).
std::optional<qint64> parseRangeSize(const QString &text);

// The name the dialog shows for a root folder: its last path component, or the root itself.
QString shownFolderName(const QString &root);

// The subfolder pattern typed after the shown name ("name\*.d" or "name/*.d" gives "\*.d"), or
// an empty string.
QString subfolderPatternFrom(const QString &typed, const QString &shownName);

// The values of the folder listing settings dialog CFolderShowDlg "フォルダ内表示設定" (145)
// for one root folder.
class FolderShowValues : public DescribedValues<FolderShowValues>
{
public:
    static constexpr const char *kDialogName = "CFolderShowDlg";
    static const FieldTable<FolderShowValues> &fields();

    FolderShowValues(const QString &root, const FolderShowSettings &settings);

    // The search the accepted values ask for; `guideColumn` is the guide line's column when it is
    // shown, otherwise -2.
    FolderSearchRequest request(int guideColumn) const;

    QString root;
    QString folder; // the shown name, optionally extended by a subfolder pattern
    FolderShowSettings settings;
};

} // namespace vorlane
