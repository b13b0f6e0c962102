/*
 * Glue between the file-information and folder-listing dialogs and the search runner. An accepted
 * dialog stores its choices in the shared state before the text is built; a cancel leaves the
 * stored choices as they were.
 */
#include "filetools.h"

#include "core/dialoghost.h"
#include "core/viewsettings.h"

namespace vorlane {

FolderSearchRunner immediateFolderSearch(const TextMeasurer &measurer)
{
    // The lambda holds the measurer by reference, so the measurer must outlive the runner.
    return [&measurer](const FolderSearchRequest &request) {
        return listFolderTree(request, measurer);
    };
}

std::optional<QString> folderListingText(const QString &root, FileToolsState &state,
                                         DialogHost &dialogs, const FolderSearchRunner &search,
                                         int guideColumn)
{
    FolderShowValues dlg(root, state.folderShow);
    if (!dialogs.run(dlg))
        return std::nullopt;
    state.folderShow = dlg.settings;
    FolderListing listing = search(dlg.request(guideColumn));
    if (listing.stopped)
        listing.text += stoppedListingLine();
    return listing.text;
}

QString FileInfoText(const QStringList &paths, FileToolsState &state, DialogHost &dialogs,
                     const FolderSearchRunner &search, int guideColumn)
{
    if (paths.isEmpty())
        return {};
    FileInfoValues dlg(state.fileInfo, isSingleFolder(paths));
    if (!dialogs.run(dlg))
        return {};
    // In this branch the file-information dialog's own options are not stored.
    if (dlg.listFolder && dlg.folderButton)
        return folderListingText(paths.first(), state, dialogs, search, guideColumn)
            .value_or(QString());
    state.fileInfo = dlg.options;
    return fileInfoLines(paths, state.fileInfo);
}

int listingGuideColumn(const ViewSettings &settings)
{
    return settings.showLine ? settings.posLine : -2;
}

int dropInsertPosition(QStringView text, int caret)
{
    // The caret is clamped to the text. For "ab\ncd" and caret 4, the last LF before the caret is
    // at 2, giving 3. With no LF before the caret, the result is 0.
    const qsizetype lf = text.first(qBound(0, caret, int(text.size()))).lastIndexOf(u'\n');
    return int(lf + 1);
}

} // namespace vorlane
