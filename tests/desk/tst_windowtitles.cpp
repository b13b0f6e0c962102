/*
 * Tests the window-title tool. Raw title bytes are decoded by the type they were stored with. A
 * list model reads top-level windows and, on request, one window's control labels through a
 * WindowLister, and turns chosen rows into CR LF text. The command replaces the selection with the
 * dialog's text. A fake lister returns fixed windows and labels and records which window it was
 * asked about.
 */
#include "desk/windowtitles.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

namespace {
struct FakeLister : WindowLister
{
    std::vector<WindowText> windows;
    // nullopt stands for labels that cannot be read, and an empty vector for a window without
    // labels; the model tells these apart.
    std::optional<std::vector<WindowText>> labels;
    // Records the window id last passed to controlLabels, so a test can check which window a
    // sorted row maps to.
    quint64 askedFor = 0;
    QString reason;
    // A non-empty reason leaves the model with no rows even when windows are listed.
    QString unavailableReason() const override { return reason; }
    std::vector<WindowText> topLevelWindows() override { return windows; }
    std::optional<std::vector<WindowText>> controlLabels(quint64 w) override
    {
        askedFor = w;
        return labels;
    }
};
} // namespace

class TestWindowTitles : public QObject
{
    Q_OBJECT
private slots:
    void sorting();
    void titleBytes_data();
    void titleBytes();
    void writeText_data();
    void writeText();
    void labelMode();
    void unavailable();
    void command();
};

// UTF8_STRING bytes are read as UTF-8. STRING and other types are read as UTF-8 when the bytes are
// valid UTF-8 and as Latin-1 otherwise, so the truncated pair E3 81 becomes U+00E3 U+0081.
void TestWindowTitles::titleBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    const int utf8 = int(TitleType::Utf8String), string = int(TitleType::String),
              other = int(TitleType::Other);
    QTest::newRow("UTF8_STRING") << QByteArray("端末") << utf8 << "端末";
    QTest::newRow("STRING of ASCII") << QByteArray("xterm") << string << "xterm";
    QTest::newRow("STRING of Latin-1") << QByteArray("caf\xe9 \xbd") << string << "café ½";
    QTest::newRow("STRING holding UTF-8")
        << QByteArray("メモ - caf\xc3\xa9") << string << "メモ - café";
    QTest::newRow("STRING: broken UTF-8 is Latin-1")
        << QByteArray("\xe3\x81") << string << "\u00e3\u0081";
    QTest::newRow("other type, UTF-8") << QByteArray("端末") << other << "端末";
    QTest::newRow("other type, Latin-1") << QByteArray("\xe9t\xe9") << other << "été";
}

void TestWindowTitles::titleBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(decodeTitleBytes(bytes, TitleType(type)), text);
}

void TestWindowTitles::sorting()
{
    FakeLister lister;
    // Code-unit order: ASCII, then Latin-1 (the placeholder U+00EC U+00FC), then kana, then a
    // surrogate pair (U+D842) before U+FF21 although its code point is higher.
    lister.windows = {{1, "メモ"}, {2, "b"}, {3, kNoTitle}, {4, "𠮷"},
                      {5, "Ａ"},   {6, "B"}, {7, "ë"},      {8, "ó"}};
    TitleListModel m(lister);
    m.open();
    QCOMPARE(m.rows(), (QStringList{"B", "b", "ë", "-", "ó", "メモ", "𠮷", "Ａ"}));
    QCOMPARE(m.caption(), QStringLiteral("タイトルバー記入"));
    // These checks fix the per-row answers for this sorted list: row 0 "B", row 1 "b", row 2 "ë".
    QVERIFY(m.canSelectAll());
    QVERIFY(!m.canDetect(0));
    QVERIFY(m.canDetect(1));
    QVERIFY(!m.canDetect(2));
    QVERIFY(!m.canWrite(0));
}

// Each title ends in CR LF. A lone LF, a lone CR and CR LF each become one CR LF, while LF CR
// gives two line breaks. Escape, C1 controls, DEL and NUL are dropped, and tab is kept.
void TestWindowTitles::writeText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three lines") << QStringList{"a", "b", "c"} << "a\r\nb\r\nc\r\n";
    QTest::newRow("lone LF in a title") << QStringList{"x\ny"} << "x\r\ny\r\n";
    QTest::newRow("lone CR and CR LF") << QStringList{"x\ry\r\nz"} << "x\r\ny\r\nz\r\n";
    QTest::newRow("LF CR") << QStringList{"x\n\ry"} << "x\r\n\r\ny\r\n";
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("control characters left out, tab kept")
        << QStringList{QStringLiteral("\x1b$(B%?\x1b(B\tx\u0085\u007f") + QChar(0) + u'y'}
        << "$(B%?(B\txy\r\n";
}

void TestWindowTitles::writeText()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);
    QCOMPARE(titlesText(texts), expected);
}

// Sorted, the titles read "a", "c", "-".
void TestWindowTitles::labelMode()
{
    FakeLister lister;
    lister.windows = {{10, "c"}, {11, "a"}, {12, kNoTitle}};
    lister.labels = std::vector<WindowText>{{0, "OK"}, {0, ""}, {0, "キャンセル"}};
    TitleListModel m(lister);
    m.open();
    // Indices {2, 0} are written in list order, and an untitled window writes "-".
    QCOMPARE(m.writeText({2, 0}), QStringLiteral("a\r\n-\r\n")); // list order, "-" written
    // Row 1 is window 10, and -1 means nothing is selected in the new label list.
    QCOMPARE(m.toggleLabels(1), -1);
    QCOMPARE(lister.askedFor, quint64(10)); // the row of "c" after sorting
    QVERIFY(m.labelMode());
    QCOMPARE(m.caption(), QStringLiteral("表示ラベル記入"));
    QCOMPARE(m.detectButtonText(), QStringLiteral("前へ戻る"));
    // Label rows keep the lister's order, and the empty label is dropped.
    QCOMPARE(m.rows(), (QStringList{"OK", "キャンセル"})); // empty texts left out, not sorted
    QVERIFY(m.canDetect(0));
    QCOMPARE(m.writeText({1}), QStringLiteral("キャンセル\r\n"));
    // Going back returns 1, the row of the title whose labels were shown.
    QCOMPARE(m.toggleLabels(-1), 1); // back, with the former title selected again
    QCOMPARE(m.rows(), (QStringList{"a", "c", "-"}));
    QCOMPARE(m.detectButtonText(), QStringLiteral("ラベル検出"));

    // A window without labels gives an empty list; one the desktop cannot tell about says so.
    lister.labels = std::vector<WindowText>{};
    m.toggleLabels(0);
    QVERIFY(m.rows().isEmpty());
    QVERIFY(!m.labelsUnavailable());
    QVERIFY(!m.canSelectAll());
    m.toggleLabels(-1);
    lister.labels.reset();
    m.toggleLabels(0);
    QVERIFY(m.labelsUnavailable());
}

// Even with a window listed, a reason from the lister leaves the rows empty and passes the reason
// through.
void TestWindowTitles::unavailable()
{
    FakeLister lister;
    lister.reason = "no windows here";
    lister.windows = {{1, "a"}};
    TitleListModel m(lister);
    m.open();
    QVERIFY(m.rows().isEmpty());
    QCOMPARE(m.unavailableReason(), QStringLiteral("no windows here"));
}

void TestWindowTitles::command()
{
    ViewFixture f("0123");
    // Positions 1 to 3 ("12") are replaced by the dialog's text. One undo restores them, and a
    // cancelled dialog changes nothing.
    f.surface.setSelection(1, 3);
    f.dialogs.answer({{"text", "a\r\nb\r\n"}});
    insertWindowTitles(*f.view);
    QCOMPARE(f.text(), QStringLiteral("0a\r\nb\r\n3"));
    f.view->surface().undo();
    QCOMPARE(f.text(), QStringLiteral("0123"));
    f.dialogs.cancelNext();
    insertWindowTitles(*f.view);
    QCOMPARE(f.text(), QStringLiteral("0123"));
}

QTEST_GUILESS_MAIN(TestWindowTitles)
#include "tst_windowtitles.moc"
