#include "dialogtour.h"

#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/vorlaneview.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QSet>

namespace vorlane {

void tourToolDialogs(CMainFrame &frame, const std::function<void(ToolDialog &)> &visit)
{
    GuiDialogHost &host = frame.dialogs();
    const auto autoRun = host.autoRun;
    const auto autoAnswer = host.autoAnswer;
    CVorlaneView &view = frame.view();
    const bool showLine = view.settings().showLine;
    // Commands that need the guide line open their dialogs too.
    view.settings().showLine = true;

    QSet<QString> seen;
    host.autoRun = [&](ToolDialog &dialog) {
        if (!seen.contains(dialog.objectName())) {
            seen.insert(dialog.objectName());
            visit(dialog);
        }
        return false;
    };
    host.autoAnswer = [](const QString &) { return DialogHost::Choice::Cancel; };

    for (const CommandInfo &c : commandTable()) {
        // Only the view's tools: the window's own commands open files, print or close it, and the
        // external editor starts another program.
        if (c.owner != Owner::View || !view.hasHandler(c.id) || c.id == ID_LAUNCH_EDITOR)
            continue;
        // One character selected: enough for every enabling rule but the undo one.
        frame.surface().load(QStringLiteral("abc\u3042\r\ndef\r\n"));
        frame.surface().setSelection(3, 4);
        frame.dispatch(c.id);
    }
    frame.runStatusBarDialog();

    view.settings().showLine = showLine;
    host.autoRun = autoRun;
    host.autoAnswer = autoAnswer;
}

} // namespace vorlane
