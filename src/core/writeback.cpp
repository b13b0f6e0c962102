// The common frame of every rewriting command: widening to whole lines, writing the result back
// as one undo step, and the Tab-key block indent built on them.
#include "vorlaneview.h"

#include "linebreaks.h"

namespace vorlane {

LineTarget CVorlaneView::ExpandToLines(bool wordMeansAll)
{
    EditSurface &s = surface();
    const Selection sel = s.selection();
    LineTarget t{s.text(), sel.start, sel.end};
    const QString &text = t.text;
    if (text.isEmpty() || t.start >= t.end)
        return t;
    if (wordMeansAll) {
        const QStringView selected = QStringView(text).sliced(t.start, t.end - t.start);
        if (!selected.contains(u'\n') && !selected.contains(u' ') && !selected.contains(u'\t')) {
            t.end = t.start;
            return t;
        }
    }
    t.start = lineStartAt(text, t.start);
    if (text[t.end - 1] != u'\r' && text[t.end - 1] != u'\n')
        t.end = pastLineBreak(text, t.end);
    s.setSelection(t.start, t.end);
    s.scrollCaret();
    t.text = text.mid(t.start, t.end - t.start);
    return t;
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
        s.setSelection(before.anchor(), before.caret());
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
    LineTarget expanded = ExpandToLines(false);
    if (expanded.length() == 0)
        return false;
    QString &target = expanded.text;
    const int start = expanded.start;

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
