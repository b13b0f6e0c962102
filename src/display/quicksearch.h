#pragma once

#include <QString>

namespace vorlane {

class CVorlaneView;

enum class SearchDirection { Forward, Backward };

// Status message codes of the search.
enum SearchStatus {
    kSearchNotFound = 1,   // nothing found
    kSearchOnlyThis = 2,   // only the current match exists
    kSearchWrappedTop = 3, // forward search went on from the top
    kSearchWrappedEnd = 4, // backward search went on from the end
};

// Searches for `input` (taken as it is when not empty; otherwise the selection, the string
// searched last or the clipboard's text) and selects the next match in the direction; reports
// wrapping and failure as status messages.
void QuickSearch(CVorlaneView &view, const QString &input, SearchDirection direction);

// The commands: the two quick searches, the two with the input box, and the two option toggles.
void onQuickFindNext(CVorlaneView &view);
void onQuickFindPrev(CVorlaneView &view);
void onFindNextInput(CVorlaneView &view);
void onFindPrevInput(CVorlaneView &view);
void onFindMatchCase(CVorlaneView &view);
void onFindSeparated(CVorlaneView &view);

} // namespace vorlane
