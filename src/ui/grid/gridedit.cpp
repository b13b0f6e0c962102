/*
 * A scroll-area text view drawn on the view font's column grid, editing a MemoryEditSurface model.
 * Line geometry comes from GridColumns through LineGeometry objects, kept in a small cache by line
 * number; per-line width and row counts sit in m_lines, with running row totals in m_rowsBefore
 * mapping display rows to lines. Edits go through replace(), which records the affected lines in
 * m_pending before changing the model, so the model's change handler remeasures only those; other
 * model changes remeasure everything. Scrolling, caret placement, blinking, drag-scrolling and
 * accessibility events all read this state.
 */
#include "gridedit.h"

#include "core/columns.h"
#include "gridaccessible.h"
#include "gridcolumns.h"
#include "ui/window/fontmeasurer.h"
#include "ui/window/placeholders.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>

namespace vorlane {

namespace {
// Room between the viewport's left edge and the text, as the usual edit field leaves.
constexpr int kMargin = 4;
// Lines whose geometry stays kept at most; more are measured again when asked.
constexpr size_t kKeptGeometries = 256;

// The desktop's accessibility tools learn of the view once, when the first one is made.
void announceAccessible()
{
    // A function-local static runs its initializer once, so the factory is installed once per
    // process.
    static const bool installed = [] {
        QAccessible::installFactory(gridEditAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

GridEdit::GridEdit(const QFont &font, QWidget *parent)
    : QAbstractScrollArea(parent),
      m_font(font),
      m_drawFont(font),
      m_measurer(std::make_unique<FontMeasurer>(font)),
      m_grid(m_measurer->grid())
{
    // Drawn as measured: no kerning between characters. Shaped all the same, so that a cluster
    // (an emoji sequence, a flag, a letter with its marks) shows as one, as it is measured.
    m_drawFont.setKerning(false);
    m_rowHeight = std::max(1, m_measurer->lineHeight());
    const QFontMetrics metrics(font);
    // The baseline is centred in the row: with rows of 20, a font height of 18 and ascent 14, the
    // ascent becomes 15.
    m_ascent = metrics.ascent() + (m_rowHeight - metrics.height()) / 2;
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    announceAccessible();
    connect(this, &GridEdit::selectionChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        const Selection sel = m_model.selection();
        // A selection that changed, or went away; a caret that only moved is told below.
        const TextRange was = m_announced;
        m_announced = {sel.start, sel.end};
        // An event is sent when the range changed, except a move from one empty range to another,
        // which is only a caret move.
        if ((sel.start != was.start || sel.end != was.end) && (!sel.isEmpty() || !was.isEmpty())) {
            QAccessibleTextSelectionEvent selected(this, sel.start, sel.end);
            selected.setCursorPosition(sel.caret());
            QAccessible::updateAccessibility(&selected);
        }
        QAccessibleTextCursorEvent moved(this, sel.caret());
        QAccessible::updateAccessibility(&moved);
    });
    // Every model change, including those this view makes, comes back through onModelChanged.
    m_model.setChangeHandler([this] { onModelChanged(); });
    remeasureAll();
}

GridEdit::~GridEdit() = default;

void GridEdit::setWrapping(bool on)
{
    if (m_wrap == on)
        return;
    m_wrap = on;
    remeasureAll();
    ensureCaretVisible();
    viewport()->update();
}

void GridEdit::setTabStop(int columns)
{
    m_tabStop = saneTabStop(columns);
    remeasureAll();
    viewport()->update();
}

int GridEdit::tabStopDistance() const
{
    return m_tabStop * m_measurer->referenceWidth();
}

QString GridEdit::lineText(int line) const
{
    return m_model.text().mid(m_model.lineStart(line), m_model.lineLength(line));
}

int GridEdit::wrapWidth() const
{
    // Zero means no wrapping; otherwise the viewport width minus both margins, never narrower than
    // one reference width.
    return m_wrap ? std::max(m_measurer->referenceWidth(), viewport()->width() - 2 * kMargin) : 0;
}

const LineGeometry &GridEdit::geometry(int line) const
{
    auto it = m_geometry.find(line);
    if (it != m_geometry.end())
        return *it->second;
    // The cache is emptied whole once it holds 256 lines, so a returned reference is used before
    // the next call for a line not kept.
    if (m_geometry.size() >= kKeptGeometries)
        m_geometry.clear();
    const QString text = lineText(line);
    std::vector<int> x;
    const bool rightToLeft = m_measurer->columns().positions(text, m_tabStop, x);
    // Only lines with right-to-left text pay for shaping.
    if (rightToLeft)
        m_measurer->columns().shapeRightToLeft(text, x);
    auto made = std::make_unique<LineGeometry>(text, std::move(x), wrapWidth(), rightToLeft);
    return *m_geometry.emplace(line, std::move(made)).first->second;
}

void GridEdit::remeasureAll()
{
    m_geometry.clear();
    m_pieces.clear();
    m_lines.assign(size_t(m_model.lineCount()), {});
    remeasure(0, int(m_lines.size()) - 1, int(m_lines.size()) - 1);
}

void GridEdit::remeasure(int first, int oldLast, int last)
{
    // Geometries of the changed lines are dropped, and those after them when lines came or went
    // (their numbers moved).
    const bool shifted = last != oldLast;
    std::erase_if(m_geometry, [&](const auto &kept) {
        return kept.first >= first && (shifted || kept.first <= oldLast);
    });
    m_pieces.clear();
    // m_lines swaps the old range for the freshly measured one, then the row totals and the widest
    // width are rebuilt over all lines.
    m_lines.erase(m_lines.begin() + first, m_lines.begin() + oldLast + 1);
    std::vector<LineFacts> fresh;
    for (int line = first; line <= last; ++line) {
        const LineGeometry &g = geometry(line);
        fresh.push_back({g.width(), g.rowCount()});
    }
    m_lines.insert(m_lines.begin() + first, fresh.begin(), fresh.end());
    m_rowsBefore.resize(m_lines.size() + 1);
    m_widest = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        m_rowsBefore[i + 1] = m_rowsBefore[i] + m_lines[i].rows;
        m_widest = std::max(m_widest, m_lines[i].width);
    }
    updateScrollRanges();
}

void GridEdit::onModelChanged()
{
    if (m_pending.active) {
        m_counts = m_pending.counts;
        const int grown = m_model.lineCount() - m_pending.oldLineCount;
        remeasure(m_pending.firstLine, m_pending.lastLine, m_pending.lastLine + grown);
    } else {
        // A load or an undo: counted again whole.
        m_counts = countUnits(m_model.text());
        remeasureAll();
    }
    viewport()->update();
    emit textChanged();
}

void GridEdit::updateScrollRanges()
{
    // Only rows that fit whole count; a partly shown last row does not.
    const int visible = std::max(1, viewport()->height() / m_rowHeight);
    verticalScrollBar()->setRange(0, std::max(0, rowCount() - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    const int room = viewport()->width() - 2 * kMargin;
    // A composition may stand past the widest line, or in rows below the last.
    const int composing = m_wrap ? 0 : m_preeditWidth;
    // Without wrapping the range reaches the widest line plus any composition width; wrapped,
    // there is no horizontal scrolling.
    horizontalScrollBar()->setRange(0, m_wrap ? 0 : std::max(0, m_widest + composing - room));
    if (m_wrap && m_preeditWidth > 0) {
        // Rows a wrapped composition may add below the text: 500 pixels at a wrap width of 200
        // reserve 3.
        const int extra = m_preeditWidth / std::max(1, wrapWidth()) + 1;
        verticalScrollBar()->setRange(0, std::max(0, rowCount() + extra - visible));
    }
    horizontalScrollBar()->setPageStep(std::max(1, room));
    horizontalScrollBar()->setSingleStep(m_measurer->referenceWidth());
}

int GridEdit::topRow() const
{
    return verticalScrollBar()->value();
}

GridEdit::RowPlace GridEdit::placeOf(int offset, bool atRowEnd) const
{
    const int line = m_model.lineFromOffset(offset);
    // Without wrapping each line is one row.
    if (!m_wrap)
        return {line, 0};
    return {line, geometry(line).rowOf(offset - m_model.lineStart(line), atRowEnd)};
}

GridEdit::RowPlace GridEdit::placeOfRow(int displayRow) const
{
    displayRow = std::clamp(displayRow, 0, rowCount() - 1);
    const auto it = std::upper_bound(m_rowsBefore.begin(), m_rowsBefore.end(), displayRow);
    const int line = int(it - m_rowsBefore.begin()) - 1;
    return {line, displayRow - m_rowsBefore[size_t(line)]};
}

int GridEdit::offsetAt(const QPoint &pos, bool *atRowEnd) const
{
    // Points above the viewport go to the row above, since integer division alone would map y = -5
    // to the top row.
    const RowPlace place = placeOfRow(topRow() + pos.y() / m_rowHeight - (pos.y() < 0 ? 1 : 0));
    const int x = pos.x() - kMargin + (m_wrap ? 0 : horizontalScrollBar()->value());
    const LineGeometry &g = geometry(place.line);
    const int p = g.positionAt(place.row, x);
    // A point at the break of a wrapped row, other than the last, keeps the caret at that row's
    // end rather than the next row's start.
    if (atRowEnd)
        *atRowEnd = place.row + 1 < g.rowCount() && p == g.rowEnd(place.row);
    return m_model.lineStart(place.line) + p;
}

int GridEdit::characterEndAt(const QPoint &pos) const
{
    const RowPlace place = placeOfRow(topRow() + pos.y() / m_rowHeight - (pos.y() < 0 ? 1 : 0));
    const int x = pos.x() - kMargin + (m_wrap ? 0 : horizontalScrollBar()->value());
    const LineGeometry &g = geometry(place.line);
    const int c = g.characterAt(place.row, x);
    // The end of the character under the point, or the row's end when the point lies past its last
    // character.
    const int p = c < g.rowEnd(place.row) ? g.nextStop(c) : c;
    return m_model.lineStart(place.line) + p;
}

QRect GridEdit::caretRect() const
{
    return caretRectAt(m_model.selection().caret());
}

QRect GridEdit::caretRectAt(int caret) const
{
    caret = std::clamp(caret, 0, m_model.length());
    // The row-end preference applies only to the caret itself, not to other offsets asked about.
    const bool atRowEnd = m_caretAtRowEnd && caret == m_model.selection().caret();
    const RowPlace place = placeOf(caret, atRowEnd);
    const LineGeometry &g = geometry(place.line);
    const int p = caret - m_model.lineStart(place.line);
    const int x = kMargin + g.visualX(place.row, p) - (m_wrap ? 0 : horizontalScrollBar()->value());
    const int y = (displayRow(place) - topRow()) * m_rowHeight;
    return QRect(x, y, 1, m_rowHeight);
}

void GridEdit::ensureCaretVisible()
{
    const int caret = m_model.selection().caret();
    const RowPlace place = placeOf(caret, m_caretAtRowEnd);
    const int row = displayRow(place);
    const int visible = std::max(1, viewport()->height() / m_rowHeight);
    QScrollBar *v = verticalScrollBar();
    if (row < v->value())
        v->setValue(row);
    else if (row >= v->value() + visible)
        v->setValue(row - visible + 1);
    if (!m_wrap) {
        const LineGeometry &g = geometry(place.line);
        const int x = g.visualX(0, caret - m_model.lineStart(place.line));
        QScrollBar *h = horizontalScrollBar();
        const int room = std::max(1, viewport()->width() - 2 * kMargin);
        // Scrolling left leaves a quarter of the room before the caret; scrolling right puts it at
        // three quarters: room 400, x 900 gives 600.
        if (x < h->value())
            h->setValue(std::max(0, x - room / 4));
        else if (x >= h->value() + room)
            h->setValue(x - room * 3 / 4);
    }
    if (m_preedit.isEmpty())
        return;
    // The caret inside a composition counts too: its row (wrapped) or its x.
    const auto composing = preeditLayout();
    const QRect inside = preeditCaretRect(*composing);
    // The composition's caret lies below the visible rows, so the view scrolls down by the rows it
    // overshoots.
    if (inside.bottom() >= visible * m_rowHeight)
        v->setValue(v->value() + (inside.bottom() - visible * m_rowHeight) / m_rowHeight + 1);
    const int room = std::max(1, viewport()->width() - kMargin);
    if (!m_wrap && inside.x() >= room) {
        QScrollBar *h = horizontalScrollBar();
        h->setValue(h->value() + inside.x() - room + room / 4);
    }
}

bool GridEdit::replace(int start, int end, const QString &text, bool typing)
{
    UnitCounts counts = m_counts;
    QString removed; // for the desktop's accessibility tools
    int first = 0;
    int last = 0;
    {
        // Read before the edit, and let go of before it: a copy still held would make the model
        // copy the whole text to change it.
        const QString before = m_model.text();
        start = std::clamp(start, 0, int(before.size()));
        end = std::clamp(end, start, int(before.size()));
        first = m_model.lineFromOffset(start);
        last = m_model.lineFromOffset(end);
        // An edit at a CR LF's middle joins or splits the lines on both sides of it.
        if (insideLineBreak(before, start) || insideLineBreak(before, end))
            last = std::min(last + 1, m_model.lineCount() - 1);
        // Unit counts stay current by subtracting the removed text and adding the inserted,
        // instead of recounting the whole text.
        counts -= countUnits(QStringView(before).sliced(start, end - start));
        if (QAccessible::isActive())
            removed = before.mid(start, end - start);
    }
    counts += countUnits(text);
    // Recorded before the model changes, so onModelChanged, called from inside the edit,
    // remeasures just lines first..last.
    m_pending = {true, first, last, m_model.lineCount(), counts};
    m_model.setSelection(start, end);
    const bool done = typing ? m_model.typeText(text) : m_model.replaceSelection(text);
    // Cleared right after, so later changes such as an undo or a load remeasure everything.
    m_pending.active = false;
    if (!done) {
        // On refusal the selection set for the edit is set again and nothing is announced.
        m_model.setSelection(start, end);
        return false;
    }
    // An edit clears the row-end preference and resets m_goalX.
    m_caretAtRowEnd = false;
    m_goalX = -1;
    announceEdit(start, removed, text);
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
    emit selectionChanged();
    return true;
}

void GridEdit::announceEdit(int at, const QString &removed, const QString &inserted)
{
    if (!QAccessible::isActive())
        return;
    // Both texts make one replacement event, one of them alone a removal or an insertion, and
    // neither makes none.
    if (!removed.isEmpty() && !inserted.isEmpty()) {
        QAccessibleTextUpdateEvent replaced(this, at, removed, inserted);
        QAccessible::updateAccessibility(&replaced);
    } else if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent gone(this, at, removed);
        QAccessible::updateAccessibility(&gone);
    } else if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent added(this, at, inserted);
        QAccessible::updateAccessibility(&added);
    }
}

void GridEdit::select(int anchor, int caret)
{
    // Never inside a surrogate pair: such an offset stands before the pair.
    const QString text = m_model.text();
    // Example: with a pair at 4..5, an offset of 5 becomes 4.
    auto outsidePair = [&text](int at) {
        return at > 0 && at < text.size() && text[at].isLowSurrogate()
                       && text[at - 1].isHighSurrogate()
                   ? at - 1
                   : at;
    };
    m_model.setSelection(outsidePair(anchor), outsidePair(caret));
    m_caretAtRowEnd = false;
    m_goalX = -1;
    restartBlink();
    viewport()->update();
    emit selectionChanged();
}

int GridEdit::rowStartOffset(int displayRow) const
{
    // Out of range gives -1 here, and a length of 0 in rowLength.
    if (displayRow < 0 || displayRow >= rowCount())
        return -1;
    const RowPlace place = placeOfRow(displayRow);
    const int start = m_model.lineStart(place.line);
    return m_wrap ? start + geometry(place.line).rowStart(place.row) : start;
}

int GridEdit::rowLength(int displayRow) const
{
    if (displayRow < 0 || displayRow >= rowCount())
        return 0;
    const RowPlace place = placeOfRow(displayRow);
    if (!m_wrap)
        return m_model.lineLength(place.line);
    const LineGeometry &g = geometry(place.line);
    return g.rowEnd(place.row) - g.rowStart(place.row);
}

int GridEdit::rowOfOffset(int offset) const
{
    offset = std::clamp(offset, 0, m_model.length());
    return displayRow(placeOf(offset, false));
}

void GridEdit::setLeftStrip(int width)
{
    // Margins are set only when the width changed, sparing a relayout on every call.
    if (viewportMargins().left() != width)
        setViewportMargins(width, 0, 0, 0);
}

std::vector<GridEdit::ScreenRow> GridEdit::rowsOnScreen() const
{
    std::vector<ScreenRow> rows;
    const int top = topRow();
    // A row partly below the viewport's bottom is still included.
    for (int y = 0; y < viewport()->height() && top + int(rows.size()) < rowCount();
         y += m_rowHeight)
        rows.push_back(screenRow(top + int(rows.size()), y));
    return rows;
}

GridEdit::ScreenRow GridEdit::screenRow(int displayRow, int y) const
{
    // Units laid out past each side of the screen, so the glyph the edge cuts is drawn whole.
    constexpr int kSpare = 64;
    const RowPlace place = placeOfRow(displayRow);
    const int lineStart = m_model.lineStart(place.line);
    const LineGeometry &g = geometry(place.line);
    const int start = g.rowStart(place.row);
    const int end = g.rowEnd(place.row);
    const int left = g.rowLeft(place.row) + (m_wrap ? 0 : horizontalScrollBar()->value());
    const int right = left + viewport()->width();
    // The first unit whose right edge passes the screen's left, the first that starts past its
    // right.
    int lo = start, hi = end;
    // Binary search for the first unit whose right edge passes left: with x = 0, 8, 16, 24 and
    // left 10, that is unit 1.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (g.x(mid + 1) <= left)
            lo = mid + 1;
        else
            hi = mid;
    }
    int from = std::max(start, lo - kSpare);
    lo = from;
    hi = end;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (g.x(mid) < right)
            lo = mid + 1;
        else
            hi = mid;
    }
    int to = std::min(end, lo + kSpare);
    if (g.isBidi()) {
        // Reordered runs: the row is drawn whole.
        from = start;
        to = end;
    }
    // Both ends move outward to caret stops, so no cluster is cut in two.
    while (from > start && !g.isStop(from))
        --from;
    while (to < end && !g.isStop(to))
        ++to;
    return {place.line,
            place.row,
            lineStart + start,
            lineStart + end,
            QRect(0, y, viewport()->width(), m_rowHeight),
            lineStart + from,
            lineStart + to};
}

int GridEdit::lineX(int offset) const
{
    offset = std::clamp(offset, 0, m_model.length());
    const int line = m_model.lineFromOffset(offset);
    // The x within its line, without margin or scroll.
    return geometry(line).x(offset - m_model.lineStart(line));
}

int GridEdit::textLeft() const
{
    return kMargin - (m_wrap ? 0 : horizontalScrollBar()->value());
}

int GridEdit::xOf(const ScreenRow &row, int offset) const
{
    const LineGeometry &g = geometry(row.line);
    const int start = m_model.lineStart(row.line);
    // Offsets outside the row are clamped to its ends.
    const int p = std::clamp(offset, row.start, row.end) - start;
    return kMargin + g.visualX(row.row, p) - (m_wrap ? 0 : horizontalScrollBar()->value());
}

void GridEdit::scrollRows(int count)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + count);
}

void GridEdit::restartBlink()
{
    m_caretShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The timer fires at half the flash period, each tick toggling the caret; with no flash time
    // or no focus the caret stays shown.
    if (flash > 0 && hasFocus())
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void GridEdit::timerEvent(QTimerEvent *e)
{
    if (e->timerId() == m_dragScroll.timerId()) {
        if (m_mouse != MouseState::Dragging) {
            m_dragScroll.stop();
            return;
        }
        // Towards the mouse, the selection following it: a row a tick just past the edge, more
        // the further the mouse is.
        const QRect r = viewport()->rect();
        QPoint at = m_dragPos;
        // One row per tick just past the edge, plus one per row height further out, up to 41: 50
        // pixels above with rows of 20 gives 3.
        auto rows = [this](int beyond) { return 1 + std::min(beyond / m_rowHeight, 40); };
        if (at.y() < r.top())
            at.ry() = r.top() - rows(r.top() - at.y()) * m_rowHeight;
        else if (at.y() > r.bottom())
            at.ry() = r.bottom() + rows(at.y() - r.bottom()) * m_rowHeight;
        dragTo(at);
        return;
    }
    if (e->timerId() != m_blink.timerId())
        return QAbstractScrollArea::timerEvent(e);
    m_caretShown = !m_caretShown;
    // Only the caret's rectangle is repainted, unless a composition is shown.
    viewport()->update(m_preedit.isEmpty() ? caretRect() : viewport()->rect());
}

void GridEdit::scrollContentsBy(int, int)
{
    // The whole viewport is repainted rather than its pixels scrolled.
    viewport()->update();
}

void GridEdit::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Rows depend on the width only when wrapping, so only then is every line remeasured.
    if (m_wrap)
        remeasureAll();
    else
        updateScrollRanges();
}

} // namespace vorlane
