/*
 * Carries a note's text across the clipboard in two forms: plain text with each CR LF turned into
 * LF for other programs, and the note's exact UTF-16 units in a private format that noteTextOf
 * prefers on paste.
 */
#include "clipboardtext.h"

#include <QMimeData>

namespace vorlane {

namespace {
// The note's units as UTF-16 in the machine's byte order: lone surrogates survive it.
const QLatin1String kNoteFormat("application/x-vorlane-note");
} // namespace

QString clipboardLineBreaks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (qsizetype i = text.indexOf(u'\r'); i >= 0 && i + 1 < text.size();
         i = text.indexOf(u'\r', i + 1)) {
        if (text[i + 1] != u'\n')
            continue;
        // Copies up to the CR and leaves it out; moving `copied` past it keeps the LF, so "a\r\nb"
        // gives "a\nb".
        out += text.sliced(copied, i - copied);
        copied = i + 1;
    }
    out += text.sliced(copied);
    return out;
}

QMimeData *noteMimeData(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(clipboardLineBreaks(text));
    data->setData(kNoteFormat, QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                          text.size() * qsizetype(sizeof(char16_t))));
    return data;
}

QString noteTextOf(const QMimeData *data)
{
    if (!data)
        return {};
    if (data->hasFormat(kNoteFormat)) {
        const QByteArray bytes = data->data(kNoteFormat);
        // An odd trailing byte is dropped by the division.
        return QString(reinterpret_cast<const QChar *>(bytes.constData()),
                       bytes.size() / qsizetype(sizeof(char16_t)));
    }
    return data->text();
}

} // namespace vorlane
