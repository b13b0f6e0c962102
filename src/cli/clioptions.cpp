#include "clioptions.h"

#include <QFile>

namespace vorlane {

namespace {

bool splitPair(const QString &arg, QChar sep, QString &a, QString &b)
{
    const qsizetype at = arg.indexOf(sep);
    if (at <= 0)
        return false;
    a = arg.left(at);
    b = arg.mid(at + 1);
    return true;
}

} // namespace

QString cliUsage()
{
    return QStringLiteral(
        "usage: vorlane-cli [--in FILE] [--utf16] [--save FILE [--bom]] [--select A:B]\n"
        "                   [--set KEY=VALUE]... [--answer FIELD=VALUE]...\n"
        "                   [--clipboard TEXT | --clipboard-file FILE] [--json] COMMAND...\n");
}

std::optional<CliOptions> parseCliOptions(const QStringList &args, QString &error)
{
    CliOptions o;
    bool clipboardGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&](QString &out) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        QString v;
        if (a == u"--help" || a == u"-h") {
            o.help = true;
        } else if (a == u"--version") {
            o.version = true;
        } else if (a == u"--utf16") {
            o.utf16 = true;
        } else if (a == u"--bom") {
            o.bom = true;
        } else if (a == u"--save") {
            if (!value(o.savePath))
                return std::nullopt;
        } else if (a == u"--json") {
            o.json = true;
        } else if (a == u"--in") {
            if (!value(o.inPath))
                return std::nullopt;
        } else if (a == u"--select") {
            if (!value(v))
                return std::nullopt;
            QString sa, sb;
            bool okA = false, okB = false;
            int na = 0, nb = 0;
            if (splitPair(v, u':', sa, sb)) {
                na = sa.toInt(&okA);
                nb = sb.toInt(&okB);
            }
            if (!okA || !okB || na < 0 || nb < 0) {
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
            (a == u"--set" ? o.sets : o.answers).append({key, val});
        } else if (a == u"--clipboard" || a == u"--clipboard-file") {
            if (clipboardGiven) {
                error = QStringLiteral("--clipboard and --clipboard-file exclude each other");
                return std::nullopt;
            }
            clipboardGiven = true;
            if (!value(v))
                return std::nullopt;
            if (a == u"--clipboard") {
                o.clipboard = v;
            } else {
                QFile f(v);
                if (!f.open(QIODevice::ReadOnly)) {
                    error = QStringLiteral("cannot read '%1'").arg(v);
                    return std::nullopt;
                }
                o.clipboard = QString::fromUtf8(f.readAll());
            }
        } else if (a.startsWith(u"--")) {
            error = QStringLiteral("unknown option '%1'").arg(a);
            return std::nullopt;
        } else {
            o.commands.append(a);
        }
    }
    if (o.bom && o.savePath.isEmpty()) {
        error = QStringLiteral("--bom needs --save FILE");
        return std::nullopt;
    }
    return o;
}

} // namespace vorlane
