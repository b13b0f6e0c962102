#pragma once

#include "document/fileinfo.h"
#include "document/foldershowvalues.h"

#include <functional>
#include <optional>

namespace vorlane {

class DialogHost;
class TextMeasurer;
struct ViewSettings;

// The choices of the file information and folder listing dialogs, kept for the rest of the run.
struct FileToolsState
{
    FileInfoOptions fileInfo;
    FolderShowSettings folderShow;
};

// Runs a folder search and returns its listing: the window shows the progress dialog with
// "中断" while a worker thread walks; the headless runner and the tests walk at once.
using FolderSearchRunner = std::function<FolderListing(const FolderSearchRequest &)>;

// A runner that walks on the calling thread.
FolderSearchRunner immediateFolderSearch(const TextMeasurer &measurer);

// Shows the folder listing settings for `root` and, when they are accepted, runs the search; a
// stopped listing ends with "中断しました。". Nothing when the dialog is cancelled.
std::optional<QString> folderListingText(const QString &root, FileToolsState &state,
                                         DialogHost &dialogs, const FolderSearchRunner &search,
                                         int guideColumn);

// The text that dropped or copied files put into the note: the file information lines with the
// options of the dialog, or for a single folder its listing when the dialog's button asks for it.
// Empty when the list is empty or a dialog is cancelled.
QString FileInfoText(const QStringList &paths, FileToolsState &state, DialogHost &dialogs,
                     const FolderSearchRunner &search, int guideColumn);

// The column a listing aligns times and sizes at: the guide line's when it is shown, else -2.
int listingGuideColumn(const ViewSettings &settings);

// Where dropped files' text goes when nothing is selected: the start of the caret's line.
int dropInsertPosition(QStringView text, int caret);

} // namespace vorlane
