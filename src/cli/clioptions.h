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
    QStringList files;
    bool batch() const { return inPlace || !outDir.isEmpty(); }
};

// Parses the arguments after the program name (reading no file); on bad usage returns nothing and
// sets `error`.
std::optional<CliOptions> parseCliOptions(const QStringList &args, QString &error);

QString cliUsage();

} // namespace vorlane
