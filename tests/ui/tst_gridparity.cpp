// The grid view beside the toolkit's plain edit field: the same key and mouse scripts run on both,
// holding the same text, must leave the same text, selection and caret. The rows where the notepad
// differs on purpose say why, and must go on differing.
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"

#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using namespace vorlane;

namespace {

// Text, selection and caret in the plain field's terms: line breaks one unit.
struct State
{
    // Line breaks are single LF characters on both sides, so the two texts compare directly.
    QString text;
    // Plain offsets: the selection as the half-open range [start, end), as toString prints it, and
    // where the caret stands. The defaulted == compares these and the text member by member.
    int start = 0, end = 0, caret = 0;
    bool operator==(const State &) const = default;
};

// QCOMPARE prints each State through this overload when the two sides differ, e.g. "abc [1, 3)
// caret 3".
char *toString(const State &s)
{
    return QTest::toString(
        QStringLiteral("%1 [%2, %3) caret %4").arg(s.text).arg(s.start).arg(s.end).arg(s.caret));
}

// Where the grid's offset stands in the plain field's text: every CR LF counts one.
int plainOffset(const QString &grid, int offset)
{
    // Counts the CR LF pairs in the first `offset` units and subtracts them. For example, in
    // "ab\r\ncd" grid offset 5 (before 'd') has one pair before it, so it is plain offset 4.
    return offset - int(QStringView(grid).first(offset).count(QStringLiteral("\r\n")));
}
// The inverse of plainOffset: walks the grid text one plain unit at a time, so plain offset 4 in
// "ab\r\ncd" gives 1+1+2+1 = 5.
int gridOffset(const QString &grid, int plain)
{
    int offset = 0;
    // Stops at the end of the grid text, so a plain offset past the end gives grid.size() rather
    // than overrunning.
    for (int p = 0; p < plain && offset < grid.size(); ++p)
        offset += grid.mid(offset, 2) == QStringLiteral("\r\n") ? 2 : 1;
    return offset;
}

// One side of the comparison: a script's steps done on a widget.
class Side
{
public:
    virtual ~Side() = default;
    virtual QWidget *widget() = 0;
    virtual QWidget *viewport() = 0;
    // The point on the caret's line at the left edge of the character at plain offset `p`.
    virtual QPoint pointAt(int p) = 0;
    virtual void undo() = 0;
    virtual State state() = 0;

    // The pressed button is left for press, release and double-click, and none for a move. `held`
    // carries the buttons still down, so a release passes none. The global position is mapped from
    // the viewport, which is where the event goes.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(type, QPointF(at), viewport()->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, mods);
        QApplication::sendEvent(viewport(), &e);
    }

    // Steps: a key ("Right", "S+Left", "C+Backspace", "C+S+End"), "t:" typed text, "im:" a
    // committed input-method text, "pre:" a composition, "undo", "click:N", "sclick:N",
    // "dclick:N", "tclick:N" and "drag:A:B" at plain offsets.
    void run(const QString &script)
    {
        // Steps are split on spaces, so text after "t:", "im:" or "pre:" cannot itself contain a
        // space.
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(QStringLiteral("t:"))) {
                QTest::keyClicks(widget(), step.mid(2));
            } else if (step.startsWith(QStringLiteral("im:"))) {
                QInputMethodEvent e;
                e.setCommitString(step.mid(3));
                QApplication::sendEvent(widget(), &e);
            } else if (step.startsWith(QStringLiteral("pre:"))) {
                // A composition with no attributes and no commit string. A later "im:" step sends
                // a separate event that only commits.
                QInputMethodEvent e(step.mid(4), {});
                QApplication::sendEvent(widget(), &e);
            } else if (step == QStringLiteral("undo")) {
                undo();
            } else if (step.contains(u':')) {
                // A missing third field, as in "click:8", reads as 0. Only "drag" uses it.
                mouseStep(step.section(u':', 0, 0), step.section(u':', 1, 1).toInt(),
                          step.section(u':', 2, 2).toInt());
            } else {
                keyStep(step);
            }
        }
    }

private:
    // Every kind starts with a press at `a`. Shift is held only on the press and release of
    // "sclick"; the other kinds send no modifiers.
    void mouseStep(const QString &kind, int a, int b)
    {
        const QPoint at = pointAt(a);
        const Qt::KeyboardModifiers mods =
            kind == QStringLiteral("sclick") ? Qt::ShiftModifier : Qt::NoModifier;
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, mods);
        QPoint last = at;
        if (kind == QStringLiteral("drag")) {
            last = pointAt(b);
            // Two moves, through the midpoint and then onto the end point, with the left button
            // held, before the release at the end.
            mouse(QEvent::MouseMove, (at + last) / 2, Qt::LeftButton);
            mouse(QEvent::MouseMove, last, Qt::LeftButton);
        }
        mouse(QEvent::MouseButtonRelease, last, Qt::NoButton, mods);
        // Press, release, double-click, release is the order in which a double-click arrives.
        // "tclick" then adds one more press and release at the same point.
        if (kind == QStringLiteral("dclick") || kind == QStringLiteral("tclick")) {
            mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
        if (kind == QStringLiteral("tclick")) {
            mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
    }

    void keyStep(const QString &step)
    {
        Qt::KeyboardModifiers mods;
        QString name = step;
        // Peels off one-letter prefixes before '+'. "S" gives Shift and any other letter gives
        // Control, so "C+S+End" yields both and leaves "End".
        while (name.size() > 2 && name[1] == u'+') {
            mods |= name[0] == u'S' ? Qt::ShiftModifier : Qt::ControlModifier;
            name = name.mid(2);
        }
        static const QHash<QString, Qt::Key> keys{{"Right", Qt::Key_Right},
                                                  {"Left", Qt::Key_Left},
                                                  {"Up", Qt::Key_Up},
                                                  {"Down", Qt::Key_Down},
                                                  {"Home", Qt::Key_Home},
                                                  {"End", Qt::Key_End},
                                                  {"Backspace", Qt::Key_Backspace},
                                                  {"Delete", Qt::Key_Delete},
                                                  {"Return", Qt::Key_Return},
                                                  {"PageDown", Qt::Key_PageDown}};
        // An unknown key name fails the test and returns before any key is sent, with the step as
        // the message.
        QVERIFY2(keys.contains(name), qPrintable(step));
        QTest::keyClick(widget(), keys.value(name), mods);
    }
};

class GridSide : public Side
{
public:
    explicit GridSide(GridEdit &e) : edit(e) {}
    GridEdit &edit;
    QWidget *widget() override { return &edit; }
    QWidget *viewport() override { return edit.viewport(); }
    QPoint pointAt(int p) override
    {
        // Converts to a grid offset first, because caretRectAt works on the grid's own text with
        // CR LF pairs.
        const QRect r = edit.caretRectAt(gridOffset(edit.model().text(), p));
        // One pixel right of the caret's left edge, at the line's vertical middle, so the click
        // falls on the character at `p` and not on the boundary before it.
        return QPoint(r.left() + 1, r.center().y());
    }
    void undo() override { edit.model().undo(); }
    State state() override
    {
        const QString t = edit.model().text();
        const Selection s = edit.model().selection();
        // The copy is converted to LF line breaks, and each offset is converted against the
        // unconverted text `t`, because that is the text the selection indexes.
        return {QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                plainOffset(t, s.start), plainOffset(t, s.end), plainOffset(t, s.caret())};
    }
};

class PlainSide : public Side
{
public:
    explicit PlainSide(QPlainTextEdit &e) : edit(e) {}
    QPlainTextEdit &edit;
    QWidget *widget() override { return &edit; }
    QWidget *viewport() override { return edit.viewport(); }
    QPoint pointAt(int p) override
    {
        QTextCursor c(edit.document());
        // `p` is already a plain offset, since the plain field holds LF line breaks.
        c.setPosition(p);
        const QRect r = edit.cursorRect(c);
        return QPoint(r.left() + 1, r.center().y());
    }
    void undo() override { edit.undo(); }
    State state() override
    {
        const QTextCursor c = edit.textCursor();
        // The cursor's position is the caret. Both selection bounds equal it when nothing is
        // selected.
        return {edit.toPlainText(), c.selectionStart(), c.selectionEnd(), c.position()};
    }
};

} // namespace

class TestGridParity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }

    void sameAsThePlainField_data();
    void sameAsThePlainField();
};

void TestGridParity::sameAsThePlainField_data()
{
    QTest::addColumn<QString>("text"); // the grid's text (CR LF line breaks)
    QTest::addColumn<int>("caret");    // plain offset of the caret at the start
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("differsBecause"); // empty: must be the same

    // In plain offsets: "ab日本ｶﾅ" takes 0–5, a break at 6, "xy語" at 7–9, a break at 10, and the
    // digits from 11.
    const QString mixed = QStringLiteral("ab日本ｶﾅ\r\nxy語\r\n12345678");
    // In UTF-16 units: 'a' at 0, a pair at 1–2, 'b' at 3, the thumb at 4–5 and its skin-tone
    // modifier at 6–7, and 'c' at 8.
    const QString pairs = QStringLiteral("a\U00020BB7b\U0001F44D\U0001F3FDc");
    const QString marks = QStringLiteral("e\u0301a\u0308\u3099x");
    const QString zwj =
        QStringLiteral("a\U0001F468\u200D\U0001F469\u200D\U0001F467b\U0001F1EF\U0001F1F5c");
    const QString words = QStringLiteral("foo bar  baz\r\nqux quux");
    // The first line has 60 characters, so at the 300-pixel width used for wrapped rows it spans
    // more than one row. The second line starts at plain offset 61.
    const QString sentence = QString(60, u'a') + QStringLiteral("\r\n") + QString(30, u'b');
    // With `why` left empty, the row must leave both sides in the same state.
    auto row = [](const char *name, const QString &text, int caret, bool wrap, const char *script,
                  const char *why = "") {
        QTest::newRow(name) << text << caret << wrap << QString::fromUtf8(script)
                            << QString::fromUtf8(why);
    };
    // Caret moves over mixed widths, pairs, marks and ZWJ sequences.
    row("right over mixed widths", mixed, 0, false, "Right Right Right Right Right Right Right");
    // Caret 9 is just before 語, so six Lefts cross back over the line break and the mixed-width
    // first line.
    row("left back over mixed widths", mixed, 9, false, "Left Left Left Left Left Left");
    row("down and up keep the column", mixed, 3, false, "Down Down Up Up");
    row("end then down", mixed, 0, false, "End Down Down Home");
    row("right over surrogate pairs", pairs, 0, false, "Right Right Right Right Right");
    row("left over an emoji with modifier", pairs, 8, false, "Left Left Left");
    row("right over marks", marks, 0, false, "Right Right Right");
    row("right over zwj and flags", zwj, 0, false, "Right Right Right Right Right");
    row("document ends", mixed, 4, false, "C+End C+Home");
    // Wrapped rows.
    row("shift+end on a wrapped row", sentence, 0, true, "S+End");
    // Caret 63 is on the third 'b' of the second line, so each Up climbs into the wrapped rows of
    // the first line.
    row("up from the second line into wrapped rows", sentence, 63, true, "Up Up");
    row("home on a wrapped row", sentence, 50, true, "Down Home S+End");
    // Selection by keys.
    row("shift over a line break", mixed, 5, false, "S+Right S+Right S+Down");
    row("shift back then collapse", mixed, 9, false, "S+Left S+Left S+Up Right");
    row("word selection", words, 0, false, "C+S+Right C+S+Right");
    row("word moves over a break", words, 9, false, "C+Right C+Right C+Left C+Left C+Left");
    // Typing and deleting.
    row("typing and backspace", mixed, 2, false, "t:xyz Backspace Backspace");
    row("delete a pair whole", pairs, 1, false, "Delete Delete");
    row("backspace a pair whole", pairs, 3, false, "Backspace");
    // Offset 6 is the first line's break. In the grid that is the CR LF pair at units 6–7, removed
    // by one Delete.
    row("delete a line break", mixed, 6, false, "Delete");
    row("return splits the line", mixed, 2, false, "Return t:q");
    row("typing over a selection", words, 0, false, "S+End t:new");
    row("ctrl+backspace a word", words, 7, false, "C+Backspace");
    row("ctrl+delete a word", words, 4, false, "C+Delete");
    // Input methods.
    row("input method commit", mixed, 2, false, "pre:にほん im:日本 t:x");
    row("commit over a selection", words, 0, false, "S+Right S+Right im:語");
    // The mouse.
    row("click", mixed, 0, false, "click:8");
    row("shift click extends", mixed, 2, false, "sclick:10");
    // From after 'a' on the first line to the start of the third line, across both breaks.
    row("drag over rows", mixed, 1, false, "drag:1:11");
    row("drag backwards", mixed, 0, false, "drag:11:3");
    row("triple click takes the line and its break", words, 0, false, "tclick:5");
    row("double click on a word", words, 0, false, "dclick:5");
    // Right-to-left runs: logical moves, the caret and the mouse where the glyphs show.
    const QString rtl = QStringLiteral("ab שלום עולם cd مرحبا ef");
    row("shift+right into Hebrew", rtl, 1, false, "S+Right S+Right S+Right S+Right");
    row("click inside Hebrew", rtl, 0, false, "click:5");
    row("click inside Arabic", rtl, 0, false, "click:18");
    row("drag across a Hebrew run", rtl, 0, false, "drag:4:10");
    // Where the notepad differs on purpose.
    row("undo twice re-applies", words, 3, false, "t:ab t:cd undo undo",
        "one level of undo: undoing again re-applies the step");
    row("ctrl+right over Japanese runs", QStringLiteral("日本語をべんきょう"), 0, false, "C+Right",
        "word moves go by runs of one script (kanji, hiragana, katakana)");
    row("double click on ASCII punctuation", QStringLiteral("see foo.bar now"), 0, false,
        "dclick:6", "a double-click selects a run of one class: ASCII marks join ASCII letters");
    row("lone LF is a character", QStringLiteral("ab\ncd\r\nef"), 0, false, "End",
        "lines end at CR LF only; a lone LF is a character of the line");
    row("wrapping between any two characters", QStringLiteral("aaaa ") + QString(80, u'b'), 0, true,
        "End", "wrapped rows break at the first character that does not fit, not at blanks");
    row("end then down on a wrapped row", sentence, 0, true, "End Down",
        "after End the caret stands at the end of its row, and Down keeps that place: the plain "
        "field takes it for the start of the next row and lands at the start of the row after");
    row("click while composing keeps the composition", mixed, 2, false, "pre:にほん click:8",
        "what was composed is committed where it was, not dropped");
}

void TestGridParity::sameAsThePlainField()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, wrap);
    QFETCH(QString, script);
    QFETCH(QString, differsBecause);

    QWidget host;
    // Both widgets get the same font, so pointAt on either side finds the same characters.
    auto *grid = new GridEdit(viewFont(), &host);
    auto *plain = new QPlainTextEdit(&host);
    plain->setFont(viewFont());
    for (QAbstractScrollArea *w :
         {static_cast<QAbstractScrollArea *>(grid), static_cast<QAbstractScrollArea *>(plain)}) {
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The narrower width is what makes the long lines wrap in the wrapped rows.
        w->resize(wrap ? 300 : 600, 200);
    }
    // Puts the plain field below the grid, so the two scroll areas never overlap inside the host.
    plain->move(0, 220);
    grid->setWrapping(wrap);
    plain->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Breaking anywhere matches how the grid wraps. Rows that must differ keep the plain field's
    // default word wrapping.
    if (wrap && differsBecause.isEmpty())
        plain->setWordWrapMode(QTextOption::WrapAnywhere);
    host.resize(620, 440);
    host.show();
    // Waits for the window to be shown, so the caret rectangles used by mouse steps come from real
    // layout.
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    grid->model().load(text);
    const int gridCaret = gridOffset(text, caret);
    // The grid takes the caret as a grid offset, while the plain cursor below takes the plain
    // offset unchanged.
    grid->select(gridCaret, gridCaret);
    plain->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QTextCursor c = plain->textCursor();
    c.setPosition(caret);
    plain->setTextCursor(c);

    GridSide g(*grid);
    PlainSide p(*plain);
    // Each side is given focus just before its own script, so both receive the keys and
    // input-method events the same way.
    grid->setFocus();
    g.run(script);
    plain->setFocus();
    p.run(script);
    if (differsBecause.isEmpty()) {
        QCOMPARE(g.state(), p.state());
    } else {
        // A differing row fails if the two states turn out equal, and otherwise logs the reason.
        QVERIFY2(!(g.state() == p.state()),
                 qPrintable(QStringLiteral("expected to differ: ") + differsBecause));
        qInfo("%s", qPrintable(QStringLiteral("differs on purpose: ") + differsBecause));
    }
}

QTEST_MAIN(TestGridParity)
#include "tst_gridparity.moc"
