#pragma once

#include "core/screenlines.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace vorlane {

class EditSurface;

// The rows on screen, rebuilt by every refresh: element 0 is the piece of text before the first
// visible row back to its last line break (the break kept at its front), then one element per
// visible row (a row that ends a logical line keeps its CR LF), then the piece after the last
// visible row up to the next CR.
struct VisibleRows
{
    QStringList rows;
    int rowCapacity = 0;     // whole rows the window has room for
    int firstLineNumber = 1; // 1 + the LF characters before the first visible row
    // One mark per element but the last two: '*' when the element ends with LF (the next row
    // starts a logical line), '_' otherwise.
    QString lineStartMarks;

    int visibleRows() const { return int(lineStartMarks.size()); }
    QString joined() const { return rows.join(QString()); }
};

// Counts LF characters before an offset, continuing from the last count while the text stays the
// same (`version` changes with every change of the text), so scrolling costs the distance moved
// (or the distance from the start, when that is shorter).
class LineFeedCounter
{
public:
    int before(QStringView text, int offset, quint64 version);

private:
    quint64 m_version = ~quint64(0);
    int m_offset = 0;
    int m_count = 0;
};

// The rows on screen as the surface's display lines tell them.
ScreenLines surfaceLines(const EditSurface &surface, int rowCapacity);

VisibleRows buildVisibleRows(const QString &text, const ScreenLines &lines, int rowCapacity,
                             LineFeedCounter &counter, quint64 textVersion);

} // namespace vorlane
