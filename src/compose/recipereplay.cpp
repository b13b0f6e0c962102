/*
 * Replays a recipe on a private copy of the view's note, run by a second CVorlaneView. That view
 * has in-memory settings seeded from the view's and the recipe's, a dialog host that answers from
 * the recipe, and a timer host that does nothing. Steps run in order, each getting its answers
 * before it executes. A failure or a capacity refusal returns at once, so the real note stays
 * untouched. Only after every step succeeds does writeDifference put the changed span into the
 * note as one replacement; the selection and any status message are then copied back.
 */
#include "recipereplay.h"

#include "allcommands.h"
#include "answeringdialoghost.h"
#include "core/commandtable.h"
#include "core/memoryeditsurface.h"
#include "core/settingkeys.h"
#include "core/settingsstore.h"
#include "core/timerhost.h"
#include "core/vorlaneview.h"

namespace vorlane {

namespace {

// The view's settings, as the copy starts with them.
void copySettings(const SettingsStore &from, SettingsStore &to)
{
    // Every known key is read with its default, so the copy holds a value for each key, even one
    // the view never wrote.
    for (const SettingKey &k : settingKeys()) {
        const QString section = k.sectionName(), key = k.keyName();
        if (k.type == SettingType::String)
            to.writeString(section, key,
                           from.readString(section, key, QString::fromUtf8(k.stringDefault)));
        else
            to.writeInt(section, key, from.readInt(section, key, k.intDefault));
    }
}

// Writes `after` over the note holding `before` as one replacement of the part that differs, so
// that one undo takes it back; the range never splits a CR LF or a surrogate pair.
void writeDifference(EditSurface &surface, const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    // Backs off so the range never starts between a CR and its LF or inside a surrogate pair.
    while (head > 0 && (before[head - 1] == u'\r' || before[head - 1].isHighSurrogate()))
        --head;
    qsizetype tail = 0;
    // Limited to shorter - head so the suffix never overlaps the prefix. Example: with "abc" and
    // "abbc", head is 2 and tail is 1, so the empty range [2, 2) gets "b".
    while (tail < shorter - head
           && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    // Backs off so the range never ends between a CR and its LF or inside a surrogate pair.
    while (
        tail > 0
        && (before[before.size() - tail] == u'\n' || before[before.size() - tail].isLowSurrogate()))
        --tail;
    surface.setSelection(int(head), int(before.size() - tail));
    surface.replaceSelection(after.mid(head, after.size() - head - tail));
}

} // namespace

ReplayReport replayRecipe(CVorlaneView &view, const Recipe &recipe, const CommandHandlers *families)
{
    ReplayReport report;
    EditSurface &note = view.surface();
    const QString before = note.text();
    const Selection sel = note.selection();

    MemorySettingsStore store;
    copySettings(view.store(), store);
    for (const RecipeSetting &s : recipe.settings) {
        QString error; // checked before
        writeSettingText(store, s.key, s.value, error);
    }
    MemoryEditSurface copy(before);
    // Rebuilt as anchor then caret, so the copy's caret sits at the same end of the selection as
    // the view's.
    copy.setSelection(sel.caretAtStart ? sel.end : sel.start, sel.caret());
    AnsweringDialogHost dialogs;
    NullTimerHost timers;
    // The copy shows nothing; pasting a copied file list still gets the window's file lines.
    struct ReplayWindow : HeadlessWindow
    {
        WindowPort &shown;
        explicit ReplayWindow(WindowPort &w) : shown(w) {}
        QString fileInfoText(const QStringList &files) override
        {
            return shown.fileInfoText(files);
        }
    } window(view.window());
    // The run view works on the copy and the in-memory store, with the view's measurer and
    // clipboard.
    CVorlaneView run({copy, store, view.measurer(), view.clipboard(), dialogs, timers, &window});
    if (families)
        setUpView(run, *families);
    else
        setUpView(run);
    // Time-dependent commands in the replay read the view's clock.
    run.setClock(view.clock());

    for (const RecipeStep &step : recipe.steps) {
        const CommandInfo *c = findCommand(step.command);
        // An unknown command stops the replay as Failed before any later step runs.
        if (!c) {
            report.result = ReplayReport::Result::Failed;
            report.line = step.line;
            report.command = step.command;
            report.error = QStringLiteral("unknown command '%1'").arg(step.command);
            return report;
        }
        dialogs.setAnswers(step.answerPairs());
        // The counters are read before execute, so a change afterwards belongs to this step.
        const int refusals = run.capacityRefusals();
        const int failures = run.failures();
        report.lastRan = run.execute(c->id);
        report.messages += dialogs.takeMessages();
        const bool failed = !dialogs.error().isEmpty() || run.failures() != failures;
        if (failed || run.capacityRefusals() != refusals) {
            // A step that both failed and was refused is reported as Failed.
            report.result = failed ? ReplayReport::Result::Failed : ReplayReport::Result::Refused;
            report.line = step.line;
            report.command = step.command;
            report.error = dialogs.error();
            return report;
        }
    }
    const QString &after = copy.text();
    report.changed = after != before;
    // The note is written only when its text differs, so an unchanged run does not edit it.
    if (report.changed)
        writeDifference(note, before, after);
    const Selection done = copy.selection();
    // The selection is copied back even when the text did not change.
    note.setSelection(done.caretAtStart ? done.end : done.start, done.caret());
    if (run.statusMessageCode())
        view.showStatusMessage(run.statusMessageCode());
    return report;
}

} // namespace vorlane
