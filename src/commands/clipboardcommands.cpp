/*
 * Binds the clipboard and editing commands of the view and provides the text functions they share.
 * The paste commands take text from the clipboard, replace a span of the edit surface with it,
 * call reportCapacityExceeded when that replacement fails, and then place and scroll the caret.
 * swapWithCopied relies on the span the view recorded for its last double-click copy.
 */
#include "clipboardcommands.h"

#include "core/capacity.h"
#include "core/clipboard.h"
#include "core/columns.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/linebreaks.h"
#include "core/textmeasurer.h"
#include "core/vorlaneview.h"

namespace vorlane {

namespace {

const QLatin1String kCrLf("\r\n");

int measureTextWidth(const CVorlaneView &view, QStringView line)
{
    return viewColumns(view).MeasureTextWidth(line);
}

int findColumnCut(const CVorlaneView &view, QStringView line, int column)
{
    return int(viewColumns(view).FindColumnCut(line, column));
}

// Walks back from `i` to just after the previous LF (or CR, with `crToo`), or to 0: in "ab\r\ncd",
// i = 5 gives 4.
int lineStartBefore(QStringView text, int i, bool crToo)
{
    while (i > 0 && text[i - 1] != u'\n' && !(crToo && text[i - 1] == u'\r'))
        --i;
    return i;
}

// Copied files paste as file information lines, other text with its breaks made CR LF; an empty
// result changes nothing.
void paste(CVorlaneView &view)
{
    EditSurface &s = view.surface();
    QString t;
    const QStringList files = view.clipboard().fileList();
    if (!files.isEmpty()) {
        t = view.window().fileInfoText(files);
        const Selection sel = s.selection();
        if (!t.isEmpty() && sel.isEmpty()) {
            // The lines land above the caret's line.
            const int ls = lineStartBefore(s.text(), sel.start, false);
            s.setSelection(ls, ls);
        }
    } else {
        t = normalizeLineBreaks(view.clipboard().text());
    }
    if (t.isEmpty())
        return;
    if (!s.replaceSelection(t)) {
        view.reportCapacityExceeded();
        return;
    }
    s.scrollCaret();
}

void pasteAll(CVorlaneView &view)
{
    const QString t = pasteText(view);
    if (t.isEmpty())
        return;
    EditSurface &s = view.surface();
    const Selection before = s.selection();
    // 0 to -1 selects the whole text, as selectAll does.
    s.setSelection(0, -1);
    if (!s.replaceSelection(t)) {
        s.setSelection(before.anchor(), before.caret());
        view.reportCapacityExceeded();
        return;
    }
    s.setSelection(0, 0);
    s.scrollCaret();
    view.RefreshVisible();
}

void pasteMarkingCrLf(CVorlaneView &view)
{
    // The raw clipboard text, not normalized, so that its lone CR and LF can still be marked.
    const QString t = markLoneLineBreaks(view.clipboard().text());
    if (t.isEmpty())
        return;
    if (!view.surface().replaceSelection(t)) {
        view.reportCapacityExceeded();
        return;
    }
    view.surface().scrollCaret();
}

// Pastes one line of text and then moves the caret to the same column on the next line.
void pasteAndMoveDown(CVorlaneView &view)
{
    const QString t = normalizeLineBreaks(view.clipboard().text());
    // Text that still holds a line break after normalizing is not pasted at all.
    if (t.isEmpty() || t.contains(kCrLf))
        return;
    EditSurface &s = view.surface();
    const int i = s.selection().start;
    if (!s.replaceSelection(t)) {
        view.reportCapacityExceeded();
        return;
    }
    const QString text = s.text();
    const int d = lineStartBefore(text, i, true);
    // The column is where the insertion began, in reference widths: 40 pixels with a width of 8 is
    // column 5.
    const int column =
        measureTextWidth(view, QStringView(text).mid(d, i - d)) / view.measurer().referenceWidth();
    if (text.size() < 2)
        return;
    // Appending CR LF gives the last line a break too, so e1 is always found and e2 is -1 only
    // when no line follows the caret's line.
    const QString copy = text + kCrLf;
    const int e1 = int(copy.indexOf(kCrLf, d));
    const int next = e1 + 2;
    const int e2 = next < copy.size() ? int(copy.indexOf(kCrLf, next)) : -1;
    if (e2 < 0)
        return;
    const QStringView line = QStringView(copy).mid(next, e2 - next);
    // A negative cut means the next line ends before that column, and the caret goes to its end.
    const int cut = findColumnCut(view, line, column);
    const int caret = next + (cut < 0 ? int(line.size()) : cut);
    s.setSelection(caret, caret);
    s.scrollCaret();
}

void pasteRightOfGuideCommand(CVorlaneView &view)
{
    const QString p = pasteText(view);
    if (p.isEmpty())
        return;
    // One more line than CR LF pairs, less a final pair: "a\r\nb" and "a\r\nb\r\n" both count 2.
    int n = int(p.count(kCrLf)) + 1;
    if (p.endsWith(kCrLf))
        --n;
    EditSurface &s = view.surface();
    const QString text = s.text();
    const int ts = lineStartBefore(text, s.selection().start, false);
    // Takes `n` lines of the text from the caret's line on, fewer when the text ends first, as the
    // span to rebuild.
    int te = ts;
    for (int k = 0; k < n && te < text.size(); ++k) {
        const qsizetype lf = text.indexOf(u'\n', te);
        te = lf < 0 ? int(text.size()) : int(lf) + 1;
    }
    const QString r =
        pasteRightOfGuide(QStringView(text).mid(ts, te - ts), p, view.settings().posLine,
                          view.measurer().referenceWidth(),
                          [&view](QStringView l) { return measureTextWidth(view, l); });
    const Selection before = s.selection();
    s.setSelection(ts, te);
    if (!s.replaceSelection(r)) {
        s.setSelection(before.anchor(), before.caret());
        view.reportCapacityExceeded();
        return;
    }
    s.setSelection(ts, ts);
    s.scrollCaret();
}

void copySelection(CVorlaneView &view)
{
    const Selection sel = view.surface().selection();
    // Nothing is copied for an empty selection, so the clipboard keeps what it held.
    if (!sel.isEmpty())
        view.clipboard().setText(view.surface().text().mid(sel.start, sel.end - sel.start));
}

void cutSelection(CVorlaneView &view)
{
    const Selection sel = view.surface().selection();
    if (sel.isEmpty())
        return;
    copySelection(view);
    view.surface().replaceSelection(QString());
}

void appendCopy(CVorlaneView &view)
{
    const Selection sel = view.surface().selection();
    if (sel.isEmpty())
        return;
    const QString add = view.surface().text().mid(sel.start, sel.end - sel.start);
    view.clipboard().setText(view.clipboard().text() + add);
}

void copyAll(CVorlaneView &view)
{
    const QString t = view.surface().text();
    if (!t.isEmpty())
        view.clipboard().setText(t);
}

// With an empty text cutSelection does nothing, but the caret still goes to the start.
void cutAll(CVorlaneView &view)
{
    EditSurface &s = view.surface();
    s.setSelection(0, -1);
    cutSelection(view);
    s.setSelection(0, 0);
    s.scrollCaret();
}

// Swaps the selection with the span of the last double-click copy, or moves that copy to an empty
// caret; nothing happens when the spans overlap, the copy span is empty or the caret touches one
// of its ends.
void swapWithCopied(CVorlaneView &view)
{
    EditSurface &s = view.surface();
    const Selection sel = s.selection();
    const int a = sel.start;
    const int b = sel.end;
    const int c = view.doubleClickCopy.start;
    const int e = view.doubleClickCopy.end;
    const bool overlap = !(a >= e || c >= b);
    if (overlap || c == e || (a == b && (a == c || a == e)))
        return;
    const QString text = s.text();
    auto mid = [&text](int from, int to) { return text.mid(from, to - from); };
    const bool selectionFirst = b <= c;
    const int spanStart = selectionFirst ? a : c;
    const int spanEnd = selectionFirst ? e : b;
    // In "AB-CD" with selection 0..2 and copy 3..5, the span 0..5 becomes "CD-AB" and the caret
    // lands at 2, after the moved copy.
    const QString swapped =
        selectionFirst ? mid(c, e) + mid(b, c) + mid(a, b) : mid(a, b) + mid(e, a) + mid(c, e);
    s.setSelection(spanStart, spanEnd);
    if (!s.replaceSelection(swapped))
        return;
    const int caret = selectionFirst ? a + (e - c) : b;
    s.setSelection(caret, caret);
    s.scrollCaret();
    view.RefreshVisible();
}

void undo(CVorlaneView &view)
{
    EditSurface &s = view.surface();
    s.undo();
    const Selection sel = s.selection();
    if (!sel.isEmpty()) {
        s.setSelection(sel.caret(), sel.caret());
        s.scrollCaret();
    }
    view.RefreshVisible();
}

void selectAll(CVorlaneView &view)
{
    view.surface().setSelection(0, -1);
    view.startSelectionCheck();
}

} // namespace

QString pasteText(const CVorlaneView &view)
{
    const QStringList files = view.clipboard().fileList();
    if (!files.isEmpty())
        return view.window().fileInfoText(files);
    return normalizeLineBreaks(view.clipboard().text());
}

QString markLoneLineBreaks(const QString &text)
{
    if (!hasLoneLineBreak(text))
        return text;
    QString t = text;
    // CR LF pairs are first hidden behind U+0007 so the lone replacements cannot touch their CR
    // and LF, then restored: "a\rb\r\n" gives a, U+2182, b and CR LF.
    t.replace(kCrLf, QString(QChar(0x0007)));
    t.replace(u'\r', QChar(0x2182));
    t.replace(u'\n', QChar(0x2188));
    t.replace(QChar(0x0007), kCrLf);
    return t;
}

// Each target line, split on CR LF, is followed by spaces up to the guide and one paste line;
// paste lines left over get `posLine` spaces each on new lines after the target.
QString pasteRightOfGuide(QStringView target, QStringView paste, int posLine, int columnWidth,
                          const std::function<int(QStringView)> &measure)
{
    QString t = target.toString();
    bool noFinalBreak = false;
    // A target without a final break gets CR LF so that every line ends alike; it is chopped again
    // when no paste line was added after the target.
    if (t.size() < 2 || !t.endsWith(u'\n')) {
        t += kCrLf;
        noFinalBreak = true;
    }
    QString r;
    r.reserve(cappedReserve(t.size() + paste.size() + 64));
    qsizetype p = 0;
    const qsizetype pn = paste.size();
    qsizetype pos = 0;
    while (pos < t.size() && !pastCapacity(r)) {
        qsizetype eol = t.indexOf(kCrLf, pos);
        if (eol < 0)
            eol = t.size();
        const QStringView line = QStringView(t).mid(pos, eol - pos);
        r += line;
        if (p < pn) {
            const qint64 x = measure(line);
            // Spaces rounded to the nearest column: guide 20, width 8 and a 100-pixel line give
            // (160 - 100 + 4) / 8 = 8.
            appendCapped(r, (qint64(posLine) * columnWidth - x + columnWidth / 2) / columnWidth,
                         u' ');
            qsizetype pe = paste.indexOf(kCrLf, p);
            if (pe < 0)
                pe = pn;
            r += paste.mid(p, pe - p);
            p = std::min(pn, pe + 2);
        }
        r += kCrLf;
        pos = eol + 2;
    }
    if (p < pn) {
        while (p < pn && !pastCapacity(r)) {
            qsizetype pe = paste.indexOf(kCrLf, p);
            // Extra lines stand under the guide as if their target line were empty.
            appendCapped(r, posLine, u' ');
            if (pe < 0) {
                r += paste.mid(p);
                break;
            }
            r += paste.mid(p, pe - p);
            r += kCrLf;
            p = pe + 2;
        }
    } else if (noFinalBreak) {
        r.chop(2);
    }
    return r;
}

void registerClipboardCommands(CommandHandlers &handlers)
{
    handlers.bind(ID_EDIT_PASTE, paste);
    handlers.bind(ID_PASTE_ALL, pasteAll);
    handlers.bind(ID_PASTE_MARKING_CR_LF, pasteMarkingCrLf);
    handlers.bind(ID_PASTE_AND_MOVE_DOWN, pasteAndMoveDown);
    handlers.bind(ID_PASTE_RIGHT_OF_GUIDE, pasteRightOfGuideCommand);
    handlers.bind(ID_EDIT_COPY, copySelection);
    handlers.bind(ID_EDIT_CUT, cutSelection);
    handlers.bind(ID_APPEND_COPY, appendCopy);
    handlers.bind(ID_COPY_ALL, copyAll);
    handlers.bind(ID_CUT_ALL, cutAll);
    handlers.bind(ID_CLEAR_CLIPBOARD, [](CVorlaneView &v) { v.clipboard().clear(); });
    handlers.bind(ID_SWAP_WITH_COPIED, swapWithCopied);
    handlers.bind(ID_EDIT_UNDO, undo);
    handlers.bind(ID_EDIT_SELECT_ALL, selectAll);
}

} // namespace vorlane
