// libFuzzer target: the headless runner's whole logic, in process, on argument vectors and
// standard input made from the input bytes. It must never crash, hang or exhaust memory, and it
// must keep its exit statuses: 0, 2 with a message, or 3 with a message.
//
// Input: lines of arguments up to an empty line, then standard input. An argument line starting
// with '!' names an option and one starting with '#' a command, by the byte after it (so that
// the fuzzer reaches them without spelling them); other lines are taken as they are (the
// dictionary fuzz_cli.dict holds option names and values). The values of --in, --clipboard-file,
// --recipe (so the input's bytes are also read as a recipe), --save and --out-dir are turned into
// files and folders of a private folder.
#include "cli/clirunner.h"
#include "core/commandtable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace vorlane;

namespace {

const char *const kOptions[] = {
    "--in",     "--utf16",  "--save",      "--bom",   "--select",         "--set",
    "--answer", "--json",   "--clipboard", "--help",  "--clipboard-file", "--set",
    "--answer", "--select", "--json",      "--utf16", "--reread",         "--save-encoding",
    "--now",    "--key",    "--reread",    "--key",
};

QString arg(QByteArrayView line)
{
    if (line.size() >= 2 && line[0] == '!')
        return QString::fromLatin1(kOptions[uchar(line[1]) % std::size(kOptions)]);
    if (line.size() >= 2 && line[0] == '#') {
        const auto table = commandTable();
        const size_t at =
            (uchar(line[1]) | (line.size() > 2 ? uchar(line[2]) << 8 : 0)) % table.size();
        return QString::fromLatin1(table[at].name);
    }
    return QString::fromUtf8(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList args;
    qsizetype at = 0;
    while (at < bytes.size() && args.size() < 24) {
        qsizetype nl = bytes.indexOf('\n', at);
        if (nl < 0)
            nl = bytes.size();
        if (nl == at) {
            ++at;
            break; // an empty line ends the arguments
        }
        args << arg(bytes.sliced(at, nl - at));
        at = nl + 1;
    }
    const QByteArray input = bytes.sliced(std::min(at, bytes.size())).toByteArray();

    // Files only in the private folder: the input file holds standard input's bytes.
    const QString inFile = dir.filePath(QStringLiteral("in.txt"));
    const QString saveFile = dir.filePath(QStringLiteral("saved.txt"));
    const QString outDir = dir.filePath(QStringLiteral("out"));
    {
        QFile f(inFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(input) != input.size())
            std::abort();
    }
    QFile::remove(saveFile);
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        const QString &option = args[i];
        const QString file =
            option == u"--save"      ? saveFile
            : option == u"--out-dir" ? outDir
            : option == u"--in" || option == u"--clipboard-file" || option == u"--recipe"
                ? inFile
                : QString();
        if (!file.isEmpty()) {
            ++i;
            if (!args[i].isEmpty())
                args[i] = file;
        }
    }

    // The external editor is the one command whose work is starting another program (any
    // program --set editorEditExe names): the fuzzer leaves it out.
    if (args.contains(QStringLiteral("ID_LAUNCH_EDITOR")))
        return 0;
    // A batch run in place rewrites the files it names, wherever they are.
    if (args.contains(QStringLiteral("--in-place")))
        return 0;

    QByteArray out;
    QStringList errors;
    CliStreams streams;
    streams.readInput = [&input](QByteArray &o) {
        o = input;
        return true;
    };
    streams.writeOutput = [&out](QByteArrayView b) {
        out += b;
        return true;
    };
    streams.finishOutput = [] { return true; };
    streams.writeError = [&errors](const QString &line) { errors << line; };

    const int status = runHeadless(args, streams);
    switch (status) {
    case kCliOk:
        break;
    case kCliUsage:
    case kCliRefused:
        // A failure always says why, and a refusal writes no result.
        if (errors.isEmpty())
            std::abort();
        if (status == kCliRefused && !args.contains(QStringLiteral("--json")) && !out.isEmpty())
            std::abort();
        break;
    default:
        std::abort();
    }
    return 0;
}
