#pragma once

#include <QProxyStyle>

namespace vorlane {

// The style of the window's menus: items with a key text keep room after it, since a key text
// drawn partly in a fallback face (such as "Ctrl+¥, Ctrl+⧹") can take more than the space the
// menu measured for it.
class MenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

    // The room added after the key texts of a menu drawn in `font`.
    static int keyTextRoom(const QFont &font);
};

} // namespace vorlane
