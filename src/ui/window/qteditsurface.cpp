#include "qteditsurface.h"

#include "placeholders.h"

#include "display/statusindicator.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace vorlane {

namespace {

// The character-format property that marks a placeholder; its value is the unit it stands for.
constexpr int kMarkProperty = QTextFormat::UserProperty + 0x5A1;

QTextCharFormat markFormat(QChar unit)
{
    QTextCharFormat f;
    f.setProperty(kMarkProperty, int(unit.unicode()));
    f.setForeground(QColor(0x90, 0x90, 0x90));
    return f;
}

bool isPair(const QString &s, int i)
{
    return i >= 0 && i + 1 < s.size() && s[i] == u'\r' && s[i + 1] == u'\n';
}

} // namespace

QtEditSurface::QtEditSurface(QPlainTextEdit *edit) : m_edit(edit), m_doc(edit->document())
{
    m_doc->setUndoRedoEnabled(false);
    m_text = QString();
    load(edit->toPlainText().replace(u'\n', QLatin1String("\r\n")));
    connect(m_doc, &QTextDocument::contentsChange, this, &QtEditSurface::onContentsChange);
    m_edit->installEventFilter(this);
}

bool QtEditSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString t = key->text();
        if (!t.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && std::any_of(t.begin(), t.end(), isPlaceholderGlyph)) {
            typeText(t);
            m_edit->ensureCursorVisible();
            return true;
        }
    }
    if (watched == m_edit && event->type() == QEvent::InputMethod) {
        // An input method's commit is typing too: placeholder glyphs in it are plain characters.
        const auto *im = static_cast<QInputMethodEvent *>(event);
        const QString t = im->commitString();
        if (im->replacementLength() == 0 && std::any_of(t.begin(), t.end(), isPlaceholderGlyph)) {
            typeText(t);
            // The rest of the event (the new pre-edit text) goes on without the commit.
            QInputMethodEvent rest(im->preeditString(), im->attributes());
            QCoreApplication::sendEvent(m_edit, &rest);
            m_edit->ensureCursorVisible();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QtEditSurface::~QtEditSurface() = default;

int QtEditSurface::toModel(int position) const
{
    const QTextBlock block = m_doc->findBlock(position);
    return position + (block.isValid() ? block.blockNumber() : m_doc->blockCount() - 1);
}

int QtEditSurface::toDocument(int offset) const
{
    offset = std::clamp(offset, 0, length());
    // Block b starts at model offset position(b) + b: find the last block starting at or before.
    int lo = 0;
    int hi = m_doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (m_doc->findBlockByNumber(mid).position() + mid <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = m_doc->findBlockByNumber(lo);
    const int inBlock = offset - (block.position() + lo);
    // An offset between CR and LF stands at the end of the line.
    return block.position() + std::min(inBlock, block.length() - 1);
}

void QtEditSurface::insertEncoded(int docPos, const QString &text)
{
    // One pass into a buffer of the final size: CR LF pairs become block breaks, the units the
    // document cannot hold their placeholders (checked only for units that can be one).
    const qsizetype n = text.size();
    QString shown(n, Qt::Uninitialized);
    const char16_t *in = QStringView(text).utf16();
    char16_t *out = reinterpret_cast<char16_t *>(shown.data());
    qsizetype o = 0;
    QList<QPair<int, QChar>> marks; // document offset, original unit
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c > u'\r' && (c < 0x2028 || c > 0x2029) && (c < 0xFDD0 || c > 0xFDD1)) {
            out[o++] = c;
            continue;
        }
        if (c == u'\r' && i + 1 < n && in[i + 1] == u'\n') {
            out[o++] = QChar::ParagraphSeparator;
            ++i;
            continue;
        }
        const QChar p = placeholderFor(QChar(c));
        if (!p.isNull())
            marks.append({int(o), QChar(c)});
        out[o++] = p.isNull() ? c : p.unicode();
    }
    shown.truncate(o);
    QTextCursor cur(m_doc);
    cur.setPosition(docPos);
    // An explicit plain format, so the new text takes no mark from its neighbours.
    cur.insertText(shown, QTextCharFormat());
    for (const auto &[off, unit] : marks) {
        cur.setPosition(docPos + off);
        cur.setPosition(docPos + off + 1, QTextCursor::KeepAnchor);
        cur.setCharFormat(markFormat(unit));
    }
}

QString QtEditSurface::decodeDocument(int from, int to) const
{
    QString out;
    if (to <= from)
        return out;
    out.reserve(to - from + 16);
    for (QTextBlock b = m_doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int fs = std::max(frag.position(), from);
            const int fe = std::min(frag.position() + frag.length(), to);
            if (fs >= fe)
                continue;
            const QString t = frag.text().mid(fs - frag.position(), fe - fs);
            const QVariant mark = frag.charFormat().property(kMarkProperty);
            if (!mark.isValid()) {
                out += t;
                continue;
            }
            // Text typed next to a placeholder takes its format; only the placeholder itself
            // stands for the marked unit.
            const QChar unit(char16_t(mark.toInt()));
            const QChar p = placeholderFor(unit);
            for (QChar c : t)
                out += (c == p ? unit : c);
        }
        const int breakPos = b.position() + b.length() - 1;
        if (breakPos >= from && breakPos < to && b.next().isValid())
            out += QLatin1String("\r\n");
    }
    return out;
}

bool QtEditSurface::load(const QString &text)
{
    if (text.size() > kCapacity)
        return false;
    ++m_internal;
    // The fast path, the widget's own loader, when every CR and LF stands in a CR LF pair and no
    // unit needs a placeholder: the text as the document shows it, made in one pass.
    const qsizetype n = text.size();
    QString shown(n, Qt::Uninitialized);
    const char16_t *in = QStringView(text).utf16();
    char16_t *out = reinterpret_cast<char16_t *>(shown.data());
    qsizetype o = 0;
    bool plain = true;
    for (qsizetype i = 0; i < n && plain; ++i) {
        const char16_t c = in[i];
        if (c > u'\r' && (c < 0x2028 || c > 0x2029) && (c < 0xFDD0 || c > 0xFDD1)) {
            out[o++] = c;
        } else if (c == u'\r' && i + 1 < n && in[i + 1] == u'\n') {
            out[o++] = u'\n';
            ++i;
        } else if (!placeholderFor(QChar(c)).isNull()) {
            plain = false;
        } else {
            out[o++] = c;
        }
    }
    if (plain) {
        shown.truncate(o);
        m_edit->setPlainText(shown);
    }
    shown = QString();
    if (!plain) {
        m_edit->setPlainText(QString());
        insertEncoded(0, text);
        QTextCursor top(m_doc);
        m_edit->setTextCursor(top);
    }
    --m_internal;
    m_text = text;
    m_counts = countUnits(m_text);
    m_undo.forget();
    m_selCache.valid = false;
    notifyChanged();
    return true;
}

Selection QtEditSurface::selection() const
{
    const QTextCursor cur = m_edit->textCursor();
    int anchor;
    int caret;
    if (m_selCache.valid && cur.anchor() == m_selCache.docAnchor
        && cur.position() == m_selCache.docPos) {
        anchor = m_selCache.anchor;
        caret = m_selCache.caret;
    } else {
        anchor = toModel(cur.anchor());
        caret = toModel(cur.position());
    }
    return {std::min(anchor, caret), std::max(anchor, caret), caret < anchor};
}

void QtEditSurface::setSelection(int anchor, int caret)
{
    const int len = length();
    auto clamp = [len](int v) { return (v < 0 || v > len) ? len : v; };
    anchor = clamp(anchor);
    caret = clamp(caret);
    // The caret never rests between the halves of a surrogate pair: such a boundary moves to the
    // start of the pair. (The widget's own moves, by key or mouse, keep to whole characters.)
    const Selection asked{std::min(anchor, caret), std::max(anchor, caret), caret < anchor};
    if (const auto fix = surrogateFixup(m_text, asked)) {
        anchor = fix->first;
        caret = fix->second;
    }
    QTextCursor cur(m_doc);
    cur.setPosition(toDocument(anchor));
    cur.setPosition(toDocument(caret), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cur);
    m_selCache = {true, cur.anchor(), cur.position(), anchor, caret};
}

void QtEditSurface::scrollCaret()
{
    m_edit->ensureCursorVisible();
}

bool QtEditSurface::replaceRange(int start, int end, const QString &text, bool typing)
{
    if (qsizetype(length()) - (end - start) + text.size() > kCapacity)
        return false;
    // The whole text is shared, not copied, into the undo step.
    const bool whole = start == 0 && end == length();
    const QString removed = whole ? m_text : m_text.mid(start, end - start);
    // Widen the document edit to whole CR LF pairs, and to pairs the edit makes with its
    // neighbours (new text, or a deletion, that brings a lone CR and a lone LF together), so
    // every pair of the model is a block break of the document.
    int s = start;
    int e = end;
    QString shown = text;
    if (isPair(m_text, s - 1)) {
        --s;
        shown.prepend(u'\r');
    }
    if (isPair(m_text, e - 1)) {
        ++e;
        shown.append(u'\n');
    }
    const bool lfFollows = e < length() && m_text[e] == u'\n';
    if (s > 0 && m_text[s - 1] == u'\r'
        && (shown.startsWith(u'\n') || (shown.isEmpty() && lfFollows))) {
        --s;
        shown.prepend(u'\r');
    }
    if (lfFollows && shown.endsWith(u'\r')) {
        ++e;
        shown.append(u'\n');
    }
    ++m_internal;
    const int ds = toDocument(s);
    const int de = toDocument(e);
    QTextCursor cur(m_doc);
    cur.setPosition(ds);
    cur.setPosition(de, QTextCursor::KeepAnchor);
    cur.removeSelectedText();
    if (whole)
        m_text = text;
    else
        m_text.replace(start, end - start, text);
    m_counts -= countUnits(removed);
    m_counts += countUnits(text);
    insertEncoded(ds, shown);
    --m_internal;
    m_undo.record(start, removed, text, typing);
    const int caret = caretAfterEdit(m_text, start + int(text.size()));
    setSelection(caret, caret);
    notifyChanged();
    return true;
}

bool QtEditSurface::replaceSelection(const QString &text)
{
    const Selection sel = selection();
    return replaceRange(sel.start, sel.end, text, false);
}

bool QtEditSurface::typeText(const QString &text)
{
    const Selection sel = selection();
    return replaceRange(sel.start, sel.end, text, true);
}

bool QtEditSurface::undo()
{
    if (!m_undo.undo([this](int start, int end, const QString &text) {
            return replaceRange(start, end, text, false);
        }))
        return false;
    const SingleStepUndo::Step &step = m_undo.step();
    setSelection(step.pos, step.pos + int(step.inserted.size()));
    return true;
}

void QtEditSurface::forgetUndo()
{
    m_undo.forget();
}

void QtEditSurface::onContentsChange(int position, int removed, int added)
{
    if (m_internal)
        return;
    m_selCache.valid = false;
    const int docLen = m_doc->characterCount() - 1;
    added = std::clamp(added, 0, std::max(0, docLen - position));
    const int start = toModel(position);
    int end = start;
    for (int k = 0; k < removed && end < length(); ++k)
        end += isPair(m_text, end) ? 2 : 1;
    const QString inserted = decodeDocument(position, position + added);
    // Formats change only in this adaptor's own edits, so this is a change of the text (even
    // when a character was typed over the same character).
    const QString old = m_text.mid(start, end - start);
    // While an input method works, the widget reports the whole block around its pre-edit text:
    // the step keeps only what changed, and it is typing.
    qsizetype head = 0;
    qsizetype tail = 0;
    if (m_inputMethod) {
        while (head < old.size() && head < inserted.size() && old[head] == inserted[head])
            ++head;
        while (tail < old.size() - head && tail < inserted.size() - head
               && old[old.size() - 1 - tail] == inserted[inserted.size() - 1 - tail])
            ++tail;
        if (head == old.size() && head == inserted.size())
            return; // only the pre-edit text was drawn anew
    }
    m_text.replace(start, end - start, inserted);
    m_counts -= countUnits(old);
    m_counts += countUnits(inserted);

    // A deletion may bring a lone CR next to a lone LF: the pair must become a block break.
    ++m_internal;
    const int from = std::max(0, start - 1);
    const int to = std::min(length() - 1, start + int(inserted.size()));
    for (int k = from; k <= to; ++k) {
        if (!isPair(m_text, k))
            continue;
        const int d = toDocument(k);
        if (m_doc->characterAt(d) == QChar::ParagraphSeparator)
            continue;
        QTextCursor cur(m_doc);
        cur.setPosition(d);
        cur.setPosition(d + 2, QTextCursor::KeepAnchor);
        cur.insertText(QString(QChar::ParagraphSeparator), QTextCharFormat());
        ++k;
    }
    --m_internal;

    if (m_inputMethod)
        m_undo.record(start + int(head), old.mid(head, old.size() - head - tail),
                      inserted.mid(head, inserted.size() - head - tail), true);
    else
        m_undo.record(start, old, inserted, old.isEmpty());
    notifyChanged();
}

bool QtEditSurface::wrapping() const
{
    return m_edit->lineWrapMode() != QPlainTextEdit::NoWrap;
}

void QtEditSurface::ensureLayout() const
{
    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        if (b.layout()->lineCount() == 0)
            layout->blockBoundingRect(b);
    }
}

int QtEditSurface::lineCount() const
{
    if (!wrapping())
        return m_doc->blockCount();
    ensureLayout();
    return m_doc->lineCount();
}

int QtEditSurface::lineStart(int line) const
{
    if (line < 0)
        line = lineFromOffset(selection().caret());
    if (!wrapping()) {
        const QTextBlock b = m_doc->findBlockByNumber(line);
        return b.isValid() ? toModel(b.position()) : -1;
    }
    ensureLayout();
    const QTextBlock b = m_doc->findBlockByLineNumber(line);
    if (!b.isValid() || line >= m_doc->lineCount())
        return -1;
    const QTextLine tl = b.layout()->lineAt(line - b.firstLineNumber());
    return toModel(b.position() + (tl.isValid() ? tl.textStart() : 0));
}

int QtEditSurface::lineLength(int line) const
{
    if (line < 0)
        return 0;
    if (!wrapping()) {
        const QTextBlock b = m_doc->findBlockByNumber(line);
        return b.isValid() ? b.length() - 1 : 0;
    }
    ensureLayout();
    if (line >= m_doc->lineCount())
        return 0;
    const QTextBlock b = m_doc->findBlockByLineNumber(line);
    const QTextLine tl = b.layout()->lineAt(line - b.firstLineNumber());
    if (!tl.isValid())
        return 0;
    return std::min(tl.textLength(), b.length() - 1 - tl.textStart());
}

int QtEditSurface::lineFromOffset(int offset) const
{
    if (offset < 0)
        offset = selection().start;
    const int d = toDocument(offset);
    const QTextBlock b = m_doc->findBlock(d);
    if (!wrapping())
        return b.blockNumber();
    ensureLayout();
    const QTextLine tl = b.layout()->lineForTextPosition(d - b.position());
    return b.firstLineNumber() + (tl.isValid() ? tl.lineNumber() : 0);
}

int QtEditSurface::firstVisibleLine() const
{
    return m_edit->verticalScrollBar()->value();
}

void QtEditSurface::scrollLines(int count)
{
    QScrollBar *bar = m_edit->verticalScrollBar();
    bar->setValue(bar->value() + count);
}

} // namespace vorlane
