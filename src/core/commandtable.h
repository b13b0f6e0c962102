#pragma once

#include "commandids.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

namespace vorlane {

// When a command's menu item and key are enabled.
enum class EnableRule : unsigned char {
    Always,
    TextNotEmpty,
    GuideAndText, // guide line shown and text not empty
    Guide,        // guide line shown
    SelectionNotEmpty,
    SwapRange,   // text not empty and a double-click copy range remembered
    EncodeNcr,   // selection holds a code unit above U+0020
    LetterShape, // selection is one character or an HTML colour code
    CanUndo,
};

// When a command's menu item carries a check mark.
enum class CheckRule : unsigned char {
    None,
    Distinguish,
    Separate,
    ShowLine,
    ShowLineNumber,
    WordWrap,
    AlarmArmed,
    AlwaysOnTop,
    AllHex,
    StatusBar,
};

// Which object handles the command when it is routed.
enum class Owner : unsigned char { View, Frame, Document, Application };

enum CommandFlag : unsigned char {
    SepBefore = 1,           // a separator stands before this item in its own popup
    SepBeforeSubmenu = 2,    // a separator stands before the submenu this item opens
    KeyAfterChange = 4,      // key enabled at once after every change of a non-empty text
    KeyAfterChangeGuide = 8, // the same, while the guide line is shown
};

// One row of the table; the rows of commandlist.h name the fields they set.
struct CommandInfo
{
    int id = 0;
    const char *name = "";         // identifier, e.g. "ID_DELETE_EMPTY_LINES"
    const char *menu = nullptr;    // top popup title, or nullptr for commands without a menu item
    const char *submenu = nullptr; // submenu title inside that popup, or nullptr
    const char *text = nullptr;    // item text with '&' mnemonics and "\t" before the key text
    const char *prompt = "";       // status-bar prompt
    const char *keys = "";         // '|'-separated key sequences; "Char+N" is typed character N
    EnableRule enable = EnableRule::Always;
    CheckRule check = CheckRule::None;
    Owner owner = Owner::View;
    unsigned char flags = 0; // CommandFlag bits

    QString itemText() const { return QString::fromUtf8(text); }
    QString promptText() const { return QString::fromUtf8(prompt); }
    QStringList keyList() const;
    bool inMenu() const { return menu != nullptr; }
};

// Every command, main-menu items in menu order first, then those without a menu item.
std::span<const CommandInfo> commandTable();
const CommandInfo *findCommand(int id);
const CommandInfo *findCommand(QStringView name);

} // namespace vorlane
