#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// The text a paste inserts: the file information lines when the clipboard holds copied files,
// otherwise the clipboard text with its line breaks made CR LF.
QString pasteText(const CVorlaneView &view);

// Lone CR and LF shown as U+2182 and U+2188; CR LF (and U+0007, its place-holder) as CR LF. Text
// whose breaks are all CR LF comes back unchanged.
QString markLoneLineBreaks(const QString &text);

// Puts each line of `paste` right of one line of `target` at the guide column `posLine`
// (half-width columns of `columnWidth` pixels); `measure` gives a line's pixel width.
QString pasteRightOfGuide(QStringView target, QStringView paste, int posLine, int columnWidth,
                          const std::function<int(QStringView)> &measure);

// The clipboard commands: paste variants, appending and whole-text copy, cut all, clearing the
// clipboard, the swap with the double-click copy, undo and select all, copy and cut.
void registerClipboardCommands(CommandHandlers &handlers);

} // namespace vorlane
