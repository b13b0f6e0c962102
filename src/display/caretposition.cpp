/*
 * Builds the status bar's line-and-column text for an offset: it turns the view settings into a
 * column unit and base, and measures each line prefix with the tab-aware column measure.
 */
#include "caretposition.h"

#include "core/columns.h"
#include "core/textmeasurer.h"
#include "core/viewsettings.h"
#include "display/statusindicator.h"

namespace vorlane {

QString caretPositionText(QStringView text, int at, const ViewSettings &settings,
                          const TextMeasurer &measurer)
{
    // Any columnCharacter value other than 1 or 2 falls back to unit 0.
    const int unit = (settings.columnCharacter == 1 || settings.columnCharacter == 2)
                         ? settings.columnCharacter
                         : 0;
    const ColumnMeasure columns(measurer, settings.tabStop);
    return lineColumnText(
        text, at, unit, settings.columnBaseZero,
        [&columns](QStringView l) { return columns.MeasureTextWidth(l); },
        measurer.referenceWidth());
}

} // namespace vorlane
