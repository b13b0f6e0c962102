/*
 * Pictures the note's view with sample text loaded straight into the surface. takeViewShots keeps
 * the current text and selection, runs shoot for each sample (load, select, focus, an optional
 * hook, a 150 ms wait, grab), and restores both at the end. For the composing picture the hook
 * sends an input method event, and an empty event sent afterwards ends the composition.
 */
#include "viewshots.h"

#include "shotpictures.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTextCharFormat>

namespace vorlane {

namespace {

bool shoot(CMainFrame &frame, const QString &text, int anchor, int caret, const QString &dir,
           const QString &name, const std::function<void(GridEdit &)> &before = {})
{
    GridEdit &edit = *frame.edit();
    frame.surface().load(text);
    frame.surface().setSelection(anchor, caret);
    edit.setFocus();
    if (before)
        before(edit);
    waitFor(150);
    return savePicture(frame.grab(), dir, name);
}

// What an input method sends while converting the second of two clauses: the first clause
// underlined, the one being converted in the selection's colours, the caret at its start.
void convertingClause(GridEdit &edit)
{
    const QString preedit = QStringLiteral("わたしは日本語を");
    QTextCharFormat other;
    other.setUnderlineStyle(QTextCharFormat::DashUnderline);
    QTextCharFormat current;
    current.setBackground(edit.palette().highlight());
    current.setForeground(edit.palette().highlightedText());
    // The 8-unit preedit is split in two: units 0–4 ("わたしは") carry the dashed underline, and units
    // 4–8 ("日本語を") carry the highlight colours. The caret sits at 4, and its nonzero length keeps
    // it visible.
    QInputMethodEvent e(preedit, {{QInputMethodEvent::TextFormat, 0, 4, other},
                                  {QInputMethodEvent::TextFormat, 4, 4, current},
                                  {QInputMethodEvent::Cursor, 4, 1}});
    QApplication::sendEvent(&edit, &e);
}

} // namespace

bool takeViewShots(CMainFrame &frame, const QString &dir)
{
    const QString kept = frame.surface().text();
    const Selection keptSelection = frame.surface().selection();
    const QString note = QStringLiteral("きょうのメモ：\r\n勉強します。\r\n");
    // Anchor and caret are both 9: "きょうのメモ：" plus CR LF is 9 units, so the empty selection sits at
    // the start of the second line.
    bool ok = shoot(frame, note, 9, 9, dir, QStringLiteral("view-composing.png"), convertingClause);
    // A default event has no preedit and no commit string, which clears the composition before the
    // next sample is loaded.
    QInputMethodEvent end;
    QApplication::sendEvent(frame.edit(), &end);

    const QString mixed = QStringLiteral("ASCII text, then 日本語のかな漢字。\r\n"
                                         "ﾊﾝｶｸｶﾅ and 全角ＡＢＣ\tafter a tab\r\n"
                                         "emoji 👍🏽 🇯🇵 and marks é ä\r\n"
                                         "gjpq 。、「」 descenders and marks\r\n");
    // The selection runs from offset 11 on the first line, across two line breaks, into the third
    // line past both emoji.
    ok &= shoot(frame, mixed, 11, 80, dir, QStringLiteral("view-selection.png"));

    const QString rtl = QStringLiteral("Hebrew: שלום עולם end\r\n"
                                       "Arabic: مرحبا بالعالم end\r\n"
                                       "日本語 and עברית mixed\r\n");
    ok &= shoot(frame, rtl, 8, 12, dir, QStringLiteral("view-rtl.png"));

    // The kept text and selection go back, so the shots that follow see the note as it was.
    frame.surface().load(kept);
    frame.surface().setSelection(keptSelection.anchor(), keptSelection.caret());
    return ok;
}

} // namespace vorlane
