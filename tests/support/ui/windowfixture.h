#pragma once

#include "core/clipboard.h"
#include "core/dialoghost.h"
#include "core/settingsstore.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace vorlane {

class CMainFrame;
class CVorlaneDoc;
class CVorlaneView;
class GridEdit;
class GridSurface;
class ToolDialog;

// How a test window is made.
struct WindowOptions
{
    QHash<QString, QVariant> settings; // profile values written first (int or string, by key)
    std::optional<QString> clipboard;  // what the clipboard holds at start-up, if anything
    bool startUp = true;               // fill the note as the program does when it starts
    bool show = true;                  // show it and wait until it is exposed
    QSize size;                        // its size before it shows, when valid
};

// The whole window on an in-memory profile and clipboard, for window tests and benchmarks.
// Every question is answered with `answer` and counted.
class WindowFixture
{
public:
    explicit WindowFixture(const WindowOptions &options = {});
    virtual ~WindowFixture();

    MemorySettingsStore store;
    MemoryClipboard clipboard;
    std::unique_ptr<CMainFrame> frame;
    DialogHost::Choice answer = DialogHost::Choice::No;
    int questions = 0;

    GridSurface &surface() const;
    CVorlaneView &view() const;
    GridEdit *edit() const;
    CVorlaneDoc &doc() const;

    // Resizes (when `size` is valid), shows and waits until the window is exposed.
    void show(QSize size = {});
    // Loads `text` and selects [anchor, caret).
    void load(const QString &text, int anchor = 0, int caret = 0);
    // Lets the window handle what its last change queued.
    static void settle();
    // Runs command `id`; its tool dialog is shown and handed to `handle`, and counts as accepted
    // when `handle` left it so. Returns whether the command ran.
    bool run(int id, const std::function<void(ToolDialog &)> &handle);
};

// How many pixels of `image` inside `r` have exactly `colour`.
int countColour(const QImage &image, const QRect &r, const QColor &colour);

} // namespace vorlane
