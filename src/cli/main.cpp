// vorlane-cli: runs commands of the notepad on a note without a window.
#include "clidialoghost.h"
#include "clioptions.h"
#include "core/clipboard.h"
#include "core/commandtable.h"
#include "core/jsonwriter.h"
#include "core/memoryeditsurface.h"
#include "core/settingkeys.h"
#include "core/settingsstore.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"
#include "display/statusindicator.h"
#include "display/statustext.h"
#include "document/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace vorlane;

namespace {

int usageError(const QString &message)
{
    std::fprintf(stderr, "vorlane-cli: %s\n", qPrintable(message));
    return 2;
}

bool readAll(const QString &path, QByteArray &out)
{
    QFile f;
    const bool ok = path.isEmpty() ? f.open(stdin, QIODevice::ReadOnly)
                                   : (f.setFileName(path), f.open(QIODevice::ReadOnly));
    if (!ok)
        return false;
    out = f.readAll();
    return true;
}

void writeAll(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The same bytes as writeAll(text.toUtf8()), a piece at a time, so that no buffer of the whole
// output is needed.
void writeUtf8(QStringView text)
{
    constexpr qsizetype kPiece = 1 << 15;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype n = std::min(kPiece, text.size() - at);
        if (at + n < text.size() && text[at + n - 1].isHighSurrogate()
            && text[at + n].isLowSurrogate())
            ++n; // keep a surrogate pair in one piece
        const QByteArray bytes = text.mid(at, n).toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        at += n;
    }
    std::fflush(stdout);
}

QString helpText()
{
    QString h = cliUsage();
    h += QStringLiteral(
        "\nRuns each COMMAND in order on the note and prints the result as UTF-8 (raw\n"
        "UTF-16LE with --utf16), or a JSON object with --json. --in FILE reads a file as\n"
        "the window opens one (UTF-8, Shift_JIS or UTF-16 by its first bytes; raw UTF-16LE\n"
        "with --utf16); standard input is UTF-8, or raw UTF-16LE with --utf16.\n"
        "--save FILE writes the result there as UTF-8 instead (--bom: with a byte-order\n"
        "mark); a failed save leaves the old file as it was.\n"
        "--select A:B selects units A to B (B < A puts the caret at the start);\n"
        "--set changes a setting for this run only; --answer fills the next dialog.\n"
        "Columns are measured at a fixed pitch: 8 pixels for a narrow character, 16 for\n"
        "a wide one, 0 for a mark. The window measures in its font as it draws, so the\n"
        "column tools can differ from it where a character is drawn at another width.\n"
        "\nCommands available:\n");
    CommandHandlers handlers;
    registerAllCommands(handlers);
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
        for (const auto &d : handlers.dialogs())
            h += QStringLiteral("  %1: %2\n").arg(d.name, d.fields.join(u", "));
    }
    h += QStringLiteral("\nSettings for --set: ");
    QStringList keys;
    for (const SettingKey &k : settingKeys())
        keys << k.keyName();
    h += keys.join(u", ") + u'\n';
    return h;
}

bool applySetting(MemorySettingsStore &store, const QString &key, const QString &value,
                  QString &error)
{
    const SettingKey *k = findSettingKey(key);
    if (!k) {
        error = QStringLiteral("unknown setting '%1'").arg(key);
        return false;
    }
    if (k->type == SettingType::String) {
        store.writeString(k->sectionName(), key, value);
        return true;
    }
    bool ok = false;
    const int n = value.startsWith(u"0x", Qt::CaseInsensitive) ? value.mid(2).toInt(&ok, 16)
                                                               : value.toInt(&ok);
    if (!ok) {
        error = QStringLiteral("bad number '%1' for %2").arg(value, key);
        return false;
    }
    store.writeInt(k->sectionName(), key, n);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // One run handles a few buffers of up to some megabytes: keep them on the heap so that freed
    // ones are reused instead of each new one being mapped and faulted in afresh.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
    QCoreApplication app(argc, argv);
    QString error;
    const auto parsed = parseCliOptions(app.arguments().mid(1), error);
    if (!parsed)
        return usageError(error);
    const CliOptions &o = *parsed;
    if (o.help) {
        writeAll(helpText().toUtf8());
        return 0;
    }
    if (o.version) {
        writeAll(QByteArrayLiteral("vorlane-cli " VORLANE_VERSION "\n"));
        return 0;
    }

    QList<int> ids;
    {
        CommandHandlers available;
        registerAllCommands(available);
        for (const QString &name : o.commands) {
            const CommandInfo *c = findCommand(name);
            if (!c)
                return usageError(QStringLiteral("unknown command '%1'").arg(name));
            if (!available.contains(c->id))
                return usageError(QStringLiteral("command '%1' is not available here").arg(name));
            ids.append(c->id);
        }
    }

    QString text;
    if (!o.inPath.isEmpty() && !o.utf16) {
        // A file is read as the window opens one: its first bytes choose the encoding.
        LoadResult loaded = loadTextFile(o.inPath);
        if (loaded.status == LoadResult::Status::Folder)
            return usageError(QStringLiteral("'%1' is a folder").arg(o.inPath));
        if (!loaded.ok())
            return usageError(QStringLiteral("cannot read '%1': %2").arg(o.inPath, loaded.error));
        text = std::move(loaded.text);
    } else {
        QByteArray input; // freed once decoded
        if (!readAll(o.inPath, input))
            return usageError(QStringLiteral("cannot read '%1'").arg(o.inPath));
        if (o.utf16) {
            if (input.size() % 2)
                return usageError(QStringLiteral("UTF-16 input has an odd number of bytes"));
            text = QString(reinterpret_cast<const QChar *>(input.constData()), input.size() / 2);
        } else {
            text = QString::fromUtf8(input);
        }
    }
    if (text.size() > kCapacity)
        return usageError(QStringLiteral("the note holds %1 units; at most %2 fit")
                              .arg(text.size())
                              .arg(kCapacity));

    MemorySettingsStore store;
    for (const auto &[key, value] : o.sets) {
        if (!applySetting(store, key, value, error))
            return usageError(error);
    }

    MemoryEditSurface surface(text);
    if (o.select) {
        const auto [a, b] = *o.select;
        if (a > surface.length() || b > surface.length())
            return usageError(QStringLiteral("selection %1:%2 lies outside the note (%3 units)")
                                  .arg(a)
                                  .arg(b)
                                  .arg(surface.length()));
        surface.setSelection(a, b);
    }
    FixedPitchMeasurer measurer;
    MemoryClipboard clipboard;
    if (o.clipboard)
        clipboard.setText(*o.clipboard);
    CliDialogHost dialogs(o.answers);
    NullTimerHost timers;
    CVorlaneView view({surface, store, measurer, clipboard, dialogs, timers});

    bool ran = true;
    for (int id : ids) {
        ran = view.execute(id);
        for (const QString &m : dialogs.takeMessages())
            std::fprintf(stderr, "vorlane-cli: %s\n", qPrintable(m));
        if (!dialogs.error().isEmpty())
            return usageError(dialogs.error());
    }

    const QString result = surface.text();
    if (!o.savePath.isEmpty()) {
        const QString failure = writeUtf8Text(o.savePath, result, o.bom);
        if (!failure.isEmpty())
            return usageError(failure);
    }
    if (!o.json) {
        if (!o.savePath.isEmpty())
            return 0;
        if (o.utf16)
            writeAll(QByteArray(reinterpret_cast<const char *>(result.utf16()), result.size() * 2));
        else
            writeUtf8(result);
        return 0;
    }
    const Selection sel = surface.selection();
    const int code = view.statusMessageCode();
    StatusCounting counting;
    const QString status
        = code ? statusMessageText(code)
               : indicatorText(result, sel.start, sel.end, counting,
                               [&measurer](QStringView run) { return measurer.width(run); });
    QByteArray j = "{\"text\":" + jsonString(result);
    j += ",\"selStart\":" + QByteArray::number(sel.start);
    j += ",\"selEnd\":" + QByteArray::number(sel.end);
    j += QByteArray(",\"caretAtStart\":") + (sel.caretAtStart ? "true" : "false");
    j += ",\"statusCode\":" + QByteArray::number(code);
    j += ",\"statusText\":" + jsonString(status);
    j += ",\"clipboard\":" + jsonString(clipboard.text());
    j += QByteArray(",\"canUndo\":") + (surface.canUndo() ? "true" : "false");
    j += QByteArray(",\"ran\":") + (ran ? "true" : "false");
    if (const auto &shown = dialogs.lastShown()) {
        j += ",\"dialog\":{\"name\":" + jsonString(shown->name);
        j += ",\"caption\":" + jsonString(shown->caption) + ",\"fields\":{";
        for (qsizetype i = 0; i < shown->fields.size(); ++i) {
            j += (i ? "," : "") + jsonString(shown->fields[i].first) + ':'
                 + jsonString(shown->fields[i].second);
        }
        j += "}}";
    }
    j += "}\n";
    writeAll(j);
    return 0;
}
