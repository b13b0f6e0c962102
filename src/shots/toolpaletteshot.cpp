#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "desk/alarm.h"
#include "screenshots.h"
#include "shotpictures.h"
#include "ui/window/mainframe.h"
#include "ui/window/toolpalette.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace vorlane {

bool takeToolPaletteShot(CMainFrame &frame, const QString &dir)
{
    frame.dispatch(ID_TOOL_PALETTE);
    ToolPalette *palette = frame.toolPalette();
    if (!palette)
        return false;
    // Typed in hiragana through the input method, still composing: the katakana rows show.
    QInputMethodEvent typing(QStringLiteral("すぺーす"), {});
    QApplication::sendEvent(palette->searchField(), &typing);
    waitFor(200);
    bool ok = savePicture(frame.grab(), dir, QStringLiteral("tool-palette.png"));
    // A query nothing matches: the panel says so.
    QInputMethodEvent nothing(QString(), {});
    nothing.setCommitString(QStringLiteral("zzzz"));
    QApplication::sendEvent(palette->searchField(), &nothing);
    waitFor(200);
    ok &= savePicture(frame.grab(), dir, QStringLiteral("tool-palette-no-match.png"));
    palette->dismiss();
    // The alarm's colour with the text that reads on it.
    alarmFires(frame.view());
    waitFor(200);
    ok &= savePicture(frame.grab(), dir, QStringLiteral("alarm-colour.png"));
    frame.dispatch(ID_ALWAYS_ON_TOP); // the alarm set it; the shots that follow do not
    dismissAlarmColour(frame.view());
    waitFor(100);
    return ok;
}

} // namespace vorlane
