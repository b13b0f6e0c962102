#pragma once

#include "core/memoryeditsurface.h"
#include "core/wordrange.h"
#include "display/unitcounts.h"
#include "linegeometry.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QStringList>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QMenu;

namespace vorlane {

class CellGrid;
class CVorlaneView;
class KeyRouter;
class FontMeasurer;

// The note's text drawn on the view font's column grid by the program itself, for text with lines
// of any length: only the rows on screen are laid out, a line's geometry (LineGeometry) is found
// in one pass when it changes, and every question after that (an x, a row, the position under the
// mouse) is a lookup. The text, the selection and the undo are a MemoryEditSurface the widget
// owns; the widget draws it, scrolls it and turns keys, the mouse and input methods into edits.
//
// Lines end at CR LF only; every other unit (lone CR and LF, NUL, U+2028, U+2029) is drawn as its
// placeholder glyph. With wrapping on, a line breaks into rows at the viewport's width, between
// two characters.
class GridEdit : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit GridEdit(const QFont &font, QWidget *parent = nullptr);
    ~GridEdit() override;

    // The notepad's rules in front of the widget's own handling, from now on: keys reach the
    // window's commands through `keys`.
    void attach(KeyRouter &keys, CVorlaneView &view);

    // What the view measures with: the column tools and the status bar measure alike.
    FontMeasurer &measurer() const { return *m_measurer; }

    MemoryEditSurface &model() { return m_model; }
    const MemoryEditSurface &model() const { return m_model; }

    void setWrapping(bool on);
    bool wrapping() const { return m_wrap; }
    void setTabStop(int columns);
    // The distance between tab stops in pixels.
    int tabStopDistance() const;

    int rowHeight() const { return m_rowHeight; }
    // Display rows of the whole text, and the first one on screen.
    int rowCount() const { return m_rowsBefore.back(); }
    int topRow() const;
    // Where the caret is drawn, in viewport coordinates (its top, one row high).
    QRect caretRect() const;
    // Where a caret at model offset `offset` would be drawn.
    QRect caretRectAt(int offset) const;
    // The model offset under a point of the viewport; `atRowEnd` tells whether it is the break at
    // the end of a wrapped row (the caret then stands at the end of that row).
    int offsetAt(const QPoint &viewportPos, bool *atRowEnd = nullptr) const;
    // The model offset after the character under a point (the line's end past its last one).
    int characterEndAt(const QPoint &viewportPos) const;
    // Scrolls so the caret is on screen.
    void ensureCaretVisible();

    // Replaces [start, end) of the text with `text` (typing merges into the undo step of the
    // typing before it); false, and nothing changed, when the text would pass the capacity.
    bool replace(int start, int end, const QString &text, bool typing);
    // Selects from `anchor` to `caret` (-1: the end of the text) and shows it.
    void select(int anchor, int caret);
    // What dropping the view's own dragged text does: `from` moved to `at` (one step, the moved
    // text selected), or copied there; false when nothing changed.
    bool dropText(TextRange from, int at, bool copy);

    // Display rows: a row of a wrapped line, or a whole line where nothing wraps.
    int rowStartOffset(int displayRow) const;
    int rowLength(int displayRow) const;
    int rowOfOffset(int offset) const;
    void scrollRows(int count);

    // The status indicator's counts of the whole text, kept current from every change.
    const UnitCounts &unitCounts() const { return m_counts; }

    // Painting around the text: `paintBelowText` over the cleared background before the text is
    // drawn, `paintAboveText` after it. Both paint on the viewport.
    std::function<void(QPainter &, const QRect &)> paintBelowText;
    std::function<void(QPainter &, const QRect &)> paintAboveText;
    // Room at the left of the text for the line-number strip (0: none).
    void setLeftStrip(int width);

    // A row on screen: row `row` of line `line`, model offsets [start, end), in the viewport;
    // [from, to) is the part of it on screen, with a few characters beyond each edge.
    struct ScreenRow
    {
        int line = 0;
        int row = 0;
        int start = 0;
        int end = 0;
        QRect rect;
        int from = 0;
        int to = 0;
    };
    std::vector<ScreenRow> rowsOnScreen() const;
    // The viewport x of the caret before model offset `offset` of a row on screen.
    int xOf(const ScreenRow &row, int offset) const;
    // The viewport x where the lines begin (scrolled out of view to the left: negative).
    int textLeft() const;
    // The x of the caret before model offset `offset`, counted from the start of its line
    // (unwrapped): a lookup in the line's geometry, whatever the line's length.
    int lineX(int offset) const;

    // The view's own edit menu (the edit commands, the Unicode control characters), which a right
    // click shows when the settings ask for it; the caller owns it.
    QMenu *createEditMenu();

    // Whether an input method is composing text here.
    bool isComposing() const { return m_composing; }

signals:
    // After every change of the text.
    void textChanged();
    // The caret or the selection moved.
    void selectionChanged();
    // Input was handled (a key, a click, a committed text): the status bar follows soon.
    void inputHandled();
    // The input method began or ended composing.
    void compositionChanged();
    // The notepad's context menu is asked for at `globalPos`.
    void contextMenuWanted(const QPoint &globalPos);
    // Local files were dropped on the view (sent after the drag has ended).
    void filesDropped(const QStringList &paths);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Tab is a character here (or the block indent), never a move to the next widget.
    bool focusNextPrevChild(bool) override { return false; }

private:
    struct LineFacts
    {
        int width = 0;
        int rows = 1;
    };
    // The geometry of line `line` as it stands now, kept until the line changes.
    const LineGeometry &geometry(int line) const;
    // The text of line `line` (without its CR LF).
    QString lineText(int line) const;
    int wrapWidth() const;
    // Lines [first, last] of the text (after a change that replaced lines [first, oldLast]) are
    // measured again; the rest shift.
    void remeasure(int first, int oldLast, int last);
    void remeasureAll();
    void updateScrollRanges();
    // Tells the desktop's accessibility tools what an edit at `at` took away and put in.
    void announceEdit(int at, const QString &removed, const QString &inserted);
    void onModelChanged();

    // The display row and line row of model offset `offset`.
    struct RowPlace
    {
        int line;
        int row; // inside the line
    };
    RowPlace placeOf(int offset, bool atRowEnd) const;
    RowPlace placeOfRow(int displayRow) const;
    int displayRow(const RowPlace &place) const
    {
        return m_rowsBefore[size_t(place.line)] + place.row;
    }

    // Caret movement: the new caret for a move key, or -1 when the key is not one.
    int movedCaret(QKeyEvent *event, bool &select);
    void moveCaret(int caret, bool select, bool keepGoal = false, bool atRowEnd = false);
    void restartBlink();
    // Where a word move from `offset` stops (forward: the start of the next word).
    int wordStop(int offset, bool forward) const;
    // The widget's own handling of a key: caret moves and edits.
    void editKey(QKeyEvent *event);
    // The notepad's handling of a key in front of it; true when the key is done with.
    bool notepadKey(QKeyEvent *event);
    bool wouldPassCapacity(const QString &typed) const;
    bool rightButtonPastes(const QPoint &pos) const;
    // Extends the selection to the point of a drag (by words or lines after a double or triple
    // click).
    void dragTo(const QPoint &pos);
    // The word or line (as the last double or triple click chose) under a point.
    TextRange unitRangeAt(const QPoint &pos) const;
    void startTextDrag();
    // The X11 primary selection: set from the selection, pasted by the middle button.
    void offerPrimary();
    void pastePrimary(const QPoint &pos);
    void leftPress(QMouseEvent *event, bool pasteOnClick);

    // `preeditShift`: the room a composition at the caret takes in its row.
    void paintRow(QPainter &p, const ScreenRow &row, int preeditShift) const;
    // One run of a row in one direction; `left`: the viewport x of the row's left edge.
    void paintRun(QPainter &p, const ScreenRow &row, const LineGeometry::VisualRun &run, int left,
                  int preeditShift) const;
    // A laid-out piece at `at`, the part inside `band` (a row high) selected.
    void drawPiece(QPainter &p, const QTextLayout &layout, QPointF at, const QRect &band) const;

    // The input method's composition (gridpreedit.cpp): taken from its event, laid out at the
    // caret in viewport coordinates, painted over the rows, its caret.
    void takePreedit(const QInputMethodEvent &e);
    std::unique_ptr<QTextLayout> preeditLayout() const;
    int preeditRowTop(const QTextLine &line) const;
    QRect preeditCaretRect(const QTextLayout &layout) const;
    int preeditShift(const QTextLayout *layout) const;
    void paintPreedit(QPainter &p, const QTextLayout &layout) const;
    // A click while composing: the composition is committed first.
    void commitComposition();
    // The row on screen at display row `displayRow`, `y` pixels down the viewport.
    ScreenRow screenRow(int displayRow, int y) const;
    // The laid-out piece of text at model offset `offset` (units between tabs), kept between
    // paints until the text changes.
    const QTextLayout &pieceLayout(int offset, QStringView units, bool rightToLeft = false) const;

    MemoryEditSurface m_model;
    QFont m_font;
    QFont m_drawFont; // the font as the text is drawn: without kerning
    std::unique_ptr<FontMeasurer> m_measurer;
    std::shared_ptr<const CellGrid> m_grid;
    int m_rowHeight = 16;
    int m_ascent = 12;
    int m_tabStop = 8;
    bool m_wrap = false;
    UnitCounts m_counts;

    std::vector<LineFacts> m_lines;
    std::vector<int> m_rowsBefore{0, 1}; // display rows before each line; the last entry is all
    int m_widest = 0;
    // Line geometries by line number; dropped when their line changes.
    mutable std::unordered_map<int, std::unique_ptr<LineGeometry>> m_geometry;
    struct PieceKey
    {
        int offset, length;
        bool rightToLeft;
        bool operator==(const PieceKey &) const = default;
    };
    struct PieceHash
    {
        size_t operator()(const PieceKey &k) const
        {
            return size_t(k.offset) * 31 + size_t(k.length) * 2 + size_t(k.rightToLeft);
        }
    };
    mutable std::unordered_map<PieceKey, std::unique_ptr<QTextLayout>, PieceHash> m_pieces;

    // An edit the widget makes itself: the lines it touches, so only they are measured again.
    struct PendingEdit
    {
        bool active = false;
        int firstLine = 0;
        int lastLine = 0;
        int oldLineCount = 0;
        UnitCounts counts; // the counts after it
    } m_pending;

    bool m_caretAtRowEnd = false; // a caret at a row break stands at the end of the upper row
    int m_goalX = -1;             // the x up and down keep, -1 when none
    bool m_moveAtRowEnd = false;  // the last up or down move ended past a wrapped row's end
    bool m_caretShown = true;
    QBasicTimer m_blink;
    QString m_preedit;
    int m_preeditCursor = 0; // where the input method puts the caret inside its composition
    QList<QTextLayout::FormatRange> m_preeditFormats; // the input method's, for its clauses
    int m_preeditWidth = 0;

    KeyRouter *m_keys = nullptr;
    CVorlaneView *m_view = nullptr;
    // OnSelection: pressed inside the selection, which a move would drag away.
    enum class MouseState { Idle, Pressed, Dragging, OnSelection } m_mouse = MouseState::Idle;
    enum class DragUnit { Character, Word, Line } m_dragUnit = DragUnit::Character;
    TextRange m_dragOrigin; // the word or line a double or triple click selected
    TextRange m_textDrag;   // the view's own text while it is being dragged
    bool m_textDropped = false;
    QPoint m_dragPos;
    QElapsedTimer m_doubleClicked; // since the last double-click, for a third click
    QPoint m_doubleClickPos;
    QBasicTimer m_dragScroll;
    TextRange m_preClick;
    bool m_composing = false;
    TextRange m_announced; // the selection the accessibility tools were last told of
};

} // namespace vorlane
