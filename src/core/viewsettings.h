#pragma once

#include <QString>
#include <array>
#include <functional>

namespace vorlane {

class SettingsStore;

// Reads a setting with the default of the key table.
int readIntSetting(const SettingsStore &store, const char *key);
QString readStringSetting(const SettingsStore &store, const char *key);

struct KeywordSetting
{
    QString text;
    bool distinguish = false;
    bool separate = false;
    int colour = 0; // 0x00BBGGRR
};

// The settings the view reads once when it is created.
// The guide line's columns, one range for the dialog, Shift+F1 and a stored value: wide enough
// for long lines, so that a guide set at the caret is never refused later.
constexpr int kGuideMinColumn = 2;
constexpr int kGuideMaxColumn = 999;

struct ViewSettings
{
    int tabStop = 8;
    int columnCharacter = 0;
    bool columnBaseZero = false;
    bool endLineStart = false;
    bool autoCopy = false;
    bool autoPaste = false;
    bool unicodeMenu = false;
    bool showLineNumber = true;
    bool wordWrap = false;
    bool showLine = false;
    int posLine = 72; // kGuideMinColumn to kGuideMaxColumn
    bool distinguish = false;
    bool separate = false;
    bool searchHighlight = true;
    bool oneCharacterKeyWord = false;
    bool hex0x = true;
    bool caretXor = false;
    QString letterShapeFont1;
    QString letterShapeFont2;
    bool letterShapeHeavy1 = false;
    bool letterShapeHeavy2 = false;
    QString editorLineOption;
    QString editorEditFolder;
    QString editorEditExe;
    std::array<KeywordSetting, 10> keywords;
    int searchColor = 0x00FFFF;
    int lineNumberColor = 0xE6E6E6;
    int lineColor = 0xB4B4B4;
    int alarmColor = 0x4763FF;
    bool secondFocus = false;

    // Derived at load.
    bool highlightArmed = false; // some keyword is set
};

// The letter-shape viewer's default face and weight for font 1 or 2, supplied by the window
// (it depends on the installed fonts); without it the faces stay empty.
struct LetterShapeDefault
{
    QString face;
    bool heavy = false;
};
using LetterShapeDefaults = std::function<LetterShapeDefault(int which)>;

// Loads every view setting in the profile's order, applying the range rules; writes the
// letter-shape defaults back when those faces are empty and defaults are given.
ViewSettings loadViewSettings(SettingsStore &store, const LetterShapeDefaults &defaults = {});

// Stored 0x00BBGGRR to separate channels.
// clang-format off
constexpr int colourRed(int c) { return c & 0xFF; }
constexpr int colourGreen(int c) { return (c >> 8) & 0xFF; }
constexpr int colourBlue(int c) { return (c >> 16) & 0xFF; }
// clang-format on

} // namespace vorlane
