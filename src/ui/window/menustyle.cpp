/*
 * Widens each menu item whose text carries a key text by one line height of its font, and shifts
 * that key text left by the same amount when drawing. Measuring and drawing both take the room
 * from keyTextRoom, so the drawn item fits the size measured for it.
 */
#include "menustyle.h"

#include <QStyleOptionMenuItem>

namespace vorlane {

namespace {

// Qt menu items separate the label from the key text with a tab; null for other options and for
// items without one.
const QStyleOptionMenuItem *itemWithKeyText(const QStyleOption *option)
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    return item && item->text.contains(u'\t') ? item : nullptr;
}

} // namespace

int MenuStyle::keyTextRoom(const QFont &font)
{
    // A font 16 pixels high adds 16 pixels to the item's width.
    return QFontMetrics(font).height();
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
        if (const QStyleOptionMenuItem *item = itemWithKeyText(option))
            s.rwidth() += keyTextRoom(item->font);
    }
    return s;
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        if (const QStyleOptionMenuItem *item = itemWithKeyText(option)) {
            // The key text starts that much further left, inside the wider item.
            QStyleOptionMenuItem wider = *item;
            wider.reservedShortcutWidth += keyTextRoom(item->font);
            QProxyStyle::drawControl(element, &wider, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace vorlane
