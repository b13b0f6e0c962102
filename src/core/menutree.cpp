/*
 * Derives the main menu tree, the key bindings and the typed-character commands from the command
 * table, in table order. buildMainMenu groups the menu commands into popups and submenus by their
 * titles. commandForTypedChar looks up bindings in a list that keyBindings builds on the first
 * call.
 */
#include "menutree.h"

#include <algorithm>

namespace vorlane {

namespace {

MenuNode *findChild(MenuNode &parent, MenuNode::Kind kind, const QString &title)
{
    for (MenuNode &c : parent.children) {
        if (c.kind == kind && c.title == title)
            return &c;
    }
    return nullptr;
}

} // namespace

std::vector<MenuNode> buildMainMenu()
{
    MenuNode root;
    root.kind = MenuNode::Popup;
    for (const CommandInfo &c : commandTable()) {
        if (!c.inMenu())
            continue;
        const QString popupTitle = QString::fromUtf8(c.menu);
        // Popups appear in the order their titles first occur in the table; later commands join
        // the popup that already exists.
        MenuNode *popup = findChild(root, MenuNode::Popup, popupTitle);
        if (!popup) {
            root.children.push_back({MenuNode::Popup, popupTitle, nullptr, {}});
            popup = &root.children.back();
        }
        MenuNode *owner = popup;
        if (c.submenu) {
            const QString subTitle = QString::fromUtf8(c.submenu);
            owner = findChild(*popup, MenuNode::Submenu, subTitle);
            if (!owner) {
                // A separator before a submenu is added only when that submenu is first made.
                if (c.flags & SepBeforeSubmenu)
                    popup->children.push_back({MenuNode::Separator, {}, nullptr, {}});
                popup->children.push_back({MenuNode::Submenu, subTitle, nullptr, {}});
                owner = &popup->children.back();
            }
        }
        // No separator is put first in an empty popup or submenu.
        if ((c.flags & SepBefore) && !owner->children.empty())
            owner->children.push_back({MenuNode::Separator, {}, nullptr, {}});
        owner->children.push_back({MenuNode::Item, {}, &c, {}});
    }
    return std::move(root.children);
}

const MenuNode *editPopup(const std::vector<MenuNode> &menu)
{
    const auto it = std::find_if(menu.begin(), menu.end(), [](const MenuNode &n) {
        return n.title == QStringLiteral("編集(&E)");
    });
    return it == menu.end() ? nullptr : &*it;
}

QString fixedCalculateLineText(const QString &text)
{
    QString t = text;
    t.replace(u'$', QChar(0x00A5));
    t.replace(u'/', QChar(0x29F9));
    return t;
}

std::vector<KeyBinding> keyBindings()
{
    std::vector<KeyBinding> keys;
    for (const CommandInfo &c : commandTable()) {
        for (const QString &k : c.keyList()) {
            // A "Char+N" entry becomes the typed character N, so "Char+27" gives 27; any other
            // entry is kept as a key sequence.
            if (k.startsWith(QLatin1String("Char+")))
                keys.push_back({c.id, {}, k.mid(5).toInt()});
            else
                keys.push_back({c.id, k, 0});
        }
    }
    return keys;
}

int commandForTypedChar(QChar c)
{
    // The list is built once, on the first call; when several bindings share a character, the
    // first in table order wins.
    static const std::vector<KeyBinding> keys = keyBindings();
    for (const KeyBinding &k : keys) {
        if (k.typedChar != 0 && k.typedChar == c.unicode())
            return k.id;
    }
    return 0;
}

bool enabledAfterChange(const CommandInfo &command, bool guideShown)
{
    return (command.flags & KeyAfterChange)
           || (guideShown && (command.flags & KeyAfterChangeGuide));
}

} // namespace vorlane
