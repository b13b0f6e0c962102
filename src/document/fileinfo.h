#pragma once

#include "core/dialoghost.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vorlane {

// The file information options, kept for the rest of the run; all off at start.
struct FileInfoOptions
{
    bool fullPath = false;  // the full path instead of the file name alone
    bool slashes = false;   // "/" for every "\" in the full path
    bool shortName = false; // the short path form (none here: the path is kept as it is)
    bool time = false;      // the modification time
    bool size = false;      // the size in bytes
};

// "  yyyy/MM/dd HH:mm:ss" in local time.
QString timePart(const QDateTime &time);

// "  <DIR>" for a folder, otherwise "  1,234 bytes".
QString sizePart(bool isFolder, qint64 size);

// One line per path, each ended by CR LF: the name, then the time and the size as chosen.
QString fileInfoLines(const QStringList &paths, const FileInfoOptions &options);

// True when the list is exactly one folder, the case in which the dialog offers the listing.
bool isSingleFolder(const QStringList &paths);

// The values of the file information dialog CFileDlg "記入ファイル情報" (137). `listFolder` is
// set by the button "フォルダ内表示", which is offered only when `folderButton` is set.
class FileInfoValues : public DescribedValues<FileInfoValues>
{
public:
    static constexpr const char *kDialogName = "CFileDlg";
    static const FieldTable<FileInfoValues> &fields();

    FileInfoValues(const FileInfoOptions &options, bool folderButton)
        : options(options), folderButton(folderButton)
    {}

    QString refusal() const;

    FileInfoOptions options;
    bool folderButton = false;
    bool listFolder = false;
};

} // namespace vorlane
