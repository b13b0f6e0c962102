/*
 * Tests the font chooser logic. collectFaces splits offered faces into a Japanese list and an
 * other list. FontChooser opens on a face name, picks the list and sorted row it matches, and
 * tracks the edited face, the selection and whether OK is allowed; it also keeps two sample
 * strings cut to eight characters. familiesOnce reduces a family list to single names, and
 * centreText places a sample in a box.
 */
#include "display/fontchooser.h"

#include <QtTest>

using namespace vorlane;

class TestFontChooser : public QObject
{
    Q_OBJECT
private slots:
    void collectingKeepsOrderAndSkipsVerticalFaces();
    void openSelectsJapaneseFaceOrSwitchesToOtherList();
    void openFindsAFaceByTheNameItIsInstalledAs_data();
    void openFindsAFaceByTheNameItIsInstalledAs();
    void familiesAreListedOnce();
    void removeCurrent_data();
    void removeCurrent();
    void togglingClearsSelectionAndFace();
    void samplesAreCutToEightCharacters_data();
    void samplesAreCutToEightCharacters();
    void sampleTextFollowsTheFacesList();
    void centring();
};

namespace {

// Each pair is a face name and whether it is offered as Japanese. Names starting with "@" are
// dropped, and repeats within a list are dropped. A face already in the Japanese list, in any
// case, is kept out of the other list. A face that reached the other list first, such as "Both",
// also joins the Japanese list later.
FaceLists lists()
{
    return collectFaces({{"IPAMincho", true},
                         {"IPAMincho", false},
                         {"@IPAMincho", true},
                         {"DejaVu Sans", false},
                         {"Both", false}, // offered for another set before its Japanese offer
                         {"Both", true},
                         {"DejaVu Sans", false},
                         {"@Vertical", false},
                         {"ipamincho", false},
                         {"IPAGothic", true},
                         {"Courier", false}});
}

} // namespace

void TestFontChooser::collectingKeepsOrderAndSkipsVerticalFaces()
{
    const FaceLists l = lists();
    QCOMPARE(l.japanese, QStringList({"IPAMincho", "Both", "IPAGothic"}));
    QCOMPARE(l.other, QStringList({"DejaVu Sans", "Both", "Courier"}));
}

void TestFontChooser::openSelectsJapaneseFaceOrSwitchesToOtherList()
{
    FontChooser c;
    c.open(lists(), QStringLiteral("ipag")); // the first entry beginning with it, either case
    // Entries are shown sorted, unlike the collected lists.
    QCOMPARE(c.entries(), QStringList({"Both", "IPAGothic", "IPAMincho"}));
    QVERIFY(!c.otherFonts());
    QCOMPARE(c.current(), 1);
    QCOMPARE(c.chosenFace(), QStringLiteral("IPAGothic"));

    // "Courier" is only in the other list, so opening on it switches lists.
    c.open(lists(), QStringLiteral("Courier"));
    QVERIFY(c.otherFonts());
    QCOMPARE(c.entries(), QStringList({"Both", "Courier", "DejaVu Sans"}));
    QCOMPARE(c.chosenFace(), QStringLiteral("Courier"));

    // Not installed: stays in the edit field, nothing selected, OK refused.
    c.open(lists(), QStringLiteral("Missing Face"));
    QVERIFY(!c.otherFonts());
    QCOMPARE(c.current(), -1);
    QCOMPARE(c.face(), QStringLiteral("Missing Face"));
    QVERIFY(!c.canAccept());
    QVERIFY(c.sampleText().isNull());
}

// The third open argument is the name a face is installed as. It is used when the face itself is
// not listed. A listed name wins over it, and it can also find a face in the other list. When
// neither name is listed, the face stays as typed and nothing is selected.
void TestFontChooser::openFindsAFaceByTheNameItIsInstalledAs_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installedAs");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("selected");
    QTest::newRow("English name, list in Japanese") << "IPAMincho"
                                                    << "IPA明朝"
                                                    << "IPA明朝" << false << true;
    QTest::newRow("Windows name with a stand-in") << "ＭＳ 明朝"
                                                  << "IPA明朝"
                                                  << "IPA明朝" << false << true;
    QTest::newRow("the list's own name wins") << "Both"
                                              << "IPA明朝"
                                              << "Both" << false << true;
    QTest::newRow("other list by its other name") << "DejaVuSans"
                                                  << "DejaVu Sans"
                                                  << "DejaVu Sans" << true << true;
    QTest::newRow("stand-in not listed either") << "ＭＳ 明朝"
                                                << "Gone"
                                                << "ＭＳ 明朝" << false << false;
}

void TestFontChooser::openFindsAFaceByTheNameItIsInstalledAs()
{
    QFETCH(QString, face);
    QFETCH(QString, installedAs);
    QFETCH(QString, chosen);
    QFETCH(bool, other);
    QFETCH(bool, selected);
    FaceLists l = lists();
    // Replacing "IPAMincho" gives installedAs a listed entry to match.
    l.japanese.replace(0, QStringLiteral("IPA明朝"));
    FontChooser c;
    c.open(l, face, installedAs);
    QCOMPARE(c.face(), chosen);
    QCOMPARE(c.otherFonts(), other);
    QCOMPARE(c.canAccept(), selected);
}

// A trailing bracketed part is cut, so two "C059" and two "Nimbus" entries give one each, while
// "Name [with] brackets" is kept whole. Monospace, Sans Serif and Serif are left out.
void TestFontChooser::familiesAreListedOnce()
{
    const QStringList database{"C059 [UKWN]", "C059 [urw]",  "IPA明朝",     "Monospace",
                               "Sans Serif",  "Serif",       "DejaVu Sans", "Name [with] brackets",
                               "Nimbus [x]",  "Nimbus [y z]"};
    QCOMPARE(familiesOnce(database),
             QStringList({"C059", "IPA明朝", "DejaVu Sans", "Name [with] brackets", "Nimbus"}));
}

// Removing the selected entry selects the next one, or the new last one. The only entry cannot be
// removed, and nothing is removed without a selection, which leaves chosenFace empty.
void TestFontChooser::removeCurrent_data()
{
    QTest::addColumn<QStringList>("japanese");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("selected");
    QTest::newRow("middle entry: the next one")
        << QStringList{"A", "B", "C"} << "B" << true << QStringList{"A", "C"} << "C";
    QTest::newRow("last entry: the new last one")
        << QStringList{"A", "B", "C"} << "C" << true << QStringList{"A", "B"} << "B";
    QTest::newRow("single entry stays")
        << QStringList{"A"} << "A" << false << QStringList{"A"} << "A";
    QTest::newRow("no selection") << QStringList{"A", "B"} << "X" << false << QStringList{"A", "B"}
                                  << "";
}

void TestFontChooser::removeCurrent()
{
    QFETCH(QStringList, japanese);
    QFETCH(QString, face);
    QFETCH(bool, removed);
    QFETCH(QStringList, after);
    QFETCH(QString, selected);
    FaceLists l;
    l.japanese = japanese;
    FontChooser c;
    c.open(l, face);
    QCOMPARE(c.removeCurrent(), removed);
    QCOMPARE(c.entries(), after);
    QCOMPARE(c.chosenFace(), selected);
}

// Switching lists clears the selection and the face, and switching back does not restore them.
void TestFontChooser::togglingClearsSelectionAndFace()
{
    FontChooser c;
    c.open(lists(), QStringLiteral("IPAGothic"));
    c.setOtherFonts(true);
    QCOMPARE(c.entries(), QStringList({"Both", "Courier", "DejaVu Sans"}));
    QCOMPARE(c.current(), -1);
    QVERIFY(c.face().isEmpty());
    QVERIFY(c.sampleText().isNull());
    QVERIFY(!c.canAccept());
    c.setOtherFonts(false);
    QCOMPARE(c.entries().size(), 3);
    QCOMPARE(c.current(), -1);
}

// Cutting counts characters as a reader sees them. A surrogate pair counts once, a letter with its
// combining mark once, and U+E0100 stays with its base. The setter returns true only when it cut
// something.
void TestFontChooser::samplesAreCutToEightCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("cut");
    QTest::newRow("ten letters") << "ABCDEFGHIJ"
                                 << "ABCDEFGH" << true;
    QTest::newRow("eight letters") << "ABCDEFGH"
                                   << "ABCDEFGH" << false;
    QTest::newRow("surrogate pairs count one each")
        << QString::fromUtf16(u"𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷") << QString::fromUtf16(u"𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷")
        << true;
    QTest::newRow("a letter with its mark counts one")
        << QString::fromUtf16(u"e\u0301bcdefghX") << QString::fromUtf16(u"e\u0301bcdefgh") << true;
    QTest::newRow("selector stays with its base")
        << QString::fromUtf16(u"1234567葛\U000E0100x") << QString::fromUtf16(u"1234567葛\U000E0100")
        << true;
}

void TestFontChooser::samplesAreCutToEightCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, cut);
    FontChooser c;
    QCOMPARE(c.setJapaneseSample(typed), cut);
    QCOMPARE(c.japaneseSample(), kept);
    c.setOtherSample(typed);
    // The other sample is cut the same way.
    QCOMPARE(c.otherSample(), c.japaneseSample());
}

// sampleText is the default sample of the list the chosen face is in.
void TestFontChooser::sampleTextFollowsTheFacesList()
{
    FontChooser c;
    c.open(lists(), QStringLiteral("IPAMincho"));
    QCOMPARE(c.sampleText(), FontChooser::defaultJapaneseSample());
    c.open(lists(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(c.sampleText(), FontChooser::defaultOtherSample());
    // The list lookup is exact: a typed name differing in case draws nothing.
    c.typeFace(QStringLiteral("dejavu sans"));
    // The case-insensitive lookup still selects row 2 and gives the listed name as chosenFace.
    QCOMPARE(c.current(), 2);
    QVERIFY(c.sampleText().isNull());
    QCOMPARE(c.chosenFace(), QStringLiteral("DejaVu Sans"));
    c.setOtherSample(QString());
    c.typeFace(QStringLiteral("DejaVu Sans"));
    QVERIFY(c.sampleText().isNull()); // empty sample: nothing drawn
}

// In the first call 56 equals 40 + 16, and the text is centred alone: x = (100 - 40) / 2 = 30, y =
// (50 - 20) / 2 = 15.
void TestFontChooser::centring()
{
    // No overhang: the text alone, centred.
    CentredText t = centreText(100, 50, 40, 20, 16, 56, 20);
    QVERIFY(!t.withSpace);
    QCOMPARE(t.x, 30);
    QCOMPARE(t.y, 15);
    // The last glyph overhangs: the space is drawn after it and the pair centred.
    t = centreText(100, 50, 40, 20, 16, 60, 22);
    QVERIFY(t.withSpace);
    QCOMPARE(t.x, (16 + 100 - 60) / 2);
    QCOMPARE(t.y, 14);
}

QTEST_GUILESS_MAIN(TestFontChooser)
#include "tst_fontchooser.moc"
