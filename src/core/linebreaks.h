#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// True when the text holds an LF that does not follow a CR, or a CR not followed by an LF.
bool hasLoneLineBreak(QStringView text);

// Makes every line break CR LF when the text holds a lone CR or LF (CR LF and lone CR and LF
// alike become CR LF); text whose breaks are all CR LF comes back unchanged.
QString normalizeLineBreaks(const QString &text);

} // namespace vorlane
