// Colours under light and dark palettes: the line-number strip and the text drawn over it.
#include "core/settingsstore.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/window/mainframe.h"
#include "ui/window/palettecolours.h"

#include <QtTest>

using namespace vorlane;

class TestPaletteColours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void stripColours_data();
    void stripColours();
    void darkStripInTheWindow();
    void alarmTextReads_data();
    void alarmTextReads();
};

namespace {

// Two fixed palettes, one dark and one light, whose Window and WindowText colours the expected
// values below use directly.
QPalette paletteOf(bool dark)
{
    QPalette p;
    p.setColor(QPalette::Base, dark ? QColor(30, 30, 30) : QColor(Qt::white));
    p.setColor(QPalette::Text, dark ? QColor(230, 230, 230) : QColor(Qt::black));
    p.setColor(QPalette::Window, dark ? QColor(50, 50, 50) : QColor(239, 239, 239));
    p.setColor(QPalette::WindowText, dark ? QColor(220, 220, 220) : QColor(Qt::black));
    return p;
}

} // namespace

void TestPaletteColours::stripColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("stored"); // 0x00BBGGRR
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    // 0xE6E6E6 reads the same as BBGGRR and as RRGGBB.
    const int grey = 0xE6E6E6;
    // In the light palette the default grey stays as stored, and black WindowText reads on it.
    QTest::newRow("light, default grey")
        << false << grey << QColor(0xE6, 0xE6, 0xE6) << QColor(Qt::black);
    // In the dark palette the default grey gives way to the Window colour, with the palette's
    // light text.
    QTest::newRow("dark, default grey: the window colour")
        << true << grey << QColor(50, 50, 50) << QColor(220, 220, 220);
    // 0x00FFFF as BBGGRR is red 255, green 255 and blue 0: yellow. It is kept, and the light
    // preferred text is replaced by black.
    QTest::newRow("dark, a chosen yellow stays, dark text")
        << true << 0x00FFFF << QColor(255, 255, 0) << QColor(Qt::black);
    // 0x800000 as BBGGRR is blue 128 alone: navy. White replaces the preferred black.
    QTest::newRow("light, a chosen navy stays, light text")
        << false << 0x800000 << QColor(0, 0, 128) << QColor(Qt::white);
}

void TestPaletteColours::stripColours()
{
    QFETCH(bool, dark);
    QFETCH(int, stored);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    const QPalette p = paletteOf(dark);
    // The palette's own test of darkness must match the row's flag, or the expected colours would
    // not apply.
    QCOMPARE(isDarkPalette(p), dark);
    const QColor back = lineNumberBackground(stored, p);
    QCOMPARE(back, background);
    // The strip's text starts from WindowText and changes only when that does not read on the
    // background.
    QCOMPARE(textColourOn(back, p.color(QPalette::WindowText)), text);
}

// The line-number strip, found by its object name, takes the dark Window colour and draws its
// numbers light.
void TestPaletteColours::darkStripInTheWindow()
{
    WindowFixture w;
    w.frame->setPalette(paletteOf(true));
    w.load(QStringLiteral("one\r\ntwo\r\nthree"));
    WindowFixture::settle();
    QWidget *strip = w.frame->findChild<QWidget *>(QStringLiteral("CLineWnd"));
    QVERIFY(strip);
    const QImage shot = strip->grab().toImage();
    // Near the strip's bottom-right corner, below three short lines, only background shows.
    QCOMPARE(QColor(shot.pixel(shot.width() - 2, shot.height() - 2)), QColor(50, 50, 50));
    // The numbers are drawn light on it.
    int light = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            light += qGray(shot.pixel(x, y)) > 150;
    QVERIFY(light > 10);
}

// The alarm colour (tomato by default) takes the text that reads on it at 4.5:1 or better, in a
// light palette and a dark one alike.
void TestPaletteColours::alarmTextReads_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("text");
    const QColor tomato(255, 99, 71), lightText(230, 230, 230);
    // Light text on tomato falls below 4.5:1, so black is chosen.
    QTest::newRow("tomato, dark palette: black") << tomato << lightText << QColor(Qt::black);
    QTest::newRow("tomato, light palette: black")
        << tomato << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("navy, light palette: white")
        << QColor(0, 0, 128) << QColor(Qt::black) << QColor(Qt::white);
    // The preferred dark grey already reads on pale yellow, so it is kept.
    QTest::newRow("pale yellow keeps dark text")
        << QColor(255, 255, 200) << QColor(40, 40, 40) << QColor(40, 40, 40);
}

void TestPaletteColours::alarmTextReads()
{
    QFETCH(QColor, background);
    QFETCH(QColor, preferred);
    QFETCH(QColor, text);
    const QColor chosen = textColourOn(background, preferred);
    QCOMPARE(chosen, text);
    // Every chosen colour must reach 4.5:1 against its background.
    QVERIFY(contrastRatio(background, chosen) >= 4.5);
    // White on black is the largest possible ratio, 21:1, which checks the scale of contrastRatio.
    QCOMPARE(qRound(contrastRatio(QColor(Qt::white), QColor(Qt::black))), 21);
}

QTEST_MAIN(TestPaletteColours)
#include "tst_palettecolours.moc"
