#pragma once

#include <QString>
#include <QStringList>

namespace vorlane {

class CVorlaneDoc;
class CVorlaneView;
struct DocumentIo;

// What the command line asks the new note to start with.
struct StartupPlan
{
    enum Kind { Clipboard, File, Folder, Missing };
    Kind kind = Clipboard;
    QString path;
};

// No argument: the clipboard; an existing folder or file (a symbolic link is followed); anything
// else cannot be opened.
StartupPlan planStartup(const QStringList &arguments);

struct StartupResult
{
    bool ok = true;
    QString error;              // why the note could not be filled
    bool scrollPending = false; // scroll to the end once the window shows
};

// Fills the note as the plan says and leaves it as a fresh note: the caret at the top (or, after
// the clipboard or a folder listing with `endLineStart`, at the end), nothing to undo, not
// modified.
StartupResult fillNote(const StartupPlan &plan, CVorlaneView &view, CVorlaneDoc &doc,
                       const DocumentIo &io);

} // namespace vorlane
