/*
 * Checks loadViewSettings against two SettingsStore kinds: MemorySettingsStore, which holds values
 * in memory and counts writes, and QSettingsStore, which persists to an ini file. Each option
 * falls back to a default when missing or out of range, and out-of-range stored values are left
 * untouched. Missing letter-shape fonts are filled from a callback and written back, while a plain
 * fresh load writes nothing.
 */
#include "core/settingkeys.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void freshProfileDefaults();
    void posLineRange_data();
    void posLineRange();
    void storedValuesAreRead();
    void letterShapeDefaultsWrittenOnceWhenEmpty();
    void qsettingsStoreRoundTrip();
};

void TestSettings::freshProfileDefaults()
{
    MemorySettingsStore store;
    const ViewSettings s = loadViewSettings(store);
    QCOMPARE(s.tabStop, 8);
    QVERIFY(s.showLineNumber);
    QVERIFY(!s.wordWrap);
    QVERIFY(!s.showLine);
    QCOMPARE(s.posLine, 72);
    QVERIFY(s.hex0x);
    QVERIFY(s.searchHighlight);
    QVERIFY(!s.highlightArmed);
    // readIntSetting answers for keys that ViewSettings does not hold, returning their defaults.
    QCOMPARE(readIntSetting(store, "bom"), 1);
    QCOMPARE(readIntSetting(store, "wndWidth"), 0);

    // Colours are 0x00BBGGRR: red in the lowest byte.
    const int rgb[10][3] = {{244, 138, 159}, {170, 213, 255}, {181, 218, 103}, {255, 230, 85},
                            {128, 255, 220}, {215, 181, 244}, {245, 200, 95},  {128, 255, 128},
                            {235, 190, 203}, {212, 212, 212}};
    // Each of the ten keyword slots has its own default colour. Checking it through
    // colourRed/Green/Blue also tests the byte order.
    for (int i = 0; i < 10; ++i) {
        const int c = s.keywords[i].colour;
        QCOMPARE(colourRed(c), rgb[i][0]);
        QCOMPARE(colourGreen(c), rgb[i][1]);
        QCOMPARE(colourBlue(c), rgb[i][2]);
    }
    QCOMPARE(colourRed(s.searchColor), 255);
    QCOMPARE(colourBlue(s.searchColor), 0);
    QCOMPARE(colourRed(s.alarmColor), 255);
    QCOMPARE(colourGreen(s.alarmColor), 99);
    QCOMPARE(colourBlue(s.alarmColor), 71);
    // Greys with three equal channels are compared as whole ints.
    QCOMPARE(s.lineColor, 0xB4B4B4);
    QCOMPARE(s.lineNumberColor, 0xE6E6E6);
    QCOMPARE(store.writeCount(), 0); // loading writes nothing by itself
}

void TestSettings::posLineRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // Only 2 to 999 is accepted. Anything outside that range falls back to 72 rather than being
    // clamped to the nearest bound.
    QTest::newRow("1 is out of range") << 1 << 72;
    QTest::newRow("2 is the least") << 2 << 2;
    QTest::newRow("250, as Shift+F1 sets it") << 250 << 250;
    QTest::newRow("999 is the most") << 999 << 999;
    QTest::newRow("1000 is out of range") << 1000 << 72;
}

void TestSettings::posLineRange()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    MemorySettingsStore store;
    store.writeInt(kOptions, QStringLiteral("posLine"), stored);
    QCOMPARE(loadViewSettings(store).posLine, shown);
    QCOMPARE(store.readInt(kOptions, QStringLiteral("posLine"), 0), stored); // not written back
}

void TestSettings::storedValuesAreRead()
{
    MemorySettingsStore store;
    store.writeInt(kOptions, QStringLiteral("tabStop"), 4);
    store.writeInt(kOptions, QStringLiteral("wordWrap"), 5); // any non-zero value is on
    store.writeString(kKeyWords, QStringLiteral("keyWord7"), QStringLiteral("TODO"));
    store.writeInt(kKeyWords, QStringLiteral("separate7"), 1);
    store.writeInt(kKeyWords, QStringLiteral("color7"), 0x123456);
    const ViewSettings s = loadViewSettings(store);
    QCOMPARE(s.tabStop, 4);
    QVERIFY(s.wordWrap);
    // highlightArmed is false on a fresh profile and true here, where keyword 7 has text, a
    // separate flag and a colour.
    QVERIFY(s.highlightArmed);
    QCOMPARE(s.keywords[7].text, QStringLiteral("TODO"));
    QVERIFY(s.keywords[7].separate);
    // distinguish was never stored for slot 7, so it keeps its default of off.
    QVERIFY(!s.keywords[7].distinguish);
    QCOMPARE(s.keywords[7].colour, 0x123456);

    store.writeInt(kOptions, QStringLiteral("tabStop"), 0);
    QCOMPARE(loadViewSettings(store).tabStop, 8); // no zero-width tab stops
}

void TestSettings::letterShapeDefaultsWrittenOnceWhenEmpty()
{
    MemorySettingsStore store;
    store.writeString(kOptions, QStringLiteral("letterShapeFont2"), QStringLiteral("Kept"));
    int asked = 0;
    // The callback is called with the index of each missing font. Font 2 already has a stored
    // value, so only index 1 is asked.
    const ViewSettings s = loadViewSettings(store, [&](int which) {
        ++asked;
        return LetterShapeDefault{QStringLiteral("Face%1").arg(which), true};
    });
    QCOMPARE(asked, 1);
    QCOMPARE(s.letterShapeFont1, QStringLiteral("Face1"));
    QVERIFY(s.letterShapeHeavy1);
    QCOMPARE(s.letterShapeFont2, QStringLiteral("Kept"));
    // The supplied default is written to the store, with heavy stored as 1, so later loads find it
    // already present.
    QCOMPARE(store.readString(kOptions, QStringLiteral("letterShapeFont1"), {}),
             QStringLiteral("Face1"));
    QCOMPARE(store.readInt(kOptions, QStringLiteral("letterShapeHeavy1"), 0), 1);
}

void TestSettings::qsettingsStoreRoundTrip()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("profile.ini"));
    {
        // The enclosing block destroys this store before the second one opens the same file, so
        // the reads below must come from the ini file.
        QSettingsStore store(ini);
        store.writeInt(kOptions, QStringLiteral("posLine"), 80);
        store.writeString(kKeyWords, QStringLiteral("keyWord0"), QStringLiteral("日本語"));
    }
    QSettingsStore store(ini);
    QCOMPARE(store.readInt(kOptions, QStringLiteral("posLine"), 72), 80);
    // A key that was never written returns the default passed in.
    QCOMPARE(store.readInt(kOptions, QStringLiteral("tabStop"), 8), 8);
    QCOMPARE(store.readString(kKeyWords, QStringLiteral("keyWord0"), {}), QStringLiteral("日本語"));
    // Non-ASCII keyword text survives the file round trip and reaches the loaded settings.
    QCOMPARE(loadViewSettings(store).keywords[0].text, QStringLiteral("日本語"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
