/*
 * Builds the whole main window over the fixture's in-memory store and clipboard. Settings and
 * clipboard text are written before CMainFrame is made, so it sees them. Every question goes
 * through autoAnswer, which counts it and returns answer. Start-up, resizing and showing follow
 * the options. The accessors forward to the frame, and run hands a command's tool dialog to a test
 * callback.
 */
#include "windowfixture.h"

#include "core/settingkeys.h"
#include "core/vorlaneview.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QCoreApplication>
#include <QTest>

namespace vorlane {

WindowFixture::WindowFixture(const WindowOptions &options)
{
    for (auto it = options.settings.cbegin(); it != options.settings.cend(); ++it) {
        // Each key must name a known setting, since the section comes from its entry; an unknown
        // key stops the program.
        const SettingKey *key = findSettingKey(it.key());
        if (!key)
            qFatal("unknown setting %s", qPrintable(it.key()));
        // Only a string value is written as a string; any other goes through toInt, so true is
        // written as 1.
        if (it.value().typeId() == QMetaType::QString)
            store.writeString(key->sectionName(), it.key(), it.value().toString());
        else
            store.writeInt(key->sectionName(), it.key(), it.value().toInt());
    }
    if (options.clipboard)
        clipboard.setText(*options.clipboard);
    frame = std::make_unique<CMainFrame>(store, clipboard);
    // The lambda reads answer at each question, so a test may change answer after construction.
    frame->dialogs().autoAnswer = [this](const QString &) {
        ++questions;
        return answer;
    };
    if (options.startUp && !frame->startUp({}))
        qFatal("the window did not start up");
    // A valid size is applied even when the window stays hidden.
    if (options.show)
        show(options.size);
    else if (options.size.isValid())
        frame->resize(options.size);
}

WindowFixture::~WindowFixture() = default;

GridSurface &WindowFixture::surface() const
{
    return frame->surface();
}

CVorlaneView &WindowFixture::view() const
{
    return frame->view();
}

GridEdit *WindowFixture::edit() const
{
    return frame->edit();
}

CVorlaneDoc &WindowFixture::doc() const
{
    return frame->document();
}

void WindowFixture::show(QSize size)
{
    if (size.isValid())
        frame->resize(size);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        qFatal("the window was not exposed");
}

void WindowFixture::load(const QString &text, int anchor, int caret)
{
    surface().load(text);
    surface().setSelection(anchor, caret);
}

void WindowFixture::settle()
{
    // Three passes also run events posted while earlier ones were handled; anything queued deeper
    // may still wait.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool WindowFixture::run(int id, const std::function<void(ToolDialog &)> &handle)
{
    // Replaces any earlier handler, so only the latest callback handles the next dialog.
    frame->dialogs().autoRun = [handle](ToolDialog &d) {
        d.show();
        handle(d);
        return d.result() == QDialog::Accepted;
    };
    return frame->dispatch(id);
}

int countColour(const QImage &image, const QRect &r, const QColor &colour)
{
    int n = 0;
    // Both bounds are inclusive, since QRect's right and bottom are the last pixels inside:
    // QRect(0, 0, 2, 2) checks four pixels.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

} // namespace vorlane
