/*
 * Checks the letter shape feature through its pure helpers and its two commands. Data-driven rows
 * set out which selections the command accepts, the caption and Shift JIS line shown for each, the
 * HTML colour reading, how stepping finds whole characters, the multi-letter form, glyph sizing
 * and the default font choice. The command tests build a ViewFixture, pass a SteppingHost to
 * CVorlaneView and load text with a selection. They then read back what each dialog was shown and
 * where the selection ended.
 */
#include "core/charclass.h"
#include "core/cp932.h"
#include "inspect/lettershape.h"
#include "inspect/lettershapefaces.h"
#include "inspect/lettershapeviewer.h"
#include "support/viewfixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace vorlane;

class TestLetterShape : public QObject
{
    Q_OBJECT
private slots:
    void availability_data();
    void availability();
    void captionAndCodeLine_data();
    void captionAndCodeLine();
    void htmlColour_data();
    void htmlColour();
    void stepping_data();
    void stepping();
    void randomLineStepsWholeCharacters();
    void multi_data();
    void multi();
    void wideTextIsScaledToFit();
    void defaultFaces_data();
    void defaultFaces();
    void commandStepsAndCarriesSecondFont();
    void multiCommand();
};

namespace {

// One measurer shared by every availability row; width() wraps it so letterShapeAvailable receives
// a plain callable, and rows such as the zero-width joiner depend on what this measurer reports.
FixedPitchMeasurer fixedPitch;
int width(QStringView s)
{
    return fixedPitch.width(s);
}

const QString kCrLf = QStringLiteral("\r\n");

// Answers each letter shape dialog with the next ending of a script, recording what it showed.
class SteppingHost : public ScriptedDialogHost
{
public:
    // Records the dialog's text, caption, code line and second-font flag before applying the
    // scripted answers, so each recorded flag is the one the dialog opened with, not the one it
    // closed with.
    bool run(DialogValues &values) override
    {
        // The cast assumes this host is only ever handed LetterShapeValues, which holds for the
        // commands run in this file.
        auto &v = static_cast<LetterShapeValues &>(values);
        texts << v.text;
        captions << v.caption();
        codeLines << v.codeLine();
        seconds << v.secondFont;
        // Once the script runs out, the ending already in the values is left as it was.
        if (!endings.isEmpty())
            v.ending = endings.takeFirst();
        // A toggle shows up in the next dialog: with toggles {false, true} the first dialog shows
        // false and gets false, the second shows false and gets true, and every later one shows
        // true because the value carries over.
        if (!toggles.isEmpty())
            v.secondFont = toggles.takeFirst();
        return false;
    }
    // Consumed front first, one per dialog, so their order is the order of the user's answers.
    QList<LetterShapeValues::Ending> endings;
    QList<bool> toggles;
    QStringList texts, captions, codeLines;
    QList<bool> seconds;
};

} // namespace

// A selection is accepted when it is one drawn character, however many code units and marks it
// takes, or an HTML colour, in both cases optionally followed by one CR LF; blanks, two separate
// characters, lone surrogates and empty text are refused.
void TestLetterShape::availability_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("available");
    QTest::newRow("letter") << "a" << true;
    QTest::newRow("space") << " " << false;
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << false;
    QTest::newRow("lone surrogate") << QStringLiteral("\xD83D") << false;
    QTest::newRow("surrogate pair") << QStringLiteral("😀") << true;
    QTest::newRow("base and mark") << QStringLiteral("e\u0301") << true;
    QTest::newRow("two letters") << "ab" << false;
    // Accepted because the joiner adds no width under the fixed-pitch measurer, so the pair still
    // draws as one character.
    QTest::newRow("letter and joiner (no width)") << QStringLiteral("a\u200D") << true;
    QTest::newRow("base and selector") << QStringLiteral("葛\U000E0100") << true;
    QTest::newRow("letter and emoji") << QStringLiteral("a😀") << false;
    QTest::newRow("emoji with modifier") << QStringLiteral("👍🏽") << true;
    QTest::newRow("modifier without emoji") << QStringLiteral("ab🏽") << false;
    QTest::newRow("joined emoji") << QStringLiteral("👩\u200D💻") << true;
    QTest::newRow("joined emoji with modifier") << QStringLiteral("👩🏽\u200D💻") << true;
    QTest::newRow("colour") << "#3399ff" << true;
    // A trailing CR LF is allowed after a colour or a letter, but CR LF on its own is refused.
    QTest::newRow("colour with CR LF") << "#3399FF\r\n" << true;
    QTest::newRow("not a colour") << "#3399fg" << false;
    QTest::newRow("letter with CR LF") << "a\r\n" << true;
    QTest::newRow("pair with CR LF") << QStringLiteral("😀\r\n") << true;
    QTest::newRow("CR LF alone") << "\r\n" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestLetterShape::availability()
{
    QFETCH(QString, selected);
    QFETCH(bool, available);
    QCOMPARE(letterShapeAvailable(selected, width), available);
}

// The caption lists the UTF-8 bytes of the base character, puts the bytes of a following mark,
// selector, modifier or joiner in parentheses, and puts a second character drawn in the same cell
// in square brackets. The gap after the title narrows from six spaces to five and then three as
// the byte list grows, and for the longest row only the first two characters of the title remain.
void TestLetterShape::captionAndCodeLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("codeLine");
    const QString none = QStringLiteral("シフトJISコード対象外");
    QTest::newRow("ascii") << "a"
                           << "文字形状確認      UTF-8  61"
                           << "Shift JIS  61";
    QTest::newRow("hiragana") << QStringLiteral("あ") << "文字形状確認      UTF-8  E3 81 82"
                              << "Shift JIS  82 A0";
    QTest::newRow("half-width katakana")
        << QStringLiteral("ｱ") << "文字形状確認      UTF-8  EF BD B1"
        << "Shift JIS  B1";
    // The codec is Cp932, so U+301C maps to 81 60.
    QTest::newRow("wave dash, as Windows writes it")
        << QStringLiteral("\u301C") << "文字形状確認      UTF-8  E3 80 9C"
        << "Shift JIS  81 60";
    // é has UTF-8 bytes but no Shift JIS code, so the code line is the fixed `none` text.
    QTest::newRow("two bytes, not in Shift JIS")
        << QStringLiteral("é") << "文字形状確認      UTF-8  C3 A9" << none;
    QTest::newRow("outside the basic plane")
        << QStringLiteral("𠮷") << "文字形状確認      UTF-8  F0 A0 AE B7" << none;
    // Any second code point gives `none`, even when the base alone has a Shift JIS code, as か
    // does.
    QTest::newRow("letter and combining mark")
        << QStringLiteral("e\u0301") << "文字形状確認     UTF-8  65 (CC 81)" << none;
    QTest::newRow("kana and voiced mark")
        << QStringLiteral("か\u3099") << "文字形状確認     UTF-8  E3 81 8B (E3 82 99)" << none;
    QTest::newRow("letter and joiner drawn as one")
        << QStringLiteral("a\u200D") << "文字形状確認     UTF-8  61 [E2 80 8D]" << none;
    QTest::newRow("kanji and selector") << QStringLiteral("葛\U000E0100")
                                        << "文字形状確認     UTF-8  E8 91 9B (F3 A0 84 80)" << none;
    QTest::newRow("letter and emoji")
        << QStringLiteral("a😀") << "文字形状確認     UTF-8  61 [F0 9F 98 80]" << none;
    QTest::newRow("emoji with modifier")
        << QStringLiteral("👍🏽") << "文字形状確認     UTF-8  F0 9F 91 8D (F0 9F 8F BD)"
        << none;
    QTest::newRow("joined emoji") << QStringLiteral("👩\u200D💻")
                                  << "文字形状確認   F0 9F 91 A9 (E2 80 8D) F0 9F 92 BB" << none;
    QTest::newRow("joined emoji with modifier")
        << QStringLiteral("👩🏽\u200D💻")
        << "文字   F0 9F 91 A9 (F0 9F 8F BD) (E2 80 8D) F0 9F 92 BB" << none;
    // A lone surrogate has no bytes to show, so "[ ? ]" stands in its place, while the mark after
    // it still shows its own bytes.
    QTest::newRow("lone surrogate with a mark")
        << QStringLiteral("\xDC00\u0301") << "文字形状確認     UTF-8  [ ? ] (CC 81)" << none;
}

void TestLetterShape::captionAndCodeLine()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, codeLine);
    Cp932Codec codec;
    QCOMPARE(letterShapeCaption(text), caption);
    QCOMPARE(shiftJisLine(text, codec), codeLine);
}

// The caption gives each component in decimal; whiteLabel follows the case of the letters in the
// input, so "#0080FF" gives "#FFFFFF".
void TestLetterShape::htmlColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("white");
    QTest::newRow("lower case") << "#0080ff"
                                << "HTML色確認      Red : 0,  Green : 128,  Blue : 255"
                                << "#ffffff";
    QTest::newRow("capitals") << "#0080FF"
                              << "HTML色確認      Red : 0,  Green : 128,  Blue : 255"
                              << "#FFFFFF";
    // With no letters in the input, white is written in lower case.
    QTest::newRow("digits only") << "#3399 0"
                                 << "HTML色確認      Red : 0,  Green : 51,  Blue : 153"
                                 << "#ffffff";
}

void TestLetterShape::htmlColour()
{
    QFETCH(QString, text);
    QFETCH(QString, white);
    QFETCH(QString, caption);
    QCOMPARE(htmlColourCaption(parseHtmlColour(text)), caption);
    QCOMPARE(whiteLabel(text), white);
}

// Offsets are UTF-16 indexes. Forward steps start at the end of the current character and back
// steps at its start, and the result is the half-open span of the next or previous drawn
// character. Spaces, tabs, ideographic spaces and CR LF are skipped, and -1 marks that no
// character is left.
void TestLetterShape::stepping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("start"); // -1: the command ends
    QTest::addColumn<int>("end");
    // From 1, the space at 1 and the tab at 2 are skipped, so b is found at [3, 4).
    QTest::newRow("over space and tab") << "a \tb" << true << 1 << 3 << 4;
    QTest::newRow("from the last character") << "ab" << true << 2 << -1 << -1;
    QTest::newRow("only blanks left") << "a \r\n" << true << 1 << -1 << -1;
    QTest::newRow("base with mark") << QStringLiteral("xe\u0301y") << true << 1 << 1 << 3;
    QTest::newRow("base with selector") << QStringLiteral("x葛\U000E0100y") << true << 1 << 1 << 4;
    // Stray marks after a blank are skipped along with the blank, so the step lands on y at [4,
    // 5).
    QTest::newRow("over stray marks") << QStringLiteral("x \u0301\u0301y") << true << 1 << 4 << 5;
    // The woman, the modifier and the laptop take two units each and the joiner one, so the whole
    // sequence spans [1, 8).
    QTest::newRow("emoji with modifier, joined")
        << QStringLiteral("x👩🏽\u200D💻y") << true << 1 << 1 << 8;
    // A high surrogate without its low half ends the command instead of being shown.
    QTest::newRow("broken pair ends") << QStringLiteral("x\xD83Dy") << true << 1 << -1 << -1;
    QTest::newRow("back over blanks") << "a \u3000b" << false << 3 << 0 << 1;
    QTest::newRow("back from the first character") << "ab" << false << 0 << -1 << -1;
    QTest::newRow("back over base with mark")
        << QStringLiteral("xe\u0301y") << false << 3 << 1 << 3;
    // Going back, a mark whose base is a blank ends the command, whereas going forward skips such
    // marks.
    QTest::newRow("back: mark after a blank ends")
        << QStringLiteral("x \u0301y") << false << 3 << -1 << -1;
    QTest::newRow("back over selector") << QStringLiteral("x葛\U000E0100y") << false << 4 << 1 << 4;
    QTest::newRow("back over modifier") << QStringLiteral("x👍🏽y") << false << 5 << 1 << 5;
    QTest::newRow("back over joined emoji with modifier")
        << QStringLiteral("x👩🏽\u200D💻y") << false << 8 << 1 << 8;
    QTest::newRow("back onto a lone low surrogate ends")
        << QStringLiteral("x\xDC00y") << false << 2 << -1 << -1;
}

void TestLetterShape::stepping()
{
    QFETCH(QString, text);
    QFETCH(bool, forward);
    QFETCH(int, from);
    QFETCH(int, start);
    QFETCH(int, end);
    // An empty result means the command ends; otherwise the span's start and end must both match.
    const auto span = forward ? stepForward(text, from) : stepBack(text, from);
    if (start < 0) {
        QVERIFY(!span);
        return;
    }
    QVERIFY(span);
    QCOMPARE(span->start, start);
    QCOMPARE(span->end, end);
}

void TestLetterShape::randomLineStepsWholeCharacters()
{
    // A 10,000-character line of well-formed characters of every kind, with blanks between some.
    const QStringList pieces = {"a",
                                "Z",
                                QStringLiteral("あ"),
                                QStringLiteral("漢"),
                                QStringLiteral("😀"),
                                QStringLiteral("𠮷"),
                                QStringLiteral("e\u0301"),
                                QStringLiteral("か\u3099"),
                                QStringLiteral("葛\U000E0100"),
                                QStringLiteral("👍🏽"),
                                QStringLiteral("👩\u200D💻"),
                                QStringLiteral("👩🏽\u200D💻"),
                                QStringLiteral("❤\uFE0F"),
                                " ",
                                "\t",
                                QStringLiteral("\u3000")};
    // The fixed seed builds the same line on every run, so a failure can be reproduced.
    QRandomGenerator rng(14);
    QString line;
    QList<std::pair<int, int>> expected;
    // The loop counts characters, not code units, and blanks are appended without being counted.
    while (expected.size() < 10000) {
        const QString &p = pieces[rng.bounded(int(pieces.size()))];
        // A piece is a character if it is longer than one unit, or if its single unit is above
        // U+0020 and is not U+3000; && binds tighter than ||, and this leaves out exactly the
        // space, the tab and the ideographic space.
        if (p.size() > 1 || p[0].unicode() > 0x20 && p[0].unicode() != 0x3000)
            expected.append({int(line.size()), int(line.size() + p.size())});
        line += p;
    }
    QList<std::pair<int, int>> visited;
    int at = 0;
    // Each step starts where the last ended; the check below that every span moves forward is what
    // guarantees the loop stops.
    while (const auto span = stepForward(line, at)) {
        QVERIFY(span->start >= at && span->end > span->start);
        // Never inside a surrogate pair, never between a base and its mark.
        for (int edge : {span->start, span->end}) {
            if (edge > 0 && edge < line.size()) {
                QVERIFY2(!(line[edge - 1].isHighSurrogate() && line[edge].isLowSurrogate()),
                         qPrintable(QString::number(edge)));
                QVERIFY2(!attachesAt(line, edge), qPrintable(QString::number(edge)));
            }
        }
        visited.append({span->start, span->end});
        at = span->end;
    }
    QCOMPARE(visited, expected);
    // Back from the end visits the same characters in reverse.
    QList<std::pair<int, int>> back;
    // Stepping back starts at the end of the line, and prepending puts the spans in the same order
    // as expected.
    at = int(line.size());
    while (const auto span = stepBack(line, at)) {
        back.prepend({span->start, span->end});
        at = span->start;
    }
    QCOMPARE(back, expected);

    // Broken input: stray halves and marks; stepping never splits a pair and always ends.
    QString broken;
    // A random mix of a letter, surrogate halves that only sometimes land in pairs, a combining
    // mark, a joiner and a space, so lone halves and stray marks are common.
    const QList<char16_t> units = {u'a', 0xD83D, 0xDE00, 0x0301, 0xDB40, 0xDD00, 0x200D, u' '};
    for (int i = 0; i < 10000; ++i)
        broken += QChar(units[rng.bounded(int(units.size()))]);
    // Starting at every seventh index also starts some steps between the halves of a pair; these
    // rows check only bounds and surrogate edges, not which character is found.
    for (int from = 0; from < broken.size(); from += 7) {
        if (const auto span = stepForward(broken, from)) {
            QVERIFY(span->end <= broken.size());
            QVERIFY(!broken[span->start].isLowSurrogate());
            QVERIFY(!(span->end < broken.size() && broken[span->end].isLowSurrogate()
                      && broken[span->end - 1].isHighSurrogate()));
        }
        if (const auto span = stepBack(broken, from)) {
            // A back step must stay within [0, from].
            QVERIFY(span->start >= 0 && span->end <= from);
            QVERIFY(!broken[span->start].isLowSurrogate());
        }
    }
}

// multiLetterText drops blanks, line breaks and tabs. multiLetterCount counts only base
// characters. multiCodeLine lists every code point, marks included, in upper-case hex without
// leading zeros.
void TestLetterShape::multi_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("codes");
    QTest::newRow("a, space, b") << "a b"
                                 << "ab" << 2 << "61 62";
    QTest::newRow("seven letters") << "abcdefg"
                                   << "abcdefg" << 7 << "61 62 63 64 65 66 67";
    QTest::newRow("line breaks and tabs go") << "a\r\n\tb"
                                             << "ab" << 2 << "61 62";
    // Of the eight code points, the mark, modifier, joiner and selector are not counted, leaving
    // e, the woman, the laptop and the kanji: 4.
    QTest::newRow("mark, joiner, modifier, selector do not count")
        << QStringLiteral("e\u0301👩🏽\u200D💻葛\U000E0100")
        << QStringLiteral("e\u0301👩🏽\u200D💻葛\U000E0100") << 4
        << "65 301 1F469 1F3FD 200D 1F4BB 845B E0100";
    // A modifier that follows a letter rather than an emoji counts as a character of its own.
    QTest::newRow("a lone modifier counts")
        << QStringLiteral("a🏽") << QStringLiteral("a🏽") << 2 << "61 1F3FD";
}

void TestLetterShape::multi()
{
    QFETCH(QString, selected);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, codes);
    QCOMPARE(multiLetterText(selected), text);
    QCOMPARE(multiLetterCount(text), count);
    QCOMPARE(multiCodeLine(text), codes);
}

void TestLetterShape::wideTextIsScaledToFit()
{
    // 100 pixels a character at size 100: linear in the size.
    auto widthAt = [](int chars) { return [chars](int size) { return chars * size; }; };
    QCOMPARE(glyphPixelSize(178, 400, 400, widthAt(1)), 178);   // fits: unchanged
    // Six characters at 178 measure 1068. The result must bring 6 × size into the range 274 to
    // 280, which is 7/10 of 400 less at most one pixel per character, so size is 46.
    const int size = glyphPixelSize(178, 400, 400, widthAt(6)); // 1068 wide
    QVERIFY(6 * size <= 400 * 7 / 10);
    QVERIFY(6 * size >= 400 * 7 / 10 - 6);
    // A laid-out line wider than the client shrinks until it fits.
    const int shrunk = glyphPixelSize(178, 400, 300, widthAt(2));
    QVERIFY(2 * shrunk < 300);
    // A size of 0 is raised to 1.
    QCOMPARE(glyphPixelSize(0, 400, 400, widthAt(1)), 1);
}

// Following the row names, which is 1 for serif and 2 for sans. The installed list stands in for
// the system's fonts through the predicate passed at the call.
void TestLetterShape::defaultFaces_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("heavy");
    // With nothing installed, the first entry is still chosen, with its heavy flag.
    QTest::newRow("nothing: the first entry") << QStringList{} << 1 << "ＭＳ 明朝" << true;
    QTest::newRow("IPA stands in for serif")
        << QStringList{"IPAMincho", "IPAGothic"} << 1 << "IPAMincho" << true;
    QTest::newRow("IPA stands in for sans")
        << QStringList{"IPAMincho", "IPAGothic"} << 2 << "IPAGothic" << false;
    QTest::newRow("first entry installed")
        << QStringList{"ＭＳ ゴシック", "IPAGothic"} << 2 << "ＭＳ ゴシック" << false;
    // When several candidates are installed, the later entry wins, and heavy follows the face
    // chosen rather than the slot.
    QTest::newRow("highest index wins")
        << QStringList{"游明朝", "游明朝 Demibold", "IPAMincho"} << 1 << "游明朝 Demibold" << false;
    QTest::newRow("sans light is bold")
        << QStringList{"游ゴシック Light"} << 2 << "游ゴシック Light" << true;
}

void TestLetterShape::defaultFaces()
{
    QFETCH(QStringList, installed);
    QFETCH(int, which);
    QFETCH(QString, face);
    QFETCH(bool, heavy);
    const LetterShapeDefault d =
        defaultLetterShapeFace(which, [&](const QString &f) { return installed.contains(f); });
    QCOMPARE(d.face, face);
    QCOMPARE(d.heavy, heavy);
}

void TestLetterShape::commandStepsAndCarriesSecondFont()
{
    ViewFixture f;
    SteppingHost host;
    // The stored setting is written before the view is built.
    f.setString(QStringLiteral("letterShapeFont1"), QStringLiteral("IPAMincho"));
    CVorlaneView view({f.surface, f.store, f.measurer, f.clipboard, host, f.timers});
    // Units: あ 0, space 1, tab 2, the emoji 3–4, CR LF 5–6, b 7; the selection starts on あ.
    f.load(QStringLiteral("あ \t😀\r\nb"), 0, 1);
    using E = LetterShapeValues::Ending;
    // あ → 😀 → b → back to 😀 → b, and the final Next from the last character ends the command, so
    // there are five dialogs.
    host.endings = {E::Next, E::Next, E::Previous, E::Next, E::Next};
    host.toggles = {false, true};
    runLetterShape(view);
    QCOMPARE(host.texts, QStringList({QStringLiteral("あ"), QStringLiteral("😀"), "b",
                                      QStringLiteral("😀"), "b"}));
    QCOMPARE(host.seconds, QList<bool>({false, false, true, true, true}));
    QCOMPARE(host.codeLines[0], QStringLiteral("Shift JIS  82 A0"));
    // "▷" from the last character ends the command with the selection left on it.
    QCOMPARE(f.selection().start, 7);
    QCOMPARE(f.selection().end, 8);
}

void TestLetterShape::multiCommand()
{
    ViewFixture f;
    SteppingHost host;
    CVorlaneView view({f.surface, f.store, f.measurer, f.clipboard, host, f.timers});
    // Seven selected letters open no dialog.
    f.load(QStringLiteral("abcdefg"), 0, 7);
    runLetterShapeMulti(view);
    QVERIFY(host.texts.isEmpty());
    f.surface.setSelection(0, 0);
    runLetterShapeMulti(view);
    QVERIFY(host.texts.isEmpty());
    // "a b" opens one dialog, with the blank dropped and a caption that is just the title, with no
    // bytes.
    f.load(QStringLiteral("a b"), 0, 3);
    runLetterShapeMulti(view);
    QCOMPARE(host.texts, QStringList{"ab"});
    QCOMPARE(host.codeLines, QStringList{"61 62"});
    QCOMPARE(host.captions, QStringList{"文字形状確認"});
}

QTEST_GUILESS_MAIN(TestLetterShape)
#include "tst_lettershape.moc"
