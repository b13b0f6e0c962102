/*
 * Reads the view's settings through the key table, which gives each key its section, name, type
 * and default, and fills them into a ViewSettings. A key name that is not in the table, or that
 * has the wrong type, stops the program instead of falling back to a default. The loader reads in
 * a fixed order and writes letter-shape defaults back to the store when a face is empty. It
 * corrects the guide column and the tab stop only in the returned value.
 */
#include "viewsettings.h"

#include "columns.h"
#include "settingkeys.h"
#include "settingsstore.h"

namespace vorlane {

int readIntSetting(const SettingsStore &store, const char *key)
{
    const SettingKey *k = findSettingKey(QString::fromLatin1(key));
    // Reading a string key as a number aborts through qFatal, and so does a name that is missing
    // from the table.
    if (!k || k->type == SettingType::String)
        qFatal("readIntSetting: no number setting named %s", key);
    return store.readInt(k->sectionName(), k->keyName(), k->intDefault);
}

QString readStringSetting(const SettingsStore &store, const char *key)
{
    const SettingKey *k = findSettingKey(QString::fromLatin1(key));
    if (!k || k->type != SettingType::String)
        qFatal("readStringSetting: no string setting named %s", key);
    return store.readString(k->sectionName(), k->keyName(), QString::fromUtf8(k->stringDefault));
}

ViewSettings loadViewSettings(SettingsStore &store, const LetterShapeDefaults &defaults)
{
    ViewSettings s;
    auto flag = [&store](const char *key) { return readIntSetting(store, key) != 0; };

    s.tabStop = readIntSetting(store, "tabStop");
    s.columnCharacter = readIntSetting(store, "columnCharacter");
    s.columnBaseZero = flag("columnBaseZero");
    s.endLineStart = flag("endLineStart");
    s.autoCopy = flag("autoCopy");
    s.autoPaste = flag("autoPaste");
    s.unicodeMenu = flag("unicodeMenu");
    s.showLineNumber = flag("showLineNumber");
    s.wordWrap = flag("wordWrap");
    s.showLine = flag("showLine");
    s.posLine = readIntSetting(store, "posLine");
    s.distinguish = flag("distinguish");
    s.separate = flag("separate");
    s.searchHighlight = flag("searchHighlight");
    s.oneCharacterKeyWord = flag("oneCharacterKeyWord");
    s.hex0x = flag("hex0x");
    s.caretXor = flag("caretXor");
    s.letterShapeFont1 = readStringSetting(store, "letterShapeFont1");
    s.letterShapeFont2 = readStringSetting(store, "letterShapeFont2");
    s.letterShapeHeavy1 = flag("letterShapeHeavy1");
    s.letterShapeHeavy2 = flag("letterShapeHeavy2");

    if (defaults) {
        // Only an empty face is filled. When it is, the stored heavy flag is replaced as well, and
        // both are written under the same key names, so the next load finds them.
        auto fill = [&](int which, QString &face, bool &heavy) {
            if (!face.isEmpty())
                return;
            const LetterShapeDefault d = defaults(which);
            face = d.face;
            heavy = d.heavy;
            const QString n = QString::number(which);
            store.writeString(kOptions, QStringLiteral("letterShapeFont") + n, face);
            store.writeInt(kOptions, QStringLiteral("letterShapeHeavy") + n, heavy ? 1 : 0);
        };
        fill(1, s.letterShapeFont1, s.letterShapeHeavy1);
        fill(2, s.letterShapeFont2, s.letterShapeHeavy2);
    }

    s.editorLineOption = readStringSetting(store, "editorLineOption");
    s.editorEditFolder = readStringSetting(store, "editorEditFolder");
    s.editorEditExe = readStringSetting(store, "editorEditExe");

    for (int i = 0; i < 10; ++i) {
        const QByteArray n = QByteArray::number(i);
        KeywordSetting &k = s.keywords[i];
        // The keys are numbered 0 to 9, for example keyWord3, distinguish3 and separate3.
        k.text = readStringSetting(store, ("keyWord" + n).constData());
        k.distinguish = flag(("distinguish" + n).constData());
        k.separate = flag(("separate" + n).constData());
        // A single non-empty keyword out of the ten is enough to arm highlighting.
        if (!k.text.isEmpty())
            s.highlightArmed = true;
    }
    // The colours are read in a separate pass, after all ten keyword texts.
    for (int i = 0; i < 10; ++i)
        s.keywords[i].colour = readIntSetting(store, ("color" + QByteArray::number(i)).constData());
    s.searchColor = readIntSetting(store, "searchColor");
    s.lineNumberColor = readIntSetting(store, "lineNumberColor");
    s.lineColor = readIntSetting(store, "lineColor");
    s.alarmColor = readIntSetting(store, "alarmColor");
    s.secondFocus = flag("secondFocus");

    // A stored column outside 2 to 999, such as 1000, becomes 72.
    if (s.posLine < kGuideMinColumn || s.posLine > kGuideMaxColumn)
        s.posLine = 72; // not written back
    s.tabStop = saneTabStop(s.tabStop);
    return s;
}

} // namespace vorlane
