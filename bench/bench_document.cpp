// Loading 1 MB files with encoding detection, and walking a folder tree.
#include "core/textmeasurer.h"
#include "corpus.h"
#include "document/folderlister.h"
#include "document/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unicode/ucnv.h>

using namespace vorlane;

namespace {

// Decimal megabyte: 1,000,000 bytes.
constexpr qsizetype kFileBytes = 1000 * 1000;

// The corpus in `encoding`, cut at the last line end within 1 MB.
QByteArray corpusBytes(const char *encoding)
{
    const QString text = makeCorpus();
    QByteArray bytes;
    if (qstrcmp(encoding, "UTF-8") == 0) {
        bytes = text.toUtf8();
    } else {
        UErrorCode status = U_ZERO_ERROR;
        UConverter *conv = ucnv_open(encoding, &status);
        // The buffer allows two bytes per UTF-16 unit plus 16 spare bytes. If ucnv_fromUChars
        // needs more, status reports an error.
        bytes.resize(text.size() * 2 + 16);
        const int32_t n = ucnv_fromUChars(conv, bytes.data(), int32_t(bytes.size()),
                                          reinterpret_cast<const UChar *>(text.utf16()),
                                          int32_t(text.size()), &status);
        ucnv_close(conv);
        // On any conversion error the bytes are emptied, which makes the load check in loadFile
        // fail and skip the benchmark.
        bytes.truncate(U_SUCCESS(status) ? n : 0);
    }
    // Keeps everything up to and including the last '\n' at index 999,999 or below, so the file is
    // at most 1,000,000 bytes and ends at a line end. With no '\n' at all, lastIndexOf gives -1
    // and the result is empty.
    bytes.truncate(bytes.lastIndexOf('\n', kFileBytes - 1) + 1);
    return bytes;
}

void loadFile(benchmark::State &state, const char *encoding, LoadMethod expected)
{
    // The temporary directory and the file inside it are removed when dir goes out of scope at the
    // end of the benchmark.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.txt"));
    QFile f(path);
    const QByteArray bytes = corpusBytes(encoding);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    f.close();
    for (auto _ : state) {
        LoadResult r = loadTextFile(path);
        // Checking the method as well as success ensures the detection took the expected path: the
        // windows-31j file must load as Ansi, the UTF-8 file as Utf8.
        if (!r.ok() || r.method != expected) {
            state.SkipWithError("the file did not load as expected");
            return;
        }
        benchmark::DoNotOptimize(r.text.data());
    }
    // Total bytes over all iterations, so the report shows throughput in bytes per second.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadShiftJis1MB(benchmark::State &state)
{
    loadFile(state, "windows-31j", LoadMethod::Ansi);
}
BENCHMARK(BM_LoadShiftJis1MB)->Unit(benchmark::kMillisecond);

void BM_LoadUtf8_1MB(benchmark::State &state)
{
    loadFile(state, "UTF-8", LoadMethod::Utf8);
}
BENCHMARK(BM_LoadUtf8_1MB)->Unit(benchmark::kMillisecond);

// Lists the tree named by VORLANE_BENCH_TREE (bench/compare-find.sh makes one of 100,000
// entries and compares with find); registered only when it is set. Argument 1: full paths.
void listFolderTreeBench(benchmark::State &state, const QString &root)
{
    FolderSearchRequest request;
    request.root = root;
    request.fullPaths = state.range(0) != 0;
    request.onlyFolders = false;
    FixedPitchMeasurer measurer;
    for (auto _ : state) {
        const FolderListing listing = listFolderTree(request, measurer);
        benchmark::DoNotOptimize(listing.text.data());
    }
}

// The lambda runs during static initialization. It returns true only so the result can initialize
// the variable.
const bool listingRegistered = [] {
    const QString root = qEnvironmentVariable("VORLANE_BENCH_TREE");
    if (!root.isEmpty()) {
        benchmark::RegisterBenchmark("BM_ListFolderTree", listFolderTreeBench, root)
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
