/*
 * Turns the options dialog's values into named text fields and back, and runs that dialog. Two
 * tables pair each flag or text field name with a pointer to its member, so fieldNames, field and
 * setField share one list, while tabStop and windowSize are handled by hand. runOptions copies
 * view settings and stored values into an OptionValues and lets the view's dialog runner edit it.
 * On acceptance it writes the values back to the settings, calls the window's callbacks and saves
 * the options to the store.
 */
#include "options.h"

#include "core/commandids.h"
#include "core/settingkeys.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"
#include "core/vorlaneview.h"

#include <QFileInfo>

namespace vorlane {

namespace {
struct FlagField
{
    const char *name;
    bool OptionValues::*member;
};
// Nine flags; their order here is their order in fieldNames.
constexpr FlagField kFlags[] = {
    {"endLineStart", &OptionValues::endLineStart}, {"noConfirm", &OptionValues::noConfirm},
    {"autoCopy", &OptionValues::autoCopy},         {"autoPaste", &OptionValues::autoPaste},
    {"unicodeMenu", &OptionValues::unicodeMenu},   {"hex0x", &OptionValues::hex0x},
    {"caretXor", &OptionValues::caretXor},         {"letterShapeHeavy1", &OptionValues::heavy1},
    {"letterShapeHeavy2", &OptionValues::heavy2},
};
struct TextField
{
    const char *name;
    QString OptionValues::*member;
};
constexpr TextField kTexts[] = {
    {"letterShapeFont1", &OptionValues::font1},
    {"letterShapeFont2", &OptionValues::font2},
    {"editorLineOption", &OptionValues::lineOption},
    {"editorEditFolder", &OptionValues::editFolder},
    {"editorEditExe", &OptionValues::editExe},
};
} // namespace

QStringList OptionValues::fieldNames() const
{
    // Sixteen names: tabStop first, then the nine flags, then the five texts, with windowSize
    // last.
    QStringList names{QStringLiteral("tabStop")};
    for (const FlagField &f : kFlags)
        names << QString::fromLatin1(f.name);
    for (const TextField &f : kTexts)
        names << QString::fromLatin1(f.name);
    names << QStringLiteral("windowSize");
    return names;
}

QString OptionValues::field(const QString &name) const
{
    if (name == u"tabStop")
        return QString::number(tabStop());
    if (name == u"windowSize")
        return QString::number(sizeChoice);
    for (const FlagField &f : kFlags) {
        if (name == QLatin1String(f.name))
            return flagText(this->*f.member);
    }
    for (const TextField &f : kTexts) {
        if (name == QLatin1String(f.name))
            return this->*f.member;
    }
    // An unknown name gives an empty string.
    return {};
}

bool OptionValues::setField(const QString &name, const QString &value)
{
    bool ok = false;
    if (name == u"tabStop") {
        const int v = value.toInt(&ok);
        // Only 4, 8, 12, 16 and 20 are accepted, mapping to buttons 0 to 4; for example, 12 gives
        // 12 / 4 - 1 = 2. Any other value leaves the state unchanged and returns false.
        if (!ok || v % 4 != 0 || v < 4 || v > 20)
            return false;
        tabButton = v / 4 - 1;
        return true;
    }
    if (name == u"windowSize") {
        const int v = value.toInt(&ok);
        if (!ok || (v != 0 && v != 1))
            return false;
        sizeChoice = v;
        // Marks the size for runOptions to write back, even when the choice equals the one read
        // from the store.
        sizeChanged = true;
        return true;
    }
    for (const FlagField &f : kFlags) {
        if (name == QLatin1String(f.name))
            return parseFlag(value, this->*f.member);
    }
    for (const TextField &f : kTexts) {
        if (name == QLatin1String(f.name)) {
            this->*f.member = value;
            return true;
        }
    }
    return false;
}

int OptionValues::tabStop() const
{
    // Button b gives b × 4 + 4; for example, button 2 gives 12.
    if (tabButton >= 0 && tabButton <= 4)
        return tabButton * 4 + 4;
    // No button chosen (a width set by hand outside them): keep it while it is a usable width.
    return storedTabStop > 0 ? storedTabStop : 8;
}

int tabButtonOf(int tabStop)
{
    // 12 gives button 2, 24 gives 5 and therefore -1, and anything under 4 gives -1.
    const int b = tabStop / 4 - 1;
    return tabStop >= 4 && b <= 4 ? b : -1;
}

QString cleanEditFolder(const QString &folder)
{
    QString f = folder.trimmed();
    // Only one trailing separator is removed, and a lone separator is kept.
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
        // Text after the first ".exe", matched in any case, is dropped, such as arguments
        // following the program path.
        const qsizetype exe = start.indexOf(QLatin1String(".exe"), 0, Qt::CaseInsensitive);
        if (exe >= 0)
            start.truncate(exe + 4);
    }
    const QFileInfo info(start);
    // An existing file gives its folder; a folder, or a path that does not exist, is returned as
    // it is.
    if (info.exists() && !info.isDir())
        return info.absolutePath();
    return start;
}

QString droppedPath(const QString &path, bool folderField)
{
    QFileInfo info(path);
    // A link is followed to its target; any other path is made absolute.
    QString p = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (p.isEmpty())
        p = path; // a link to nowhere stays as it is
    // For a folder field, a dropped file gives its containing folder.
    if (folderField && !QFileInfo(p).isDir())
        p = QFileInfo(p).absolutePath();
    return p;
}

OptionsWindow &optionsWindow(CVorlaneView &view)
{
    return view.familyState<OptionsWindow>();
}

void runOptions(CVorlaneView &view)
{
    ViewSettings &s = view.settings();
    SettingsStore &store = view.store();
    OptionsWindow &window = optionsWindow(view);
    OptionValues v;
    v.storedTabStop = s.tabStop;
    // This is -1 when the width is not one of the buttons, and tabStop() then keeps storedTabStop.
    v.tabButton = tabButtonOf(s.tabStop);
    v.endLineStart = s.endLineStart;
    // The window's callback wins when it is set; otherwise the stored value is read.
    v.noConfirm = window.noConfirm ? window.noConfirm() : readIntSetting(store, "noConfirm") != 0;
    v.autoCopy = s.autoCopy;
    v.autoPaste = s.autoPaste;
    v.unicodeMenu = s.unicodeMenu;
    v.hex0x = s.hex0x;
    v.caretXor = s.caretXor;
    v.font1 = s.letterShapeFont1;
    v.font2 = s.letterShapeFont2;
    v.heavy1 = s.letterShapeHeavy1;
    v.heavy2 = s.letterShapeHeavy2;
    v.lineOption = s.editorLineOption;
    v.editFolder = s.editorEditFolder;
    v.editExe = s.editorEditExe;
    const int w = readIntSetting(store, "wndWidth");
    const int h = readIntSetting(store, "wndHeight");
    // Choice 1 when both stored sides are positive or both are negative; any other pair, such as 0
    // and 0, gives 0.
    v.sizeChoice = (w > 0 && h > 0) || (w < 0 && h < 0) ? 1 : 0;
    v.sizeChanged = false;
    // Cancelling changes nothing and writes nothing.
    if (!view.dialogs().run(v))
        return;

    const int tab = v.tabStop();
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
    s.editorEditFolder = cleanEditFolder(v.editFolder);
    s.editorEditExe = v.editExe.trimmed();
    if (window.setNoConfirm)
        window.setNoConfirm(v.noConfirm);
    // The tab callback and the visible refresh run only when the width really changed.
    if (tabChanged) {
        if (window.tabStopChanged)
            window.tabStopChanged();
        view.RefreshVisible();
    }

    auto flag = [&store](const char *key, bool on) {
        store.writeInt(kOptions, QString::fromLatin1(key), on ? 1 : 0);
    };
    // Every option is written on each acceptance, changed or not; the window size is written only
    // when sizeChanged is set.
    store.writeInt(kOptions, QStringLiteral("tabStop"), tab);
    flag("endLineStart", s.endLineStart);
    flag("noConfirm", v.noConfirm);
    flag("autoCopy", s.autoCopy);
    flag("autoPaste", s.autoPaste);
    flag("unicodeMenu", s.unicodeMenu);
    flag("hex0x", s.hex0x);
    flag("caretXor", s.caretXor);
    store.writeString(kOptions, QStringLiteral("letterShapeFont1"), s.letterShapeFont1);
    store.writeString(kOptions, QStringLiteral("letterShapeFont2"), s.letterShapeFont2);
    flag("letterShapeHeavy1", s.letterShapeHeavy1);
    flag("letterShapeHeavy2", s.letterShapeHeavy2);
    store.writeString(kOptions, QStringLiteral("editorLineOption"), s.editorLineOption);
    store.writeString(kOptions, QStringLiteral("editorEditFolder"), s.editorEditFolder);
    store.writeString(kOptions, QStringLiteral("editorEditExe"), s.editorEditExe);
    if (v.sizeChanged) {
        std::pair<int, int> size{0, 0};
        if (v.sizeChoice == 1)
            size = window.size ? window.size() : std::pair<int, int>{-1, -1};
        store.writeInt(kOptions, QStringLiteral("wndWidth"), size.first);
        store.writeInt(kOptions, QStringLiteral("wndHeight"), size.second);
    }
}

void registerOptionsCommand(CommandHandlers &handlers)
{
    handlers.bind(ID_OPTIONS, runOptions);
    // A default OptionValues is enough here, since fieldNames reads only the two tables.
    handlers.describeDialog(OptionValues::name(), OptionValues().fieldNames());
}

} // namespace vorlane
