/*
 * Turns the command line into a plan and fills a fresh note from it. planStartup chooses between
 * the clipboard, a file, a folder and a missing path. fillNote carries out that plan on the view's
 * edit surface and on the document. Each path that succeeds places the caret, drops the undo
 * history and clears the modified flag, so the filled note does not count as an edit.
 */
#include "startup.h"

#include "core/clipboard.h"
#include "core/linebreaks.h"
#include "core/vorlaneview.h"
#include "documentio.h"
#include "vorlanedoc.h"

#include <QFileInfo>

namespace vorlane {

StartupPlan planStartup(const QStringList &arguments)
{
    // No argument, or an empty one, keeps the default plan, which is the clipboard.
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return {};
    const QString arg = arguments.first();
    QFileInfo info(arg);
    // A missing path keeps the argument as typed, for the not-found message.
    if (!info.exists())
        return {StartupPlan::Missing, arg};
    // exists() already followed the link, so a broken link never gets here; the target's own path
    // decides folder or file.
    if (info.isSymLink())
        info = QFileInfo(info.canonicalFilePath());
    return {info.isDir() ? StartupPlan::Folder : StartupPlan::File, info.absoluteFilePath()};
}

namespace {

// The common ending: caret, undo history, modified flag.
StartupResult finish(CVorlaneView &view, CVorlaneDoc &doc, int textLength)
{
    EditSurface &s = view.surface();
    const bool end = view.settings().endLineStart;
    // With endLineStart the caret goes past the last unit, and the scroll is left to the caller
    // once the window shows.
    const int caret = end ? textLength : 0;
    s.setSelection(caret, caret);
    s.scrollCaret();
    s.forgetUndo();
    doc.modified = false;
    StartupResult r;
    r.scrollPending = end;
    return r;
}

StartupResult fromClipboard(CVorlaneView &view, CVorlaneDoc &doc, const DocumentIo &io)
{
    EditSurface &s = view.surface();
    doc.reset();
    s.load(QString());
    QString t;
    const QStringList files = view.clipboard().fileList();
    if (!files.isEmpty()) {
        t = io.fileInfoText ? io.fileInfoText(files) : QString();
        s.replaceSelection(t);
    } else {
        t = normalizeLineBreaks(view.clipboard().text());
        // When the surface refuses the text it stays empty, so the caret length drops to zero.
        if (!s.load(t))
            t.clear();
    }
    return finish(view, doc, int(t.size()));
}

} // namespace

StartupResult fillNote(const StartupPlan &plan, CVorlaneView &view, CVorlaneDoc &doc,
                       const DocumentIo &io)
{
    EditSurface &s = view.surface();
    switch (plan.kind) {
    case StartupPlan::Clipboard:
        return fromClipboard(view, doc, io);
    case StartupPlan::Folder: {
        doc.reset();
        s.load(QString());
        const std::optional<QString> listing =
            io.folderListing ? io.folderListing(plan.path) : std::nullopt;
        if (listing)
            s.replaceSelection(*listing);
        if (!listing)
            return finish(view, doc, 0);
        return finish(view, doc, int(listing->size()));
    }
    case StartupPlan::File: {
        StartupResult r;
        // A loaded file always starts at the top and skips finish, so endLineStart and
        // scrollPending do not apply.
        switch (doc.OnOpenDocument(plan.path, view, io, &r.error)) {
        case LoadResult::Status::Loaded:
            s.setSelection(0, 0);
            s.scrollCaret();
            s.forgetUndo();
            doc.modified = false;
            return r;
        case LoadResult::Status::Folder:
            // A path that turned out to be a folder is retried as a folder plan.
            return fillNote({StartupPlan::Folder, plan.path}, view, doc, io);
        case LoadResult::Status::Failed:
            break;
        }
        r.ok = false;
        return r;
    }
    case StartupPlan::Missing:
        break;
    }
    StartupResult r;
    r.ok = false;
    r.error = QStringLiteral("%1\nファイルが見つかりません。").arg(plan.path);
    return r;
}

} // namespace vorlane
