#pragma once

#include "document/namedencodings.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlane {

// One step of the run, in the order given: a command by its identifier, or a key pressed in the
// note (--key Tab, --key Shift+Tab).
struct CliStep
{
    enum class Kind { Command, Tab, ShiftTab };
    Kind kind = Kind::Command;
    QString command; // the identifier, for a command
};

// An --answer, with its place: the number of steps given before it.
struct CliAnswer
{
    QString field;
    QString value;
    int place = 0;
};

struct CliOptions
{
    QString inPath; // empty: standard input
    bool utf16 = false;
    QString savePath;                         // empty: the result goes to standard output
    bool bom = false;                         // with savePath: write a UTF-8 byte-order mark first
    std::optional<TextEncoding> reread;       // --reread: read --in in this encoding, no detection
    std::optional<TextEncoding> saveEncoding; // --save-encoding: UTF-8, Shift_JIS or EUC-JP
    std::optional<QPair<int, int>> select;
    QList<QPair<QString, QString>> sets;
    QList<CliAnswer> answers;
    std::optional<QString> clipboard;     // --clipboard TEXT
    std::optional<QString> clipboardFile; // --clipboard-file FILE, read with the note
    std::optional<qint64> now;            // --now: the clock, fixed (seconds since the epoch)
    bool json = false;
    bool help = false;
    bool version = false;
    std::optional<QString> find; // --find WORDS: the rest of the arguments, a tool search
    QList<CliStep> steps;
    QString recipePath; // --recipe: the steps come from this file
    // Many files at once: --in-place rewrites each, --out-dir writes each result there under the
    // file's own name.
    bool inPlace = false;
    QString outDir;
    QStringList files;             // as shown in messages
    QList<QByteArray> nativeFiles; // as the file system names them
    QByteArray nativeOutDir;
    bool writeReadOnly = false; // --write-read-only: a batch may replace read-only files
    bool batch() const { return inPlace || !outDir.isEmpty(); }
};

// Parses the arguments after the program name (reading no file); on bad usage returns nothing and
// sets `error`. `native` holds the same arguments as bytes, for the file names of a batch;
// without it they are encoded from `args`. After "--" every argument is a file name (a batch) or
// a command.
std::optional<CliOptions> parseCliOptions(const QStringList &args, QString &error,
                                          const QList<QByteArray> *native = nullptr);

// A file name for messages: as it is when it is UTF-8, its other bytes as \xNN.
QString shownFileName(const QByteArray &native);

QString cliUsage();

} // namespace vorlane
