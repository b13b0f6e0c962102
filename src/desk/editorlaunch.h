#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// An existing file: the path exists, does not end in "/" or "\", and is not a folder.
bool isExistingFile(const QString &path);

// The file a selection names, and the line when it names one: "name", "name:", "name(120)" or
// "name(12,5)" (line 12), relative names taken from `folder` when it is set.
struct EditorTarget
{
    QString file; // empty: no file
    QString line; // the line number's digits, or empty
};
EditorTarget editorTarget(const QString &selection, const QString &folder);

// The arguments after the editor program: the file (a relative name that begins with "-" or "+"
// as "./name", so that no editor takes it for an option), and the line option joined to the line
// number. An option of one separator character (/ : , ; * ? < > |) sticks to the file name
// ("name:120"); any other is its own argument ("-n120"), a final "(" gets its ")" ("(120)"), and
// blanks inside the option split it into several arguments.
QStringList editorArguments(const EditorTarget &target, const QString &lineOption);

// The desktop's default application for text/plain: the program and the arguments of its
// desktop entry's Exec line before the first field code (%f, %U, ...). Looked up in the
// mimeapps.list files of the XDG configuration and data folders, then through
// `xdg-mime query default text/plain`; empty when none is found.
QStringList systemTextEditor();

// ID_LAUNCH_EDITOR: starts the editor (`editorEditExe`, or the system's) with the file the
// selection names, as a separate process with an argument list; no shell sees the selection.
// The editor is looked up once (`systemEditor` replaces the lookup in tests).
void launchEditor(CVorlaneView &view);
void registerEditorCommand(CommandHandlers &handlers);

// The desktop's editor as found at the first launch; tests set it.
std::function<QStringList()> &systemEditorLookup();

} // namespace vorlane
