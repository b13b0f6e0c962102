#pragma once

namespace vorlane {

// What the window does for the commands the command table gives to the frame, the document and
// the application. The view routes those commands here (the frame is given to it when it is
// made); without a window (the headless runner, tests of the core) there is no frame and those
// commands have no handler.
class FramePort
{
public:
    virtual ~FramePort() = default;

    virtual void newNote() = 0;
    virtual void openFile() = 0;
    // False when nothing was saved (cancelled, or the write failed and the user was told).
    virtual bool save(bool askName) = 0;
    virtual void print() = 0;
    virtual void printPreview() = 0;
    virtual void printSetup() = 0;
    virtual void exitApp() = 0;
    virtual void exitNow() = 0; // closes without the save question
    virtual void toggleAlwaysOnTop() = 0;
    virtual void toggleStatusBar() = 0;
    // The state behind the check marks of the two.
    virtual bool alwaysOnTop() const { return false; }
    virtual bool statusBarVisible() const { return true; }
    virtual void shrinkWindow() = 0;
    virtual void startupScroll() = 0;
    virtual void about() = 0;
    // Opens the tool search over the note.
    virtual void showToolPalette() = 0;
    // The recipe commands (record, replay, save, open, copy as a command line), by number.
    virtual void recipeCommand(int /*id*/) {}
};

} // namespace vorlane
