// How the tool dialogs and the menus show: every tool dialog has a title and a close button only,
// a fixed size wide enough for its caption, and its labels, buttons and text fields whole; every
// menu item shows its key text whole.
#include "core/clipboard.h"
#include "core/commandhandlers.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "shots/dialogtour.h"
#include "support/clirun.h"
#include "ui/desktop/fonts.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/window/mainframe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextLayout>
#include <QtTest>

using namespace vorlane;

namespace {

// The width a text takes when drawn, fallback faces included.
qreal drawnWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

QString withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

void collectMenus(QMenu *menu, QList<QMenu *> &out)
{
    out << menu;
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collectMenus(a->menu(), out);
    }
}

} // namespace

class TestDialogFrames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void toolDialogsShowEverythingWhole();
    void menuKeyTextsFit();
    void everyDescribedDialogIsRegisteredAndInHelp();
};

void TestDialogFrames::toolDialogsShowEverythingWhole()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    frame.show();
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QFontMetrics title(bold);
    QStringList visited;
    tourToolDialogs(frame, [&](ToolDialog &d) {
        visited << d.objectName();
        d.show();
        const QString name = d.objectName() + u' ' + d.windowTitle();
        // A dialog window, fixed, with no minimise or maximise button; with a caption it has a
        // title bar with a close button, wide enough for the caption beside the icon and the
        // button. (The one-line input box has neither caption nor title bar.)
        const Qt::WindowFlags flags = d.windowFlags();
        QCOMPARE(d.windowType(), Qt::Dialog);
        QVERIFY2(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)),
                 qPrintable(name));
        QVERIFY2(!d.isSizeGripEnabled(), qPrintable(name));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        if (!d.windowTitle().isEmpty()) {
            QVERIFY2(flags.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
                     qPrintable(name));
            QVERIFY2(d.minimumWidth() >= title.horizontalAdvance(d.windowTitle()) + 40,
                     qPrintable(name + QStringLiteral(": %1 px").arg(d.minimumWidth())));
        }
        // Labels and buttons whole, text fields room for a line.
        for (QLabel *l : d.findChildren<QLabel *>()) {
            if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty())
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(name + l->text()));
        }
        for (QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
            if (b->isVisible())
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(name + b->text()));
        }
        // Text fields (not the number fields) of the captioned dialogs take a line of text.
        static const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
        const int line = 30 * d.fontMetrics().horizontalAdvance(QLatin1Char('m'));
        for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
            if (e->isVisible() && !d.windowTitle().isEmpty() && !e->validator()
                && !(e->alignment() & Qt::AlignRight) && !number.match(e->text()).hasMatch())
                QVERIFY2(e->width() >= line, qPrintable(name + e->objectName()));
        }
        d.hide();
    });
    // The tour reaches the string tools, the line insertion tools, the one-line input box and the
    // status bar settings at least.
    QVERIFY2(visited.size() >= 9, qPrintable(visited.join(u' ')));
}

void TestDialogFrames::menuKeyTextsFit()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    frame.show();
    QList<QMenu *> menus;
    for (QAction *a : frame.menuBar()->actions()) {
        if (a->menu())
            collectMenus(a->menu(), menus);
    }
    QVERIFY(menus.size() > 5);
    bool sawCalculation = false;
    for (QMenu *menu : menus) {
        menu->ensurePolished();
        const int width = menu->sizeHint().width();
        for (QAction *a : menu->actions()) {
            const QString text = a->text();
            const qsizetype tab = text.indexOf(u'\t');
            if (tab < 0)
                continue;
            const QString label = withoutMnemonics(text.left(tab));
            const QString keys = text.mid(tab + 1);
            sawCalculation |= keys.contains(QChar(0x29F9));
            // Both texts drawn in the menu's font, a gap between them, and the check column and
            // the frame besides.
            const qreal needed = drawnWidth(label, menu->font()) + drawnWidth(keys, menu->font())
                                 + menu->fontMetrics().height() * 3;
            QVERIFY2(
                width >= needed,
                qPrintable(QStringLiteral("%1: %2 px for %3 px").arg(text).arg(width).arg(needed)));
        }
    }
    QVERIFY(sawCalculation);
}

QTEST_MAIN(TestDialogFrames)
// A dialog a command describes (its values and fields) has a Qt dialog registered for it (without
// one the window would show a generic form) and is listed in the runner's help.
void TestDialogFrames::everyDescribedDialogIsRegisteredAndInHelp()
{
    MemorySettingsStore store;
    MemoryClipboard clipboard;
    CMainFrame frame(store, clipboard);
    DialogRegistry registry;
    registerAllDialogs(registry);
    const CliRun help = runCli({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    const QString helpText = QString::fromUtf8(help.out);
    const auto &described = frame.view().handlers().dialogs();
    QVERIFY(!described.empty());
    for (const CommandHandlers::DialogDescription &d : described) {
        QVERIFY2(registry.find(d.name), qPrintable(d.name));
        QVERIFY2(helpText.contains(QStringLiteral("  ") + d.name + u':'), qPrintable(d.name));
    }
}

#include "tst_dialogframes.moc"
