/*
 * Builds the fixed table of persistent settings once: the Options keys as listed, followed by four
 * KeyWords keys for each index from 0 to 9. The table is built on first use and never changes
 * afterwards. settingKeys() hands out the whole table as a span. findSettingKey() looks up one
 * entry by key name.
 */
#include "settingkeys.h"

#include <vector>

namespace vorlane {

namespace {

// Options entries. intDefault is the default for Int, Flag and Colour entries; String entries have
// an empty stringDefault, and all other entries have a null one.
constexpr SettingKey kOptionKeys[] = {
    {"Options", "wndWidth", SettingType::Int, 0, nullptr},
    {"Options", "wndHeight", SettingType::Int, 0, nullptr},
    {"Options", "tabStop", SettingType::Int, 8, nullptr},
    {"Options", "endLineStart", SettingType::Flag, 0, nullptr},
    {"Options", "noConfirm", SettingType::Flag, 0, nullptr},
    {"Options", "autoCopy", SettingType::Flag, 0, nullptr},
    {"Options", "autoPaste", SettingType::Flag, 0, nullptr},
    {"Options", "unicodeMenu", SettingType::Flag, 0, nullptr},
    {"Options", "hex0x", SettingType::Flag, 1, nullptr},
    {"Options", "caretXor", SettingType::Flag, 0, nullptr},
    {"Options", "letterShapeFont1", SettingType::String, 0, ""},
    {"Options", "letterShapeFont2", SettingType::String, 0, ""},
    {"Options", "letterShapeHeavy1", SettingType::Flag, 0, nullptr},
    {"Options", "letterShapeHeavy2", SettingType::Flag, 0, nullptr},
    {"Options", "editorLineOption", SettingType::String, 0, ""},
    {"Options", "editorEditFolder", SettingType::String, 0, ""},
    {"Options", "editorEditExe", SettingType::String, 0, ""},
    {"Options", "showLineNumber", SettingType::Flag, 1, nullptr},
    {"Options", "wordWrap", SettingType::Flag, 0, nullptr},
    {"Options", "showLine", SettingType::Flag, 0, nullptr},
    {"Options", "posLine", SettingType::Int, 72, nullptr},
    {"Options", "lineColor", SettingType::Colour, 0xB4B4B4, nullptr},
    {"Options", "distinguish", SettingType::Flag, 0, nullptr},
    {"Options", "separate", SettingType::Flag, 0, nullptr},
    {"Options", "searchHighlight", SettingType::Flag, 1, nullptr},
    {"Options", "oneCharacterKeyWord", SettingType::Flag, 0, nullptr},
    {"Options", "searchColor", SettingType::Colour, 0x00FFFF, nullptr},
    {"Options", "lineNumberColor", SettingType::Colour, 0xE6E6E6, nullptr},
    {"Options", "alarmColor", SettingType::Colour, 0x4763FF, nullptr},
    {"Options", "secondFocus", SettingType::Flag, 0, nullptr},
    {"Options", "columnCharacter", SettingType::Int, 0, nullptr},
    {"Options", "columnBaseZero", SettingType::Flag, 0, nullptr},
    {"Options", "bom", SettingType::Flag, 1, nullptr},
    {"Options", "newFileCrLf", SettingType::Flag, 0, nullptr},
    {"Options", "currentTime", SettingType::String, 0, ""},
    {"Options", "stringPrevious", SettingType::String, 0, ""},
    {"Options", "stringAfter", SettingType::String, 0, ""},
    {"Options", "stringOld", SettingType::String, 0, ""},
    {"Options", "stringNew", SettingType::String, 0, ""},
    {"Options", "stringDel", SettingType::String, 0, ""},
    {"Options", "stringDel2", SettingType::String, 0, ""},
    {"Options", "stringIns", SettingType::String, 0, ""},
};

} // namespace

// Stored form 0x00BBGGRR, red in the lowest byte.
const int kKeywordColourDefaults[10] = {0x9F8AF4, 0xFFD5AA, 0x67DAB5, 0x55E6FF, 0xDCFF80,
                                        0xF4B5D7, 0x5FC8F5, 0x80FF80, 0xCBBEEB, 0xD4D4D4};

namespace {

// Owns the merged key list and the byte arrays that hold the numbered key names. The numbered
// entries' key pointers point into these arrays.
struct KeyTable
{
    std::vector<SettingKey> keys;
    // Every name is pushed before any constData() pointer is taken, so the pointers stay valid
    // because names is never touched afterwards.
    std::vector<QByteArray> names; // storage for the expanded numbered keys

    KeyTable()
    {
        // Four names for each of the ten indices.
        names.reserve(40);
        for (int i = 0; i < 10; ++i) {
            // Each index takes four consecutive slots, in this order: keyWord, distinguish,
            // separate, color. For i = 2, names[8] is "keyWord2" and names[11] is "color2".
            names.push_back("keyWord" + QByteArray::number(i));
            names.push_back("distinguish" + QByteArray::number(i));
            names.push_back("separate" + QByteArray::number(i));
            names.push_back("color" + QByteArray::number(i));
        }
        // The Options keys come first, so both the span and the lookup list them before the
        // KeyWords keys.
        keys.assign(std::begin(kOptionKeys), std::end(kOptionKeys));
        for (int i = 0; i < 10; ++i) {
            // For each index: a String keyword list, two Flags, and a Colour whose default is
            // kKeywordColourDefaults[i].
            keys.push_back({"KeyWords", names[4 * i].constData(), SettingType::String, 0, ""});
            keys.push_back(
                {"KeyWords", names[4 * i + 1].constData(), SettingType::Flag, 0, nullptr});
            keys.push_back(
                {"KeyWords", names[4 * i + 2].constData(), SettingType::Flag, 0, nullptr});
            keys.push_back({"KeyWords", names[4 * i + 3].constData(), SettingType::Colour,
                            kKeywordColourDefaults[i], nullptr});
        }
    }
};

// A function-local static, built on the first call and kept until exit, so the returned span and
// pointers stay valid.
const KeyTable &table()
{
    static const KeyTable t;
    return t;
}

} // namespace

std::span<const SettingKey> settingKeys()
{
    return table().keys;
}

const SettingKey *findSettingKey(const QString &key)
{
    // A linear scan that compares the key case-sensitively against the Latin-1 name and ignores
    // the section. The first match wins.
    for (const SettingKey &k : table().keys) {
        if (key == QLatin1String(k.key))
            return &k;
    }
    // An unknown key gives nullptr; for example, "tabstop" does not match "tabStop".
    return nullptr;
}

} // namespace vorlane
