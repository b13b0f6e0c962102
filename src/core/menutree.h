#pragma once

#include "commandtable.h"

#include <QString>
#include <vector>

namespace vorlane {

// The menus as the command table lays them out: popups holding items, submenus and separators.
struct MenuNode
{
    enum Kind : unsigned char { Popup, Submenu, Item, Separator };
    Kind kind = Item;
    QString title;                        // popup and submenu titles
    const CommandInfo *command = nullptr; // items
    std::vector<MenuNode> children;
};

// The main menu's four popups in order, built from the command table alone.
std::vector<MenuNode> buildMainMenu();

// The popup of the main menu whose items the context menu repeats ("編集(&E)").
const MenuNode *editPopup(const std::vector<MenuNode> &menu);

// The item text of the line calculation shown in the menu: "$" shows as "¥" and "/" as "⧹".
QString fixedCalculateLineText(const QString &text);

// One key of the accelerator table: a key sequence in QKeySequence's portable form, or a typed
// control character (27, 28, 29) that fires whatever key produced it.
struct KeyBinding
{
    int id = 0;
    QString sequence;  // empty for a typed character
    int typedChar = 0; // 0 for a key sequence
};
std::vector<KeyBinding> keyBindings();

// The command bound to a typed character, or 0.
int commandForTypedChar(QChar c);

// Whether the command's key is enabled at once after a change of a non-empty text.
bool enabledAfterChange(const CommandInfo &command, bool guideShown);

} // namespace vorlane
