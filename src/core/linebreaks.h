#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

// True when the text holds an LF that does not follow a CR, or a CR not followed by an LF.
bool hasLoneLineBreak(QStringView text);

// Makes every line break CR LF when the text holds a lone CR or LF (CR LF and lone CR and LF
// alike become CR LF); text whose breaks are all CR LF comes back unchanged.
QString normalizeLineBreaks(const QString &text);

// Where the next CR LF at or after `from` starts, or -1.
qsizetype findCrLf(QStringView text, qsizetype from);

// The start of the line that holds `pos`: just after the nearest CR or LF before it.
int lineStartAt(QStringView text, int pos);

// Just past the line break that ends the line holding `pos` (CR LF, a lone CR or a lone LF), or
// the text's length when no break follows.
int pastLineBreak(QStringView text, int pos);

} // namespace vorlane
