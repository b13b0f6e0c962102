// The note's text at the system clipboard: other programs read LF line breaks, the notepad reads
// back exactly what it copied, and text from elsewhere is read as before.
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/clipboardtext.h"
#include "ui/window/mainframe.h"
#include "ui/window/qtports.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

using namespace vorlane;

class TestClipboardText : public QObject
{
    Q_OBJECT
private slots:
    void lineBreaksForOtherPrograms_data();
    void lineBreaksForOtherPrograms();
    void everyWritingCommandWritesLf_data();
    void everyWritingCommandWritesLf();
    void pastingReadsTheExactCopyBack();
    void textFromElsewhereKeepsTheReadingRule();
};

void TestClipboardText::lineBreaksForOtherPrograms_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("plain");
    QTest::newRow("CR LF") << "a\r\nb\r\n"
                           << "a\nb\n";
    QTest::newRow("lone CR and LF stay") << "a\rb\nc\r\n\r"
                                         << "a\rb\nc\n\r";
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a\r\nb";
    QTest::newRow("no breaks") << "abc"
                               << "abc";
    QTest::newRow("empty") << ""
                           << "";
}

void TestClipboardText::lineBreaksForOtherPrograms()
{
    QFETCH(QString, note);
    QFETCH(QString, plain);
    QCOMPARE(clipboardLineBreaks(note), plain);
    QtClipboard port;
    port.setText(note);
    QCOMPARE(QGuiApplication::clipboard()->text(), plain);
    QCOMPARE(port.text(), note);
}

void TestClipboardText::everyWritingCommandWritesLf_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("expected");
    // The note "one", CR LF, "two", CR LF, "three" with the first two lines selected, and an
    // earlier copy "zero", CR LF, on the clipboard.
    QTest::newRow("copy") << int(ID_EDIT_COPY) << "one\ntwo\n";
    QTest::newRow("cut") << int(ID_EDIT_CUT) << "one\ntwo\n";
    QTest::newRow("append copy") << int(ID_APPEND_COPY) << "zero\none\ntwo\n";
    QTest::newRow("copy all") << int(ID_COPY_ALL) << "one\ntwo\nthree";
    QTest::newRow("cut all") << int(ID_CUT_ALL) << "one\ntwo\nthree";
}

void TestClipboardText::everyWritingCommandWritesLf()
{
    QFETCH(int, command);
    QFETCH(QString, expected);
    MemorySettingsStore store;
    QtClipboard clipboard;
    clipboard.setText(QStringLiteral("zero\r\n"));
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    frame.surface().load(QStringLiteral("one\r\ntwo\r\nthree"));
    frame.surface().setSelection(0, 10);
    frame.dispatch(command);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // The notepad itself reads the note's own breaks back.
    QCOMPARE(clipboard.text(), QString(expected).replace(u'\n', QLatin1String("\r\n")));
}

void TestClipboardText::pastingReadsTheExactCopyBack()
{
    MemorySettingsStore store;
    QtClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    // Lone breaks and a lone surrogate are copied and pasted as they are.
    const QString note = QStringLiteral("a\r\nb\rc\nd") + QChar(0xD800);
    frame.surface().load(note);
    frame.surface().setSelection(0, int(note.size()));
    frame.dispatch(ID_EDIT_COPY);
    frame.surface().setSelection(0, 0);
    frame.dispatch(ID_PASTE_MARKING_CR_LF);
    QCOMPARE(frame.surface().text(), QStringLiteral("a\r\nb\u2182c\u2188d") + QChar(0xD800) + note);

    // Marking of a copy without lone breaks changes nothing, as before.
    frame.surface().load(QStringLiteral("x\r\ny"));
    frame.surface().setSelection(0, 4);
    frame.dispatch(ID_EDIT_COPY);
    frame.surface().setSelection(4, 4);
    frame.dispatch(ID_PASTE_MARKING_CR_LF);
    QCOMPARE(frame.surface().text(), QStringLiteral("x\r\nyx\r\ny"));
}

void TestClipboardText::textFromElsewhereKeepsTheReadingRule()
{
    MemorySettingsStore store;
    QtClipboard clipboard;
    CMainFrame frame(store, clipboard);
    QVERIFY(frame.startUp({}));
    frame.surface().load(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("p\nq"));
    QVERIFY(clipboard.hasText());
    QCOMPARE(clipboard.text(), QStringLiteral("p\nq"));
    frame.dispatch(ID_EDIT_PASTE);
    QCOMPARE(frame.surface().text(), QStringLiteral("p\r\nq"));
    frame.dispatch(ID_PASTE_MARKING_CR_LF);
    QCOMPARE(frame.surface().text(), QStringLiteral("p\r\nqp\u2188q"));
}

QTEST_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
