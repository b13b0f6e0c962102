#include "core/commandids.h"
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
    const bool ok = savePicture(frame.grab(), dir, QStringLiteral("tool-palette.png"));
    palette->dismiss();
    return ok;
}

} // namespace vorlane
