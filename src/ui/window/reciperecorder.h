#pragma once

#include "core/recipe.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vorlane {

class CVorlaneView;
class DialogValues;
class GuiDialogHost;

// The window's recipes: recording the commands run from the menus, keys and the palette with the
// answers their dialogs were given, replaying them on the note as one undoable step (the same
// replay as the runner's), keeping them in .vrecipe files and copying them as a vorlane-cli
// command line.
class RecipeRecorder : public QObject
{
    Q_OBJECT
public:
    RecipeRecorder(CVorlaneView &view, GuiDialogHost &dialogs, QWidget *window);

    bool recording() const { return m_recording; }
    const Recipe &recipe() const { return m_recipe; }
    void setRecipe(Recipe recipe) { m_recipe = std::move(recipe); }

    // Called by the one place commands are dispatched, around every command.
    void beforeCommand(int id);
    void afterCommand(int id, bool ran);
    // Called on every change of the note's text.
    void textChanged();

    // The recipe commands of the Edit menu, by number.
    void command(int id);
    void toggleRecording();
    void replay();
    // Writes the recipe to `path`, or reads it from there; false after telling the user why.
    bool saveTo(const QString &path);
    bool openFrom(const QString &path);

    // The file names the save and open commands ask for (empty: cancelled); tests replace them.
    std::function<QString()> askSaveName;
    std::function<QString()> askOpenName;

signals:
    void recordingChanged(bool recording);

private:
    void recordAnswers(const DialogValues &values);
    void undoneOrRedone();

    CVorlaneView &m_view;
    GuiDialogHost &m_dialogs;
    QWidget *m_window;
    Recipe m_recipe;
    bool m_recording = false;
    std::optional<RecipeStep> m_pending; // the command running while recording
    int m_pendingId = 0;
    bool m_pendingChanged = false; // the pending command changed the text
    bool m_undoing = false;        // ID_EDIT_UNDO is running
    // Undo while recording: the step whose change the note's single undo step holds (-1: typing
    // or an unrecorded command made it), and the step an undo took back, which the next undo
    // (re-applying it) puts back.
    qsizetype m_undoStep = -1;
    std::optional<std::pair<qsizetype, RecipeStep>> m_undone;
};

} // namespace vorlane
