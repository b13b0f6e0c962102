#include "calc/calccommands.h"
#include "compose/allcommands.h"
#include "core/commandtable.h"
#include "core/frameport.h"
#include "document/framecommands.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

namespace {

// Records the frame commands that reach the window.
class RecordingFrame : public FramePort
{
public:
    void newNote() override { ran << QStringLiteral("newNote"); }
    void openFile() override { ran << QStringLiteral("openFile"); }
    bool save(bool askName) override
    {
        ran << (askName ? QStringLiteral("saveAs") : QStringLiteral("save"));
        return true;
    }
    void print() override { ran << QStringLiteral("print"); }
    void printPreview() override { ran << QStringLiteral("printPreview"); }
    void printSetup() override { ran << QStringLiteral("printSetup"); }
    void exitApp() override { ran << QStringLiteral("exitApp"); }
    void exitNow() override { ran << QStringLiteral("exitNow"); }
    void toggleAlwaysOnTop() override { ran << QStringLiteral("alwaysOnTop"); }
    void toggleStatusBar() override { ran << QStringLiteral("statusBar"); }
    void shrinkWindow() override { ran << QStringLiteral("shrink"); }
    void startupScroll() override { ran << QStringLiteral("startupScroll"); }
    void about() override { ran << QStringLiteral("about"); }
    void showToolPalette() override { ran << QStringLiteral("toolPalette"); }
    QStringList ran;
};

} // namespace

class TestCommandBindings : public QObject
{
    Q_OBJECT
private slots:
    void everyRowHasItsHandler();
    void frameCommandsGoThroughTheFramePort_data();
    void frameCommandsGoThroughTheFramePort();
    void unboundRowIsDisabled();
    void dialogsAreDescribedWithTheirCommands();
};

// What the window binds: the families of the view and the frame's own commands. Every row of
// the table has a handler of the kind its owner needs.
void TestCommandBindings::everyRowHasItsHandler()
{
    CommandHandlers handlers;
    registerAllCommands(handlers);
    registerFrameCommands(handlers);
    QStringList missing;
    for (const CommandInfo &c : commandTable()) {
        const bool bound = c.owner == Owner::View ? handlers.find(c.id) != nullptr
                                                  : handlers.findFrame(c.id) != nullptr;
        if (!bound)
            missing << QString::fromLatin1(c.name);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("without a handler: ") + missing.join(u", ")));
}

void TestCommandBindings::frameCommandsGoThroughTheFramePort_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("call");
    QTest::newRow("save") << int(ID_FILE_SAVE) << QStringLiteral("save");
    QTest::newRow("save as") << int(ID_FILE_SAVE_AS) << QStringLiteral("saveAs");
    QTest::newRow("exit now") << int(ID_EXIT_NOW) << QStringLiteral("exitNow");
    QTest::newRow("shrink") << int(ID_SHRINK_WINDOW) << QStringLiteral("shrink");
    QTest::newRow("about") << int(ID_APP_ABOUT) << QStringLiteral("about");
    QTest::newRow("tool palette") << int(ID_TOOL_PALETTE) << QStringLiteral("toolPalette");
}

// The view routes by the owner column: the frame's commands reach the frame port, and without a
// frame (the headless runner) they have no handler and do not run.
void TestCommandBindings::frameCommandsGoThroughTheFramePort()
{
    QFETCH(int, id);
    QFETCH(QString, call);
    ViewFixture f(QStringLiteral("some text"));
    registerFrameCommands(f.view->handlers());
    QVERIFY(!f.view->hasHandler(id));
    QVERIFY(!f.run(id));

    RecordingFrame frame;
    f.frame = &frame;
    f.rebuild();
    registerFrameCommands(f.view->handlers());
    QVERIFY(f.view->hasHandler(id));
    QVERIFY(f.run(id));
    QCOMPARE(frame.ran, QStringList{call});
    QCOMPARE(f.text(), QStringLiteral("some text"));
}

// A row without a handler is off whatever its rule says, and running it does nothing.
void TestCommandBindings::unboundRowIsDisabled()
{
    ViewFixture f(QStringLiteral("a\r\n\r\n\r\nb"));
    CVorlaneView bare({f.surface, f.store, f.measurer, f.clipboard, f.dialogs, f.timers});
    QVERIFY(bare.isEnabled(ID_DELETE_EMPTY_LINES)); // its rule: the text is not empty
    QVERIFY(!bare.hasHandler(ID_DELETE_EMPTY_LINES));
    QVERIFY(!bare.canRun(ID_DELETE_EMPTY_LINES));
    QVERIFY(!bare.execute(ID_DELETE_EMPTY_LINES));
    QCOMPARE(f.text(), QStringLiteral("a\r\n\r\n\r\nb"));
    QVERIFY(f.view->canRun(ID_ALL_HEX)); // view state, so the view's own command
    QVERIFY(f.run(ID_ALL_HEX));
    QVERIFY(calcState(*f.view).allHex);
}

// The runner tells a mistyped answer from one a disabled command left by the commands each dialog
// is described with: every command that shows a dialog must be named in its description, and
// no other.
void TestCommandBindings::dialogsAreDescribedWithTheirCommands()
{
    CommandHandlers handlers;
    registerAllCommands(handlers);
    const QList<int> informationOnly = {ID_COUNT_DETAIL, ID_LETTER_SHAPE, ID_LETTER_SHAPE_MULTI};
    QHash<QString, QList<int>> shownBy;
    ViewFixture f;
    f.setInt(QStringLiteral("showLine"), 1);
    f.rebuild();
    for (const CommandInfo &c : commandTable()) {
        // The editor would start a program of the desktop.
        if (!handlers.find(c.id) || c.id == ID_LAUNCH_EDITOR)
            continue;
        f.load(QStringLiteral("a b c\r\nd\te f\r\n"), 0, 4);
        f.dialogs.shown.clear();
        f.run(c.id);
        for (const QString &name : std::as_const(f.dialogs.shown)) {
            if (!informationOnly.contains(c.id))
                shownBy[name].append(c.id);
        }
    }
    QHash<QString, QList<int>> described;
    for (const auto &d : handlers.dialogs())
        described[d.name] = d.commands;
    for (auto it = shownBy.cbegin(); it != shownBy.cend(); ++it) {
        QVERIFY2(described.contains(it.key()),
                 qPrintable(it.key() + QStringLiteral(" is not described")));
        for (int id : it.value())
            QVERIFY2(described[it.key()].contains(id),
                     qPrintable(it.key() + QStringLiteral(" is not described for ")
                                + QString::fromLatin1(findCommand(id)->name)));
    }
    for (auto it = described.cbegin(); it != described.cend(); ++it) {
        for (int id : it.value())
            QVERIFY2(shownBy.value(it.key()).contains(id),
                     qPrintable(QString::fromLatin1(findCommand(id)->name)
                                + QStringLiteral(" never shows ") + it.key()));
    }
}

QTEST_GUILESS_MAIN(TestCommandBindings)
#include "tst_commandbindings.moc"
