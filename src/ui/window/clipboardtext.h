#pragma once

#include <QString>
#include <QStringView>

class QMimeData;

namespace vorlane {

// The note's text at the system clipboard's boundary. Other programs get plain text with LF line
// breaks (a CR LF pasted into a terminal shows as ^M, or runs a line twice in a shell); the note
// keeps CR LF inside. The exact units go along in a format of the notepad's own, so that a copy
// pasted back into a notepad reads what was copied.

// `text` with every CR LF written as LF (lone CR and LF stay as they are).
QString clipboardLineBreaks(QStringView text);

// The data to put on the clipboard for `text` (the caller owns it).
QMimeData *noteMimeData(const QString &text);

// The text a paste reads from `data`: the exact copy when a notepad put it there, otherwise the
// plain text (empty when there is none).
QString noteTextOf(const QMimeData *data);

} // namespace vorlane
