#pragma once

#include <vector>

namespace vorlane {

// The rows on screen as spans of the text: from the first visible row, at most the row capacity,
// and whether more rows follow below them.
struct RowSpan
{
    int start = 0;
    int length = 0;
};
struct ScreenLines
{
    std::vector<RowSpan> rows;
    bool moreBelow = false;
};

} // namespace vorlane
