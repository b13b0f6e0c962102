// Lists windows this test opens on its own X server (Xvfb, no window manager).
#include "ui/desktop/x11windows.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <xcb/xcb.h>

using namespace vorlane;

class TestX11Windows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsMappedTopLevels();
    void legacyTitlesDecodedByType_data();
    void legacyTitlesDecodedByType();
    void noDisplay();

private:
    xcb_window_t open(const QByteArray &wmName, const QByteArray &netName, bool map,
                      bool popup = false, const char *wmNameType = "STRING",
                      const char *netNameType = "UTF8_STRING");
    xcb_atom_t atom(const char *name);
    // The Xvfb process shared by every test in the class; it is never started when Xvfb is
    // missing, which cleanupTestCase allows for.
    QProcess m_server;
    xcb_connection_t *m_conn = nullptr;
    xcb_screen_t *m_screen = nullptr;
};

void TestX11Windows::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    // -displayfd 1 makes Xvfb print the display number it chose on standard output, which is read
    // once a line is ready.
    m_server.start(xvfb, {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    QVERIFY(m_server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 15000);
    const QByteArray display = ":" + m_server.readLine().trimmed();
    // Set so the X11WindowLister objects built later connect to this server and not to any other
    // display.
    qputenv("DISPLAY", display);
    m_conn = xcb_connect(display.constData(), nullptr);
    QVERIFY(m_conn && !xcb_connection_has_error(m_conn));
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
}

void TestX11Windows::cleanupTestCase()
{
    if (m_conn)
        xcb_disconnect(m_conn);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

xcb_atom_t TestX11Windows::atom(const char *n)
{
    auto *r =
        xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(strlen(n)), n), nullptr);
    const xcb_atom_t a = r->atom;
    free(r);
    return a;
}

xcb_window_t TestX11Windows::open(const QByteArray &wmName, const QByteArray &netName, bool map,
                                  bool popup, const char *wmNameType, const char *netNameType)
{
    const xcb_window_t w = xcb_generate_id(m_conn);
    // A single value for the single XCB_CW_OVERRIDE_REDIRECT bit in the mask; a popup sets it to
    // 1.
    const uint32_t values[] = {popup ? 1u : 0u};
    xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, w, m_screen->root, 0, 0, 100, 50, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                      XCB_CW_OVERRIDE_REDIRECT, values);
    // A null array writes no property at all, while an empty but non-null one writes an empty
    // property, which the "an empty _NET_WM_NAME gives way" row needs.
    if (!wmName.isNull())
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, atom(wmNameType), 8,
                            uint32_t(wmName.size()), wmName.constData());
    if (!netName.isNull()) {
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"),
                            atom(netNameType), 8, uint32_t(netName.size()), netName.constData());
    }
    if (map)
        xcb_map_window(m_conn, w);
    // Flushing only sends the requests; callers make a round trip before reading the windows back.
    xcb_flush(m_conn);
    return w;
}

void TestX11Windows::listsMappedTopLevels()
{
    const xcb_window_t plain = open("plain title", {}, true);
    const xcb_window_t utf8 = open("fallback", "日本語のタイトル\nline two", true);
    const xcb_window_t untitled = open({}, {}, true);
    open("hidden", {}, false);
    open("popup", {}, true, true);
    // A round trip: the server has seen every request above.
    free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));

    X11WindowLister lister;
    QCOMPARE(lister.unavailableReason(), QString());
    QHash<quint64, QString> seen;
    for (const WindowText &w : lister.topLevelWindows())
        seen.insert(w.handle, w.text);
    // Five windows were made, but only the three mapped ones that are not override-redirect are
    // expected: plain, utf8 and untitled.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.value(plain), QStringLiteral("plain title"));
    QCOMPARE(seen.value(utf8), QStringLiteral("日本語のタイトル\nline two"));
    QCOMPARE(seen.value(untitled), kNoTitle);

    // Sorted and shown as the dialog shows them.
    TitleListModel model(lister);
    model.open();
    QCOMPARE(model.rows(), (QStringList{"plain title", "-", "日本語のタイトル\nline two"}));
    // Row 2 is written with each line ended by "\r\n", so the title's own "\n" becomes "\r\n" and
    // one more "\r\n" follows.
    QCOMPARE(model.writeText({2}), QStringLiteral("日本語のタイトル\r\nline two\r\n"));
    // Nobody tells this server's windows' controls.
    model.toggleLabels(0);
    QVERIFY(model.labelsUnavailable());
}

void TestX11Windows::legacyTitlesDecodedByType_data()
{
    QTest::addColumn<QByteArray>("wmName");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("netName");
    QTest::addColumn<QByteArray>("netType");
    QTest::addColumn<QString>("title");
    // "ターミナル β" as xterm -T sets it: JIS X 0208 katakana, then ASCII, then ISO 8859-7.
    const QByteArray compound("\x1b$(B%?!<%_%J%k\x1b(B \x1b-F\xe2");
    QTest::newRow("COMPOUND_TEXT") << compound << QByteArray("COMPOUND_TEXT") << QByteArray()
                                   << QByteArray() << "ターミナル β";
    QTest::newRow("STRING is Latin-1") << QByteArray("caf\xe9 \xbd") << QByteArray("STRING")
                                       << QByteArray() << QByteArray() << "café ½";
    QTest::newRow("UTF8_STRING") << QByteArray("端末") << QByteArray("UTF8_STRING") << QByteArray()
                                 << QByteArray() << "端末";
    QTest::newRow("_NET_WM_NAME first")
        << compound << QByteArray("COMPOUND_TEXT") << QByteArray("ネット名")
        << QByteArray("UTF8_STRING") << "ネット名";
    QTest::newRow("control characters left out")
        << QByteArray("a\x1b[31mb\x07"
                      "c\td")
        << QByteArray("STRING") << QByteArray() << QByteArray() << "a[31mbc\td";
    // xdotool set_window --name writes both names as STRING, with UTF-8 bytes.
    QTest::newRow("_NET_WM_NAME of type STRING")
        << QByteArray("old") << QByteArray("STRING") << QByteArray("メモ - 端末")
        << QByteArray("STRING") << "メモ - 端末";
    QTest::newRow("UTF-8 bytes in a STRING WM_NAME")
        << QByteArray("メモ") << QByteArray("STRING") << QByteArray() << QByteArray() << "メモ";
    // QByteArray("") is not null, so an empty _NET_WM_NAME is written and the title falls back to
    // WM_NAME.
    QTest::newRow("an empty _NET_WM_NAME gives way")
        << QByteArray("legacy") << QByteArray("STRING") << QByteArray("")
        << QByteArray("UTF8_STRING") << "legacy";
}

void TestX11Windows::legacyTitlesDecodedByType()
{
    QFETCH(QByteArray, wmName);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, netName);
    QFETCH(QByteArray, netType);
    QFETCH(QString, title);
    // The window stays unmapped: the title is read by handle, not taken from the list of top
    // levels.
    const xcb_window_t w = open(wmName, netName, false, false, type.constData(),
                                netType.isEmpty() ? "UTF8_STRING" : netType.constData());
    free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    X11WindowLister lister;
    QCOMPARE(lister.windowTitle(w), title);
    // Each row's window is destroyed after the check, so rows do not leave windows behind.
    xcb_destroy_window(m_conn, w);
    xcb_flush(m_conn);
}

void TestX11Windows::noDisplay()
{
    const QByteArray saved = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":9999");
    X11WindowLister lister;
    // DISPLAY is restored right after construction, before any check can fail and return, so the
    // environment stays as initTestCase set it.
    qputenv("DISPLAY", saved);
    QVERIFY(!lister.unavailableReason().isEmpty());
    QVERIFY(lister.topLevelWindows().empty());
}

QTEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"
