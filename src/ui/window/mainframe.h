#pragma once

#include "core/frameport.h"
#include "core/viewobserver.h"
#include "display/statusindicator.h"
#include "document/documentio.h"
#include "document/filetools.h"
#include "document/vorlanedoc.h"
#include "keyrouter.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPrinter;

namespace vorlane {

class CVorlaneView;
class Clipboard;
class DisplayWindow;
class FileChangeWatch;
class FrameWindowPort;
class FontMeasurer;
class GuiDialogHost;
class GridEdit;
class GridSurface;
class QtTimerHost;
class RecipeRecorder;
class RecoveryController;
class RereadMenu;
class SettingsStore;
class ToolPalette;

// The main window: menus, context menu and accelerators built from the command table, the view
// (an edit field over the note), the status bar with the line and column pane and the counting
// pane, the frame-level commands and the close rules.
class CMainFrame : public QMainWindow, private FramePort, private ViewObserver, private KeyRouter
{
    Q_OBJECT
public:
    CMainFrame(SettingsStore &store, Clipboard &clipboard, DocumentIo io = DocumentIo::files(),
               QWidget *parent = nullptr);
    ~CMainFrame() override;

    // Fills the note from the command line (or the clipboard); false, with the reason in
    // `error`, when the argument cannot be opened.
    bool startUp(const QStringList &arguments, QString *error = nullptr);
    // Shows the window (maximised when wndWidth and wndHeight are both negative) and posts the
    // start-up scroll.
    void showWindow();

    CVorlaneView &view() const { return *m_view; }
    GridSurface &surface() const { return *m_surface; }
    GridEdit *edit() const { return m_edit; }
    CVorlaneDoc &document() { return m_doc; }
    GuiDialogHost &dialogs() const { return *m_dialogs; }
    StatusCounting &counting() { return m_counting; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *popup(int index) const;
    QAction *action(int id) const { return m_actions.value(id); }
    QLabel *linePane() const { return m_linePane; }
    QLabel *indicatorPane() const { return m_indicatorPane; }
    DisplayWindow &display() const { return *m_display; }
    // The display once it is made (the view exists before it).
    DisplayWindow *displayWindow() const { return m_display.get(); }
    RecipeRecorder &recipes() const { return *m_recipes; }

    // Runs a command through the view, which routes it by its owner (the frame's own commands
    // come back here through the frame port); a command its rule disables, or one without a
    // handler, does nothing. Returns whether it ran.
    bool dispatch(int id) override;

    // Key handling for the view: whether the key belongs to an accelerator (the command's state
    // is refreshed first), and whether a key press is one. One look-up each, not a walk over the
    // actions.
    bool prepareAccelerator(const QKeyEvent *key) override;
    bool isAccelerator(const QKeyEvent *key) const override;

    // The idle update of the status bar, run soon after every input and command. It only shows:
    // it changes neither the text nor the selection.
    void scheduleStatusUpdate();
    void updateStatus();
    // Tells in the status bar that the open file was read as UTF-16 only by guess, offers a
    // re-read when the file looks misread, and shows the reader in the re-read submenu.
    void noteGuessedEncoding();
    // Reads the note's file again in `encoding` (asking first when the note is modified).
    void reread(TextEncoding encoding);
    RereadMenu *rereadMenu() const { return m_reread; }

    // The right click on the status bar.
    void runStatusBarDialog();

    // The information lines of files (copied or dropped), as the file information dialog
    // chooses them; empty when cancelled.
    QString fileInfoText(const QStringList &files);
    // Files dropped on the view: their information lines (or a folder's listing) go at the start
    // of the caret's line, or replace the selection.
    void dropFiles(const QStringList &paths);
    // The choices of the file information and folder listing dialogs, kept for the run.
    FileToolsState &fileTools() { return m_fileTools; }

    // Keeps a copy of the unsaved note in `folder` (the user's recovery folder when empty), and
    // offers the notes that ended processes left there.
    void startRecovery(const QString &folder = {});
    void offerRecovery();
    RecoveryController *recovery() const { return m_recovery.get(); }
    // The tool search over the note, once it was opened.
    ToolPalette *toolPalette() const { return m_palette; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The frame port: the commands the table gives to the frame, the document and the
    // application.
    void newNote() override;
    void openFile() override;
    // The window title: the note's caption with the modified flag; remembers the note's folder.
    void showCaption();
    // Where the open and save-as dialogs start (fileDialogFolder).
    QString dialogFolder() const;
    bool save(bool askName) override;
    void print() override;
    void printPreview() override;
    void printSetup() override;
    void exitApp() override;
    void exitNow() override;
    void toggleAlwaysOnTop() override;
    void toggleStatusBar() override;
    bool alwaysOnTop() const override { return m_alwaysOnTop; }
    bool statusBarVisible() const override { return m_statusBarShown; }
    void shrinkWindow() override;
    void startupScroll() override;
    void about() override;
    void showToolPalette() override;
    void recipeCommand(int id) override;

    void buildMenus();
    void updateAction(QAction *action) const;
    void updateMenuActions(QMenu *menu) const;
    void onTextChanged();
    void textChanged() override { onTextChanged(); }
    void applyViewSettings();
    void fillFileHooks();
    // After the note met its file (opened, read again, saved, or let go): watch that file.
    void watchFile();
    QPrinter &printer();
    bool statusBarImeOpen() const;

    SettingsStore &m_store;
    Clipboard &m_clipboard;
    DocumentIo m_io;
    FileToolsState m_fileTools;
    CVorlaneDoc m_doc;
    GridEdit *m_edit;
    std::unique_ptr<GridSurface> m_surface;
    FontMeasurer *m_measurer = nullptr; // the view's
    std::unique_ptr<GuiDialogHost> m_dialogs;
    QtTimerHost *m_timers;
    FrameWindowPort *m_window;
    std::unique_ptr<CVorlaneView> m_view;
    std::unique_ptr<DisplayWindow> m_display;
    std::unique_ptr<QPrinter> m_printer;
    QHash<int, QAction *> m_actions;
    // The action of each key, from the table (the first row that names the key); the keys are
    // set once, when the menus are built.
    QHash<QKeyCombination, QAction *> m_keyActions;
    QMenu *m_contextMenu = nullptr;
    QList<QMenu *> m_popups;
    QLabel *m_linePane;
    QLabel *m_indicatorPane;
    StatusCounting m_counting;
    bool m_statusPending = false;
    bool m_scrollPending = false;
    bool m_alwaysOnTop = false;
    bool m_statusBarShown = true;
    QString m_lastFolder; // the last folder a note was opened from or saved to
    std::unique_ptr<RecoveryController> m_recovery;
    RereadMenu *m_reread = nullptr;
    FileChangeWatch *m_fileWatch = nullptr;
    ToolPalette *m_palette = nullptr;
    RecipeRecorder *m_recipes = nullptr;
};

} // namespace vorlane
