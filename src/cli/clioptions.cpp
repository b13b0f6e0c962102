/*
 * Turns the argument list into CliOptions in one left-to-right pass, then checks the combinations
 * the pass cannot see. Each option that takes a value consumes the next argument through the value
 * lambda. Bare words become commands, or file names once --in-place or --out-dir has been seen,
 * and "--" makes every later word one of these. shownFileName renders the native bytes of file
 * names for messages. The checks at the end run in a fixed order, so only the first problem found
 * is reported.
 */
#include "clioptions.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace vorlane {

namespace {

// Splits at the first separator. A separator at index 0, or none at all, fails, so the left part
// is never empty while the right part may be. For example, "k=a=b" gives "k" and "a=b".
bool splitPair(const QString &arg, QChar sep, QString &a, QString &b)
{
    const qsizetype at = arg.indexOf(sep);
    if (at <= 0)
        return false;
    a = arg.left(at);
    b = arg.mid(at + 1);
    return true;
}

// A unit index as typed: digits only (no sign, no blanks) that fit an int.
bool parseIndex(const QString &text, int &out)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        // Only ASCII digits pass, so "+3" and " 3" are refused before toInt runs.
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    // toInt fails on overflow, so a digit string too large for an int is refused here.
    out = text.toInt(&ok);
    return ok;
}

} // namespace

QString cliUsage()
{
    return QStringLiteral(
        "usage: vorlane-cli [--in FILE [--reread ENCODING]] [--utf16]\n"
        "                   [--save FILE [--bom] [--save-encoding ENCODING]] [--select A:B]\n"
        "                   [--set KEY=VALUE]... [--answer FIELD=VALUE]...\n"
        "                   [--clipboard TEXT | --clipboard-file FILE] [--json]\n"
        "                   [--now YYYY-MM-DDTHH:MM:SS] (COMMAND | --key KEY)...\n"
        "       vorlane-cli --recipe FILE [options] [--in FILE] [--save FILE]\n"
        "       vorlane-cli --recipe FILE [options] [--write-read-only]\n"
        "                   (--in-place | --out-dir DIR) [--] FILE...\n"
        "       vorlane-cli --find WORDS...\n");
}

QString shownFileName(const QByteArray &native)
{
    // The whole name is decoded statelessly first; only a name with an error takes the
    // byte-by-byte path.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(native);
    if (!utf8.hasError())
        return decoded;
    // Byte by byte: a valid sequence as its character, any other byte escaped.
    QString shown;
    for (qsizetype i = 0; i < native.size();) {
        qsizetype n = 1;
        const uchar b = uchar(native[i]);
        // Lead bytes C2 to F4 announce a 2-, 3- or 4-byte sequence. Other high bytes keep n = 1,
        // decode as an error alone, and are escaped.
        if (b >= 0xC2 && b <= 0xF4)
            n = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // A sequence that would run past the end decodes to nothing and is escaped. For example, a
        // 3-byte lead with one byte left is written as \x escapes, one byte at a time.
        const QString c = n <= native.size() - i ? one.decode(native.mid(i, n)) : QString();
        if (b < 0x80 || (!one.hasError() && !c.isEmpty())) {
            // ASCII bytes, control characters included, are copied as they are.
            shown += b < 0x80 ? QString(QChar(b)) : c;
            i += b < 0x80 ? 1 : n;
        } else {
            // Escapes are two upper-case hex digits; for example, byte 0xFF is shown as \xFF.
            shown +=
                QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, u'0');
            ++i;
        }
    }
    return shown;
}

std::optional<CliOptions> parseCliOptions(const QStringList &args, QString &error,
                                          const QList<QByteArray> *native)
{
    CliOptions o;
    bool clipboardGiven = false;
    bool optionsEnded = false;
    auto nativeOf = [&](qsizetype i) {
        // The caller's bytes are used when they cover this index; otherwise the name is encoded
        // from the string.
        return native && i < native->size() ? native->at(i) : QFile::encodeName(args[i]);
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // After "--" nothing is an option, even a word starting with "--". Each word is a file
        // when a batch option came earlier, and a command otherwise.
        if (optionsEnded) {
            if (o.batch()) {
                o.nativeFiles.append(nativeOf(i));
                o.files.append(shownFileName(o.nativeFiles.last()));
            } else {
                o.steps.append({CliStep::Kind::Command, a});
            }
            continue;
        }
        // Each option that takes a value moves i past it, so a value that looks like an option is
        // taken as the value; for example, in "--in --json", "--json" is the file name.
        auto value = [&](QString &out) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        QString v;
        if (a == u"--") {
            optionsEnded = true;
        } else if (a == u"--help" || a == u"-h") {
            o.help = true;
        } else if (a == u"--find") {
            // --find takes every later argument, options included, joined by spaces, and ends the
            // pass; the final checks still run on what came before.
            o.find = args.mid(i + 1).join(u' ');
            break;
        } else if (a == u"--version") {
            o.version = true;
        } else if (a == u"--utf16") {
            o.utf16 = true;
        } else if (a == u"--bom") {
            o.bom = true;
        } else if (a == u"--save") {
            if (!value(o.savePath))
                return std::nullopt;
            if (o.savePath.isEmpty()) {
                error = a + QStringLiteral(" needs a file name");
                return std::nullopt;
            }
        } else if (a == u"--reread" || a == u"--save-encoding") {
            if (!value(v))
                return std::nullopt;
            const std::optional<TextEncoding> e = parseEncodingName(v);
            if (!e) {
                error = QStringLiteral("unknown encoding '%1'").arg(v);
                return std::nullopt;
            }
            (a == u"--reread" ? o.reread : o.saveEncoding) = e;
        } else if (a == u"--json") {
            o.json = true;
        } else if (a == u"--in") {
            if (!value(o.inPath))
                return std::nullopt;
            if (o.inPath.isEmpty()) {
                error = a + QStringLiteral(" needs a file name");
                return std::nullopt;
            }
        } else if (a == u"--select") {
            if (!value(v))
                return std::nullopt;
            QString sa, sb;
            int na = 0, nb = 0;
            // Both numbers must be unsigned digit strings. B below A is accepted, and nothing is
            // checked against the note's length here.
            if (!splitPair(v, u':', sa, sb) || !parseIndex(sa, na) || !parseIndex(sb, nb)) {
                error = QStringLiteral("bad selection '%1' (expected A:B)").arg(v);
                return std::nullopt;
            }
            o.select = qMakePair(na, nb);
        } else if (a == u"--set" || a == u"--answer") {
            if (!value(v))
                return std::nullopt;
            QString key, val;
            if (!splitPair(v, u'=', key, val)) {
                error = QStringLiteral("bad %1 '%2' (expected NAME=VALUE)").arg(a, v);
                return std::nullopt;
            }
            if (a == u"--set")
                o.sets.append({key, val});
            else
                o.answers.append({key, val, int(o.steps.size())});
        } else if (a == u"--clipboard" || a == u"--clipboard-file") {
            // Either option sets the flag, so giving the same one twice is refused as well.
            if (clipboardGiven) {
                error = QStringLiteral("--clipboard and --clipboard-file exclude each other");
                return std::nullopt;
            }
            clipboardGiven = true;
            if (!value(v))
                return std::nullopt;
            (a == u"--clipboard" ? o.clipboard : o.clipboardFile) = v;
        } else if (a == u"--now") {
            if (!value(v))
                return std::nullopt;
            // Local time, to the second, written with exactly the digits of the pattern (the
            // parser alone would take a signed year).
            static const QRegularExpression shape(
                QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}$"));
            // The pattern check comes first because fromString alone would accept other shapes. An
            // impossible value such as month 13 matches the pattern and is refused by isValid.
            const QDateTime t =
                shape.match(v).hasMatch()
                    ? QDateTime::fromString(v, QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                    : QDateTime();
            if (!t.isValid()) {
                error = QStringLiteral("bad time '%1' (expected YYYY-MM-DDTHH:MM:SS)").arg(v);
                return std::nullopt;
            }
            // Stored as seconds since the epoch, with the text read as local time.
            o.now = t.toSecsSinceEpoch();
        } else if (a == u"--key") {
            if (!value(v))
                return std::nullopt;
            if (v.compare(u"Tab", Qt::CaseInsensitive) == 0) {
                o.steps.append({CliStep::Kind::Tab, {}});
            } else if (v.compare(u"Shift+Tab", Qt::CaseInsensitive) == 0) {
                o.steps.append({CliStep::Kind::ShiftTab, {}});
            } else {
                error = QStringLiteral("unknown key '%1' (Tab or Shift+Tab)").arg(v);
                return std::nullopt;
            }
        } else if (a == u"--recipe" || a == u"--out-dir") {
            if (!value(a == u"--recipe" ? o.recipePath : o.outDir))
                return std::nullopt;
            // i now points at the value, so the folder's native bytes are the value's, not the
            // option's.
            if (a == u"--out-dir")
                o.nativeOutDir = nativeOf(i);
            if ((a == u"--recipe" ? o.recipePath : o.outDir).isEmpty()) {
                error = a + QStringLiteral(" needs a file name");
                return std::nullopt;
            }
        } else if (a == u"--in-place") {
            o.inPlace = true;
        } else if (a == u"--write-read-only") {
            o.writeReadOnly = true;
        } else if (a.startsWith(u"--")) {
            error = QStringLiteral("unknown option '%1'").arg(a);
            return std::nullopt;
        } else if (o.batch()) {
            o.nativeFiles.append(nativeOf(i));
            o.files.append(shownFileName(o.nativeFiles.last()));
        } else {
            o.steps.append({CliStep::Kind::Command, a});
        }
    }
    // A recipe supplies every step, so commands beside it are refused; a --key counts as a step
    // too.
    if (!o.recipePath.isEmpty() && !o.steps.isEmpty()) {
        error = QStringLiteral("with --recipe the commands come from the recipe");
        return std::nullopt;
    }
    if (o.batch()) {
        // These checks run in this order, and only the first one that fails is reported.
        if (o.inPlace && !o.outDir.isEmpty())
            error = QStringLiteral("--in-place and --out-dir exclude each other");
        else if (o.recipePath.isEmpty())
            error = QStringLiteral("--in-place and --out-dir need --recipe FILE");
        else if (o.files.isEmpty())
            error =
                QStringLiteral("no files given to %1")
                    .arg(o.inPlace ? QStringLiteral("--in-place") : QStringLiteral("--out-dir"));
        else if (!o.inPath.isEmpty() || !o.savePath.isEmpty() || o.json || o.utf16 || o.select)
            error = QStringLiteral("--in-place and --out-dir take the files themselves: no --in, "
                                   "--save, --json, --utf16 or --select");
        if (!error.isEmpty())
            return std::nullopt;
    }
    // --reread replaces detection for a file, so it needs --in and cannot go with --utf16.
    if (o.reread && (o.inPath.isEmpty() || o.utf16)) {
        error = QStringLiteral("--reread needs --in FILE (and no --utf16)");
        return std::nullopt;
    }
    // In a batch the save encoding applies to each written file, so no --save is needed there.
    if (o.saveEncoding && o.savePath.isEmpty() && !o.batch()) {
        error = QStringLiteral("--save-encoding needs --save FILE");
        return std::nullopt;
    }
    // Only these three encodings are written, though reading accepts more names.
    if (o.saveEncoding && *o.saveEncoding != TextEncoding::Utf8
        && *o.saveEncoding != TextEncoding::ShiftJis && *o.saveEncoding != TextEncoding::EucJp) {
        error = QStringLiteral("a save is written in UTF-8, Shift_JIS or EUC-JP");
        return std::nullopt;
    }
    // --bom without --save-encoding counts as a UTF-8 save.
    if (o.bom && o.saveEncoding.value_or(TextEncoding::Utf8) != TextEncoding::Utf8) {
        error = QStringLiteral("--bom is for UTF-8 saves only");
        return std::nullopt;
    }
    if (o.bom && o.savePath.isEmpty() && !o.batch()) {
        error = QStringLiteral("--bom needs --save FILE");
        return std::nullopt;
    }
    return o;
}

} // namespace vorlane
