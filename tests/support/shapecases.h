#pragma once

#include <QByteArray>
#include <QString>

namespace vorlane {

// Files of every shape a save must keep, as a table: line breaks (LF, CR LF, mixed, lone CR, none)
// × byte-order mark × encoding (UTF-8, Shift_JIS, EUC-JP, UTF-16LE), and an empty file.
// Columns:
// - file (QByteArray): the file on disk;
// - reread (QString): the encoding to read it in by name (EUC-JP is never detected), or empty;
// - own (QString): Shift_JIS or EUC-JP when a save may keep that encoding, or empty;
// - kept (QByteArray): what a save over it writes in its own encoding (UTF-8 for a file read as
//   UTF-16, whose encoding no save writes);
// - utf8 (QByteArray): what a save writes in UTF-8.
// Unchanged LF, CR LF and lone CR files come back byte for byte; mixed breaks become CR LF (the
// raw UTF-16 reader keeps every break as it stands); a mark is written only for a file that had
// one.
void addShapeColumns();
void addShapeRows();

// The current row of that table, in a test function run over it.
struct ShapeRow
{
    QByteArray file;
    QString reread;
    QString own;
    QByteArray kept;
    QByteArray utf8;
};
ShapeRow currentShapeRow();

} // namespace vorlane
