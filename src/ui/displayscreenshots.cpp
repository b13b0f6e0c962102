/*
 * Drives the main frame into fixed states and saves window grabs as PNG files in a given
 * directory, one after another. Each stage changes view settings, reapplies the layout through the
 * display state's applyLayout hook when one is set, loads text into the surface and refreshes
 * options, then waits 400 ms on a single-shot timer before grabbing. The display-aids shot chains
 * into the long-line pair, unwrapped then wrapped, and `done` receives true only if every save
 * succeeded; each path is printed to standard output.
 */
#include "displayscreenshots.h"

#include "core/vorlaneview.h"
#include "display/displaystate.h"
#include "mainframe.h"
#include "qteditsurface.h"

#include <QDir>
#include <QTimer>
#include <cstdio>

namespace vorlane {

void takeDisplayScreenshot(CMainFrame &frame, const QString &dir,
                           const std::function<void(bool)> &done)
{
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
    DisplayState &d = displayState(view);
    if (d.applyLayout)
        d.applyLayout();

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
    // Forty lines, cycling through the eight samples five times, each ended by CR LF.
    for (int i = 0; i < 40; ++i)
        text += lines[i % 8] + QStringLiteral("\r\n");
    frame.surface().load(text);
    d.searchSlotText = QStringLiteral("needle");
    d.lastSearch = d.searchSlotText;
    optionRefresh(view);
    frame.resize(760, 560);

    // The frame is the timer's context object, so the grab is dropped if the frame is destroyed
    // first; the delay gives the view time to repaint.
    QTimer::singleShot(400, &frame, [&frame, dir, done] {
        const QString path = QDir(dir).absoluteFilePath(QStringLiteral("display-aids.png"));
        const bool ok = frame.grab().save(path);
        std::printf("%s%s\n", ok ? "" : "screenshot failed: ", qPrintable(path));
        std::fflush(stdout);
        takeLongLineScreenshots(frame, dir, [done, ok](bool shots) { done(ok && shots); });
    });
}

namespace {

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
    // Only whole pieces are added, so the line stays at or under one million units.
    while (line.size() + piece.size() <= 1'000'000)
        line += piece;
    frame.surface().load(line);
    const int mid = int(line.size()) / 2;
    // Six units selected from the middle; the caret is scrolled to both before and after the wrap
    // setting changes, since the layout change moves its row and x.
    frame.surface().setSelection(mid, mid + 6);
    frame.surface().scrollCaret();
    ViewSettings &s = frame.view().settings();
    s.wordWrap = false;
    DisplayState &d = displayState(frame.view());
    if (d.applyLayout)
        d.applyLayout();
    frame.surface().scrollCaret();
    optionRefresh(frame.view());
    QTimer::singleShot(400, &frame, [&frame, dir, done] {
        bool ok = saveShot(frame, dir, QStringLiteral("long-line-unwrapped.png"));
        // Wrapping is turned back on for the second shot, and the first result is carried into the
        // next timer.
        frame.view().settings().wordWrap = true;
        DisplayState &d = displayState(frame.view());
        if (d.applyLayout)
            d.applyLayout();
        frame.surface().scrollCaret();
        optionRefresh(frame.view());
        QTimer::singleShot(400, &frame, [&frame, dir, done, ok] {
            done(ok && saveShot(frame, dir, QStringLiteral("long-line-wrapped.png")));
        });
    });
}

} // namespace vorlane
