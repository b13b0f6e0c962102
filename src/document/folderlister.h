#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace vorlane {

class TextMeasurer;

// What to list and how.
struct FolderSearchRequest
{
    QString root;             // the folder to list
    QString subfolderPattern; // "\pattern": list only the root's subfolders that match it
    QString filePattern = QStringLiteral("*.*");
    QStringList skip;       // folder names not entered (compared without regard to case)
    bool fullPaths = false; // full paths instead of the indented tree
    bool slashes = false;   // "/" for every "\" in the result
    bool showTime = false;
    bool showSize = false;
    bool onlyFolders = true;                // only folders whose subtree holds a listed file
    std::optional<qint64> timeFrom, timeTo; // seconds since the epoch, inclusive
    std::optional<qint64> sizeFrom, sizeTo; // bytes, inclusive
    int guideColumn = -2; // the column times and sizes are aligned at; -2 for none
};

// The listing and whether it was stopped before the walk ended.
struct FolderListing
{
    QString text;
    bool stopped = false;
};

// The pieces of a skip list separated by ";", trimmed, without empty ones.
QStringList splitSkipList(const QString &text);

// Walks a folder tree and builds its listing. run() does the walk and touches nothing but the
// file system and this object, so it may run on a worker thread; stop() may be called from any
// thread meanwhile. finish() runs after run() has returned, on the caller's thread (it measures
// the lines for alignment).
//
// Symbolic links to folders are listed as folders but not entered, so a link loop cannot make
// the walk endless. The walk ends once the listing is sure to reach its limit. Line breaks in
// names are shown as the symbols U+240D and U+240A, so that every entry stays one line.
class FolderLister
{
public:
    explicit FolderLister(FolderSearchRequest request);

    void run();
    void stop() { m_stop.store(true, std::memory_order_relaxed); }
    bool stopped() const { return m_stop.load(std::memory_order_relaxed); }
    FolderListing finish(const TextMeasurer &measurer);

    // Called with each folder's path before it is listed (for progress and for tests).
    std::function<void(const QString &)> onFolder;

private:
    struct Line
    {
        QString text; // the name part
        QString tail; // the time and size parts, put at the guide column
        bool align = false;
        int folderDepth = -1; // tree folder line at this depth; -1 for other lines
    };
    struct Entry
    {
        QString path;
        QString name;
        bool symlink = false;
    };

    void search(const QString &path, int depth, const std::vector<Entry> *preset, bool enter);
    void listFolder(const QString &path, std::vector<Entry> &files, std::vector<Entry> &folders);
    bool skipped(const QString &name) const;
    // Stopped by the user, or the listing already reaches its limit.
    bool done() const { return m_full || stopped(); }
    void countKept(qsizetype length);
    void pruneEmptyFolders();

    FolderSearchRequest m_req;
    std::atomic<bool> m_stop{false};
    std::vector<Line> m_lines;
    bool m_checkFiles = false;
    qsizetype m_keptTotal = 0; // lengths (with CR LF) of the lines pruning cannot remove
    bool m_full = false;
};

// Lists a folder on the calling thread (the headless runner, tests, benchmarks).
FolderListing listFolderTree(const FolderSearchRequest &request, const TextMeasurer &measurer);

// The line a stopped listing ends with.
QString stoppedListingLine();

} // namespace vorlane
