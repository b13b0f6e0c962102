/*
 * Records view commands as recipe steps while recording is on. beforeCommand opens a pending step
 * for a command that a replay may run, the dialog host's accepted callback adds the first dialog's
 * answers, and afterCommand appends the step only if the command ran. textChanged and the undo
 * handling track which recorded step the note's single undo step holds, so an undo takes that step
 * out of the recipe and the next undo puts it back. Replaying, saving and opening report failures
 * through the dialog host in Japanese.
 */
#include "reciperecorder.h"

#include "compose/recipereplay.h"
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/infodialog.h"
#include "core/vorlaneview.h"
#include "recipemessages.h"
#include "ui/dialogs/guidialoghost.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace vorlane {

namespace {

const QString kRecipeFilter = QStringLiteral("レシピ (*.vrecipe)");

} // namespace

// The constructor takes over the dialog host's accepted callback, so every accepted dialog reaches
// recordAnswers.
RecipeRecorder::RecipeRecorder(CVorlaneView &view, GuiDialogHost &dialogs, QWidget *window)
    : QObject(window), m_view(view), m_dialogs(dialogs), m_window(window)
{
    askSaveName = [this] {
        return QFileDialog::getSaveFileName(m_window, QStringLiteral("レシピを保存"), QString(),
                                            kRecipeFilter);
    };
    askOpenName = [this] {
        return QFileDialog::getOpenFileName(m_window, QStringLiteral("レシピを開く"), QString(),
                                            kRecipeFilter);
    };
    m_dialogs.accepted = [this](const DialogValues &values) { recordAnswers(values); };
}

void RecipeRecorder::beforeCommand(int id)
{
    // Clearing first means that a command which is not recorded leaves no stale step for
    // recordAnswers or afterCommand.
    m_pending.reset();
    m_pendingChanged = false;
    // Undo is not replayed: it takes back (or re-applies) the recorded step it undoes.
    m_undoing = m_recording && id == ID_EDIT_UNDO;
    if (m_undoing)
        return;
    const CommandInfo *c = findCommand(id);
    // What a replay can run: the view's own commands (the frame's, such as opening a file or
    // these, are not recorded, nor those that start a program or choose settings beyond the
    // note).
    if (!m_recording || !c || c->owner != Owner::View || !recipeMayRun(id)
        || !m_view.handlers().find(id))
        return;
    // The step starts with no answers; recordAnswers fills them in if the command opens a dialog.
    m_pending = RecipeStep{0, QString::fromLatin1(c->name), {}};
    m_pendingId = id;
}

void RecipeRecorder::recordAnswers(const DialogValues &values)
{
    // Only the first dialog of the command, as a replay answers only that one; an information
    // dialog only shows.
    if (!m_pending || !m_pending->answers.isEmpty()
        || dynamic_cast<const InformationValues *>(&values))
        return;
    // Only the fields that the handler lists for this command are kept, and any other values the
    // dialog reports are dropped.
    const QStringList fields = m_view.handlers().dialogFieldsOf(m_pendingId);
    for (const QString &name : values.fieldNames()) {
        if (fields.contains(name))
            m_pending->answers.append({0, name, values.field(name)});
    }
}

void RecipeRecorder::afterCommand(int id, bool ran)
{
    if (m_undoing) {
        m_undoing = false;
        if (ran)
            undoneOrRedone();
        return;
    }
    // When the command changed the text, the new step becomes the one that the undo step holds,
    // and any step taken back earlier is dropped because it can no longer be re-applied.
    if (m_pending && id == m_pendingId && ran) {
        m_recipe.steps.append(*m_pending);
        if (m_pendingChanged) {
            m_undoStep = m_recipe.steps.size() - 1;
            m_undone.reset();
        }
    }
    m_pending.reset();
}

// Steps [A, B] with m_undoStep 1: one undo leaves [A] and m_undone (1, B), and a second undo gives
// [A, B] with m_undoStep 1 again. The insert index is clamped in case the list has shrunk.
void RecipeRecorder::undoneOrRedone()
{
    if (m_undoStep >= 0 && m_undoStep < m_recipe.steps.size()) {
        m_undone.emplace(m_undoStep, m_recipe.steps.takeAt(m_undoStep));
        m_undoStep = -1;
    } else if (m_undone) {
        const qsizetype at = std::min(m_undone->first, m_recipe.steps.size());
        m_recipe.steps.insert(at, m_undone->second);
        m_undoStep = at;
        m_undone.reset();
    }
}

void RecipeRecorder::textChanged()
{
    if (m_undoing)
        return;
    // While a command is pending, the change belongs to that command, and afterCommand decides
    // whether its step becomes the undo step.
    if (m_pending) {
        m_pendingChanged = true;
        return;
    }
    // Typed, or changed by a command no recipe holds: the undo step is no longer a recorded one.
    m_undoStep = -1;
    m_undone.reset();
}

void RecipeRecorder::command(int id)
{
    switch (id) {
    case ID_RECIPE_RECORD:
        toggleRecording();
        break;
    case ID_RECIPE_REPLAY:
        replay();
        break;
    case ID_RECIPE_SAVE:
        // A name with no suffix gets .vrecipe, and a name with any suffix is kept as given.
        if (const QString path = askSaveName(); !path.isEmpty())
            saveTo(QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".vrecipe") : path);
        break;
    case ID_RECIPE_OPEN:
        if (const QString path = askOpenName(); !path.isEmpty())
            openFrom(path);
        break;
    case ID_RECIPE_COPY_COMMAND_LINE:
        m_view.clipboard().setText(recipeCommandLine(m_recipe));
        break;
    }
}

void RecipeRecorder::toggleRecording()
{
    m_recording = !m_recording;
    if (m_recording)
        m_recipe = {};
    m_pending.reset();
    m_undoStep = -1;
    m_undone.reset();
    emit recordingChanged(m_recording);
}

void RecipeRecorder::replay()
{
    if (m_recipe.steps.isEmpty()) {
        m_dialogs.message(QStringLiteral("再生するレシピがありません。"));
        return;
    }
    // A recipe that the view's handlers refuse is reported here and is never replayed.
    if (const auto error = checkRecipe(m_recipe, m_view.handlers())) {
        m_dialogs.warning(
            QStringLiteral("レシピを再生できません。\n%1").arg(japaneseRecipeError(*error)));
        return;
    }
    const ReplayReport report = replayRecipe(m_view, m_recipe);
    for (const QString &m : report.messages)
        m_dialogs.message(m);
    const QString step =
        QStringLiteral("%1 (%2)")
            .arg(report.command)
            .arg(report.line ? QStringLiteral("%1行目").arg(report.line) : QStringLiteral("記録"));
    // Only Refused and Failed add a warning; the report's messages above are shown in every case.
    if (report.result == ReplayReport::Result::Refused)
        m_dialogs.warning(QStringLiteral("%1 の結果がノートに収まらないため、レシピの再生を"
                                         "中止しました。ノートは元のままです。")
                              .arg(step));
    else if (report.result == ReplayReport::Result::Failed)
        m_dialogs.warning(
            QStringLiteral(
                "%1 を実行できないため、レシピの再生を中止しました。ノートは元のままです。%2")
                .arg(step, report.error.isEmpty()
                               ? QString()
                               : u'\n' + japaneseRecipeError({0, report.error})));
}

bool RecipeRecorder::saveTo(const QString &path)
{
    QSaveFile f(path);
    const QByteArray bytes = recipeText(m_recipe).toUtf8();
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any old file
    // as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()
        || !f.commit()) {
        m_dialogs.warning(QStringLiteral("レシピを保存できません。\n%1").arg(path));
        return false;
    }
    return true;
}

bool RecipeRecorder::openFrom(const QString &path)
{
    QFile f(path);
    // Files over 1 MiB (1 << 20 bytes) are refused before they are read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > (1 << 20)) {
        m_dialogs.warning(QStringLiteral("レシピを読めません。\n%1").arg(path));
        return false;
    }
    RecipeError error;
    std::optional<Recipe> recipe = parseRecipe(QString::fromUtf8(f.readAll()), error);
    if (recipe) {
        // A recipe that parses but fails the handler check is refused like a parse error, and the
        // current recipe is kept.
        if (const auto refused = checkRecipe(*recipe, m_view.handlers())) {
            error = *refused;
            recipe.reset();
        }
    }
    if (!recipe) {
        m_dialogs.warning(
            QStringLiteral("レシピを読めません。\n%1: %2").arg(path, japaneseRecipeError(error)));
        return false;
    }
    m_recipe = std::move(*recipe);
    return true;
}

} // namespace vorlane
