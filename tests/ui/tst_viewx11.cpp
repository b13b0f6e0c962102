// The note's view on an X server of the test's own (Xvfb): the primary selection shared with
// another X client both ways, the accessibility events a screen reader hears (the offscreen
// platform has no accessibility bridge), and Alt+letter opening the menus while the note has
// focus.
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/grid/gridedit.h"
#include "ui/window/mainframe.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vorlane;

namespace {

// Set in main before the tests run, and true only when Xvfb started and printed its display
// number; initTestCase skips the whole class when it is false, since the xcb platform has no
// server to talk to otherwise.
bool g_haveServer = false;

// The other X client: this program run again, reading or holding the primary selection.
QProcess *otherClient(const QStringList &args)
{
    // The process has no parent, so each caller holds it in a std::unique_ptr; it inherits the
    // environment main set, so DISPLAY points at the same Xvfb and both programs share one primary
    // selection.
    auto *p = new QProcess;
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

// Starts `program` with `args`, which prints one line on its standard output when it is ready
// (Xvfb its display number, dbus-daemon its address); its process id and that line, or 0.
pid_t startDaemon(const char *program, const std::vector<const char *> &args, QByteArray *line)
{
    // findExecutable searches PATH; an empty path means the program is not installed, and 0 is
    // returned before anything is forked.
    const QByteArray path =
        QStandardPaths::findExecutable(QString::fromLatin1(program)).toLocal8Bit();
    int fds[2];
    if (path.isEmpty() || pipe(fds) != 0)
        return 0;
    const pid_t pid = fork();
    // In the child, the pipe's write end becomes standard output so the daemon's ready line
    // reaches the parent; argv gets the program name first and a null last, as execv needs.
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 1);
        close(fds[1]);
        std::vector<char *> argv{const_cast<char *>(program)};
        for (const char *a : args)
            argv.push_back(const_cast<char *>(a));
        argv.push_back(nullptr);
        execv(path.constData(), argv.data());
        // Reached only if execv failed; _exit leaves without running the copied parent's exit
        // handlers.
        _exit(127);
    }
    // The parent closes its write end so read sees end of file when the child exits without
    // printing, instead of blocking.
    close(fds[1]);
    char buffer[512] = {};
    ssize_t n = 0;
    // Reads until a newline arrives or 511 bytes are in, keeping the last byte zero; for example
    // Xvfb writing "1\n" gives n = 2, the loop stops, and the line becomes "1".
    while (n < ssize_t(sizeof buffer) - 1 && !std::memchr(buffer, '\n', size_t(n))) {
        const ssize_t got = read(fds[0], buffer + n, sizeof buffer - 1 - size_t(n));
        // A signal interrupted the read before any data came, so it is retried rather than taken
        // as the end.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        n += got;
    }
    close(fds[0]);
    // Nothing was read: the daemon died or never got ready, so it is terminated and reaped and the
    // caller gets 0.
    if (n <= 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 0;
    }
    *line = QByteArray(buffer, int(n)).trimmed();
    return pid;
}

// A pid of 0 means the daemon was never started; waitpid reaps the child so it is gone before the
// test exits.
void stop(pid_t pid)
{
    if (pid) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

class TestViewX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!g_haveServer)
            QSKIP("Xvfb is not installed");
        registerFontSubstitutions();
    }

    // A selection made with the mouse goes to the primary selection, which another client reads.
    void selectionIsReadElsewhere()
    {
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.model().load(QStringLiteral("alpha 日本語 beta"));
        QWidget *v = edit.viewport();
        // In "alpha 日本語 beta" offset 6 is before 日 and 9 is after 語, so the drag selects exactly
        // the three characters the reader must print.
        const QPoint from = edit.caretRectAt(6).center();
        const QPoint to = edit.caretRectAt(9).center();
        QTest::mousePress(v, Qt::LeftButton, {}, from);
        // The move carries Qt::LeftButton in its buttons state while its own button is
        // Qt::NoButton, so the view sees a drag with the button held.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), v->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QTest::mouseRelease(v, Qt::LeftButton, {}, to);
        std::unique_ptr<QProcess> reader(otherClient({QStringLiteral("--read-primary")}));
        // QTRY keeps the event loop running while waiting, which this process needs so it can
        // answer the reader's request for the selection it owns.
        QTRY_VERIFY_WITH_TIMEOUT(reader->state() == QProcess::NotRunning, 15000);
        QCOMPARE(QString::fromUtf8(reader->readAllStandardOutput()), QStringLiteral("日本語"));
    }

    // The middle button pastes another client's primary selection at the click.
    void middleClickPastesFromElsewhere()
    {
        std::unique_ptr<QProcess> owner(
            otherClient({QStringLiteral("--own-primary"), QStringLiteral("外から")}));
        // The owner prints "ready" only after taking the selection, so waiting for that line makes
        // sure the click pastes its text.
        QTRY_VERIFY_WITH_TIMEOUT(owner->canReadLine(), 15000);
        GridEdit edit(viewFont());
        edit.resize(400, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.model().load(QStringLiteral("abc\r\ndef"));
        // In "abc\r\ndef" offset 6 falls between d and e, where the pasted text must appear.
        QTest::mouseClick(edit.viewport(), Qt::MiddleButton, {}, edit.caretRectAt(6).center());
        // The owner runs its event loop until killed.
        owner->kill();
        owner->waitForFinished();
        QCOMPARE(edit.model().text(), QStringLiteral("abc\r\nd外からef"));
    }

    // Screen readers hear every change: text put in, taken away, replaced, and the selection.
    void accessibleEvents()
    {
        // One record for every kind of event; a selection change keeps its start in at and its
        // end, as text, in inserted.
        struct Heard
        {
            QAccessible::Event type;
            int at;
            QString removed, inserted;
        };
        // Static because the update handler is a plain function pointer, so the lambda cannot
        // capture a local list.
        static QList<Heard> heard;
        heard.clear();
        QAccessible::setActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000); // the desktop bridge is up
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            if (e->type() == QAccessible::TextInserted) {
                auto *i = static_cast<QAccessibleTextInsertEvent *>(e);
                heard.append({e->type(), i->changePosition(), {}, i->textInserted()});
            } else if (e->type() == QAccessible::TextRemoved) {
                auto *r = static_cast<QAccessibleTextRemoveEvent *>(e);
                heard.append({e->type(), r->changePosition(), r->textRemoved(), {}});
            } else if (e->type() == QAccessible::TextUpdated) {
                auto *u = static_cast<QAccessibleTextUpdateEvent *>(e);
                heard.append({e->type(), u->changePosition(), u->textRemoved(), u->textInserted()});
            } else if (e->type() == QAccessible::TextSelectionChanged) {
                auto *s = static_cast<QAccessibleTextSelectionEvent *>(e);
                heard.append(
                    {e->type(), s->selectionStart(), {}, QString::number(s->selectionEnd())});
            }
        });
        {
            GridEdit edit(viewFont());
            edit.resize(400, 200);
            edit.model().load(QStringLiteral("abc"));
            // The caret is put at the end of "abc" and the list is cleared, so events from loading
            // and selecting are not counted.
            edit.select(3, 3);
            heard.clear();
            // Traced: "d" is inserted at 3, Backspace removes it at 3, Shift+Left selects 2 to 3,
            // and "X" replaces that "c".
            QTest::keyClicks(&edit, QStringLiteral("d"));
            QTest::keyClick(&edit, Qt::Key_Backspace);
            QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClicks(&edit, QStringLiteral("X"));
            // The earlier handler is put back while the widget still exists.
            QAccessible::installUpdateHandler(previous);
        }
        QAccessible::setActive(false);
        auto find = [](QAccessible::Event type) {
            for (const Heard &h : heard) {
                if (h.type == type)
                    return h;
            }
            // An InvalidEvent record with position -1 makes the comparisons fail instead of
            // reading a missing entry.
            return Heard{QAccessible::InvalidEvent, -1, {}, {}};
        };
        const Heard inserted = find(QAccessible::TextInserted);
        QCOMPARE(inserted.at, 3);
        QCOMPARE(inserted.inserted, QStringLiteral("d"));
        const Heard removed = find(QAccessible::TextRemoved);
        QCOMPARE(removed.at, 3);
        QCOMPARE(removed.removed, QStringLiteral("d"));
        const Heard selected = find(QAccessible::TextSelectionChanged);
        QCOMPARE(selected.at, 2);
        QCOMPARE(selected.inserted, QStringLiteral("3"));
        const Heard replaced = find(QAccessible::TextUpdated);
        QCOMPARE(replaced.removed, QStringLiteral("c"));
        QCOMPARE(replaced.inserted, QStringLiteral("X"));
    }

    // Alt+V opens the view menu while the note has the focus.
    void altLetterOpensMenu()
    {
        WindowFixture w;
        w.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.frame.get()));
        w.edit()->setFocus();
        QTRY_VERIFY(w.edit()->hasFocus());
        const QString before = w.edit()->model().text();
        QTest::keyClick(w.edit(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("表示(&V)"));
        menu->close();
        QCOMPARE(w.edit()->model().text(), before); // nothing typed
    }
};

int main(int argc, char **argv)
{
    // The two child modes are checked first, so a child started by otherClient runs a bare
    // QGuiApplication on the inherited DISPLAY and never starts servers or tests.
    if (argc == 2 && std::strcmp(argv[1], "--read-primary") == 0) {
        QGuiApplication app(argc, argv);
        // No newline is added, so the parent compares the output exactly.
        std::fputs(QGuiApplication::clipboard()->text(QClipboard::Selection).toUtf8().constData(),
                   stdout);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--own-primary") == 0) {
        QGuiApplication app(argc, argv);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[2]), QClipboard::Selection);
        std::puts("ready");
        // Standard output is a pipe here and fully buffered, so without the flush the parent would
        // wait out its timeout.
        std::fflush(stdout);
        return app.exec();
    }
    QByteArray display, bus;
    // -displayfd 1 makes Xvfb write the display number it picked to standard output, which
    // startDaemon reads as its ready line.
    const pid_t server = startDaemon(
        "Xvfb", {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"}, &display);
    // A session bus of the test's own, on which the desktop's accessibility bus starts when the
    // toolkit's bridge asks for it, as with a screen reader running.
    const pid_t session =
        server ? startDaemon("dbus-daemon", {"--session", "--nofork", "--print-address=1"}, &bus)
               : 0;
    g_haveServer = server != 0;
    if (server) {
        // These are set before the QApplication below is built, so it connects over xcb to this
        // server.
        setenv("DISPLAY", (":" + display).constData(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    pid_t launcher = 0;
    if (session) {
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.constData(), 1);
        setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        // Nothing waits for the launcher to be ready; accessibleEvents polls isActive instead.
        launcher = fork();
        if (launcher == 0) {
            execl("/usr/libexec/at-spi-bus-launcher", "at-spi-bus-launcher", "--launch-immediately",
                  static_cast<char *>(nullptr));
            _exit(127);
        }
    }
    int rc = 0;
    {
        // The application lives in its own scope so its X connection closes before the daemons are
        // stopped, in the reverse order of their start.
        QApplication app(argc, argv);
        TestViewX11 test;
        rc = QTest::qExec(&test, argc, argv);
    }
    stop(launcher > 0 ? launcher : 0);
    stop(session);
    stop(server);
    return rc;
}

#include "tst_viewx11.moc"
