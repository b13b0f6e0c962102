/*
 * Connects the window's menu commands to the frame port. Each binding pairs a command id with a
 * lambda that calls one FramePort method. The two check-mark rules read window state back through
 * the view's frame. The five recipe commands share one forwarding call that passes the id on, so
 * the port tells them apart.
 */
#include "framecommands.h"

#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/frameport.h"
#include "core/vorlaneview.h"

namespace vorlane {

void registerFrameCommands(CommandHandlers &handlers)
{
    handlers.bindFrame(ID_FILE_NEW, [](FramePort &f) { f.newNote(); });
    handlers.bindFrame(ID_FILE_OPEN, [](FramePort &f) { f.openFile(); });
    handlers.bindFrame(ID_FILE_SAVE, [](FramePort &f) { f.save(false); });
    handlers.bindFrame(ID_FILE_SAVE_AS, [](FramePort &f) { f.save(true); });
    handlers.bindFrame(ID_FILE_PRINT, [](FramePort &f) { f.print(); });
    handlers.bindFrame(ID_FILE_PRINT_PREVIEW, [](FramePort &f) { f.printPreview(); });
    handlers.bindFrame(ID_FILE_PRINT_SETUP, [](FramePort &f) { f.printSetup(); });
    handlers.bindFrame(ID_APP_EXIT, [](FramePort &f) { f.exitApp(); });
    handlers.bindFrame(ID_EXIT_NOW, [](FramePort &f) { f.exitNow(); });
    handlers.bindFrame(ID_ALWAYS_ON_TOP, [](FramePort &f) { f.toggleAlwaysOnTop(); });
    handlers.bindFrame(ID_VIEW_STATUS_BAR, [](FramePort &f) { f.toggleStatusBar(); });
    // The window keeps the state behind those two check marks.
    const auto frameState = [](bool (FramePort::*state)() const) {
        // The predicate is false when the view has no frame, so the check mark stays off instead
        // of following a null frame. Otherwise it calls the given state member through the
        // pointer.
        return [state](const CVorlaneView &v) { return v.frame() && (v.frame()->*state)(); };
    };
    handlers.setCheckPredicate(CheckRule::AlwaysOnTop, frameState(&FramePort::alwaysOnTop));
    handlers.setCheckPredicate(CheckRule::StatusBar, frameState(&FramePort::statusBarVisible));
    handlers.bindFrame(ID_SHRINK_WINDOW, [](FramePort &f) { f.shrinkWindow(); });
    handlers.bindFrame(ID_STARTUP_SCROLL, [](FramePort &f) { f.startupScroll(); });
    handlers.bindFrame(ID_APP_ABOUT, [](FramePort &f) { f.about(); });
    handlers.bindFrame(ID_TOOL_PALETTE, [](FramePort &f) { f.showToolPalette(); });
    // Each lambda captures its own copy of id, so each of the five bindings hands recipeCommand a
    // different id.
    for (int id : {ID_RECIPE_RECORD, ID_RECIPE_REPLAY, ID_RECIPE_SAVE, ID_RECIPE_OPEN,
                   ID_RECIPE_COPY_COMMAND_LINE})
        handlers.bindFrame(id, [id](FramePort &f) { f.recipeCommand(id); });
}

} // namespace vorlane
