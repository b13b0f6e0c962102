/*
 * Builds a folder listing in two phases. run() walks depth first and records Line entries: each
 * folder line is followed by its sorted matching files, then its sorted subfolders. During the
 * walk it keeps a count of the characters sure to stay, and done() ends the walk on stop() or when
 * that count reaches the limit. finish() prunes folders that hold no listed file when asked, pads
 * aligned lines to the guide column, and joins the lines with CR LF up to the limit.
 */
#include "folderlister.h"

#include "core/textmeasurer.h"
#include "document/fileinfo.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <sys/stat.h>

namespace vorlane {

namespace {

// The most characters a listing may hold, its last line included.
constexpr qsizetype kListingLimit = 0xFFFE7;

bool listsEveryFile(const QString &pattern)
{
    return pattern == u"*.*" || pattern == u"*";
}

// A file pattern of "*" and "?" matched against a name without regard to case; a final ".*"
// also matches a name without an extension.
QRegularExpression wildcardRegex(const QString &pattern)
{
    // For "readme.*" the expression is \Areadme(?:\..*)?\z, which matches "README" and
    // "readme.md"; "*.txt" gives \A.*\.txt\z. A bare ".*" is not split and matches names that
    // begin with a dot.
    QString body = pattern;
    bool optionalExtension = false;
    if (body.endsWith(QStringLiteral(".*")) && body.size() > 2) {
        body.chop(2);
        optionalExtension = true;
    }
    QString rx = QStringLiteral("\\A");
    for (QChar c : body) {
        if (c == u'*')
            rx += QStringLiteral(".*");
        else if (c == u'?')
            rx += u'.';
        else
            rx += QRegularExpression::escape(QString(c));
    }
    if (optionalExtension)
        rx += QStringLiteral("(?:\\..*)?");
    rx += QStringLiteral("\\z");
    return QRegularExpression(rx, QRegularExpression::CaseInsensitiveOption
                                      | QRegularExpression::DotMatchesEverythingOption);
}

bool sortsBefore(const QString &a, const QString &b)
{
    // Names that tie in the case-blind order fall back to code-unit order, so "A" sorts before
    // "a".
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Modification time (seconds) and size of an entry; a link whose target is gone is described
// by the link itself.
void statEntry(const QFileInfo &info, qint64 &seconds, qint64 &size)
{
    // exists() follows a link, so a link to a file is described by its target.
    if (info.exists()) {
        seconds = info.lastModified().toSecsSinceEpoch();
        size = info.size();
        return;
    }
    struct stat st;
    if (::lstat(QFile::encodeName(info.filePath()).constData(), &st) == 0) {
        seconds = st.st_mtime;
        size = st.st_size;
    } else {
        // An entry that cannot even be lstat'ed counts as time 0 and size 0.
        seconds = 0;
        size = 0;
    }
}

QString timeText(qint64 seconds)
{
    return timePart(QDateTime::fromSecsSinceEpoch(seconds));
}

} // namespace

// A name as one line: its line breaks become visible symbols.
QString oneLine(QString name)
{
    for (QChar &c : name) {
        if (c == u'\r')
            c = QChar(0x240D); // ␍
        else if (c == u'\n')
            c = QChar(0x240A); // ␊
    }
    return name;
}

QStringList splitSkipList(const QString &text)
{
    QStringList out;
    for (const QString &piece : text.split(u';')) {
        const QString t = piece.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

QString stoppedListingLine()
{
    return QStringLiteral("中断しました。\r\n");
}

FolderLister::FolderLister(FolderSearchRequest request) : m_req(std::move(request))
{
    // Files are stat'ed during the walk only when a time or size is shown or bounded.
    m_checkFiles = m_req.showTime || m_req.showSize || m_req.timeFrom || m_req.timeTo
                   || m_req.sizeFrom || m_req.sizeTo;
    // A relative root, or one ending in a slash, is turned into its clean absolute form before any
    // line is built.
    const QString cleaned = QDir::cleanPath(QDir(m_req.root).absolutePath());
    m_req.root = cleaned;
}

bool FolderLister::skipped(const QString &name) const
{
    for (const QString &s : m_req.skip) {
        if (name.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void FolderLister::listFolder(const QString &path, std::vector<Entry> &files,
                              std::vector<Entry> &folders)
{
    const QString &pattern = m_req.filePattern;
    const bool everyFile = listsEveryFile(pattern);
    // An empty pattern matches no file, so only folders are listed.
    const QRegularExpression rx =
        everyFile || pattern.isEmpty() ? QRegularExpression() : wildcardRegex(pattern);
    // Hidden and system entries are included. Anything isDir() rejects, such as a device or a
    // broken link, is tested as a file.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (!done() && it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString name = info.fileName();
        if (info.isDir()) {
            // A skipped folder is neither listed nor entered.
            if (!skipped(name))
                folders.push_back({info.filePath(), name, info.isSymLink()});
        } else if (everyFile || (!pattern.isEmpty() && rx.match(name).hasMatch())) {
            files.push_back({info.filePath(), name, false});
        }
    }
    auto byName = [](const Entry &a, const Entry &b) { return sortsBefore(a.name, b.name); };
    std::sort(files.begin(), files.end(), byName);
    std::sort(folders.begin(), folders.end(), byName);
}

void FolderLister::countKept(qsizetype length)
{
    // The joined listing ends at the first line that reaches the limit; once the lines that are
    // sure to stay reach it, nothing found later can be shown.
    m_keptTotal += length + 2;
    // Setting m_full makes done() true, which ends the listing loops and the recursion.
    if (m_keptTotal >= kListingLimit)
        m_full = true;
}

void FolderLister::run()
{
    m_lines.clear();
    m_keptTotal = 0;
    m_full = false;
    if (m_req.subfolderPattern.isEmpty()) {
        search(m_req.root, 0, nullptr, true);
        return;
    }
    // Only the root's subfolders whose names match the pattern, and no files at the top.
    const QRegularExpression rx = wildcardRegex(m_req.subfolderPattern.mid(1));
    std::vector<Entry> matched;
    QDirIterator it(m_req.root, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (!done() && it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (rx.match(info.fileName()).hasMatch())
            matched.push_back({info.filePath(), info.fileName(), info.isSymLink()});
    }
    std::sort(matched.begin(), matched.end(),
              [](const Entry &a, const Entry &b) { return sortsBefore(a.name, b.name); });
    // With the matches preset, the root line is written with no files, and each match is then
    // walked in full unless it is a link.
    search(m_req.root, 0, &matched, true);
}

void FolderLister::search(const QString &path, int depth, const std::vector<Entry> *preset,
                          bool enter)
{
    if (onFolder)
        onFolder(path);
    const bool tree = !m_req.fullPaths;
    const QString indent(4 * depth, u' ');
    std::vector<Entry> files, folders;
    // A folder that is not entered (a link) gets its line but no contents.
    if (preset)
        folders = *preset;
    else if (enter)
        listFolder(path, files, folders);

    Line folderLine;
    if (tree) {
        const QString name = QFileInfo(path).fileName();
        // At depth 2 a folder named docs becomes eight spaces and "\docs". A root whose name is
        // empty, such as "/", shows its whole path.
        folderLine.text = oneLine(depth == 0 && name.isEmpty() ? path : indent + u'\\' + name);
        folderLine.folderDepth = depth;
    } else {
        folderLine.text = oneLine(path);
    }
    if (m_req.showTime || m_req.showSize) {
        folderLine.align = true;
        if (m_req.showTime)
            folderLine.tail += timeText(QFileInfo(path).lastModified().toSecsSinceEpoch());
        if (m_req.showSize)
            folderLine.tail += sizePart(true, 0);
    }
    // In full-path form with onlyFolders set, folder lines are left out and only the files' paths
    // appear.
    if (tree || !m_req.onlyFolders) {
        // Only lines that pruning cannot remove count toward the limit.
        if (!tree || depth == 0)
            countKept(folderLine.text.size());
        m_lines.push_back(std::move(folderLine));
    }

    const QString contentIndent = indent + QStringLiteral("    ");
    for (const Entry &f : files) {
        Line line;
        if (done())
            return;
        line.text = oneLine(tree ? contentIndent + f.name : f.path);
        if (m_checkFiles) {
            qint64 seconds = 0, size = 0;
            statEntry(QFileInfo(f.path), seconds, size);
            if ((m_req.timeFrom && seconds < *m_req.timeFrom)
                || (m_req.timeTo && seconds > *m_req.timeTo)
                || (m_req.sizeFrom && size < *m_req.sizeFrom)
                || (m_req.sizeTo && size > *m_req.sizeTo))
                continue;
            line.align = true;
            if (m_req.showTime)
                line.tail += timeText(seconds);
            if (m_req.showSize)
                line.tail += sizePart(false, size);
        }
        countKept(line.text.size());
        m_lines.push_back(std::move(line));
    }
    for (const Entry &sub : folders) {
        if (done())
            break;
        // A link to a folder gets enter false: its line appears but the folder is never read, so a
        // link loop cannot recurse.
        search(sub.path, depth + 1, nullptr, !sub.symlink);
    }
}

void FolderLister::pruneEmptyFolders()
{
    // A folder line stays when some file line follows it before the next folder line at the same
    // or a shallower depth: mark the open folders whenever a file line comes.
    std::vector<char> keep(m_lines.size(), 1);
    std::vector<size_t> open;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const int depth = m_lines[i].folderDepth;
        if (depth < 0) {
            while (!open.empty() && !keep[open.back()]) {
                keep[open.back()] = 1;
                open.pop_back();
            }
            open.clear();
            continue;
        }
        // Open folders at the same or a deeper depth are no longer ancestors of this one.
        while (!open.empty() && m_lines[open.back()].folderDepth >= depth)
            open.pop_back();
        if (depth >= 1) {
            keep[i] = 0;
            open.push_back(i);
        }
    }
    size_t o = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (keep[i])
            m_lines[o++] = std::move(m_lines[i]);
    }
    m_lines.resize(o);
}

FolderListing FolderLister::finish(const TextMeasurer &measurer)
{
    if (m_req.onlyFolders && !m_req.fullPaths)
        pruneEmptyFolders();
    FolderListing out;
    out.stopped = stopped();
    // qMax guards against a zero reference width. A line's measured width divided by it gives its
    // length in columns.
    const int ref = qMax(1, measurer.referenceWidth());
    const int g = m_req.guideColumn;
    qsizetype estimate = 0;
    for (const Line &line : m_lines)
        estimate += line.text.size() + line.tail.size() + 8;
    out.text.reserve(qMin(estimate, kListingLimit + 16));
    qsizetype total = 0;
    for (Line &line : m_lines) {
        if (line.align) {
            const int w = measurer.width(line.text) / ref;
            // With guide column 20 and a 5-column name, 13 blanks put the tail at column 20. When
            // the name is too long for the guide, or there is no guide (-2), the tail goes to the
            // next column of the form 4k+2 that leaves at least two blanks: width 4 gives column
            // 6, and widths 5 to 8 give column 10.
            const int blanks = w + 2 <= g ? g - w - 2 : (w % 4 == 0 ? 2 : 6 - w % 4);
            line.text += QString(blanks, u' ');
            line.text += line.tail;
        }
        total += line.text.size() + 2;
        // The line that reaches the limit is not written; the notice line takes its place and
        // nothing after it is kept.
        if (total >= kListingLimit) {
            out.text += QStringLiteral("ファイルが多過ぎます。\r\n");
            break;
        }
        out.text += line.text;
        out.text += QStringLiteral("\r\n");
    }
    // The lines are released, so a second finish() returns empty text.
    m_lines.clear();
    if (m_req.slashes)
        out.text.replace(u'\\', u'/');
    return out;
}

FolderListing listFolderTree(const FolderSearchRequest &request, const TextMeasurer &measurer)
{
    FolderLister lister(request);
    lister.run();
    return lister.finish(measurer);
}

} // namespace vorlane
