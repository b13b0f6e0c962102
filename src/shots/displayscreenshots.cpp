/*
 * Takes screenshots of the window's display aids. takeDisplayScreenshot first takes the notice and
 * placeholder shots at once. It then fills a log-like note with keywords, line numbers, the guide
 * line and wrapping, grabs it after a timer and adds the dark-palette shots. Last,
 * takeLongLineScreenshots grabs a one-line note of about a million units, unwrapped and then
 * wrapped. Each grab waits first so the window can repaint, and the results of all shots are
 * joined into the single flag given to done. The helper shots put back the size or palette they
 * change, but the settings, size and note set for the display aids stay.
 */
#include "displayscreenshots.h"

#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "display/displayvalues.h"
#include "document/textfile.h"
#include "shotpictures.h"
#include "ui/dialogs/displaydialogs.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>

namespace vorlane {

namespace {

// A dark desktop theme's palette.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The display aids and the keyword dialog under a dark palette.
bool takeDarkPaletteShots(CMainFrame &frame, const QString &dir)
{
    // Saved so that the application palette is put back after both grabs, whatever they return.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    waitFor(300);
    bool ok = savePicture(frame.grab(), dir, QStringLiteral("display-aids-dark.png"));
    KeywordValues values;
    const ViewSettings &set = frame.view().settings();
    // Slots 0 to 9 carry the keywords and their colours; slots 10 and 11 take the search and
    // line-number colours.
    for (int i = 0; i < 10; ++i) {
        values.keywords[i] = set.keywords[i].text;
        values.colours[i] = set.keywords[i].colour;
    }
    values.colours[10] = set.searchColor;
    values.colours[11] = set.lineNumberColor;
    values.searchText = displayState(frame.view()).lastSearch;
    // A dialog on the stack: it is hidden after its grab and destroyed when the function returns.
    CKeyWordDlg keywords(values, DialogContext{&frame, {}});
    keywords.load();
    keywords.show();
    waitFor(150);
    ok &= savePicture(keywords.grab(), dir, QStringLiteral("keywords-dark.png"));
    keywords.hide();
    QApplication::setPalette(before);
    return ok;
}

// The window at its default size with colour emoji in the note and the longest notice of the
// status bar.
bool takeNoticeShot(CMainFrame &frame, const QString &dir)
{
    const QSize before = frame.size();
    frame.resize(800, 600);
    frame.surface().load(
        QStringLiteral("絵文字: 😀 👍🏽 🇯🇵 ☕\r\n文字コードの判別\r\n"));
    frame.statusBar()->showMessage(guessedUtf16Notice());
    waitFor(300);
    const bool ok = savePicture(frame.grab(), dir, QStringLiteral("status-notice.png"));
    // The message is cleared and the size restored, so later shots start from the usual window.
    frame.statusBar()->clearMessage();
    frame.resize(before);
    return ok;
}

// The placeholders of lone CR and LF, NUL, U+2028 and U+2029, plain and selected.
bool takePlaceholderShot(CMainFrame &frame, const QString &dir)
{
    const QSize before = frame.size();
    frame.resize(640, 240);
    // Five units: LF, CR, NUL, U+2028 and U+2029.
    const QString marks = QStringLiteral("\n\r") + QChar(0) + QStringLiteral("\u2028\u2029");
    const QString first = QStringLiteral("復帰だけ\r改行だけ\nヌル") + QChar(0)
                          + QStringLiteral("行区切り\u2028段落区切り\u2029の印\r\n");
    frame.surface().load(first + QStringLiteral("選択すると ") + marks
                         + QStringLiteral(" も読める\r\n") + marks + marks);
    // The six units of "選択すると " follow `first`, so starting 6 past it and covering 5 units selects
    // exactly the five marks.
    const int selected = int(first.size()) + 6;
    frame.surface().setSelection(selected, selected + 5);
    waitFor(300);
    const bool ok = savePicture(frame.grab(), dir, QStringLiteral("placeholders.png"));
    frame.resize(before);
    return ok;
}

} // namespace

void takeDisplayScreenshot(CMainFrame &frame, const QString &dir,
                           const std::function<void(bool)> &done)
{
    // With &&, a failed notice shot skips the placeholder shot.
    const bool noticeShot = takeNoticeShot(frame, dir) && takePlaceholderShot(frame, dir);
    CVorlaneView &view = frame.view();
    ViewSettings &s = view.settings();
    s.keywords[0].text = QStringLiteral("error");
    s.keywords[1].text = QStringLiteral("警告");
    s.keywords[2].text = QStringLiteral("TODO");
    s.keywords[2].separate = true;
    s.wordWrap = true;
    s.showLineNumber = true;
    s.showLine = true;
    s.posLine = 40;
    view.window().applyLayout();

    QString text;
    const QString lines[] = {
        QStringLiteral("2026-12-13 10:00 起動しました"),
        QStringLiteral("2026-12-13 10:01 警告: 設定ファイルが見つからないため既定値を使います。"
                       "この行は長いので右端で折り返され、続きの行には行番号が付きません。"),
        QStringLiteral("2026-12-13 10:02 error: connection refused (retry 1)"),
        QStringLiteral("TODO: retry with a longer timeout; TODOs inside words stay plain"),
        QStringLiteral("2026-12-13 10:03 search target: needle, another needle"),
        QStringLiteral("2026-12-13 10:04 error: giving up after 3 tries"),
        QStringLiteral("\t字下げ\tタブ\t区切り\tの\t行"),
        QStringLiteral("2026-12-13 10:05 𠮷野家、𩸽、😀 も行の高さは同じ"),
    };
    // Forty lines cycle through the eight samples, so each sample is used five times.
    for (int i = 0; i < 40; ++i)
        text += lines[i % 8] + QStringLiteral("\r\n");
    frame.surface().load(text);
    DisplayState &d = displayState(view);
    d.searchSlotText = QStringLiteral("needle");
    d.lastSearch = d.searchSlotText;
    optionRefresh(view);
    frame.resize(760, 560);

    // frame is captured by reference and must outlive the 400 ms wait; dir and done are copied
    // because the function returns before the timer fires.
    QTimer::singleShot(400, &frame, [&frame, dir, done, noticeShot] {
        const QString path = QDir(dir).absoluteFilePath(QStringLiteral("display-aids.png"));
        bool ok = frame.grab().save(path);
        std::printf("%s%s\n", ok ? "" : "screenshot failed: ", qPrintable(path));
        std::fflush(stdout);
        // The dark shots, and then the long-line shots, run only after this grab, and done
        // receives one flag that joins all of them.
        ok &= takeDarkPaletteShots(frame, dir);
        takeLongLineScreenshots(
            frame, dir, [done, ok, noticeShot](bool shots) { done(ok && noticeShot && shots); });
    });
}

namespace {

// Grabs the whole window and prints the path, prefixed with a failure note when saving fails.
bool saveShot(CMainFrame &frame, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).absoluteFilePath(name);
    const bool ok = frame.grab().save(path);
    std::printf("%s%s\n", ok ? "" : "screenshot failed: ", qPrintable(path));
    std::fflush(stdout);
    return ok;
}

} // namespace

void takeLongLineScreenshots(CMainFrame &frame, const QString &dir,
                             const std::function<void(bool)> &done)
{
    // A log pasted as one line of a million units, the caret in its middle.
    QString line;
    const QString piece = QStringLiteral("2026-12-13 10:02 error: 警告 needle 再試行 ");
    // Only whole pieces are added, while the total stays at most 1,000,000 units, so the line ends
    // at a piece boundary.
    while (line.size() + piece.size() <= 1'000'000)
        line += piece;
    frame.surface().load(line);
    // Half the length in units; the six-unit selection from there puts the caret in the middle of
    // the line.
    const int mid = int(line.size()) / 2;
    frame.surface().setSelection(mid, mid + 6);
    frame.surface().scrollCaret();
    ViewSettings &s = frame.view().settings();
    s.wordWrap = false;
    frame.view().window().applyLayout();
    // Scrolled again after the layout change, since turning wrapping off moves the caret's place
    // on screen.
    frame.surface().scrollCaret();
    optionRefresh(frame.view());
    // The unwrapped grab comes first; wrapping is then turned back on and, after a second wait,
    // done gets true only if both grabs saved.
    QTimer::singleShot(400, &frame, [&frame, dir, done] {
        bool ok = saveShot(frame, dir, QStringLiteral("long-line-unwrapped.png"));
        frame.view().settings().wordWrap = true;
        frame.view().window().applyLayout();
        frame.surface().scrollCaret();
        optionRefresh(frame.view());
        QTimer::singleShot(400, &frame, [&frame, dir, done, ok] {
            done(ok && saveShot(frame, dir, QStringLiteral("long-line-wrapped.png")));
        });
    });
}

} // namespace vorlane
