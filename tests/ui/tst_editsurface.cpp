// One table of cases run against the memory surface and the window's surface over the grid view:
// both must give the same results.
#include "core/memoryeditsurface.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"

#include <QInputMethodEvent>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {

// kMemory and kGrid are 0 and 1, which addSurfaces uses to index its row-name prefixes; they
// travel through the data tables as a plain int "kind" column.
enum Kind { kMemory, kGrid };

// Holds one surface under test, counts its change notifications, and for the grid kind also owns
// the GridEdit widget that the GridSurface is built over.
struct SurfaceUnderTest
{
    // Null for the memory kind. It is declared before surface, so members are destroyed in reverse
    // order and the surface goes before the widget it was given.
    std::unique_ptr<GridEdit> grid;
    std::unique_ptr<EditSurface> surface;
    // Bumped by the change handler. Tests reset it to 0 after load, so that only the edits that
    // follow are counted.
    int changes = 0;

    explicit SurfaceUnderTest(int kind)
    {
        if (kind == kGrid) {
            grid = std::make_unique<GridEdit>(QFont());
            surface = std::make_unique<GridSurface>(grid.get());
        } else {
            surface = std::make_unique<MemoryEditSurface>();
        }
        // The handler captures this, so it bumps this object's own counter. A surface assigned
        // later gets no handler from here.
        surface->setChangeHandler([this] { ++changes; });
    }
    // Lets tests write s->load(...) and the like as calls straight on the surface.
    EditSurface *operator->() const { return surface.get(); }
};

// Builds a QString one UTF-16 unit at a time, so NUL, lone surrogates and other units go in
// exactly as given. For example, u({0xD83D, 0xDE00}) is a two-unit string.
QString u(std::initializer_list<char16_t> units)
{
    QString s;
    for (char16_t c : units)
        s += QChar(c);
    return s;
}

} // namespace

class TestEditSurface : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void replaceKeepsUnits_data();
    void replaceKeepsUnits();
    void selectionAndCaretSide_data();
    void selectionAndCaretSide();
    void undoIsOneToggledStep_data();
    void undoIsOneToggledStep();
    void typingMergesIntoOneStep_data();
    void typingMergesIntoOneStep();
    void capacityRefused_data();
    void capacityRefused();
    void lineGeometry_data();
    void lineGeometry();

    // The view's own handling of the text.
    void typedTextNextToPlaceholderStaysPlain();
    void deletionJoiningLoneCrAndLfMakesALineBreak();
    void widgetTypingIsOneStep();
    void wrappedLinesAreDisplayLines();
    void countsFollowEveryChange();
};

// Adds one row per kind, named with that kind's prefix; "lone CR kept" becomes "memory: lone CR
// kept" and "grid: lone CR kept". The kind goes in first and fill appends the rest, so fill must
// push values in the order the columns were added.
static void addSurfaces(const char *name, const std::function<void(QTestData &)> &fill)
{
    for (int kind : {kMemory, kGrid}) {
        static const char *const names[] = {"memory: ", "grid: "};
        QTestData &row =
            QTest::newRow(qPrintable(QString::fromLatin1(names[kind]) + QString::fromUtf8(name)));
        row << kind;
        fill(row);
    }
}

void TestEditSurface::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // lines counts only CR LF pairs as breaks: "CR CR LF LF" gives 2 because only the middle pair
    // breaks, and "trailing CR LF" gives 2 because an empty last line follows the pair.
    QTest::addColumn<int>("lines");
    const struct
    {
        const char *name;
        QString text;
        int lines;
    } rows[] = {
        {"CR LF counts two units", QStringLiteral("ab\r\ncd"), 2},
        {"lone CR kept", QStringLiteral("a\rb"), 1},
        {"lone LF kept", QStringLiteral("a\nb"), 1},
        {"LF CR is no line break", QStringLiteral("a\n\rb"), 1},
        {"CR CR LF LF", QStringLiteral("\r\r\n\n"), 2},
        {"trailing CR LF", QStringLiteral("x\r\n"), 2},
        {"trailing lone CR", QStringLiteral("x\r"), 1},
        {"line and paragraph separators", u({'a', 0x2028, 'b', 0x2029, 'c'}), 1},
        {"NUL", u({'a', 0, 'b'}), 1},
        {"lone surrogates", u({0xD800, 'a', 0xDC00, 0xDBFF}), 1},
        {"surrogate pair", u({0xD83D, 0xDE00}), 1},
        {"frame marker units", u({0xFDD0, 0xFDD1, 0xFFFC}), 1},
        {"placeholder glyphs as text", u({0x240D, 0x240A, 0x2400, 0x204B}), 1},
    };
    // Each table entry becomes two rows, one per kind.
    for (const auto &r : rows)
        addSurfaces(r.name, [&](QTestData &d) { d << r.text << r.lines; });
}

void TestEditSurface::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, lines);
    SurfaceUnderTest s(kind);
    QVERIFY(s->load(text));
    QCOMPARE(s->text(), text);
    QCOMPARE(s->length(), text.size());
    // Lone CR, lone LF, LF CR and the Unicode separators leave the count at 1.
    QCOMPARE(s->lineCount(), lines);
    // Loading text does not create an undo step.
    QVERIFY(!s->canUndo());
    // The same text written as a replacement comes back unchanged too.
    s->load(QStringLiteral("[]"));
    // The caret sits between the brackets, at offset 1.
    s->setSelection(1, 1);
    QVERIFY(s->replaceSelection(text));
    QCOMPARE(s->text(), u'[' + text + u']');
    // The caret lands after the inserted text; for "ab\r\ncd" (6 units) that is 1 + 6 = 7.
    QCOMPARE(s->selection().start, 1 + text.size());
}

// Each row replaces [from, to) of before with with. A lone CR and a lone LF that end up side by
// side become one pair: deleting [2, 4) of "a\rxy\nb" gives "a\r\nb", 2 lines, and caret 3 after
// the pair rather than 2 inside it. Inserting "x" at 2 in "a\r\nb" splits the pair instead, giving
// 1 line.
void TestEditSurface::replaceKeepsUnits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("caret"); // where typing goes on: after a pair the edit made
    const struct
    {
        const char *name;
        QString before;
        int from, to;
        QString with, after;
        int lines, caret;
    } rows[] = {
        {"LF after a lone CR completes a pair", "a\r", 2, 2, "\nb", "a\r\nb", 2, 4},
        {"CR before a lone LF completes a pair", "a\nb", 0, 1, "\r", "\r\nb", 2, 2},
        {"removing the CR of a pair leaves a lone LF", "a\r\nb", 1, 2, "", "a\nb", 1, 1},
        {"removing the LF of a pair leaves a lone CR", "a\r\nb", 2, 3, "", "a\rb", 1, 2},
        {"insert between CR and LF", "a\r\nb", 2, 2, "x", "a\rx\nb", 1, 3},
        {"replace across lines", "ab\r\ncd\r\nef", 1, 6, "X", "aX\r\nef", 2, 2},
        {"deleting between a lone CR and a lone LF joins them", "a\rxy\nb", 2, 4, "", "a\r\nb", 2,
         3},
        {"a CR put before a lone LF joins it", "a\rx\nb", 2, 3, "\r", "a\r\r\nb", 2, 4},
        {"deleting up to a pair's LF joins it to a lone CR", "a\rx\r\nb", 2, 4, "", "a\r\nb", 2, 3},
    };
    for (const auto &r : rows) {
        addSurfaces(r.name, [&](QTestData &d) {
            d << QString(r.before) << r.from << r.to << QString(r.with) << QString(r.after)
              << r.lines << r.caret;
        });
    }
}

// Checks the result text, the line count, and that the caret is collapsed at the caret column. It
// then checks that one undo takes back the whole replacement, including any join of CR and LF.
void TestEditSurface::replaceKeepsUnits()
{
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, with);
    QFETCH(QString, after);
    QFETCH(int, lines);
    QFETCH(int, caret);
    SurfaceUnderTest s(kind);
    s->load(before);
    s->setSelection(from, to);
    QVERIFY(s->replaceSelection(with));
    QCOMPARE(s->text(), after);
    QCOMPARE(s->lineCount(), lines);
    const Selection sel = s->selection();
    QCOMPARE(sel.start, caret);
    QVERIFY(sel.isEmpty());
    QVERIFY(s->undo());
    QCOMPARE(s->text(), before);

    // What is typed next goes where the caret stands: a joined pair stays one line break.
    s->load(before);
    s->setSelection(from, to);
    QVERIFY(s->replaceSelection(with));
    QVERIFY(s->typeText(QStringLiteral("T")));
    QCOMPARE(s->text(), QString(after).insert(caret, u'T'));
    // An unchanged count shows that T went after the pair and did not split it.
    QCOMPARE(s->lineCount(), lines);
}

// The anchor and caret go in, and a normalized start/end comes out, with caretAtStart set when the
// caret is before the anchor. A caret of -1 means the end (6), and 99 clamps to 6. Offset 3,
// between CR and LF, is kept as it is and not moved off the pair.
void TestEditSurface::selectionAndCaretSide_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("caretAtStart");
    // Text: "ab\r\ncd" (6 units).
    const struct
    {
        const char *name;
        int anchor, caret, start, end;
        bool atStart;
    } rows[] = {
        {"forwards", 1, 5, 1, 5, false},
        {"backwards puts the caret at the start", 5, 1, 1, 5, true},
        {"(0, -1) selects all", 0, -1, 0, 6, false},
        {"(0, 0) caret at the top", 0, 0, 0, 0, false},
        {"beyond the end clamps to the end", 2, 99, 2, 6, false},
        {"between CR and LF", 3, 3, 3, 3, false},
    };
    for (const auto &r : rows) {
        addSurfaces(r.name, [&](QTestData &d) {
            d << r.anchor << r.caret << r.start << r.end << r.atStart;
        });
    }
}

void TestEditSurface::selectionAndCaretSide()
{
    QFETCH(int, kind);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, caretAtStart);
    SurfaceUnderTest s(kind);
    s->load(QStringLiteral("ab\r\ncd"));
    s->setSelection(anchor, caret);
    const Selection sel = s->selection();
    QCOMPARE(sel.start, start);
    QCOMPARE(sel.end, end);
    QCOMPARE(sel.caretAtStart, caretAtStart);
}

void TestEditSurface::undoIsOneToggledStep_data()
{
    QTest::addColumn<int>("kind");
    // One row per kind with no further columns, so fill adds nothing.
    addSurfaces("one step", [](QTestData &) {});
}

// Undo toggles: the first undo removes the last replacement, and the next one re-applies it.
void TestEditSurface::undoIsOneToggledStep()
{
    QFETCH(int, kind);
    SurfaceUnderTest s(kind);
    s->load(QStringLiteral("one\r\ntwo"));
    // Cleared after load, so that only the two replacements and the two undos are counted: 4 in
    // all.
    s.changes = 0;
    s->setSelection(0, 3);
    QVERIFY(s->replaceSelection(QStringLiteral("1")));
    // Offset 3 is just after "1\r\n", where the second pair goes.
    s->setSelection(3, 3);
    QVERIFY(s->replaceSelection(QStringLiteral("\r\n")));
    QCOMPARE(s->text(), QStringLiteral("1\r\n\r\ntwo"));
    QVERIFY(s->undo()); // only the last replacement goes
    QCOMPARE(s->text(), QStringLiteral("1\r\ntwo"));
    // After the undo, the caret stands where the removed insertion began.
    QCOMPARE(s->selection().start, 3);
    QVERIFY(s->canUndo());
    QVERIFY(s->undo()); // undoing again re-applies it
    QCOMPARE(s->text(), QStringLiteral("1\r\n\r\ntwo"));
    QCOMPARE(s.changes, 4);
    // Once the history is dropped, undo reports failure and changes nothing.
    s->forgetUndo();
    QVERIFY(!s->canUndo());
    QVERIFY(!s->undo());
}

void TestEditSurface::typingMergesIntoOneStep_data()
{
    QTest::addColumn<int>("kind");
    addSurfaces("typing", [](QTestData &) {});
}

// Three typeText calls at consecutive offsets merge into one step, which a single undo removes.
void TestEditSurface::typingMergesIntoOneStep()
{
    QFETCH(int, kind);
    SurfaceUnderTest s(kind);
    s->load(QStringLiteral("xy"));
    s->setSelection(1, 1);
    for (QChar c : QStringLiteral("abc"))
        QVERIFY(s->typeText(c));
    QCOMPARE(s->text(), QStringLiteral("xabcy"));
    QVERIFY(s->undo());
    QCOMPARE(s->text(), QStringLiteral("xy"));
    // Typing after moving the caret starts a new step.
    s->undo();
    s->setSelection(0, 0);
    s->typeText(QStringLiteral("!"));
    s->undo();
    QCOMPARE(s->text(), QStringLiteral("xabcy"));
}

void TestEditSurface::capacityRefused_data()
{
    QTest::addColumn<int>("kind");
    addSurfaces("capacity", [](QTestData &) {});
}

// kCapacity bounds the length in units. Reaching it exactly is allowed, but any edit that would
// pass it is refused whole and leaves the text as it was.
void TestEditSurface::capacityRefused()
{
    QFETCH(int, kind);
    SurfaceUnderTest s(kind);
    // Nothing was loaded before, so a refused load leaves length 0.
    QVERIFY(!s->load(QString(kCapacity + 1, u'a')));
    QCOMPARE(s->length(), 0);
    QVERIFY(s->load(QString(kCapacity - 1, u'a')));
    s->setSelection(0, 0);
    // Two more units would make kCapacity + 1.
    QVERIFY(!s->replaceSelection(QStringLiteral("bc")));
    QCOMPARE(s->length(), kCapacity - 1);
    QVERIFY(!s->typeText(QStringLiteral("bc")));
    QVERIFY(s->typeText(QStringLiteral("b")));
    QCOMPARE(s->length(), kCapacity);
}

void TestEditSurface::lineGeometry_data()
{
    QTest::addColumn<int>("kind");
    addSurfaces("lines", [](QTestData &) {});
}

// "ab\r\nc\rde\r\n" is 10 units. Lines start at 0, at 4 after the first pair, and at 10 for the
// empty line after the trailing pair; the lone CR at 5 does not break.
void TestEditSurface::lineGeometry()
{
    QFETCH(int, kind);
    SurfaceUnderTest s(kind);
    s->load(QStringLiteral("ab\r\nc\rde\r\n"));
    QCOMPARE(s->lineCount(), 3);
    QCOMPARE(s->lineStart(0), 0);
    QCOMPARE(s->lineStart(1), 4);
    QCOMPARE(s->lineStart(2), 10);
    // A line index past the last one gives -1.
    QCOMPARE(s->lineStart(3), -1);
    QCOMPARE(s->lineLength(1), 4);
    QCOMPARE(s->lineLength(2), 0);
    QCOMPARE(s->lineFromOffset(3), 0);
    QCOMPARE(s->lineFromOffset(6), 1);
    QCOMPARE(s->lineFromOffset(10), 2);
    s->setSelection(7, 7);
    QCOMPARE(s->lineStart(-1), 4);
    QCOMPARE(s->lineFromOffset(-1), 1);
}

// In the grid view a lone CR and a NUL stand beside text, and typing next to them must insert
// ordinary units.
void TestEditSurface::typedTextNextToPlaceholderStaysPlain()
{
    SurfaceUnderTest s(kGrid);
    s->load(u({'a', '\r', 'b', 0, 'c'}));
    s->setSelection(2, 2); // just after the lone CR
    QTest::keyClicks(s.grid.get(), QStringLiteral("x"));
    QCOMPARE(s->text(), u({'a', '\r', 'x', 'b', 0, 'c'}));
    // A typed glyph that looks like a placeholder is that glyph, not the unit.
    s->setSelection(5, 5); // after the NUL
    // The key event carries two characters as its text. After the NUL at offset 5 they are
    // inserted as those very units.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, u({0x2400, 0x240D}));
    QApplication::sendEvent(s.grid.get(), &press);
    QCOMPARE(s->text(), u({'a', '\r', 'x', 'b', 0, 0x2400, 0x240D, 'c'}));
}

// Deleting x from "1\rx\n2" brings the lone CR and lone LF together, forming a pair and a second
// line.
void TestEditSurface::deletionJoiningLoneCrAndLfMakesALineBreak()
{
    SurfaceUnderTest s(kGrid);
    s->load(QStringLiteral("1\rx\n2"));
    s->setSelection(2, 3);
    QTest::keyClick(s.grid.get(), Qt::Key_Delete);
    QCOMPARE(s->text(), QStringLiteral("1\r\n2"));
    QCOMPARE(s->lineCount(), 2);
    QCOMPARE(s->selection().start, 3); // after the new pair, as a replacement leaves it
    QTest::keyClicks(s.grid.get(), QStringLiteral("y"));
    QCOMPARE(s->text(), QStringLiteral("1\r\ny2"));
    // The undo removes only the typed y, so the deletion and the typing are separate steps.
    QVERIFY(s->undo());
    QCOMPARE(s->text(), QStringLiteral("1\r\n2"));
    s->setSelection(3, 3);
    QCOMPARE(s->selection().start, 3);
}

// Three key clicks and Return give four notifications. Return inserts CR LF, putting the caret at
// 4 + 3 + 2 = 9.
void TestEditSurface::widgetTypingIsOneStep()
{
    SurfaceUnderTest s(kGrid);
    s->load(QStringLiteral("ab\r\ncd"));
    s->setSelection(4, 4);
    s.changes = 0;
    QTest::keyClicks(s.grid.get(), QStringLiteral("xyz"));
    QTest::keyClick(s.grid.get(), Qt::Key_Return);
    QCOMPARE(s->text(), QStringLiteral("ab\r\nxyz\r\ncd"));
    QCOMPARE(s.changes, 4);
    QCOMPARE(s->selection().start, 9);
    QVERIFY(s->undo());
    QCOMPARE(s->text(), QStringLiteral("ab\r\ncd")); // Enter is part of the typing
}

// With wrapping on, lines are display rows. The surface is replaced with one over a newly built
// grid, so the change handler set on the memory surface is not on it.
void TestEditSurface::wrappedLinesAreDisplayLines()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    SurfaceUnderTest s(kMemory);
    s.grid = std::make_unique<GridEdit>(font);
    s.surface = std::make_unique<GridSurface>(s.grid.get());
    s.grid->setWrapping(true);
    s.grid->resize(300, 200);
    s.grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.grid.get()));
    // 100 'm' units, then CR LF at 100–101, then "end" from 102: 105 units.
    s->load(QString(100, u'm') + QStringLiteral("\r\nend"));
    const int rows = s->lineCount();
    QVERIFY2(rows >= 4, qPrintable(QString::number(rows)));
    const int perRow = s->lineLength(0);
    QVERIFY(perRow > 10 && perRow < 100);
    // The second row starts where the first row's units end.
    QCOMPARE(s->lineStart(1), perRow);
    QCOMPARE(s->lineFromOffset(perRow), 1);
    QCOMPARE(s->lineStart(rows - 1), 102);
    // Offset 103 falls inside "end", on the last row.
    QCOMPARE(s->lineFromOffset(103), rows - 1);
}

// The indicator's whole-text counts are kept from each change instead of recounted; after any kind
// of change they must equal a fresh count.
void TestEditSurface::countsFollowEveryChange()
{
    SurfaceUnderTest s(kGrid);
    auto check = [&](const char *step) {
        // Compares the counts the widget kept from each change with a fresh count of the whole
        // text.
        QVERIFY2(s.grid->unitCounts() == countUnits(s->text()), step);
    };
    s->load(u({'a', '\r', 'b', 0, 0x3042, '\n', '\t'}));
    check("load with placeholders");
    s->setSelection(1, 4);
    s->replaceSelection(QStringLiteral("漢字\r\nxy"));
    check("replacement");
    s->setSelection(2, 2);
    QTest::keyClicks(s.grid.get(), QStringLiteral("pq"));
    // The input method commit reaches the widget by another path than key clicks, so it is checked
    // too.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("かな"));
    QApplication::sendEvent(s.grid.get(), &commit);
    check("typing");
    s->setSelection(0, 3);
    QTest::keyClick(s.grid.get(), Qt::Key_Delete);
    check("deletion in the widget");
    QVERIFY(s->undo());
    check("undo");
    QVERIFY(s->undo());
    check("undo again");
    s->load(QString());
    // Loading empty text must leave default-constructed counts.
    QCOMPARE(s.grid->unitCounts(), UnitCounts{});
}

// Creates the application and runs every private slot, each test after its _data function fills
// its rows.
QTEST_MAIN(TestEditSurface)
#include "tst_editsurface.moc"
