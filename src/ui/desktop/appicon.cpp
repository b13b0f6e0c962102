#include "appicon.h"

// The icon is a resource of this static library: it must be registered by hand.
static void initIconResource()
{
    Q_INIT_RESOURCE(appicon);
}

namespace vorlane {

QIcon appIcon()
{
    initIconResource();
    QIcon icon(QStringLiteral(":/icons/vorlane.svg"));
    // Without Qt's SVG support the desktop's theme may still have it installed.
    return icon.availableSizes().isEmpty() && icon.pixmap(32, 32).isNull()
               ? QIcon::fromTheme(QStringLiteral("vorlane"))
               : icon;
}

} // namespace vorlane
