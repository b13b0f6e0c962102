/*
 * Fills the letter-shape dialog's values and runs the dialog. fill copies the faces and bold flags
 * from the settings and picks the caption and code line by mode: several characters, a colour, or
 * one character. runLetterShape shows the dialog in a loop, moving the selection to the previous
 * or next character each time the dialog asks for it and carrying the second-font choice along;
 * runLetterShapeMulti shows it once for the stripped selection.
 */
#include "lettershapeviewer.h"

#include "core/cp932.h"
#include "core/viewsettings.h"
#include "core/vorlaneview.h"
#include "lettershape.h"

namespace vorlane {

namespace {

const QString kGdiSwitch = QStringLiteral("x_paintWithGdiOn := 1yes;");

} // namespace

void LetterShapeValues::fill(const ViewSettings &settings, const QString &shown, bool multi,
                             Cp932Codec &codec)
{
    text = shown;
    multiple = multi;
    face1 = settings.letterShapeFont1;
    face2 = settings.letterShapeFont2;
    heavy1 = settings.letterShapeHeavy1;
    heavy2 = settings.letterShapeHeavy2;
    // Only an exact match of the edit-folder setting with kGdiSwitch turns gdiForced on.
    gdiForced = settings.editorEditFolder == kGdiSwitch;
    // multiple is set before this test because isColour reads it.
    if (multiple) {
        m_caption = QStringLiteral("文字形状確認");
        m_codeLine = multiCodeLine(text);
    } else if (isColour()) {
        m_caption = htmlColourCaption(parseHtmlColour(text));
        m_codeLine = shiftJisLine(text, codec);
    } else {
        m_caption = letterShapeCaption(text);
        m_codeLine = shiftJisLine(text, codec);
    }
}

bool LetterShapeValues::isColour() const
{
    // Only the length of 7 and the leading '#' are checked, not the digits after it.
    return !multiple && text.size() == 7 && text.startsWith(u'#');
}

InformationValues::Fields LetterShapeValues::shownFields() const
{
    Fields f{{QStringLiteral("text"), text},
             {QStringLiteral("codeLine"), m_codeLine},
             {QStringLiteral("face"), face()}};
    if (isColour()) {
        const HtmlColour c = parseHtmlColour(text);
        f.append({QStringLiteral("red"), QString::number(c.red)});
        f.append({QStringLiteral("green"), QString::number(c.green)});
        f.append({QStringLiteral("blue"), QString::number(c.blue)});
        f.append({QStringLiteral("whiteLabel"), whiteLabel(text)});
    }
    return f;
}

void runLetterShape(CVorlaneView &view)
{
    Cp932Codec codec;
    bool second = false;
    for (;;) {
        EditSurface &surface = view.surface();
        const QString text = surface.text();
        const Selection sel = surface.selection();
        const QStringView selected = QStringView(text).mid(sel.start, sel.end - sel.start);
        LetterShapeValues values;
        // letterShapeText may drop a trailing CR LF, so the shown text can be shorter than the
        // selection.
        values.fill(view.settings(), letterShapeText(selected).toString(), false, codec);
        values.secondFont = second;
        view.dialogs().run(values);
        second = values.secondFont;
        std::optional<CharSpan> next;
        // Stepping starts from the selection read before the dialog; Close leaves next empty and
        // ends the loop, as does reaching an end of the text.
        if (values.ending == LetterShapeValues::Ending::Previous)
            next = stepBack(text, sel.start);
        else if (values.ending == LetterShapeValues::Ending::Next)
            next = stepForward(text, sel.end);
        if (!next)
            return;
        surface.setSelection(next->start, next->end);
        surface.scrollCaret();
        view.RefreshVisible();
    }
}

void runLetterShapeMulti(CVorlaneView &view)
{
    const Selection sel = view.surface().selection();
    if (sel.isEmpty())
        return;
    const QString text =
        multiLetterText(QStringView(view.surface().text()).mid(sel.start, sel.end - sel.start));
    const int count = multiLetterCount(text);
    // A selection of nothing but blanks gives a count of 0 and shows nothing.
    if (count < 1 || count > kMultiLetterMost)
        return;
    Cp932Codec codec;
    LetterShapeValues values;
    values.fill(view.settings(), text, true, codec);
    view.dialogs().run(values);
}

} // namespace vorlane
