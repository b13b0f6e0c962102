// The headless runner: options, input, the commands, and the result on standard output or in a
// file, with the exit statuses scripts rely on.
#include "clirunner.h"

#include "batchfile.h"
#include "clibatch.h"
#include "clifind.h"
#include "clioptions.h"
#include "compose/allcommands.h"
#include "compose/answeringdialoghost.h"
#include "compose/recipereplay.h"
#include "core/clipboard.h"
#include "core/clock.h"
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/jsonwriter.h"
#include "core/memoryeditsurface.h"
#include "core/recipe.h"
#include "core/settingkeys.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/timerhost.h"
#include "core/vorlaneview.h"
#include "display/caretposition.h"
#include "display/statusindicator.h"
#include "display/statustext.h"
#include "document/filereplace.h"
#include "document/regularfile.h"
#include "document/textcodec.h"
#include "document/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane {

namespace {

struct Failure
{
    int status;
    QString message;
};

QString helpText(const CommandHandlers &handlers)
{
    QString h = cliUsage();
    h += QStringLiteral(
        "\nRuns each COMMAND in order on the note and prints the result as UTF-8 (raw\n"
        "UTF-16LE with --utf16), or a JSON object with --json. --in FILE reads a file as\n"
        "the window opens one (UTF-8, Shift_JIS or UTF-16 by its first bytes; raw UTF-16LE\n"
        "with --utf16); standard input is UTF-8, or raw UTF-16LE with --utf16.\n"
        "--reread ENCODING reads --in in that encoding instead (UTF-8, Shift_JIS, EUC-JP,\n"
        "ISO-2022-JP, UTF-16LE, UTF-16BE).\n"
        "--save FILE writes the result there as UTF-8 instead (--bom: with a byte-order\n"
        "mark; --save-encoding Shift_JIS or EUC-JP: in that encoding, refused when a\n"
        "character has no code there); a failed save leaves the old file as it was.\n"
        "After --in FILE the save keeps that file's shape: LF line breaks when it had\n"
        "only those, a byte-order mark when it had one. Input without a line break (and\n"
        "standard input with LF) is saved with LF; --set newFileCrLf=1 gives CR LF.\n"
        "--select A:B selects units A to B (B < A puts the caret at the start);\n"
        "--set changes a setting for this run only; --answer fills the next dialog. A\n"
        "field that no dialog of the commands given has is an error; answers left over\n"
        "because a command was disabled (an empty note) or stopped before its dialog are\n"
        "not.\n"
        "--key Tab and --key Shift+Tab press that key at their place among the commands:\n"
        "over a selection holding a line break they indent or outdent the selected lines,\n"
        "otherwise they type a tab.\n"
        "--now YYYY-MM-DDTHH:MM:SS fixes the clock (local time) for the time tools: the\n"
        "program start and the current time.\n"
        "--recipe FILE runs the commands of a recipe (a .vrecipe file: one command a\n"
        "line, FIELD=VALUE answers to its dialog after it, set KEY=VALUE settings, #\n"
        "comments) instead of COMMANDs, as the window replays it.\n"
        "--in-place FILE... and --out-dir DIR FILE... run the recipe on each FILE,\n"
        "read and saved as with --in FILE --save FILE (or DIR/name), on every core; a\n"
        "file whose result is refused is left as it was.\n"
        "Each --answer goes to the dialog of the first command after it that has one.\n"
        "--find WORDS... lists the commands the window's tool search finds for WORDS,\n"
        "one a line: identifier, label and keys (exit status 1 when none matches).\n"
        "Columns are measured at a fixed pitch: 8 pixels for a narrow character, 16 for\n"
        "a wide one, 0 for a mark. The window measures in its font as it draws, so the\n"
        "column tools can differ from it where a character is drawn at another width.\n"
        "\nCommands available:\n");
    for (const CommandInfo &c : commandTable()) {
        if (!handlers.contains(c.id))
            continue;
        // A lone '&' marks the mnemonic; "&&" stands for one '&'.
        QString text = c.itemText().section(u'\t', 0, 0);
        text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&');
        text.replace(u'\x01', u'&');
        if (text.isEmpty())
            text = c.promptText();
        h += QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(c.name), -28).arg(text);
    }
    if (!handlers.dialogs().empty()) {
        h += QStringLiteral("\nDialogs and their fields (--answer FIELD=VALUE):\n");
        for (const auto &d : handlers.dialogs()) {
            QStringList shownBy;
            for (int id : d.commands)
                shownBy << QString::fromLatin1(findCommand(id)->name);
            h += QStringLiteral("  %1: %2 (%3)\n")
                     .arg(d.name, d.fields.join(u", "), shownBy.join(u", "));
        }
    }
    h += QStringLiteral("\nSettings for --set: ");
    QStringList keys;
    for (const SettingKey &k : settingKeys())
        keys << k.keyName();
    h += keys.join(u", ") + u'\n';
    return h;
}

// Why a file named on the command line could not be read; nothing when it was.
std::optional<Failure> readFailure(const QString &path, const RegularRead &read)
{
    switch (read.status) {
    case RegularRead::Status::Read:
        return std::nullopt;
    case RegularRead::Status::Folder:
        return Failure{kCliUsage, QStringLiteral("'%1' is a folder").arg(path)};
    case RegularRead::Status::NotRegular:
        return Failure{
            kCliUsage,
            QStringLiteral("'%1' is not a regular file (a FIFO, a device or a socket)").arg(path)};
    case RegularRead::Status::TooLarge:
        return Failure{kCliUsage, QStringLiteral("'%1' is too large for the note").arg(path)};
    case RegularRead::Status::Failed:
        break;
    }
    return Failure{kCliUsage, QStringLiteral("cannot read '%1': %2")
                                  .arg(path, QString::fromLocal8Bit(std::strerror(read.error)))};
}

// Reads the note: a file as the window opens one, raw UTF-16LE with --utf16, standard input as
// UTF-8. Every input is read with the same byte limit and the same UTF-8 decoder.
std::optional<Failure> readNote(const CliOptions &o, const CliStreams &io, QString &text,
                                bool &guessedUtf16, FileShape &shape)
{
    auto usage = [](const QString &m) { return Failure{kCliUsage, m}; };
    if (!o.inPath.isEmpty() && !o.utf16) {
        LoadResult loaded = o.reread ? rereadTextFile(o.inPath, *o.reread) : loadTextFile(o.inPath);
        if (loaded.status == LoadResult::Status::Folder)
            return usage(QStringLiteral("'%1' is a folder").arg(o.inPath));
        if (!loaded.ok())
            return usage(QStringLiteral("cannot read '%1': %2")
                             .arg(o.inPath, QString(loaded.error).replace(u'\n', u' ')));
        text = std::move(loaded.text);
        guessedUtf16 = loaded.guessedUtf16;
        shape = loaded.shape;
        return std::nullopt;
    }
    QByteArray input; // freed once decoded
    if (o.inPath.isEmpty()) {
        if (!io.readInput(input))
            return usage(QStringLiteral("cannot read standard input"));
    } else {
        RegularRead read = readRegularFile(QFile::encodeName(o.inPath), kLargestInputBytes);
        if (auto failure = readFailure(o.inPath, read))
            return failure;
        input = std::move(read.bytes);
    }
    if (input.size() > kLargestInputBytes)
        return usage(QStringLiteral("the input is too large for the note"));
    if (o.utf16) {
        if (input.size() % 2)
            return usage(QStringLiteral("UTF-16 input has an odd number of bytes"));
        text = decodeRawUtf16(input).text;
    } else {
        text = decodeUtf8(input).text;
    }
    return std::nullopt;
}

// The window never leaves a boundary between the halves of a surrogate pair or between CR and
// LF: such a boundary moves back to the start of the pair.
void fixSelection(MemoryEditSurface &surface)
{
    const QString &text = surface.text();
    Selection sel = surface.selection();
    if (const auto fix = surrogateFixup(text, sel)) {
        surface.setSelection(fix->first, fix->second);
        sel = surface.selection();
    }
    auto outsideCrLf = [&text](int i) {
        return i > 0 && i < text.size() && text[i - 1] == u'\r' && text[i] == u'\n' ? i - 1 : i;
    };
    const int start = outsideCrLf(sel.start);
    const int end = outsideCrLf(sel.end);
    if (start != sel.start || end != sel.end)
        surface.setSelection(sel.caretAtStart ? end : start, sel.caretAtStart ? start : end);
}

// Tab or Shift+Tab in the note, as the window takes the key: the block indent of the selected
// lines, or else a typed tab.
bool pressTab(CVorlaneView &view, bool outdent)
{
    if (view.BlockIndent(outdent))
        return true;
    if (!view.surface().typeText(QStringLiteral("\t")))
        view.reportCapacityExceeded();
    return true;
}

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// What runs on the note: the steps of the command line, or a recipe.
struct Plan
{
    QList<int> ids;                              // per step: the command's number, or 0 for a key
    QList<AnsweringDialogHost::Answers> answers; // per step: for its dialog
    std::optional<Recipe> recipe;
};

// Each answer goes to the first command at or after its place that may show a dialog (answers
// after the last command to the first such command), so that every command of a line can have
// its own.
void placeAnswers(const CliOptions &o, const CommandHandlers &available, Plan &plan)
{
    plan.answers.resize(plan.ids.size());
    auto hasDialog = [&](qsizetype k) {
        return plan.ids[k] && !available.dialogFieldsOf(plan.ids[k]).isEmpty();
    };
    for (const CliAnswer &answer : o.answers) {
        qsizetype k = answer.place;
        while (k < plan.ids.size() && !hasDialog(k))
            ++k;
        if (k == plan.ids.size()) {
            k = 0;
            while (k < plan.ids.size() && !hasDialog(k))
                ++k;
        }
        if (k < plan.ids.size())
            plan.answers[k].append({answer.field, answer.value});
    }
}

// The commands of the run, checked against the families before anything is read.
std::optional<Failure> planSteps(const CliOptions &o, const CommandHandlers &available, Plan &plan)
{
    QList<int> &ids = plan.ids;
    auto usage = [](const QString &m) { return Failure{kCliUsage, m}; };
    QStringList fields; // of every dialog the commands may show
    for (const CliStep &step : o.steps) {
        if (step.kind != CliStep::Kind::Command) {
            ids.append(0);
            continue;
        }
        const QString &name = step.command;
        const CommandInfo *c = findCommand(name);
        if (!c)
            return usage(QStringLiteral("unknown command '%1'").arg(name));
        if (!available.contains(c->id))
            return usage(QStringLiteral("command '%1' is not available here").arg(name));
        ids.append(c->id);
        fields += available.dialogFieldsOf(c->id);
    }
    // A name that no dialog of these commands has is a mistake. Answers that are left over
    // because a command was disabled, or stopped before its dialog, are not: a recipe run over
    // many notes must not fail on the empty ones.
    QStringList strays;
    for (const auto &answer : o.answers) {
        const QString quoted = u'\'' + answer.field + u'\'';
        if (!fields.contains(answer.field) && !strays.contains(quoted))
            strays << quoted;
    }
    if (!strays.isEmpty())
        return usage(
            QStringLiteral("no dialog of the commands given has the field%1 %2")
                .arg(strays.size() > 1 ? QStringLiteral("s") : QString(), strays.join(u", ")));
    placeAnswers(o, available, plan);
    return std::nullopt;
}

// A recipe is a small text file; anything larger is not one.
constexpr qint64 kLargestRecipeBytes = 1 << 20;

// The line (1-based) holding the first byte that is not part of valid UTF-8; 0 when all is valid.
int lineOfInvalidUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    int line = 1;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n')
            continue;
        const QString line_ = utf8.decode(QByteArrayView(bytes).sliced(from, i - from));
        if (utf8.hasError())
            return line;
        ++line;
        from = i + 1;
    }
    return 0;
}

// Reads, parses and checks the recipe of --recipe.
std::optional<Failure> readRecipe(const QString &path, const CommandHandlers &available, Plan &plan)
{
    const RegularRead read = readRegularFile(QFile::encodeName(path), kLargestRecipeBytes);
    if (read.status == RegularRead::Status::TooLarge)
        return Failure{kCliUsage, QStringLiteral("the recipe '%1' is too large (at most %2 bytes)")
                                      .arg(path)
                                      .arg(kLargestRecipeBytes)};
    if (!read.ok())
        return Failure{kCliUsage, QStringLiteral("cannot read the recipe '%1'").arg(path)};
    RecipeError error;
    std::optional<Recipe> recipe;
    if (const int line = lineOfInvalidUtf8(read.bytes))
        error = RecipeError{line, QStringLiteral("not valid UTF-8")};
    else
        recipe = parseRecipe(decodeUtf8(read.bytes).text, error);
    if (recipe) {
        if (auto refused = checkRecipe(*recipe, available))
            error = *refused;
        else
            plan.recipe = std::move(recipe);
    }
    if (!plan.recipe)
        return Failure{kCliUsage, QStringLiteral("%1: %2").arg(path, error.text())};
    return std::nullopt;
}

// What the run reads: the clipboard's file and the note.
struct Inputs
{
    std::optional<QString> clipboard;
    QString text;
    bool guessedUtf16 = false;
    FileShape shape;       // a file's line breaks and mark, which a save keeps
    bool noBreaks = false; // nothing to follow: a save writes a new file's line ends
};

std::optional<Failure> readClipboardFile(const QString &path, QString &out)
{
    const RegularRead read = readRegularFile(QFile::encodeName(path), kLargestInputBytes);
    if (read.status == RegularRead::Status::TooLarge)
        return Failure{kCliUsage, QStringLiteral("cannot read '%1' whole: at most %2 bytes fit")
                                      .arg(path)
                                      .arg(kLargestInputBytes)};
    if (auto failure = readFailure(path, read))
        return failure;
    out = decodeUtf8(read.bytes).text;
    return std::nullopt;
}

std::optional<Failure> readInputs(const CliOptions &o, const CliStreams &io, Inputs &in)
{
    in.clipboard = o.clipboard;
    if (o.clipboardFile) {
        QString text;
        if (auto failure = readClipboardFile(*o.clipboardFile, text))
            return failure;
        in.clipboard = std::move(text);
    }
    if (auto failure = readNote(o, io, in.text, in.guessedUtf16, in.shape))
        return failure;
    if (o.inPath.isEmpty()) // kept as given: a save follows its breaks
        in.shape.lfBreaks = breaksWithLoneLineFeeds(in.text);
    in.noBreaks = !holdsLineBreak(in.text);
    if (in.text.size() > kCapacity)
        return Failure{kCliUsage, QStringLiteral("the note holds %1 units; at most %2 fit")
                                      .arg(in.text.size())
                                      .arg(kCapacity)};
    if (in.guessedUtf16 && !o.savePath.isEmpty() && sameFile(o.inPath, o.savePath))
        return Failure{kCliUsage,
                       QStringLiteral("'%1' was read as UTF-16 only because its encoding could "
                                      "not be told; not overwriting it as UTF-8")
                           .arg(o.inPath)};
    return std::nullopt;
}

// The note in memory with the view over it and the ports the runner gives it.
struct HeadlessNote
{
    explicit HeadlessNote(const QString &text) : surface(text) {}
    MemorySettingsStore store;
    MemoryEditSurface surface;
    FixedPitchMeasurer measurer;
    MemoryClipboard clipboard;
    AnsweringDialogHost dialogs;
    NullTimerHost timers;
    FixedClock fixedClock{0};
    std::unique_ptr<CVorlaneView> view;
};

// Settings, the note, the selection and the clipboard of the run, and the view over them.
std::optional<Failure> setUpNote(const CliOptions &o, Inputs &in, CommandHandlers handlers,
                                 std::unique_ptr<HeadlessNote> &out)
{
    auto note = std::make_unique<HeadlessNote>(QString());
    QString error;
    for (const auto &[key, value] : o.sets) {
        if (!writeSettingText(note->store, key, value, error))
            return Failure{kCliUsage, error};
    }
    note->surface.load(in.text);
    in.text.clear();
    MemoryEditSurface &surface = note->surface;
    if (o.select) {
        const auto [a, b] = *o.select;
        if (a > surface.length() || b > surface.length())
            return Failure{kCliUsage, QStringLiteral("selection %1:%2 lies outside the note (%3 "
                                                     "units)")
                                          .arg(a)
                                          .arg(b)
                                          .arg(surface.length())};
        surface.setSelection(a, b);
        fixSelection(surface);
    }
    if (in.clipboard)
        note->clipboard.setText(*in.clipboard);
    note->view = std::make_unique<CVorlaneView>(CVorlaneView::Ports{
        surface, note->store, note->measurer, note->clipboard, note->dialogs, note->timers});
    setUpView(*note->view, std::move(handlers));
    if (o.now) {
        note->fixedClock = FixedClock(*o.now);
        note->view->setClock(note->fixedClock);
    }
    out = std::move(note);
    return std::nullopt;
}

struct RunOutcome
{
    bool ran = true;
    bool refused = false;
};

// Another program is started through QProcess, which wants an application object.
void makeApplicationFor(bool launches, std::unique_ptr<QCoreApplication> &application)
{
    if (!launches || QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "vorlane-cli";
    static char *argv[] = {name, nullptr};
    application = std::make_unique<QCoreApplication>(argc, argv);
}

// Runs the steps in order, as the window would: a refusal stops the run.
std::optional<Failure> runSteps(const CliOptions &o, const Plan &plan, HeadlessNote &note,
                                const CliStreams &io, RunOutcome &outcome)
{
    const QList<int> &ids = plan.ids;
    CVorlaneView &view = *note.view;
    std::unique_ptr<QCoreApplication> application;
    for (qsizetype k = 0; k < ids.size(); ++k) {
        const int id = ids[k];
        makeApplicationFor(id == ID_LAUNCH_EDITOR, application);
        note.dialogs.setAnswers(plan.answers[k]);
        const int refusalsBefore = view.capacityRefusals();
        const int failuresBefore = view.failures();
        if (id)
            outcome.ran = view.execute(id);
        else
            outcome.ran = pressTab(view, o.steps[k].kind == CliStep::Kind::ShiftTab);
        for (const QString &m : note.dialogs.takeMessages())
            io.writeError(m);
        if (!note.dialogs.error().isEmpty())
            return Failure{kCliUsage, note.dialogs.error()};
        if (view.failures() != failuresBefore)
            return Failure{kCliUsage, QString()}; // the command said why; nothing is written
        if (view.capacityRefusals() != refusalsBefore) {
            outcome.refused = true;
            break; // the message is out; nothing after a refusal runs or is saved
        }
    }
    return std::nullopt;
}

QByteArray jsonResult(const HeadlessNote &note, const RunOutcome &outcome)
{
    const QString &result = note.surface.text();
    const Selection sel = note.surface.selection();
    const int code = note.view->statusMessageCode();
    StatusCounting counting;
    const FixedPitchMeasurer &measurer = note.measurer;
    const QString statusText =
        code ? statusMessageText(code)
             : indicatorText(result, sel.start, sel.end, counting,
                             [&measurer](QStringView run) { return measurer.width(run); });
    QByteArray j = "{\"text\":" + jsonString(result);
    j += ",\"selStart\":" + QByteArray::number(sel.start);
    j += ",\"selEnd\":" + QByteArray::number(sel.end);
    j += QByteArray(",\"caretAtStart\":") + (sel.caretAtStart ? "true" : "false");
    j += ",\"statusCode\":" + QByteArray::number(code);
    j += ",\"statusText\":" + jsonString(statusText);
    j += ",\"clipboard\":" + jsonString(note.clipboard.text());
    j += QByteArray(",\"canUndo\":") + (note.surface.canUndo() ? "true" : "false");
    j += QByteArray(",\"ran\":") + (outcome.ran && !outcome.refused ? "true" : "false");
    j += QByteArray(",\"refused\":") + (outcome.refused ? "true" : "false");
    if (const auto &shown = note.dialogs.lastShown()) {
        j += ",\"dialog\":{\"name\":" + jsonString(shown->name);
        j += ",\"caption\":" + jsonString(shown->caption) + ",\"fields\":{";
        for (qsizetype i = 0; i < shown->fields.size(); ++i) {
            j += (i ? "," : "") + jsonString(shown->fields[i].first) + ':'
                 + jsonString(shown->fields[i].second);
        }
        j += "}}";
    }
    j += "}\n";
    return j;
}

// The result: saved in the file's shape, or on standard output as text or JSON.
int writeResult(const CliOptions &o, const FileShape &shape, const HeadlessNote &note,
                const RunOutcome &outcome, const CliStreams &io)
{
    auto outputFailed = [&io] {
        io.writeError(QStringLiteral("cannot write the result to standard output"));
        return int(kCliUsage);
    };
    const QString &result = note.surface.text();
    if (!outcome.refused && !o.savePath.isEmpty()) {
        const TextEncoding encoding = o.saveEncoding.value_or(TextEncoding::Utf8);
        // A note that begins with U+FEFF carries its mark already: --bom adds no second one.
        const bool bom = (o.bom && !result.startsWith(QChar(0xFEFF)))
                         || (shape.bom && encoding == TextEncoding::Utf8);
        const SaveForm form{encoding, bom, shape.lfBreaks};
        QByteArray bytes;
        const auto position = [&](qsizetype at) {
            return caretPositionText(result, int(at), note.view->settings(), note.measurer);
        };
        const QString refusal = encodeForSave(result, form, position, bytes);
        if (!refusal.isEmpty()) {
            io.writeError(QString(refusal).replace(u'\n', QStringLiteral("; ")));
            return kCliUsage;
        }
        const ReplaceOutcome saved =
            replaceFile(QFile::encodeName(o.savePath), bytes, ReplaceOptions{o.writeReadOnly});
        if (!saved.ok()) {
            QString m =
                saved.readOnly
                    ? QStringLiteral("'%1' is read-only; not saved (--write-read-only "
                                     "replaces it)")
                          .arg(o.savePath)
                    : QStringLiteral("cannot save '%1': %2")
                          .arg(o.savePath, QString::fromLocal8Bit(std::strerror(saved.error)));
            if (!saved.keptCopy.isEmpty())
                m += QStringLiteral("; the new text is in '%1'").arg(saved.keptCopy);
            io.writeError(m);
            return kCliUsage;
        }
    }
    const int status = outcome.refused ? kCliRefused : kCliOk;
    if (!o.json) {
        if (outcome.refused || !o.savePath.isEmpty())
            return status;
        const bool written = o.utf16 ? io.writeOutput(QByteArrayView(
                                 reinterpret_cast<const char *>(result.utf16()), result.size() * 2))
                                     : io.writeOutput(encodeUtf8Units(result, false));
        return written && io.finishOutput() ? status : outputFailed();
    }
    return io.writeOutput(jsonResult(note, outcome)) && io.finishOutput() ? status : outputFailed();
}

// A recipe replayed as the window replays it.
std::optional<Failure> replaySteps(const Recipe &recipe, HeadlessNote &note, const CliStreams &io,
                                   RunOutcome &outcome)
{
    std::unique_ptr<QCoreApplication> application;
    makeApplicationFor(std::any_of(recipe.steps.cbegin(), recipe.steps.cend(),
                                   [](const RecipeStep &s) {
                                       return s.command == QLatin1String("ID_LAUNCH_EDITOR");
                                   }),
                       application);
    // The families registered for the run serve the copy the replay works on.
    const ReplayReport report = replayRecipe(*note.view, recipe, &note.view->handlers());
    for (const QString &m : report.messages)
        io.writeError(m);
    outcome.ran = report.lastRan;
    if (report.result == ReplayReport::Result::Failed)
        return Failure{
            kCliUsage,
            report.error.isEmpty()
                ? QString()
                : QStringLiteral("recipe line %1: %2").arg(report.line).arg(report.error)};
    if (report.result == ReplayReport::Result::Refused) {
        io.writeError(QStringLiteral("recipe line %1: %2 was refused; nothing is written")
                          .arg(report.line)
                          .arg(report.command));
        outcome.refused = true;
    }
    return std::nullopt;
}

// read → run → write, for one note.
int runNote(const CliOptions &o, const Plan &plan, CommandHandlers handlers, const CliStreams &io)
{
    auto fail = [&io](const Failure &f) {
        if (!f.message.isEmpty())
            io.writeError(f.message);
        return f.status;
    };
    Inputs in;
    if (auto failure = readInputs(o, io, in))
        return fail(*failure);
    std::unique_ptr<HeadlessNote> note;
    if (auto failure = setUpNote(o, in, std::move(handlers), note))
        return fail(*failure);
    RunOutcome outcome;
    auto failure = plan.recipe ? replaySteps(*plan.recipe, *note, io, outcome)
                               : runSteps(o, plan, *note, io, outcome);
    if (failure)
        return fail(*failure);
    if (in.noBreaks) // the settings of the run, recipe's included
        in.shape.lfBreaks = newFileLfBreaks(note->view->store());
    return writeResult(o, in.shape, *note, outcome, io);
}

// The recipe on one note of a run over many: the text in, the result out.
int runRecipeOn(const CliOptions &o, const Plan &plan, const CommandHandlers &handlers,
                QString &text, QStringList &messages, bool &newFileLf)
{
    Inputs in;
    in.clipboard = o.clipboard;
    in.text = std::move(text);
    CliStreams noteIo;
    noteIo.writeError = [&messages](const QString &line) { messages << line; };
    std::unique_ptr<HeadlessNote> note;
    std::optional<Failure> failure = setUpNote(o, in, handlers, note);
    RunOutcome outcome;
    if (!failure)
        failure = replaySteps(*plan.recipe, *note, noteIo, outcome);
    if (failure) {
        if (!failure->message.isEmpty())
            messages << failure->message;
        return failure->status;
    }
    if (outcome.refused)
        return kCliRefused;
    newFileLf = newFileLfBreaks(note->view->store());
    text = note->surface.text();
    return kCliOk;
}

// parse → plan → read → run → write; the families are registered once.
int run(const QStringList &args, const CliStreams &io, const QList<QByteArray> *native)
{
    auto fail = [&io](const Failure &f) {
        if (!f.message.isEmpty())
            io.writeError(f.message);
        return f.status;
    };
    QString error;
    const auto parsed = parseCliOptions(args, error, native);
    if (!parsed)
        return fail({kCliUsage, error});
    const CliOptions &o = *parsed;
    if (o.find && !o.help)
        return runFind(*o.find, io);

    CommandHandlers handlers;
    registerAllCommands(handlers);
    if (o.help) {
        if (io.writeOutput(helpText(handlers).toUtf8()) && io.finishOutput())
            return kCliOk;
        return fail({kCliUsage, QStringLiteral("cannot write the result to standard output")});
    }
    Plan plan;
    auto failure = o.recipePath.isEmpty() ? planSteps(o, handlers, plan)
                                          : readRecipe(o.recipePath, handlers, plan);
    if (failure)
        return fail(*failure);
    if (!o.batch())
        return runNote(o, plan, std::move(handlers), io);

    CliOptions shared = o; // the clipboard's file is read once for every file
    if (o.clipboardFile) {
        QString text;
        if (auto failure = readClipboardFile(*o.clipboardFile, text))
            return fail(*failure);
        shared.clipboard = std::move(text);
        shared.clipboardFile.reset();
    }
    return runBatch(shared, io, [&](const BatchJob &job) {
        return runBatchFile(job, shared, [&](QString &text, QStringList &messages, bool &lf) {
            return runRecipeOn(shared, plan, handlers, text, messages, lf);
        });
    });
}

} // namespace

int runHeadless(const QStringList &args, const CliStreams &streams, const QList<QByteArray> *native)
{
    return run(args, streams, native);
}

CliStreams standardStreams()
{
    CliStreams s;
    s.readInput = [](QByteArray &out) {
        // Plain reads: a QFile on standard input takes a device such as /dev/zero for an empty
        // file. A regular file is read into a buffer of its size at once. It is not mapped: a
        // file cut short by another program while mapped would end the run with a bus error.
        out.clear();
        struct stat st;
        qsizetype piece = 1 << 16;
        if (::fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
            const qint64 left = at >= 0 ? qint64(st.st_size) - at : qint64(st.st_size);
            piece = qsizetype(std::clamp<qint64>(left + 1, 1, kLargestInputBytes + 1));
        }
        out.reserve(piece);
        while (out.size() <= kLargestInputBytes) {
            const qsizetype at = out.size();
            const qsizetype want = out.capacity() > at ? out.capacity() - at : qsizetype(1 << 16);
            out.resize(at + want);
            const ssize_t got = ::read(STDIN_FILENO, out.data() + at, size_t(want));
            if (got < 0 && errno == EINTR) {
                out.resize(at);
                continue;
            }
            if (got < 0)
                return false;
            out.resize(at + got);
            if (got == 0)
                break;
        }
        return true;
    };
    // Straight to the descriptor, in as few calls as the system takes: nothing else writes to
    // standard output, so no stdio buffer is needed.
    s.writeOutput = [](QByteArrayView bytes) {
        const char *p = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t put = ::write(STDOUT_FILENO, p, size_t(left));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            p += put;
            left -= put;
        }
        return true;
    };
    s.finishOutput = [] { return true; };
    s.writeError = [](const QString &line) {
        std::fprintf(stderr, "vorlane-cli: %s\n", qPrintable(line));
    };
    if (::isatty(STDERR_FILENO)) {
        s.progress = [](int done, int total) {
            std::fprintf(stderr, "\rvorlane-cli: %d/%d files%s", done, total,
                         done == total ? "\r\033[K" : "");
            std::fflush(stderr);
        };
    }
    return s;
}

} // namespace vorlane
