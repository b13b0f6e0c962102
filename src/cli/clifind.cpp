/*
 * Prints the tool search's matches for a query as tab-separated UTF-8 lines and maps the outcome
 * to an exit status.
 */
#include "clifind.h"

#include "clirunner.h"
#include "core/commandids.h"
#include "core/toolsearch.h"

namespace vorlane {

int runFind(const QString &query, const CliStreams &io)
{
    // The palette's rows: it never lists itself.
    const ToolSearch search(menuToolRows(ID_TOOL_PALETTE));
    const std::vector<int> found = search.find(query);
    QByteArray out;
    for (int row : found) {
        const ToolRow &r = search.rows()[size_t(row)];
        out += (r.name + u'\t' + r.label + u'\t' + r.keyText + u'\n').toUtf8();
    }
    if (!io.writeOutput(out) || !io.finishOutput()) {
        io.writeError(QStringLiteral("cannot write the result to standard output"));
        return kCliUsage;
    }
    // An output failure is checked before emptiness, so it gives 2 even when nothing matched.
    return found.empty() ? 1 : kCliOk;
}

} // namespace vorlane
