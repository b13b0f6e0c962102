/*
 * Builds the letter-shape dialog straight from a ViewSettings, a text and a Cp932Codec, with no
 * main window. show() fills LetterShapeValues from these, builds a CLetterShapeDlg over them,
 * loads and shows it, and grabs its drawing area once as an RGB32 image. Tests check the caption,
 * the named labels and buttons, where ink falls in the image, the font picked for the glyph, and
 * the ending that keys and buttons record in the values. A colour code such as "#3399FF" is shown
 * as swatches with labels rather than as a glyph.
 */
#include "core/cp932.h"
#include "core/viewsettings.h"
#include "inspect/lettershapeviewer.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/installedfonts.h"
#include "ui/dialogs/lettershapedlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vorlane;

class TestLetterShapeDlg : public QObject
{
    Q_OBJECT
private slots:
    void colourSwatchesShowTheCode_data();
    void colourSwatchesShowTheCode();
    void glyphIsDrawnCentredInsideTheArea();
    void wideTextFitsSeventyPercent();
    void emojiIsDrawnInColour();
    void keysStepOrAreSwallowed();
    void secondFontSwitchesTheFace();
    void faceIsFoundByAnyOfItsNames_data();
    void faceIsFoundByAnyOfItsNames();
};

namespace {

// The first face is heavy and the second is not; the Black and Normal weight checks below depend
// on this.
ViewSettings faces()
{
    ViewSettings s;
    s.letterShapeFont1 = QStringLiteral("IPAMincho");
    s.letterShapeFont2 = QStringLiteral("IPAGothic");
    s.letterShapeHeavy1 = true;
    return s;
}

// The tests read `values` after keys and clicks and expect the dialog's choices there. It sits
// next to the dialog in one heap object that neither is moved out of.
struct Shown
{
    LetterShapeValues values;
    std::unique_ptr<CLetterShapeDlg> dialog;
    // The image is taken once, at show time; it does not follow later clicks.
    QImage image;
};

// Returns nullptr when the dialog is never exposed, so each caller checks the result before using
// it.
std::unique_ptr<Shown> show(const QString &text, bool multiple = false,
                            const ViewSettings &settings = faces())
{
    auto s = std::make_unique<Shown>();
    Cp932Codec codec;
    s->values.fill(settings, text, multiple, codec);
    s->dialog = std::make_unique<CLetterShapeDlg>(s->values, nullptr);
    s->dialog->load();
    s->dialog->show();
    if (!QTest::qWaitForWindowExposed(s->dialog.get()))
        return nullptr;
    // RGB32 makes every pixel opaque, so comparing with qRgb(255, 255, 255) and QColor works.
    s->image = s->dialog->area()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return s;
}

// The box around the pixels inside `area` that differ from white.
QRect inkBox(const QImage &img, const QRect &area)
{
    // Uniting with a null QRect gives the other rect, so ink at (3,4) and (5,4) gives
    // QRect(3,4,3,1). With no ink the box stays null, which tests read as isValid() being false.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

void TestLetterShapeDlg::colourSwatchesShowTheCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("#3399FF") << "#3399FF" << QColor(0x33, 0x99, 0xFF);
    // Lower-case hex is taken as well.
    QTest::newRow("#0080ff") << "#0080ff" << QColor(0x00, 0x80, 0xFF);
    // Black swatches on the area's black half still have to read as the code's colour.
    QTest::newRow("#000000 on black") << "#000000" << QColor(0, 0, 0);
}

void TestLetterShapeDlg::colourSwatchesShowTheCode()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const auto s = show(text);
    QVERIFY(s);
    QCOMPARE(s->dialog->windowTitle(), s->values.caption());
    QVERIFY(s->dialog->windowTitle().startsWith(u"HTML色確認"));
    // For a colour, neither the button named 1133 nor the one named 1056 is shown.
    QVERIFY(!s->dialog->findChild<QPushButton *>(QStringLiteral("1133"))->isVisible());
    QVERIFY(!s->dialog->findChild<QPushButton *>(QStringLiteral("1056"))->isVisible());
    LetterShapeArea *area = s->dialog->area();
    for (const QRect &swatch : {area->upperSwatch(), area->lowerSwatch()}) {
        // The centre and the points one pixel in from two corners are checked, so a border line
        // drawn on the edge does not count.
        for (const QPoint &p : {swatch.center(), swatch.topLeft() + QPoint(1, 1),
                                swatch.bottomRight() - QPoint(1, 1)})
            QCOMPARE(QColor(s->image.pixel(p)), colour);
    }
    const QRect r = area->drawingRect();
    // The area is white near its top and black near its bottom, so the labels can be drawn on
    // both.
    QCOMPARE(QColor(s->image.pixel(r.left() + 2, r.top() + 2)), QColor(Qt::white));
    QCOMPARE(QColor(s->image.pixel(r.left() + 2, r.bottom() - 2)), QColor(Qt::black));
    // The labels on the right half use the colour, black and white.
    const QRect labels(r.left() + r.width() / 2, r.top(), r.width() / 2, r.height() / 2);
    QVERIFY(inkBox(s->image, labels).isValid());
}

void TestLetterShapeDlg::glyphIsDrawnCentredInsideTheArea()
{
    const auto s = show(QStringLiteral("漢"));
    QVERIFY(s);
    QCOMPARE(s->dialog->windowTitle(), QStringLiteral("文字形状確認      UTF-8  E6 BC A2"));
    QCOMPARE(s->dialog->findChild<QLabel *>(QStringLiteral("1134"))->text(),
             QStringLiteral("Shift JIS  8A BF"));
    QVERIFY(s->dialog->findChild<QPushButton *>(QStringLiteral("1056"))->isVisible());
    const QRect area = s->dialog->area()->drawingRect();
    const QRect ink = inkBox(s->image, area);
    QVERIFY(ink.isValid());
    QVERIFY(area.contains(ink));
    // A large glyph, centred.
    QVERIFY2(ink.width() > area.width() / 4, qPrintable(QString::number(ink.width())));
    QVERIFY(qAbs(ink.center().x() - area.center().x()) < area.width() / 10);
    QVERIFY(qAbs(ink.center().y() - area.center().y()) < area.height() / 6);
    QCOMPARE(s->dialog->area()->glyphFont().weight(), QFont::Black); // the first font is heavy
}

void TestLetterShapeDlg::wideTextFitsSeventyPercent()
{
    // With `multiple` set, the caption has no byte codes, and the label named 1134 lists every
    // character's code instead.
    const auto s = show(QStringLiteral("漢字漢字漢字"), true);
    QVERIFY(s);
    QCOMPARE(s->dialog->windowTitle(), QStringLiteral("文字形状確認"));
    QCOMPARE(s->dialog->findChild<QLabel *>(QStringLiteral("1134"))->text(),
             QStringLiteral("6F22 5B57 6F22 5B57 6F22 5B57"));
    QVERIFY(!s->dialog->findChild<QPushButton *>(QStringLiteral("1133"))->isVisible());
    const QRect area = s->dialog->area()->drawingRect();
    const QRect ink = inkBox(s->image, area);
    QVERIFY(ink.isValid());
    // About seventy percent of the width, allowing 55% to 75% for font metrics.
    QVERIFY2(ink.width() <= area.width() * 75 / 100 && ink.width() >= area.width() * 55 / 100,
             qPrintable(QStringLiteral("%1 of %2").arg(ink.width()).arg(area.width())));
}

void TestLetterShapeDlg::emojiIsDrawnInColour()
{
    const auto s = show(QStringLiteral("😀"));
    QVERIFY(s);
    const QRect area = s->dialog->area()->drawingRect();
    int coloured = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(s->image.pixel(x, y));
            // A pixel counts as coloured when it is both saturated and not dark; more than 1000
            // such pixels means a colour emoji face was drawn, not a grey outline.
            coloured += c.hsvSaturation() > 80 && c.value() > 60;
        }
    }
    QVERIFY2(coloured > 1000, qPrintable(QString::number(coloured)));
}

void TestLetterShapeDlg::keysStepOrAreSwallowed()
{
    using E = LetterShapeValues::Ending;
    const struct
    {
        const char *text;
        Qt::Key key;
        E ending;
    } cases[] = {{"a", Qt::Key_Right, E::Next},
                 {"a", Qt::Key_PageDown, E::Next},
                 {"a", Qt::Key_Up, E::Previous},
                 {"a", Qt::Key_Left, E::Previous},
                 {"#3399FF", Qt::Key_Right, E::Close}};
    for (const auto &c : cases) {
        const auto s = show(QString::fromUtf8(c.text));
        QVERIFY(s);
        // The key goes to the focused checkbox, so the dialog must still see arrows and paging
        // keys pressed there.
        auto *box = s->dialog->findChild<QCheckBox *>(QStringLiteral("1131"));
        box->setFocus();
        QTest::keyClick(box, c.key);
        QCOMPARE(s->values.ending, c.ending);
        QCOMPARE(s->dialog->isVisible(), c.ending == E::Close);
    }
    const auto s = show(QStringLiteral("a"));
    // Clicking the button named 1133 steps back like Left or Up.
    s->dialog->findChild<QPushButton *>(QStringLiteral("1133"))->click();
    QCOMPARE(s->values.ending, E::Previous);
    QVERIFY(!s->dialog->isVisible());
}

void TestLetterShapeDlg::secondFontSwitchesTheFace()
{
    const auto s = show(QStringLiteral("あ"));
    QVERIFY(s);
    // Named as the font database lists them in this locale.
    QCOMPARE(s->dialog->area()->glyphFont().family(), installedFamily(QStringLiteral("IPAMincho")));
    s->dialog->findChild<QCheckBox *>(QStringLiteral("1131"))->click();
    QVERIFY(s->values.secondFont);
    QCOMPARE(s->dialog->area()->glyphFont().family(), installedFamily(QStringLiteral("IPAGothic")));
    // The second face is not heavy, so the weight drops back to Normal.
    QCOMPARE(s->dialog->area()->glyphFont().weight(), QFont::Normal);
}

void TestLetterShapeDlg::faceIsFoundByAnyOfItsNames_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("text");
    // One face under three names, each tried with a digit and with a colour code.
    for (const char *face : {"IPAMincho", "IPA明朝", "ＭＳ 明朝"}) {
        QTest::addRow("%s, digit", face) << QString::fromUtf8(face) << "7";
        QTest::addRow("%s, HTML colour", face) << QString::fromUtf8(face) << "#0080ff";
    }
}

void TestLetterShapeDlg::faceIsFoundByAnyOfItsNames()
{
    QFETCH(QString, face);
    QFETCH(QString, text);
    // The substitutions are registered again for each row, so the other names can resolve to an
    // installed face.
    registerFontSubstitutions();
    ViewSettings settings = faces();
    settings.letterShapeFont1 = face;
    const auto s = show(text, false, settings);
    QVERIFY(s);
    // Digits and "#" come from the face (or its stand-in), not from the colour emoji font that
    // follows it for what it lacks.
    const QFont drawn = s->dialog->area()->glyphFont();
    // Whatever name was stored, the face that is drawn must be one of the two IPA Mincho names.
    QVERIFY2(QStringList({"IPAMincho", "IPA明朝"}).contains(QFontInfo(drawn).family()),
             qPrintable(QFontInfo(drawn).family()));
    QCOMPARE(QFontMetrics(drawn).inFont(u'7'), true);
}

QTEST_MAIN(TestLetterShapeDlg)
#include "tst_lettershapedlg.moc"
