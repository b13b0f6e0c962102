/*
 * Walks the blocks from the editor's top block and collects each layout line of a visible block
 * that overlaps the viewport above `bottom`, top first.
 */
#include "screenrows.h"

#include "evenrowlayout.h"
#include "noteedit.h"

#include <QTextLayout>

namespace vorlane {

std::vector<ScreenRow> screenRows(const NoteEdit &edit, qreal bottom)
{
    std::vector<ScreenRow> rows;
    // A positive height means the layout keeps every row that tall; 0 or less falls back to each
    // line's own y and height.
    const int even = EvenRowLayout::rowHeightOf(edit.document());
    for (QTextBlock b = edit.topBlock(); b.isValid(); b = b.next()) {
        const QRectF area = edit.blockArea(b);
        // A block that starts at or below the cut ends the walk, since the blocks after it lie
        // lower still.
        if (area.top() >= bottom)
            break;
        if (!b.isVisible())
            continue;
        const QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine tl = layout->lineAt(i);
            // Every row the same height where the layout keeps them even.
            const QRectF r =
                even > 0 ? QRectF(area.left(), area.top() + qreal(i) * even, area.width(), even)
                         : QRectF(area.left(), area.top() + tl.y(), area.width(), tl.height());
            // A row wholly above the viewport is skipped, but the walk goes on to the rows below
            // it.
            if (r.bottom() <= 0)
                continue;
            if (r.top() >= bottom)
                break;
            rows.push_back({b, i, r});
        }
    }
    return rows;
}

} // namespace vorlane
