/*
 * Carries the general settings between ViewSettings, the settings store and the options dialog.
 * runOptions copies the current values into an OptionValues, and the dialog host edits it through
 * the field table. On OK the values go back to the settings, the window and the store's kOptions
 * section; on cancel nothing changes. The helpers convert between a tab width and its radio
 * button, and tidy paths typed or dropped into the editor fields.
 */
#include "options.h"

#include "core/commandids.h"
#include "core/settingkeys.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"
#include "core/vorlaneview.h"

#include <QFileInfo>

namespace vorlane {

const FieldTable<OptionValues> &OptionValues::fields()
{
    using V = OptionValues;
    static const FieldTable<V> table = {
        // 4, 8, 12, 16 or 20 columns, one radio button each.
        customField<V>(
            "tabStop", [](const V &v) { return QString::number(v.tabStop()); },
            [](V &v, const QString &value) {
                bool ok = false;
                const int n = value.toInt(&ok);
                // Only multiples of 4 from 4 to 20 are accepted. 12 selects button 2; 10 or 24
                // refuse the answer.
                if (!ok || n % 4 != 0 || n < 4 || n > 20)
                    return false;
                v.tabButton = n / 4 - 1;
                return true;
            }),
        flagField<V>("endLineStart", &V::endLineStart),
        flagField<V>("noConfirm", &V::noConfirm),
        flagField<V>("autoCopy", &V::autoCopy),
        flagField<V>("autoPaste", &V::autoPaste),
        flagField<V>("unicodeMenu", &V::unicodeMenu),
        flagField<V>("hex0x", &V::hex0x),
        flagField<V>("caretXor", &V::caretXor),
        flagField<V>("newFileCrLf", &V::newFileCrLf),
        flagField<V>("letterShapeHeavy1", &V::heavy1),
        flagField<V>("letterShapeHeavy2", &V::heavy2),
        textField<V>("letterShapeFont1", &V::font1),
        textField<V>("letterShapeFont2", &V::font2),
        textField<V>("editorLineOption", &V::lineOption),
        textField<V>("editorEditFolder", &V::editFolder),
        textField<V>("editorEditExe", &V::editExe),
        // Answering it marks the size as chosen in the dialog.
        customField<V>(
            "windowSize", [](const V &v) { return QString::number(v.sizeChoice); },
            [](V &v, const QString &value) {
                bool ok = false;
                const int n = value.toInt(&ok);
                if (!ok || (n != 0 && n != 1))
                    return false;
                // sizeChanged is set even when the same choice is answered again, so runOptions
                // rewrites the size.
                v.sizeChoice = n;
                v.sizeChanged = true;
                return true;
            }),
    };
    return table;
}

int OptionValues::tabStop() const
{
    // Button b stands for (b + 1) * 4 columns, so button 2 gives 12.
    if (tabButton >= 0 && tabButton <= 4)
        return tabButton * 4 + 4;
    // No button chosen (a width set by hand outside them): keep it while it is a usable width.
    return storedTabStop > 0 ? storedTabStop : 8;
}

int tabButtonOf(int tabStop)
{
    // Integer division puts a width between buttons on the lower one: 10 gives 1 (8 columns) and
    // 23 gives 4. Widths below 4, or 24 and above, give -1.
    const int b = tabStop / 4 - 1;
    return tabStop >= 4 && b <= 4 ? b : -1;
}

QString cleanEditFolder(const QString &folder)
{
    QString f = folder.trimmed();
    // A lone "/" or "\" is kept, so a root folder is not emptied.
    if (f.size() > 1 && (f.endsWith(u'\\') || f.endsWith(u'/')))
        f.chop(1);
    return f;
}

QString editorPickerStart(const QString &field, const QString &programPath)
{
    QString start = field.trimmed();
    if (start.isEmpty()) {
        start = programPath;
    } else {
        // The search ignores case, and everything after the first ".exe" goes: "ed.EXE -n" gives
        // "ed.EXE".
        const qsizetype exe = start.indexOf(QLatin1String(".exe"), 0, Qt::CaseInsensitive);
        if (exe >= 0)
            start.truncate(exe + 4);
    }
    const QFileInfo info(start);
    // An existing file gives its folder. A folder or a missing path is returned as it is.
    if (info.exists() && !info.isDir())
        return info.absolutePath();
    return start;
}

QString droppedPath(const QString &path, bool folderField)
{
    QFileInfo info(path);
    // A link whose target is missing has no canonical path; the fallback below handles that case.
    QString p = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (p.isEmpty())
        p = path; // a link to nowhere stays as it is
    // For the folder field, a dropped file, or a path that does not exist, becomes the folder that
    // holds it.
    if (folderField && !QFileInfo(p).isDir())
        p = QFileInfo(p).absolutePath();
    return p;
}

void runOptions(CVorlaneView &view)
{
    ViewSettings &s = view.settings();
    SettingsStore &store = view.store();
    WindowPort &window = view.window();
    OptionValues v;
    v.storedTabStop = s.tabStop;
    v.tabButton = tabButtonOf(s.tabStop);
    v.endLineStart = s.endLineStart;
    // The window's own setting wins when it has one; the store is read only as a fallback.
    v.noConfirm = window.noConfirm().value_or(readIntSetting(store, "noConfirm") != 0);
    v.autoCopy = s.autoCopy;
    v.autoPaste = s.autoPaste;
    v.unicodeMenu = s.unicodeMenu;
    v.hex0x = s.hex0x;
    v.caretXor = s.caretXor;
    // newFileCrLf is kept only in the store, not in ViewSettings.
    v.newFileCrLf = readIntSetting(store, "newFileCrLf") != 0;
    v.font1 = s.letterShapeFont1;
    v.font2 = s.letterShapeFont2;
    v.heavy1 = s.letterShapeHeavy1;
    v.heavy2 = s.letterShapeHeavy2;
    v.lineOption = s.editorLineOption;
    v.editFolder = s.editorEditFolder;
    v.editExe = s.editorEditExe;
    const int w = readIntSetting(store, "wndWidth");
    const int h = readIntSetting(store, "wndHeight");
    // Both sizes positive, or both negative, count as a stored size (1). Anything else, including
    // 0, counts as the system's size (0).
    v.sizeChoice = (w > 0 && h > 0) || (w < 0 && h < 0) ? 1 : 0;
    v.sizeChanged = false;
    // A cancelled dialog leaves the settings, the window and the store untouched.
    if (!view.dialogs().run(v))
        return;

    const int tab = v.tabStop();
    // The comparison comes before the assignment, so only a real change of width refreshes the
    // view.
    const bool tabChanged = tab != s.tabStop;
    s.tabStop = tab;
    s.endLineStart = v.endLineStart;
    s.autoCopy = v.autoCopy;
    s.autoPaste = v.autoPaste;
    s.unicodeMenu = v.unicodeMenu;
    s.hex0x = v.hex0x;
    s.caretXor = v.caretXor;
    s.letterShapeFont1 = v.font1;
    s.letterShapeFont2 = v.font2;
    s.letterShapeHeavy1 = v.heavy1;
    s.letterShapeHeavy2 = v.heavy2;
    s.editorLineOption = v.lineOption;
    // The folder and the program are tidied before they are stored; lineOption is stored
    // untrimmed.
    s.editorEditFolder = cleanEditFolder(v.editFolder);
    s.editorEditExe = v.editExe.trimmed();
    window.setNoConfirm(v.noConfirm);
    // The window learns of the new width before the visible text is redrawn.
    if (tabChanged) {
        window.tabStopChanged();
        view.RefreshVisible();
    }

    auto flag = [&store](const char *key, bool on) {
        store.writeInt(kOptions, QString::fromLatin1(key), on ? 1 : 0);
    };
    // Every option is written on each OK, changed or not.
    store.writeInt(kOptions, QStringLiteral("tabStop"), tab);
    flag("endLineStart", s.endLineStart);
    flag("noConfirm", v.noConfirm);
    flag("autoCopy", s.autoCopy);
    flag("autoPaste", s.autoPaste);
    flag("unicodeMenu", s.unicodeMenu);
    flag("hex0x", s.hex0x);
    flag("caretXor", s.caretXor);
    flag("newFileCrLf", v.newFileCrLf);
    store.writeString(kOptions, QStringLiteral("letterShapeFont1"), s.letterShapeFont1);
    store.writeString(kOptions, QStringLiteral("letterShapeFont2"), s.letterShapeFont2);
    flag("letterShapeHeavy1", s.letterShapeHeavy1);
    flag("letterShapeHeavy2", s.letterShapeHeavy2);
    store.writeString(kOptions, QStringLiteral("editorLineOption"), s.editorLineOption);
    store.writeString(kOptions, QStringLiteral("editorEditFolder"), s.editorEditFolder);
    store.writeString(kOptions, QStringLiteral("editorEditExe"), s.editorEditExe);
    // The size is written only when the dialog answered windowSize: 0, 0 for the system's size, or
    // else the window's present outer size.
    if (v.sizeChanged) {
        std::pair<int, int> size{0, 0};
        if (v.sizeChoice == 1)
            size = window.outerSize();
        store.writeInt(kOptions, QStringLiteral("wndWidth"), size.first);
        store.writeInt(kOptions, QStringLiteral("wndHeight"), size.second);
    }
}

void registerOptionsCommand(CommandHandlers &handlers)
{
    handlers.bind(ID_OPTIONS, runOptions);
    handlers.describeDialog<OptionValues>({ID_OPTIONS});
}

} // namespace vorlane
