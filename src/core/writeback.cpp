// The common frame of every rewriting command: widening to whole lines, writing the result back
// as one undo step, and the Tab-key block indent built on them.
#include "vorlaneview.h"

namespace vorlane {

int CVorlaneView::ExpandToLines(QString &text, int &start, int &end, bool wordMeansAll)
{
    EditSurface &s = surface();
    text = s.text();
    const Selection sel = s.selection();
    start = sel.start;
    end = sel.end;
    const int len = int(text.size());
    if (len == 0)
        return 0;
    if (start >= end)
        return len;
    const QChar *d = text.constData();
    if (wordMeansAll) {
        bool wordOnly = true;
        for (int i = start; i < end && wordOnly; ++i)
            wordOnly = d[i] != u'\n' && d[i] != u' ' && d[i] != u'\t';
        if (wordOnly) {
            end = start;
            return len;
        }
    }
    while (start > 0 && d[start - 1] != u'\r' && d[start - 1] != u'\n')
        --start;
    if (d[end - 1] != u'\r' && d[end - 1] != u'\n') {
        while (end < len) {
            const QChar c = d[end++];
            if (c == u'\n')
                break;
            if (c == u'\r') {
                if (end < len && d[end] == u'\n')
                    ++end;
                break;
            }
        }
    }
    s.setSelection(start, end);
    s.scrollCaret();
    text = text.mid(start, end - start);
    return int(text.size());
}

bool CVorlaneView::WriteBack(bool wholeText, const QString &newText)
{
    EditSurface &s = surface();
    const Selection before = s.selection();
    if (wholeText) {
        s.setSelection(0, -1);
        s.scrollCaret();
    }
    if (!s.replaceSelection(newText)) {
        // Nothing was written; give the user back the selection they had.
        s.setSelection(before.caretAtStart ? before.end : before.start, before.caret());
        reportCapacityExceeded();
        return false;
    }
    if (wholeText) {
        s.setSelection(0, 0);
        s.scrollCaret();
    }
    RefreshVisible();
    return true;
}

namespace {

QString indentLines(const QString &target)
{
    QString out;
    out.reserve(target.size() + target.size() / 16 + 1);
    out += u'\t';
    const int n = int(target.size());
    for (int i = 0; i < n; ++i) {
        out += target[i];
        if (target[i] == u'\r' && i + 1 < n && target[i + 1] == u'\n') {
            out += u'\n';
            ++i;
            out += u'\t';
        }
    }
    if (target.endsWith(QLatin1String("\r\n")))
        out.chop(1); // no tab for the line after the selection
    return out;
}

// Removes one indentation step from the start of every CR LF-terminated line.
QString outdentLines(const QString &target, int tabStop)
{
    QString out;
    out.reserve(target.size());
    const int n = int(target.size());
    int i = 0;
    while (i < n) {
        // Treat the leading characters of this line.
        int spaces = 0;
        int j = i;
        while (j < n) {
            const QChar c = target[j];
            if (c == u'\t') {
                i = j + 1; // the counted spaces and the tab go
                break;
            }
            if (c == u' ') {
                ++spaces;
                ++j;
                if (spaces == tabStop) {
                    i = j;
                    break;
                }
                continue;
            }
            i = j; // the spaces counted before it go
            break;
        }
        if (j >= n) {
            i = n;
            break;
        }
        // Copy the rest of the line through its CR LF.
        while (i < n) {
            const QChar c = target[i++];
            out += c;
            if (c == u'\r' && i < n && target[i] == u'\n') {
                out += u'\n';
                ++i;
                break;
            }
        }
    }
    return out;
}

} // namespace

bool CVorlaneView::BlockIndent(bool outdent)
{
    EditSurface &s = surface();
    const Selection sel = s.selection();
    if (sel.isEmpty())
        return false;
    if (!s.text().mid(sel.start, sel.end - sel.start).contains(QLatin1String("\r\n")))
        return false;
    QString target;
    int start = 0;
    int end = 0;
    if (ExpandToLines(target, start, end, false) == 0)
        return false;

    QString result;
    if (!outdent) {
        result = indentLines(target);
    } else {
        const bool appended = !target.endsWith(u'\n');
        if (appended)
            target += QLatin1String("\r\n");
        result = outdentLines(target, m_settings.tabStop);
        if (result == target)
            return true;
        if (appended)
            result.chop(2);
    }
    if (!s.replaceSelection(result)) {
        reportCapacityExceeded();
        return true;
    }
    s.setSelection(start, start + int(result.size()));
    s.scrollCaret();
    RefreshVisible();
    return true;
}

} // namespace vorlane
