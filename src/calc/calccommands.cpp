// The calculation commands: evaluate text of the note and write the result after it, add up lines
// or table columns, show UTF-8 and surrogate codes, and switch the all-hex mode.
#include "calccommands.h"

#include "codedisplay.h"
#include "core/casemap.h"
#include "core/commandhandlers.h"
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/linebreaks.h"
#include "core/viewtimers.h"
#include "core/vorlaneview.h"
#include "tablesums.h"

#include <algorithm>

namespace vorlane {

namespace {

constexpr QChar kFullWidthEquals(0xFF1D);
constexpr QChar kIdeographicSpace(0x3000);

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// A new calculation replaces a status message that is still showing.
void clearStatusMessage(CVorlaneView &view)
{
    if (view.statusMessageCode() != 0)
        view.onTimer(kStatusTimer); // what the timer's expiry does: stop it and clear the code
}

// Shows an evaluator error for three seconds; false when `result` is no error.
bool reportError(CVorlaneView &view, const QString &result)
{
    if (!result.startsWith(QLatin1String("ERR:")))
        return false;
    view.showStatusMessage(10 + result.mid(4).toInt());
    return true;
}

// Puts the caret at `position` and inserts `text` there as one undo step.
void insertAt(CVorlaneView &view, int position, const QString &text)
{
    EditSurface &s = view.surface();
    const Selection before = s.selection();
    s.setSelection(position, position);
    s.scrollCaret();
    if (!view.WriteBack(false, text))
        s.setSelection(before.anchor(), before.caret());
}

// Evaluates `work` (which starts at `start` in the note) and writes its result: right after an
// equals sign when it has one, otherwise as "=result" at `endPosition`.
void calculateAndWrite(CVorlaneView &view, const QString &work, int start, int endPosition)
{
    const qsizetype plain = work.indexOf(u'=');
    const qsizetype wide = work.indexOf(kFullWidthEquals);
    if (plain == 0 || wide == 0)
        return;
    const qsizetype sign = plain < 0 ? wide : (wide < 0 ? plain : std::min(plain, wide));
    EvaluatorSettings settings = evaluatorSettings(view);
    QString expression = work;
    int position = endPosition;
    bool hexRequested = false;
    bool blankAfter = false;
    if (sign >= 0) {
        const QStringView old = QStringView(work).sliced(sign + 1);
        expression = work.left(sign);
        position = start + int(sign) + 1;
        qsizetype test = 0;
        const qsizetype prefix = settings.hex0x ? old.indexOf(u"0x", 0, Qt::CaseInsensitive) : -1;
        if (prefix >= 0) {
            // An old result written as 0x… asks for a hexadecimal one in its place.
            QString lead = old.first(prefix).toString();
            lead.remove(kIdeographicSpace);
            if (lead.trimmed().isEmpty()) {
                hexRequested = true;
                position += int(prefix) + 2;
                test = prefix + 2;
            }
        }
        // Keep the new result apart from an old one that follows it directly.
        blankAfter =
            test < old.size() && old[test].unicode() > 0x20 && old[test] != kIdeographicSpace;
    }
    const QString result =
        EvaluateExpression(expression, false, hexRequested || settings.allHex, settings);
    if (reportError(view, result))
        return;
    QString written;
    if (hexRequested && result.contains(u':')) {
        position -= 2; // a time replaces the "0x" it cannot use
        written = result + u' ';
    } else if (sign >= 0) {
        written = blankAfter ? result + u' ' : result;
    } else {
        written = u'=' + result;
    }
    insertAt(view, position, written);
}

void calculate(CVorlaneView &view)
{
    clearStatusMessage(view);
    const EditSurface &s = view.surface();
    const QString text = s.text();
    if (text.isEmpty())
        return;
    const Selection sel = s.selection();
    if (!sel.isEmpty())
        calculateAndWrite(view, text.mid(sel.start, sel.end - sel.start), sel.start, sel.end);
    else
        calculateAndWrite(view, text, 0, int(text.size()));
}

// "UTF8(…)" and "SURROGATE(…)" lines get their code display; true when the line was one.
bool writeCodeDisplay(CVorlaneView &view, QStringView line, int lineEnd)
{
    qsizetype first = 0;
    while (first < line.size() && line[first].isSpace())
        ++first;
    QStringView t = line.sliced(first);
    if (t.isEmpty() || !QStringView(u"SsUu").contains(t.front()))
        return false;
    const bool upper = t.front() == u'S' || t.front() == u'U';
    const QString name = toUpperSimple(t.trimmed());
    QString display;
    if (name.startsWith(QLatin1String("UTF8(")))
        display = utf8CodeDisplay(QStringView(name).sliced(5), upper);
    else if (name.startsWith(QLatin1String("SURROGATE(")))
        display = surrogateCodeDisplay(QStringView(name).sliced(10), upper);
    else
        return false;
    if (!display.isEmpty())
        insertAt(view, lineEnd, display);
    return true;
}

void calculateLine(CVorlaneView &view)
{
    clearStatusMessage(view);
    const EditSurface &s = view.surface();
    const QString text = s.text();
    const int length = int(text.size());
    if (length == 0)
        return;
    const int caret = s.selection().end;
    const int start = lineStartAt(text, caret);
    const int end = pastLineBreak(text, caret);
    const QString work = text.mid(start, end - start);
    // The line's content ends before its break (CR LF, or a lone CR or LF).
    int lineEnd = end;
    if (work.endsWith(QLatin1String("\r\n")))
        lineEnd -= 2;
    else if (!work.isEmpty() && isLineBreak(work.back()))
        lineEnd -= 1;
    if (start >= lineEnd)
        return;
    if (writeCodeDisplay(view, QStringView(text).sliced(start, lineEnd - start), lineEnd))
        return;
    calculateAndWrite(view, work, start, lineEnd);
}

void calculateLinesSum(CVorlaneView &view)
{
    clearStatusMessage(view);
    const EditSurface &s = view.surface();
    const QString text = s.text();
    if (text.isEmpty())
        return;
    const Selection sel = s.selection();
    const bool selected = !sel.isEmpty();
    const QString work = selected ? text.mid(sel.start, sel.end - sel.start) : text;
    const EvaluatorSettings settings = evaluatorSettings(view);
    const QString result = EvaluateExpression(work, true, settings.allHex, settings);
    if (reportError(view, result))
        return;
    insertAt(view, selected ? sel.end : int(text.size()), u'=' + result);
}

void sumTableColumns(CVorlaneView &view)
{
    const LineTarget lines = view.ExpandToLines(false);
    if (lines.length() == 0)
        return;
    const QString written = tableColumnSums(lines.text, evaluatorSettings(view));
    insertAt(view, lines.whole() ? view.surface().length() : lines.end, written);
}

void toggleAllHex(CVorlaneView &view)
{
    calcState(view).allHex = !calcState(view).allHex;
}

} // namespace

CalcState &calcState(const CVorlaneView &view)
{
    return view.familyState<CalcState>();
}

EvaluatorSettings evaluatorSettings(const CVorlaneView &view)
{
    return {view.settings().hex0x, view.settings().caretXor, calcState(view).allHex};
}

void registerCalcCommands(CommandHandlers &handlers)
{
    handlers.bind(ID_CALCULATE, calculate);
    handlers.bind(ID_CALCULATE_LINE, calculateLine);
    handlers.bind(ID_CALCULATE_LINES_SUM, calculateLinesSum);
    handlers.bind(ID_SUM_TABLE_COLUMNS, sumTableColumns);
    handlers.bind(ID_ALL_HEX, toggleAllHex);
    handlers.setCheckPredicate(CheckRule::AllHex,
                               [](const CVorlaneView &v) { return calcState(v).allHex; });
}

} // namespace vorlane
