#pragma once

#include <QRectF>
#include <QTextBlock>
#include <vector>

namespace vorlane {

class NoteEdit;

// One row of text on screen: a line of a block's layout and where it stands in the viewport.
struct ScreenRow
{
    QTextBlock block;
    int line = 0; // the line's number inside its block (0: the row starts a logical line)
    QRectF rect;  // viewport coordinates, the block's full width
};

// The rows that show at least in part between the viewport's top and `bottom`, top first.
std::vector<ScreenRow> screenRows(const NoteEdit &edit, qreal bottom);

} // namespace vorlane
